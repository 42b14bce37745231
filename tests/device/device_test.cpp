/*
 * Takes the device through its life cycle of graphics attach, start, passes and stop, with fake
 * links that record the calls made to them. The order matters: a start is refused until the
 * graphics are attached, and a pass runs the program and the user interface only after a start.
 * Registers, flash store, clock and the record of calls are global, so the fixture resets them
 * around each test. Two closing tests need no fixture and cover the variant texts and the
 * free-running timer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "device/clock.h"
#include "device/device.h"
#include "device/free_run.h"
#include "device/registers.h"
#include "device/tick.h"
#include "device/variant.h"
#include "device/flash_store.h"
#include "tests/device/fake_links.h"
#include "tests/device/fake_time.h"
#include "tests/device/store_image.h"

namespace {

using Calls = std::vector<std::string>;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeClock::Install(kThursdayMs);
    fake.Clear();
    dev_device_reset_for_test();
    dev_flash_store_reset_for_test();
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    std::memset(dev_input_regs, 0, sizeof dev_input_regs);
    char tmpl[] = "/tmp/devtestXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    image_path_ = WriteFile("flash.img", MakeStoreImage({"picture-0", "picture-1"}));
  }
  void TearDown() override {
    dev_device_reset_for_test();
    dev_flash_store_reset_for_test();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }

  // Returns the path even when the file could not be opened; the failure is recorded without a
  // return, because a fatal assertion cannot be used in a function that returns a value. An empty
  // vector still creates a file, of zero length.
  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = dir_ + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }

  // Fifty words, low byte first, where word k holds 0x5000 + k + 1, so a word copied to the wrong
  // place is noticed. Words 0 and 2 are then replaced by the two times.
  static std::vector<uint8_t> Settings(uint16_t long_press, uint16_t repeat) {
    std::vector<uint8_t> b(100);
    for (int k = 0; k < 50; ++k) {
      b[2 * k] = static_cast<uint8_t>(k + 1);
      b[2 * k + 1] = 0x50;
    }
    b[0] = static_cast<uint8_t>(long_press);
    b[1] = static_cast<uint8_t>(long_press >> 8);
    b[4] = static_cast<uint8_t>(repeat);
    b[5] = static_cast<uint8_t>(repeat >> 8);
    return b;
  }
  // Each byte holds its own index, so a register tells where it was read from: register 99 takes
  // bytes 198 and 199 and reads 0xC7C6.
  static std::vector<uint8_t> UserVars() {
    std::vector<uint8_t> b(228);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i);
    return b;
  }
  // The first word counts the words after it, so the block is count + 1 words long.
  static std::vector<uint16_t> CountedBlock(uint16_t count, uint16_t fill) {
    std::vector<uint16_t> w(1u + count, fill);
    w[0] = count;
    return w;
  }
  static void Attach() { dev_device_gfx_attach(FakeGfxOps()); }
  static bool StoreHasFile(uint8_t n) {
    uint32_t a, s;
    return dev_flash_store_file_info(n, &a, &s) == 1;
  }

  std::string dir_;
  std::string image_path_;
};

// The refusal is complete: no link is called, no register is written, no image is loaded, and the
// start is not remembered for a later pass.
TEST_F(DeviceTest, StartBeforeGraphicsIsRefused) {
  std::vector<uint8_t> settings = Settings(400, 50);
  dev_device_start(settings.data(), nullptr, nullptr, image_path_.c_str(), nullptr);
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(dev_holding_regs[HR_LONG_PRESS_MS], 0);
  EXPECT_EQ(dev_flash_image_loaded().data, nullptr);
  EXPECT_FALSE(dev_device_started());
  dev_device_process();
  EXPECT_TRUE(fake.calls.empty()) << "a pass before the graphics start does nothing";
  EXPECT_EQ(dev_clock_bytes()[DEV_CLOCK_VALID], 0);
}

TEST_F(DeviceTest, StartCopiesBlocksInOrder) {
  Attach();
  std::vector<uint8_t> settings = Settings(400, 50);
  std::vector<uint8_t> vars = UserVars();
  std::vector<uint16_t> ui = CountedBlock(3, 0xC0DE);
  std::vector<uint16_t> program = CountedBlock(4, 0xB10C);
  dev_holding_regs[100] = 0x7777;  // bytes 200..213 of the user-variable block are not read
  // A pass attempted while start-up runs does nothing.
  fake.on_ui_init = [] { dev_device_process(); };

  dev_device_start(settings.data(), vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), image_path_.c_str(),
                   program.data());

  // Also shows that the pass attempted from ui_init did nothing, as it would have added its own
  // calls to this list.
  EXPECT_EQ(fake.calls, (Calls{"pointer_times", "program_load", "picture_driver_init", "ui_init"}));
  EXPECT_EQ(fake.long_press_ms, 400);
  EXPECT_EQ(fake.repeat_ms, 50);
  EXPECT_EQ(dev_holding_regs[HR_SETTINGS + 1], 0x5002);
  EXPECT_EQ(dev_holding_regs[HR_SETTINGS + 49], 0x5032);
  EXPECT_EQ(dev_holding_regs[0], 0x0100);
  EXPECT_EQ(dev_holding_regs[99], 0xC7C6);
  EXPECT_EQ(dev_holding_regs[100], 0x7777);
  // The bitmap comes from the end of the block: bytes 214 and 215 give 0xD7D6, and the seventh
  // word, bytes 226 and 227, gives 0xE3E2.
  EXPECT_EQ(dev_holding_regs[HR_PROTECT_BITMAP], 0xD7D6);
  EXPECT_EQ(dev_holding_regs[HR_PROTECT_BITMAP + 6], 0xE3E2);
  EXPECT_EQ(dev_holding_regs[HR_UI_CONFIG], 3);
  EXPECT_EQ(dev_holding_regs[HR_UI_CONFIG + 3], 0xC0DE);
  // The copy ends with the last counted word: the count and three words fill offsets 0 to 3.
  EXPECT_EQ(dev_holding_regs[HR_UI_CONFIG + 4], 0);
  EXPECT_EQ(fake.loaded_program, program);
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE + 5], 0);
  EXPECT_TRUE(StoreHasFile(1));
  EXPECT_FALSE(dev_device_starting());
  EXPECT_TRUE(dev_device_started());
}

TEST_F(DeviceTest, NullBlocksLeaveTargetsAsTheyAre) {
  Attach();
  // Neighbouring registers differ, so a stray copy or clear anywhere in the array shows up in the
  // comparison.
  for (uint32_t i = 0; i < DEV_HOLDING_REG_COUNT; ++i) dev_holding_regs[i] = static_cast<uint16_t>(i * 7);
  std::vector<uint16_t> before(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT);
  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  // Without settings the pointer times are not passed on, and without a program none is loaded;
  // the display side starts all the same.
  EXPECT_EQ(fake.calls, (Calls{"picture_driver_init", "ui_init"}));
  EXPECT_EQ(std::vector<uint16_t>(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT), before);
  EXPECT_FALSE(StoreHasFile(0));
}

// The largest counts accepted are 10106 words for the interface block and 9999 for the program.
// One more refuses that block alone: the user variables are still copied and the start goes on.
TEST_F(DeviceTest, CountWordsOverTheLimitRefuseTheirBlock) {
  Attach();
  std::vector<uint8_t> vars = UserVars();
  std::vector<uint16_t> ui = CountedBlock(10107, 0xAAAA);
  std::vector<uint16_t> program = CountedBlock(10000, 0xBBBB);
  dev_device_start(nullptr, vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), nullptr, program.data());
  EXPECT_EQ(dev_holding_regs[HR_UI_CONFIG], 0);
  EXPECT_EQ(dev_holding_regs[HR_PROTECT_BITMAP], 0xD7D6);
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE], 0);
  EXPECT_EQ(fake.Count("program_load"), 0);
  EXPECT_EQ(fake.Count("ui_init"), 1);

  fake.Clear();
  ui = CountedBlock(10106, 0xAAAA);
  program = CountedBlock(9999, 0xBBBB);
  // The user variables are null this time, so the bitmap still holds 0xD7D6 from the first start
  // and would reveal an interface block that ran over it.
  dev_device_start(nullptr, nullptr, reinterpret_cast<const uint8_t*>(ui.data()), nullptr, program.data());
  EXPECT_EQ(dev_holding_regs[HR_UI_CONFIG + 10106], 0xAAAA);
  EXPECT_EQ(dev_holding_regs[HR_PROTECT_BITMAP], 0xD7D6) << "the largest configuration ends before the bitmap";
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE + 9999], 0xBBBB);
  EXPECT_EQ(dev_holding_regs[HR_EDIT_CIRCUIT], 0);
  EXPECT_EQ(fake.Count("program_load"), 1);
}

// Attached but not started, a pass runs the graphics timers and the clock only. The clock mirror
// in the holding registers and the dew point are filled by passes after the start.
TEST_F(DeviceTest, PassBeforeAndAfterStartUp) {
  Attach();
  dev_input_regs[IR_TEMPERATURE] = 200;
  dev_input_regs[IR_HUMIDITY] = 50;
  dev_device_process();
  EXPECT_EQ(fake.calls, (Calls{"timer_handler"}));
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 9) << "the clock runs before the start-up";
  EXPECT_EQ(dev_clock_bytes()[DEV_CLOCK_VALID], 1);
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_CLOCK], 0);
  EXPECT_EQ(dev_input_regs[IR_DEW_POINT], 0);

  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  fake.calls.clear();
  FakeClock::Advance(100);
  dev_device_process();
  EXPECT_EQ(fake.calls, (Calls{"timer_handler", "program_tick", "ui_task"}));
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_CLOCK], 9);
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_CLOCK + 3], 4);
  EXPECT_EQ(dev_holding_regs[HR_MIRROR_DEW_POINT], 92);

  // The graphics end ends the started state: no device part on the next pass.
  dev_device_gfx_attach(nullptr);
  EXPECT_FALSE(dev_device_started());
  Attach();
  fake.calls.clear();
  FakeClock::Advance(100);
  dev_device_process();
  EXPECT_EQ(fake.calls, (Calls{"timer_handler"}));
}

TEST_F(DeviceTest, GraphicsStepHonoursTheTimerDelayAndFeedsTheTick) {
  Attach();
  FakeClock::Advance(5);  // the tick's first reading is taken by the pass
  dev_device_process();          // tick 0: handler runs, no increment yet
  FakeClock::Advance(10);
  dev_device_process();  // 10: handler not due
  FakeClock::Advance(19);
  dev_device_process();  // 29
  FakeClock::Advance(1);
  dev_device_process();  // 30: due
  EXPECT_EQ(fake.Count("timer_handler"), 2);
  // Passes happen at ticks 0, 10, 29 and 30. The one at 10 finds a last tick of 0 and adds
  // nothing; the next two add 29 - 10 = 19 and 30 - 29 = 1.
  EXPECT_EQ(fake.tick_incs, (std::vector<uint32_t>{19, 1})) << "nothing is added until a pass ends on a non-zero tick";

  // No timer at all: ask again on the next pass.
  fake.timer_delay = 0xFFFFFFFFu;
  FakeClock::Advance(30);
  dev_device_process();
  FakeClock::Advance(1);
  dev_device_process();
  EXPECT_EQ(fake.Count("timer_handler"), 4);

  // A host clock set back adds nothing to the graphics tick.
  fake.tick_incs.clear();
  // Only the calendar moves; the tick stays at 61, and a difference of zero is not passed on.
  FakeClock::StepWall(-20);
  dev_device_process();
  EXPECT_TRUE(fake.tick_incs.empty());
}

TEST_F(DeviceTest, WallClockSetBackStallsNothing) {
  Attach();
  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  for (int i = 0; i < 3; ++i) {
    dev_device_process();
    FakeClock::Advance(100);
  }
  EXPECT_EQ(dev_input_regs[IR_CLOCK + 2], 7);
  fake.Clear();
  // Set back an hour, as NTP or a user does, with no time passing.
  FakeClock::StepWall(-3600 * 1000);
  for (int i = 0; i < 3; ++i) {
    dev_device_process();
    FakeClock::Advance(100);
  }
  // The first three passes ran at 0, 100 and 200, so the series goes on at 300 as if the wall
  // clock had not moved.
  EXPECT_EQ(fake.program_ticks, (std::vector<uint64_t>{300, 400, 500})) << "program passes go on";
  EXPECT_EQ(fake.Count("timer_handler"), 3) << "the graphics timers go on";
  EXPECT_EQ(fake.tick_incs, (std::vector<uint32_t>{100, 100, 100}));
  EXPECT_EQ(dev_input_regs[IR_CLOCK + 2], 6) << "the clock shows the stepped calendar";
}

TEST_F(DeviceTest, GraphicsTickLosesNoMillisecondBetweenReadings) {
  // A host clock that moves by 1 ms on every reading: the graphics tick must
  // still add up to the millisecond tick from the first non-zero base on.
  dev_tick_set_source_for_test([] { return FakeClock::now_ms++; });
  Attach();
  dev_device_process();
  dev_device_process();
  // Two passes come first because nothing is added while the last tick is still 0.
  const uint64_t base = dev_device_gfx_last_ms();
  ASSERT_NE(base, 0u);
  fake.tick_incs.clear();
  for (int i = 0; i < 20; ++i) dev_device_process();
  uint64_t added = 0;
  for (uint32_t ms : fake.tick_incs) added += ms;
  EXPECT_EQ(added, dev_device_gfx_last_ms() - base);
}

// The timer handler calls back into the device in the middle of a pass. The single set of calls
// shows that neither the nested pass nor the start ran, and file 0 being present shows that the
// stop did not release the image.
TEST_F(DeviceTest, LifecycleCallsInsideAPassAreRefused) {
  Attach();
  dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
  fake.calls.clear();
  fake.on_timer_handler = [this] {
    dev_device_process();
    dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
    dev_device_stop();
  };
  dev_device_process();
  EXPECT_EQ(fake.calls, (Calls{"timer_handler", "program_tick", "ui_task"}));
  EXPECT_TRUE(StoreHasFile(0));
  // The mark that refuses nested calls must be cleared at the end, or each later pass would be
  // refused too.
  EXPECT_FALSE(dev_device_in_pass());
}

TEST_F(DeviceTest, CloseReleasesTheImageAndTheStoreViewTogether) {
  Attach();
  dev_device_stop();
  EXPECT_EQ(fake.Count("ui_close"), 0) << "nothing started";

  dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
  ASSERT_TRUE(StoreHasFile(0));
  dev_device_stop();
  EXPECT_EQ(fake.Count("ui_close"), 1);
  EXPECT_EQ(dev_flash_image_loaded().data, nullptr);
  // The store reads from the loaded image, so both views have to go together; one left behind
  // would point to released data.
  EXPECT_EQ(dev_flash_image_in_use().data, nullptr);
  EXPECT_FALSE(StoreHasFile(0));

  // After a stop there is no earlier image to keep, so a null path starts with an empty store.
  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(StoreHasFile(0));
  EXPECT_EQ(dev_flash_store_file_count(), 0);

  // A null path keeps the image of an earlier start-up.
  dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
  dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(StoreHasFile(1));
}

TEST_F(DeviceTest, PathsThatAreNotReadableFilesGiveNoImage) {
  Attach();
  std::string fifo = dir_ + "/fifo";
  // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would hang
  // the start here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string empty = WriteFile("empty.img", {});
  const std::string paths[] = {dir_ + "/missing.img", dir_, fifo, empty, "/dev/null", "", "/proc/self/mem"};
  for (const std::string& path : paths) {
    // A good image is loaded before each bad path, so the test also shows that a failed load drops
    // the earlier image, unlike a null path.
    dev_device_start(nullptr, nullptr, nullptr, image_path_.c_str(), nullptr);
    ASSERT_TRUE(StoreHasFile(0));
    dev_device_start(nullptr, nullptr, nullptr, path.c_str(), nullptr);
    EXPECT_EQ(dev_flash_image_loaded().data, nullptr) << path;
    EXPECT_FALSE(StoreHasFile(0)) << path;
    EXPECT_TRUE(dev_device_started());
  }
  // Seven paths with two starts each make 14.
  EXPECT_EQ(fake.Count("ui_init"), 14) << "start-up went on every time";
}

TEST_F(DeviceTest, MalformedImagesStartAStoreWithoutFiles) {
  Attach();
  std::vector<uint8_t> truncated = MakeStoreImage({"abc"});
  truncated.resize(9);
  const std::vector<uint8_t> images[] = {
      std::vector<uint8_t>(15, 0),
      MakeStoreImage({"x"}, 8388609),
      truncated,
      {0xFF},
  };
  int n = 0;
  for (const std::vector<uint8_t>& img : images) {
    // The running number gives each image a file of its own.
    std::string path = WriteFile("bad" + std::to_string(n++), img);
    dev_device_start(nullptr, nullptr, nullptr, path.c_str(), nullptr);
    EXPECT_FALSE(StoreHasFile(0)) << path;
  }
}

TEST_F(DeviceTest, TenMillisecondStepFeedsTheGraphicsTickThenRunsThePass) {
  dev_free_run_step_10ms();
  EXPECT_TRUE(fake.calls.empty()) << "nothing before the graphics start";
  Attach();
  dev_device_start(nullptr, nullptr, nullptr, nullptr, nullptr);
  fake.calls.clear();
  dev_free_run_step_10ms();
  // The fake time has not moved, so the 10 comes from the step itself and the pass adds nothing to
  // it.
  EXPECT_EQ(fake.tick_incs, (std::vector<uint32_t>{10}));
  EXPECT_EQ(fake.calls, (Calls{"timer_handler", "program_tick", "ui_task"}));
}

TEST(VariantTexts, DeviceIsVariantZero) {
  EXPECT_STREQ(dev_variant_io_text(), "1x0-10Vin / 2xDI / 2x0-10Vout");
  EXPECT_STREQ(dev_variant_comm_text(), "2xRS485");
}

// Lives outside the test because a lambda without captures can only reach such a variable; atomic
// because the timer may count on another thread while the test reads.
std::atomic<int> timer_calls{0};

TEST(FreeRunning, PeriodicTimerCallsItsFunctionAgainAndAgain) {
  // The body runs in a child process, so the timer, which is never stopped here, ends with that
  // process.
  EXPECT_EXIT(
      {
        dev_free_run_timer_start([] { ++timer_calls; }, 1);
        for (int i = 0; i < 5000 && timer_calls < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::_Exit(timer_calls >= 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
