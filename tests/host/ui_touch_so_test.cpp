// The user interface as a host drives it: pointer events, passes and the frames it keeps.
#include <cstdint>
#include <vector>

#include "tests/host/host_blocks.h"
#include "tests/host/host_touch.h"

namespace {

// Element types of the configuration.
constexpr uint16_t UI_ELEMENT_LABEL = 1;
constexpr uint16_t UI_ELEMENT_BUTTON = 2;
constexpr uint16_t UI_ELEMENT_VALUE_FIELD = 7;

constexpr int kAccessCode = 516;
constexpr int kUnlockGrace = 514;
constexpr int kSwipePaging = 508;
constexpr int kPage = 99;

uint16_t Hr(Roomctl& lib, uint16_t index) {
  uint16_t v = 0;
  lib.ReadMultipleHoldingRegs(index, &v, 1);
  return v;
}

// A modal dialog lies on a tinted backdrop over the whole screen: a corner of the screen
// then differs from what it showed without one.
constexpr int kCornerX = 2;
constexpr int kCornerY = 470;
uint16_t Corner() { return HostFrame::At(kCornerX, kCornerY); }

CfgElement Placed(uint16_t type, size_t words, uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint16_t var) {
  CfgElement e = Element(type, words);
  e.fixed[0] = x;
  e.fixed[1] = y;
  e.fixed[2] = w;
  e.fixed[3] = h;
  e.fixed[4] = var;
  return e;
}

CfgPage PageOf(std::vector<CfgElement> elements, uint16_t code = 0) {
  CfgPage p;
  p.fixed = {code};
  p.elements = std::move(elements);
  return p;
}

CfgElement Label() { return Placed(UI_ELEMENT_LABEL, 13, 10, 400, 100, 30, 0); }

TEST(UiTouch, SettingsAskForTheAccessCodeAndAnEmptyEntryUnlocksNothing) {
  InFreshLibrary([](Roomctl& lib) {
    HostFrame::Start(lib);
    std::vector<uint8_t> settings = SettingsBlock({{kAccessCode, 42}, {kUnlockGrace, 30}});
    lib.Device_UI_init(settings.data(), nullptr, nullptr, nullptr, nullptr);
    lib.PassFor(60);
    Touch t{lib};
    for (int i = 0; i < 3; ++i) t.Swipe(160, 10, 0, 120);  // opens the Common settings
    lib.PassFor(60);
    uint16_t plain = Corner();

    t.Tap(250, 100);  // the temperature-offset roller
    ASSERT_NE(Corner(), plain) << "a locked setting asks for the code";
    t.Type("\n");
    EXPECT_NE(Corner(), plain) << "an empty entry is not the code";
    t.Type("7\n");
    EXPECT_NE(Corner(), plain) << "a wrong code is not the code";
    t.Type("B42\n");
    EXPECT_EQ(Corner(), plain) << "the access code closes the dialog";
    t.Tap(250, 100);
    EXPECT_EQ(Corner(), plain) << "unlocked: the roller acts without asking";
  });
}

// A host write of the page register while another screen or a dialog shows: the page
// asked for is shown only after its code was entered, as a change on a shown page is.
TEST(UiTouch, PageWrittenWhileAnotherScreenShowsAsksForItsCode) {
  enum Flow { kSettings, kStandby, kValueDialog };
  for (Flow flow : {kSettings, kStandby, kValueDialog}) {
    SCOPED_TRACE(flow);
    InFreshLibrary([flow](Roomctl& lib) {
      HostFrame::Start(lib);
      constexpr int kInactivity = 511;
      std::vector<uint8_t> settings = SettingsBlock({{kInactivity, flow == kStandby ? 1 : 0}});
      CfgElement field = Placed(UI_ELEMENT_VALUE_FIELD, 10, 60, 200, 200, 60, 3);
      CfgElement button = Placed(UI_ELEMENT_BUTTON, 12, 60, 300, 200, 80, 8);
      std::vector<uint8_t> ui = UiBlock({PageOf({Label(), field}), PageOf({button}, 1234)});
      lib.Device_UI_init(settings.data(), nullptr, ui.data(), nullptr, nullptr);
      lib.PassFor(60);
      uint16_t page0 = HostFrame::At(160, 340);
      uint16_t plain = Corner();
      Touch t{lib};
      switch (flow) {
        case kSettings:
          for (int i = 0; i < 3; ++i) t.Swipe(160, 10, 0, 120);
          break;
        case kStandby:
          lib.PassFor(1500);
          break;
        case kValueDialog:
          t.Tap(160, 230);
          break;
      }
      lib.PassFor(60);
      ASSERT_NE(Corner(), plain) << "another screen or a dialog shows";
      lib.WriteSingleHoldingReg(kPage, 1);
      lib.PassFor(60);
      switch (flow) {
        case kSettings:
          t.Swipe(160, 470, 0, -120);  // closes the settings
          break;
        case kStandby:
          t.Tap(160, 240);  // wakes the page
          break;
        case kValueDialog:
          t.Type("5\n");
          break;
      }
      lib.PassFor(60);
      EXPECT_EQ(Hr(lib, kPage), 0) << "the page asked for waits for its code";
      ASSERT_NE(Corner(), plain) << "the password dialog asks for it";
      t.Type("1234\n");
      lib.PassFor(60);
      EXPECT_EQ(Corner(), plain);
      EXPECT_EQ(Hr(lib, kPage), 1) << "the code shows the page";
      EXPECT_NE(HostFrame::At(160, 340), page0) << "page 1 with its button shows";
    });
  }
}

TEST(UiTouch, SwipeThatChangesThePageClicksNothingOnTheNewPage) {
  InFreshLibrary([](Roomctl& lib) {
    HostFrame::Start(lib);
    std::vector<uint8_t> settings = SettingsBlock({{kSwipePaging, 1}});
    CfgElement field = Placed(UI_ELEMENT_VALUE_FIELD, 10, 10, 100, 300, 300, 3);
    std::vector<uint8_t> ui = UiBlock({PageOf({Label()}), PageOf({field})});
    lib.Device_UI_init(settings.data(), nullptr, ui.data(), nullptr, nullptr);
    lib.PassFor(60);
    Touch t{lib};
    // One long swipe to the left; the page changes while the finger is still down, over
    // the value field of the new page.
    t.Press(300, 250);
    for (int i = 1; i <= 6; ++i) {
      lib.SendMouseEvent(300 - 40 * i, 250, 1);
      lib.PassFor(Touch::kStepMs);
    }
    lib.PassFor(60);
    ASSERT_EQ(Hr(lib, kPage), 1);
    uint16_t page = Corner();
    t.Release(60, 250);
    lib.PassFor(60);
    EXPECT_EQ(Corner(), page) << "no value dialog";
    // The next tap on the field is a tap again.
    t.Tap(150, 250);
    EXPECT_NE(Corner(), page) << "a tap opens the value dialog";
  });
}

TEST(UiTouch, CloseWithThePointerHeldThenRestartIsHarmless) {
  InFreshLibrary([](Roomctl& lib) {
    HostFrame::Start(lib);
    std::vector<uint8_t> settings = SettingsBlock();
    CfgElement toggle = Placed(UI_ELEMENT_BUTTON, 12, 60, 200, 200, 80, 7);
    toggle.fixed[11 - 4] = 1;  // toggle
    toggle.fixed[13 - 4] = 1;  // high value
    std::vector<uint8_t> ui = UiBlock({PageOf({toggle})});
    lib.Device_UI_init(settings.data(), nullptr, ui.data(), nullptr, nullptr);
    lib.PassFor(60);
    Touch t{lib};
    for (int cycle = 0; cycle < 3; ++cycle) {
      t.Press(160, 240);
      lib.Device_Close();
      lib.Device_UI_init(settings.data(), nullptr, ui.data(), nullptr, nullptr);
      t.Release(160, 240);
      lib.PassFor(30);
      EXPECT_EQ(Hr(lib, 7), 0) << "the press held across the close toggles nothing";
    }
    t.Tap(160, 240);
    EXPECT_EQ(Hr(lib, 7), 1) << "a new tap toggles";
  });
}

TEST(UiTouch, HostWriteOfAnElementCountChangesNothingUntilARestart) {
  InFreshLibrary([](Roomctl& lib) {
    HostFrame::Start(lib);
    std::vector<uint8_t> settings = SettingsBlock();
    CfgElement toggle = Placed(UI_ELEMENT_BUTTON, 12, 60, 200, 200, 80, 7);
    toggle.fixed[11 - 4] = 1;  // toggle
    toggle.fixed[13 - 4] = 1;  // high value
    std::vector<uint8_t> ui = UiBlock({PageOf({Label(), toggle})});
    lib.Device_UI_init(settings.data(), nullptr, ui.data(), nullptr, nullptr);
    lib.PassFor(60);
    constexpr uint16_t kElementCount = 550 + 2 + 1;  // word p1 of page 0
    for (uint16_t count : {200, 0}) {
      lib.WriteSingleHoldingReg(kElementCount, count);
      lib.WriteSingleHoldingReg(0, static_cast<uint16_t>(count + 1));
      lib.PassFor(60);
      uint16_t before = Hr(lib, 7);
      Touch{lib}.Tap(160, 240);
      EXPECT_NE(Hr(lib, 7), before) << "the page still works after a write of " << count;
    }
  });
}

}  // namespace
