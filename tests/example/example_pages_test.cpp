// The example device through the loaded library: its pages build, the walk's swipes reach
// each of them, and the service page opens only with its code.
#include <vector>

#include "host/example/example_walk.h"
#include "tests/example/example_run.h"

namespace {

using example::kPageOutside;
using example::kPageRoom;
using example::kPageService;
using example::kPageValues;
using example::kTitleBar;
using example::PageColour;
using example_test::Hr;
using example_test::Pixel;
using example_test::RunEvents;
using example_test::Start;

constexpr uint16_t kHrPage = 99;

// Gesture events from time 0.
template <typename Gesture>
std::vector<example::Event> Events(Gesture gesture) {
  std::vector<example::Event> ev;
  gesture(ev, 0);
  return ev;
}
std::vector<example::Event> Code(unsigned code) {
  std::vector<example::Event> ev;
  example::TypeCode(ev, 0, code);
  return ev;
}

TEST(ExampleDevice, StartPageBuildsWithItsTitleInsteadOfTheNotice) {
  InFreshLibrary([](Roomctl& lib) {
    Start(lib, example::UiConfigBlock());
    lib.PassFor(300);
    EXPECT_EQ(Hr(lib, kHrPage), kPageRoom);
    EXPECT_EQ(Pixel(kTitleBar), PageColour(kPageRoom));
    lib.Device_Close();
    lib.LVGL_deinit();
  });
  // The same device without a configuration shows the notice on the plain screen.
  InFreshLibrary([](Roomctl& lib) {
    Start(lib, {0, 0});
    lib.PassFor(300);
    EXPECT_NE(Pixel(kTitleBar), PageColour(kPageRoom));
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(ExampleDevice, TheWalksSwipesReachEveryPageAndTheSettings) {
  InFreshLibrary([](Roomctl& lib) {
    Start(lib, example::UiConfigBlock());
    lib.PassFor(200);
    for (uint16_t page : {kPageOutside, kPageValues}) {
      RunEvents(lib, Events(example::SwipeLeft));
      EXPECT_EQ(Hr(lib, kHrPage), page);
      EXPECT_EQ(Pixel(kTitleBar), PageColour(page)) << "page " << page;
    }
    // The service page first asks its code: the values page stays current under the dialog.
    RunEvents(lib, Events(example::SwipeLeft));
    EXPECT_EQ(Hr(lib, kHrPage), kPageValues);
    EXPECT_NE(Pixel(kTitleBar), PageColour(kPageValues));  // dimmed by the dialog's backdrop
    RunEvents(lib, Code(example::kServiceCode));
    EXPECT_EQ(Hr(lib, kHrPage), kPageService);
    EXPECT_EQ(Pixel(kTitleBar), PageColour(kPageService));
    // Three swipes down open the settings, a swipe up leaves them for the same page.
    std::vector<example::Event> down;
    long t = example::SwipeDown(down, 0);
    t = example::SwipeDown(down, t + 150);
    example::SwipeDown(down, t + 150);
    RunEvents(lib, down);
    EXPECT_NE(Pixel(kTitleBar), PageColour(kPageService));
    RunEvents(lib, Events(example::SwipeUp));
    EXPECT_EQ(Hr(lib, kHrPage), kPageService);
    EXPECT_EQ(Pixel(kTitleBar), PageColour(kPageService));
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(ExampleDevice, TheServicePageOpensOnlyWithItsCode) {
  InFreshLibrary([](Roomctl& lib) {
    Start(lib, example::UiConfigBlock());
    lib.PassFor(200);
    // The host asks for the page directly: the code is asked all the same.
    lib.WriteSingleHoldingReg(kHrPage, kPageService);
    lib.PassFor(200);
    EXPECT_EQ(Hr(lib, kHrPage), kPageRoom);
    RunEvents(lib, Code(4321));
    EXPECT_EQ(Hr(lib, kHrPage), kPageRoom) << "a wrong code opens nothing";
    EXPECT_NE(Pixel(kTitleBar), PageColour(kPageService));
    // The dialog stays open after a wrong code: clear the digits, then the right code.
    std::vector<example::Event> clear;
    long t = 0;
    for (int k = 0; k < 4; ++k) t = example::Tap(clear, t, example::KeypadKey('\b')) + 60;
    RunEvents(lib, clear, 100);
    RunEvents(lib, Code(example::kServiceCode));
    EXPECT_EQ(Hr(lib, kHrPage), kPageService);
    EXPECT_EQ(Pixel(kTitleBar), PageColour(kPageService));
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

}  // namespace
