// A host whose wall clock is set back while the device runs, as NTP or a user
// does: the device goes on serving its outputs, its frames and its clock.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "tests/blocks/program_builder.h"
#include "tests/host/roomctl_loader.h"
#include "tests/host/stepped_clock.h"

namespace {

using blocktest::Param;
using blocktest::ProgramBuilder;

constexpr int64_t kThursday = 1772694249;  // 2026-03-05 07:04:09 UTC
constexpr uint16_t kDigitalOutput1 = 157;

int frames;
void CountFrame(int) { ++frames; }

uint16_t ReadHolding(Roomctl& lib, uint16_t index) {
  uint16_t v = 0xEEEE;
  lib.ReadMultipleHoldingRegs(index, &v, 1);
  return v;
}

std::string ClockRegs(Roomctl& lib) {
  uint16_t regs[7] = {};
  lib.ReadMultipleInputRegs(34, regs, 7);
  std::string s;
  for (int k = 0; k < 7; ++k) s += std::to_string(regs[k]) + (k < 6 ? " " : "");
  return s;
}

// Passes 20 ms apart on the stepped clocks: no real time is waited for.
void RunFor(Roomctl& lib, int ms) {
  for (int t = 0; t < ms; t += 20) {
    steppedclock::Advance(20);
    lib.Process();
  }
}

}  // namespace

TEST(WallClockStep, SetBackAnHourStallsNothing) {
  InFreshLibrary([](Roomctl& lib) {
    setenv("TZ", "UTC0", 1);
    tzset();
    steppedclock::Start(kThursday);
    lib.LVGL_init(&CountFrame);
    lib.Process();
    EXPECT_EQ(ClockRegs(lib), "9 4 7 4 5 3 26");

    steppedclock::StepWall(-3600 * 1000);
    ProgramBuilder p;
    p.Circuit(0)
        .Block(1, blocktest::kUserVarRead, {Param::Int(5), Param::Int(1)})
        .Block(2, blocktest::kDigitalOutput, {Param::Int(0), Param::Int(0)})
        .Wire(1, 0, 2, 0);
    const std::vector<uint16_t> program = p.Words();
    std::vector<uint8_t> settings(100, 0), vars(228, 0);
    std::vector<uint16_t> ui = {0};
    lib.Device_UI_init(settings.data(), vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), nullptr,
                       program.data());
    frames = 0;
    lib.WriteSingleHoldingReg(5, 1);
    RunFor(lib, 1050);
    EXPECT_EQ(ReadHolding(lib, kDigitalOutput1), 1000) << "the output follows its input";
    EXPECT_GT(frames, 0) << "the new screen is drawn";
    EXPECT_EQ(ClockRegs(lib), "10 4 6 4 5 3 26") << "the clock shows the stepped calendar and runs on";

    lib.WriteSingleHoldingReg(5, 0);
    RunFor(lib, 300);
    EXPECT_EQ(ReadHolding(lib, kDigitalOutput1), 0);
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}
