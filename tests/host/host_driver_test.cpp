// The display and pointer drivers against the graphics layer, with the clock
// stepped by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "device/device.h"
#include "device/heap.h"
#include "device/registers.h"
#include "host/host_display.h"
#include "host/roomctl.h"
#include "lvgl.h"
#include "tests/device/fake_links.h"
#include "tests/device/fake_time.h"

namespace {

// Runs the display and pointer drivers in the test process, with fake time and fake device links,
// and plays the host that receives frames. A pass moves the clock and then processes; redrawn
// areas reach the Host callback, which counts them and may answer with VQ_LVGL_Flush while still
// inside the call. Tests settle the screen first, so that later counts come from their own
// invalidations. Driver, device and clock state is global, so the fixture resets it around each
// test.
struct FrameLog {
  int calls = 0;
  int calls_this_pass = 0;
  bool answer = true;
  // Matters only while `answer` is true: the host then answers with a null destination.
  bool answer_without_copy = false;
  std::vector<uint8_t> frame = std::vector<uint8_t>(ROOMCTL_FRAME_BYTES, 0);
};
FrameLog frames;

void Host(int arg) {
  EXPECT_EQ(arg, 0);
  ++frames.calls;
  ++frames.calls_this_pass;
  if (frames.answer) VQ_LVGL_Flush(frames.answer_without_copy ? nullptr : frames.frame.data());
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake clock is in place before a test starts the graphics, so time moves only when a test
    // advances it.
    FakeClock::Install(kThursdayMs);
    fake.Clear();
    frames = FrameLog();
    // Releases the pointer, so a press left by an earlier test is not seen by this one.
    VQ_LVGL_SendMouseEvent(0, 0, 0);
  }
  void TearDown() override {
    // The graphics end first, while the device state and the fake time source they may still use
    // are in place.
    VQ_LVGL_deinit();
    dev_device_reset_for_test();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
  }
  // One pass after the host clock moved by `ms`.
  static int Pass(uint64_t ms) {
    FakeClock::Advance(ms);
    // Cleared for each pass, so the result counts the callbacks of this pass alone.
    frames.calls_this_pass = 0;
    VQ_LVGL_proccess();
    return frames.calls_this_pass;
  }
  // Passes 10 ms apart until the screen has no pending redraw.
  static void Settle() {
    for (int i = 0; i < 10; ++i) Pass(10);
  }
  static lv_obj_t* Box(lv_coord_t x, lv_coord_t y) {
    lv_obj_t* o = lv_obj_create(lv_scr_act());
    lv_obj_set_pos(o, x, y);
    lv_obj_set_size(o, 20, 20);
    return o;
  }
};

TEST_F(DriverTest, FirstRefreshDeliversTheWholeFrame) {
  VQ_LVGL_init(&Host);
  int seen = 0;
  for (int i = 0; i < 10 && seen == 0; ++i) seen = Pass(10);
  EXPECT_GE(seen, 1) << "the first refresh reaches the host";
  // Equal buffers alone would also fit two blank frames; the comparison with zeros below rules
  // that out.
  EXPECT_EQ(0, std::memcmp(frames.frame.data(), host_display_frame(), ROOMCTL_FRAME_BYTES));
  std::vector<uint8_t> zero(ROOMCTL_FRAME_BYTES, 0);
  EXPECT_NE(frames.frame, zero);
}

TEST_F(DriverTest, EachRedrawnAreaCallsTheHostOnce) {
  VQ_LVGL_init(&Host);
  Settle();
  lv_obj_t* a = Box(0, 0);
  // The boxes lie in far corners and do not touch, so LVGL keeps them as two areas instead of
  // joining them into one.
  lv_obj_t* b = Box(290, 450);
  Settle();
  lv_obj_invalidate(a);
  lv_obj_invalidate(b);
  int calls = 0;
  // Stops at the first pass that calls the host, so a count of 2 means that both areas came in the
  // same pass.
  for (int i = 0; i < 4 && calls == 0; ++i) calls = Pass(10);
  EXPECT_EQ(calls, 2) << "two separate areas in one refresh";

  // A host that does not answer: the pass goes on to the second area.
  frames.answer = false;
  lv_obj_invalidate(a);
  lv_obj_invalidate(b);
  calls = 0;
  for (int i = 0; i < 4 && calls == 0; ++i) calls = Pass(10);
  EXPECT_EQ(calls, 2);
  // The flush has ended although the host never called VQ_LVGL_Flush.
  EXPECT_FALSE(host_display_flushing());

  // Answering without a destination also ends the flush.
  frames.answer = true;
  frames.answer_without_copy = true;
  lv_obj_invalidate(a);
  lv_obj_invalidate(b);
  calls = 0;
  for (int i = 0; i < 4 && calls == 0; ++i) calls = Pass(10);
  EXPECT_EQ(calls, 2);
}

TEST_F(DriverTest, NullCallbackCompletesEveryFlush) {
  VQ_LVGL_init(nullptr);
  Settle();
  lv_obj_t* a = Box(10, 10);
  lv_obj_set_style_bg_color(a, lv_color_hex(0xFF0000), 0);
  Settle();
  EXPECT_FALSE(host_display_flushing());
  // Pixel (15, 15) lies inside the box, which covers 10 to 29 both ways. The frame is stored row
  // by row, 320 pixels wide, so its index is 15 * 320 + 15 = 4815.
  EXPECT_EQ(host_display_frame()[15 * 320 + 15].full, lv_color_hex(0xFF0000).full);
  // A copy outside a flush gives the current frame.
  std::vector<uint8_t> copy(ROOMCTL_FRAME_BYTES, 0);
  VQ_LVGL_Flush(copy.data());
  EXPECT_EQ(0, std::memcmp(copy.data(), host_display_frame(), ROOMCTL_FRAME_BYTES));
}

TEST_F(DriverTest, PointerStateReachesTheGraphicsAndTheTouchHandler) {
  VQ_LVGL_init(&Host);
  Settle();
  fake.calls.clear();
  VQ_LVGL_SendMouseEvent(100, 200, 1);
  // Two passes of 30 ms give the pointer time to be read; the handler must still hear of the press
  // once, since only changes are reported.
  Pass(30);
  Pass(30);
  lv_point_t p{0, 0};
  lv_indev_get_point(host_display_pointer(), &p);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 200);
  EXPECT_EQ(fake.Count("touch 1"), 1);
  VQ_LVGL_SendMouseEvent(100, 200, 2);  // any state but 1 is released
  Pass(30);
  Pass(30);
  EXPECT_EQ(fake.Count("touch 0"), 1);
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"touch 1", "touch 0"}));

  // Coordinates are the low 16 bits taken as signed, not clamped.
  lv_indev_data_t data{};
  data.point = {7, 8};
  VQ_LVGL_SendMouseEvent(70000, -70000, 1);
  // Calling the read callback directly shows what the driver hands over, before LVGL processes the
  // point. 70000 - 65536 is 4464, and -70000 + 65536 is -4464.
  host_display_pointer_read_cb(host_display_pointer()->driver, &data);
  EXPECT_EQ(data.state, LV_INDEV_STATE_PRESSED);
  EXPECT_EQ(data.point.x, 4464);
  EXPECT_EQ(data.point.y, -4464);
  VQ_LVGL_SendMouseEvent(5, 5, 0);
  // `data` still holds 4464 from the press; the 5 sent with the release must not replace it.
  host_display_pointer_read_cb(host_display_pointer()->driver, &data);
  EXPECT_EQ(data.state, LV_INDEV_STATE_RELEASED);
  EXPECT_EQ(data.point.x, 4464) << "a release keeps the last point";
}

TEST_F(DriverTest, StartUpSetsThePointerTimes) {
  VQ_LVGL_init(&Host);
  EXPECT_EQ(host_display_pointer_driver()->long_press_time, 300);
  EXPECT_EQ(host_display_pointer_driver()->long_press_repeat_time, 30);
  std::vector<uint8_t> settings(100, 0);
  // Low byte of word 2, the repeat time. Word 0, the long-press time, stays 0, so both values
  // differ from the 300 and 30 set by the graphics start.
  settings[4] = 77;  // HR[502]
  VQ_Device_UI_init(settings.data(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(host_display_pointer_driver()->long_press_time, 0);
  EXPECT_EQ(host_display_pointer_driver()->long_press_repeat_time, 77);
  // Later register writes reach the pointer only at the next start-up.
  VQ_WriteSingleHoldingReg(500, 900);
  Settle();
  EXPECT_EQ(host_display_pointer_driver()->long_press_time, 0);
  // Register 500 was set to 900 above, yet the time stays 0: without a settings block the start-up
  // does not take it from the register.
  VQ_Device_UI_init(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(host_display_pointer_driver()->long_press_time, 0) << "no settings block, no change";
}

TEST_F(DriverTest, HeapTotalStartsAtTheGraphicsStartAndOnlyGrows) {
  VQ_LVGL_init(&Host);
  // Drops the reports made during the graphics start, so entry 0 belongs to the allocation below.
  fake.heap_report_count = 0;
  uint32_t t0 = dev_heap_total();
  void* p = dev_heap_malloc(1000);
  ASSERT_EQ(fake.heap_report_count, 1u);
  EXPECT_EQ(fake.heap_reports[0], t0 + 1000);
  dev_heap_free(p);
  // Looks at the last report, so the check holds whether or not the free makes one of its own: the
  // total must not fall.
  EXPECT_EQ(fake.heap_reports[fake.heap_report_count - 1], t0 + 1000);
  // A second graphics start keeps the total; a start after the end resets it.
  VQ_LVGL_init(&Host);
  EXPECT_EQ(dev_heap_total(), t0 + 1000);
  VQ_LVGL_deinit();
  VQ_LVGL_init(&Host);
  EXPECT_EQ(dev_heap_total(), 0u);
}

TEST_F(DriverTest, GraphicsEndClosesTheDeviceAndStopsThePass) {
  VQ_LVGL_init(&Host);
  VQ_Device_UI_init(nullptr, nullptr, nullptr, nullptr, nullptr);
  Pass(10);
  fake.calls.clear();
  VQ_LVGL_deinit();
  EXPECT_EQ(fake.calls, (std::vector<std::string>{"ui_close"}));
  fake.calls.clear();
  // A marker in a register that a running pass overwrites with the clock. It survives while the
  // graphics are ended and disappears after the restart, which shows when passes do work.
  dev_input_regs[IR_CLOCK] = 0xAAAA;
  Pass(200);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 0xAAAA);
  VQ_LVGL_init(&Host);
  Pass(10);
  EXPECT_TRUE(fake.calls.empty()) << "no user-interface task before the next start-up";
  EXPECT_NE(dev_input_regs[IR_CLOCK], 0xAAAA);
}

}  // namespace
