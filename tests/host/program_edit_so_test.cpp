// Editing the running block program through the register window of the loaded
// library, with the host's clocks stepped by the test so that each program
// pass comes at once.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/blocks/program_builder.h"
#include "tests/host/roomctl_loader.h"
#include "tests/host/stepped_clock.h"

namespace {

using blocktest::Param;
using blocktest::ProgramBuilder;

constexpr uint16_t kImageArea = 10670;
constexpr uint16_t kImageWords = 10000;
constexpr uint16_t kEditCircuit = 20670;
constexpr uint16_t kEditCommand = 20672;
constexpr uint16_t kEditArgs = 20673;
constexpr uint16_t kNoCircuit = 0xFFFF;

enum : uint16_t { kAddBlock = 1, kConnectWire = 5, kCreateCircuit = 7, kSaveProgram = 11 };

void StartDevice(Roomctl& lib, const std::vector<uint16_t>& program) {
  std::vector<uint8_t> settings(100, 0), vars(228, 0);
  std::vector<uint16_t> ui = {0};
  lib.Device_UI_init(settings.data(), vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), nullptr,
                     program.data());
}

uint16_t ReadHolding(Roomctl& lib, uint16_t index) {
  uint16_t v = 0xEEEE;
  lib.ReadMultipleHoldingRegs(index, &v, 1);
  return v;
}

// One program pass, 100 ms later on the stepped clocks.
void Pass(Roomctl& lib) {
  steppedclock::Advance(100);
  lib.Process();
}

// Leaves a command and passes until the device has cleared it.
void Edit(Roomctl& lib, uint16_t command, uint16_t a1 = 0, uint16_t a2 = 0, uint16_t a3 = 0, uint16_t a4 = 0) {
  const uint16_t args[4] = {a1, a2, a3, a4};
  lib.WriteMultipleHoldingRegs(kEditArgs, args, 4);
  lib.WriteSingleHoldingReg(kEditCommand, command);
  for (int i = 0; i < 5 && ReadHolding(lib, kEditCommand) != 0; ++i) Pass(lib);
  EXPECT_EQ(ReadHolding(lib, kEditCommand), 0) << "command " << command << " done";
}

// The saved image, as long as its word 0 says.
std::vector<uint16_t> SavedImage(Roomctl& lib) {
  std::vector<uint16_t> area(kImageWords, 0);
  lib.ReadMultipleHoldingRegs(kImageArea, area.data(), kImageWords);
  area.resize(area[0] + 1u < kImageWords ? area[0] + 1u : kImageWords);
  return area;
}

// Circuit 0: a constant whose name leaves `free` words of the image area.
ProgramBuilder NearlyFullProgram(uint32_t free) {
  auto build = [](const std::string& name) {
    ProgramBuilder p;
    p.Circuit(0, "Main").Block(1, blocktest::kDecimal, {Param::Float(1.0f)}, name);
    return p;
  };
  const uint32_t others = static_cast<uint32_t>(build("N").Words().size()) - 1;
  return build(std::string(2 * (kImageWords - free - others) - 1, 'N'));
}

}  // namespace

TEST(ProgramEditThroughLibrary, LongEditingSessionLosesNoEditAtSave) {
  InFreshLibrary([](Roomctl& lib) {
    steppedclock::Start(1772694249);
    lib.LVGL_init(nullptr);
    StartDevice(lib, NearlyFullProgram(20).Words());
    lib.WriteSingleHoldingReg(kEditCircuit, 0);
    // Six inverters of 6 words each: three fit the 20 free words.
    for (uint16_t id = 10; id < 16; ++id) Edit(lib, kAddBlock, id, blocktest::kInvert, id, 0);
    Edit(lib, kSaveProgram);
    EXPECT_EQ(ReadHolding(lib, kEditCircuit), 0) << "the selection stays";
    ProgramBuilder want = NearlyFullProgram(20);
    for (uint16_t id = 10; id < 13; ++id) want.Block(id, blocktest::kInvert, {}, "", id, 0);
    EXPECT_EQ(SavedImage(lib), want.Words()) << "the save holds every edit that was made";

    // Started again from the saved image, the device saves the same program.
    const std::vector<uint16_t> saved = SavedImage(lib);
    lib.Device_Close();
    StartDevice(lib, saved);
    Pass(lib);
    EXPECT_EQ(SavedImage(lib), want.Words());
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

TEST(ProgramEditThroughLibrary, BlocksGoOnlyIntoCreatedCircuits) {
  InFreshLibrary([](Roomctl& lib) {
    steppedclock::Start(1772694249);
    lib.LVGL_init(nullptr);
    StartDevice(lib, {0});  // an empty program: circuit 0 in use
    lib.WriteSingleHoldingReg(kEditCircuit, 5);
    auto addConstantToVariable0 = [&] {
      Edit(lib, kAddBlock, 1, blocktest::kDecimal, 0, 0);
      Edit(lib, kAddBlock, 2, blocktest::kUserVarWrite, 0, 0);
      Edit(lib, kConnectWire, 1, 0, 2, 0);
      Pass(lib);
    };
    lib.WriteSingleHoldingReg(0, 0);
    addConstantToVariable0();
    EXPECT_EQ(ReadHolding(lib, 0), 0) << "nothing runs in circuit 5 before it is created";

    Edit(lib, kCreateCircuit, 5);
    addConstantToVariable0();
    EXPECT_EQ(ReadHolding(lib, 0), 1) << "the constant 1.0 reaches user variable 0";
    lib.WriteSingleHoldingReg(kEditCircuit, kNoCircuit);
    Pass(lib);
    const std::vector<uint16_t> saved = SavedImage(lib);
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved[1], 2) << "circuits 0 and 5 are saved";
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}
