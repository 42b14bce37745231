// The block program as a host drives it: an image handed to the start-up,
// user variables written through the register functions, outputs, the monitor
// and the saved image read back, all through the loaded library.
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/blocks/program_builder.h"
#include "tests/host/roomctl_loader.h"

namespace {

using blocktest::Param;
using blocktest::ProgramBuilder;

// Small block programs are built in memory, started inside a freshly loaded library and judged
// from outside by the registers they change. User variable n is holding register n, so a test
// writes an input and reads a result through the same functions. A register write alone does not
// advance the program here: PassUntil tests its condition, runs a pass and tries again until the
// time limit. StartDevice comes before the register writes because it hands over a block of zeroed
// user variables.
constexpr uint16_t kScriptBlock = 140;
constexpr uint16_t kEditCircuit = 20670;
constexpr uint16_t kImageArea = 10670;

// Circuit 0: user variable 5 drives digital output 1. Circuit 1: a script
// block adds 0.5 to user variable 6 and writes the sum, rounded down, to
// user variable 7.
ProgramBuilder ExampleProgram() {
  // Block numbers are local to a circuit, so both circuits have a block 1. Wire(1, 0, 2, 0) leads
  // output 0 of block 1 to input 0 of block 2; the script sees that input as E1 and sets its own
  // output 0 as A1.
  ProgramBuilder p;
  p.Circuit(0, "Output")
      .Block(1, blocktest::kUserVarRead, {Param::Int(5), Param::Int(1)})
      .Block(2, blocktest::kDigitalOutput, {Param::Int(0), Param::Int(0)})
      .Wire(1, 0, 2, 0);
  p.Circuit(1, "Script")
      .Block(1, blocktest::kUserVarRead, {Param::Int(6), Param::Int(1)})
      .Block(2, kScriptBlock, {Param::Text("function onTimer100ms()\nA1 = E1 + 0.5\nend\n")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(7), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  return p;
}

void StartDevice(Roomctl& lib, const std::vector<uint16_t>& program) {
  // These buffers are gone when the function returns, so the scenarios depend on the start-up
  // being finished with them by then.
  std::vector<uint8_t> settings(100, 0), vars(228, 0);
  std::vector<uint16_t> ui = {0};
  lib.LVGL_init(nullptr);
  lib.Device_UI_init(settings.data(), vars.data(), reinterpret_cast<const uint8_t*>(ui.data()), nullptr,
                     program.data());
}

uint16_t ReadHolding(Roomctl& lib, uint16_t index) {
  // A marker that no test expects: a read that stores nothing fails the comparison instead of
  // passing as 0.
  uint16_t v = 0xEEEE;
  lib.ReadMultipleHoldingRegs(index, &v, 1);
  return v;
}

}  // namespace

TEST(BlockProgramThroughLibrary, UserVariablesDriveOutputsAndScripts) {
  InFreshLibrary([](Roomctl& lib) {
    StartDevice(lib, ExampleProgram().Words());
    EXPECT_EQ(ReadHolding(lib, kEditCircuit), 0xFFFF) << "the load selects no circuit";

    lib.WriteSingleHoldingReg(5, 1);
    // 41 + 0.5 is 41.5, which truncates to 41 but would round to 42. Variable 7 starts at 0, so
    // the 41 awaited below has to come from the script.
    lib.WriteSingleHoldingReg(6, 41);
    EXPECT_TRUE(lib.PassUntil([&] { return ReadHolding(lib, 157) == 1000; })) << "digital output 1 on";
    EXPECT_TRUE(lib.PassUntil([&] { return ReadHolding(lib, 7) == 41; })) << "the script's sum, truncated";

    lib.WriteSingleHoldingReg(5, 0);
    EXPECT_TRUE(lib.PassUntil([&] { return ReadHolding(lib, 157) == 0; })) << "digital output 1 off";
    EXPECT_GT(lib.ReadSingleInputReg(101), 0) << "the heap gauge counts the program's allocations";
  });
}

TEST(BlockProgramThroughLibrary, FirstPassSavesTheImageAndTheMonitorShowsACircuit) {
  InFreshLibrary([](Roomctl& lib) {
    const std::vector<uint16_t> image = ExampleProgram().Words();
    StartDevice(lib, image);
    // The first pass writes the program back; the builder's form is the saver's.
    std::vector<uint16_t> area(image.size(), 0);
    // Zeroes the image area before any pass has run, so the match below proves a save and not
    // words left there by the start-up.
    lib.WriteMultipleHoldingRegs(kImageArea, area.data(), static_cast<uint16_t>(area.size()));
    EXPECT_TRUE(lib.PassUntil([&] {
      lib.ReadMultipleHoldingRegs(kImageArea, area.data(), static_cast<uint16_t>(area.size()));
      return area == image;
    })) << "the saved image equals the loaded one word for word";

    lib.WriteSingleHoldingReg(6, 10);
    lib.WriteSingleHoldingReg(kEditCircuit, 1);
    EXPECT_TRUE(lib.PassUntil([&] { return lib.ReadSingleInputReg(100) > 0; })) << "monitor words for circuit 1";
  });
}

// Scripts count with 32-bit integers and single-precision floats.
TEST(BlockProgramThroughLibrary, ScriptsCountWith32BitNumbers) {
  // Single precision cannot hold 16777217 (2^24 + 1) and rounds it to 16777216, so the comparison
  // is true only without doubles. If either condition fails, the script answers 2.
  ProgramBuilder p;
  p.Circuit(0, "Numbers")
      .Block(1, blocktest::kUserVarRead, {Param::Int(6), Param::Int(1)})
      .Block(2, kScriptBlock,
             {Param::Text("function onTimer100ms()\n"
                          "if math.maxinteger == 2147483647 and 16777217.0 == 16777216.0 then A1 = 1 else A1 = 2 end\n"
                          "end\n")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(7), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  InFreshLibrary([&](Roomctl& lib) {
    StartDevice(lib, p.Words());
    // 99 is neither of the script's answers, so the wait ends when the program has written and the
    // check then tells 1 from 2.
    lib.WriteSingleHoldingReg(7, 99);
    EXPECT_TRUE(lib.PassUntil([&] { return ReadHolding(lib, 7) != 99; }));
    EXPECT_EQ(ReadHolding(lib, 7), 1);
  });
}

#if defined(_WIN32)

// A host running in a German locale: scripts still print numbers with a point.
TEST(BlockProgramThroughLibrary, ScriptsPrintNumbersWithAPointInAGermanHost) {
  if (std::setlocale(LC_ALL, "German") == nullptr) GTEST_SKIP() << "no German locale";
  char comma[16];
  std::snprintf(comma, sizeof comma, "%.2f", 1.25);
  // Restored before the second skip, so both ways out leave the process in the C locale.
  std::setlocale(LC_ALL, "C");
  if (std::string(comma) != "1,25") GTEST_SKIP() << "this C runtime prints " << comma << " in German";

  ProgramBuilder p;
  p.Circuit(0, "Text")
      .Block(1, blocktest::kUserVarRead, {Param::Int(6), Param::Int(1)})
      .Block(2, kScriptBlock,
             {Param::Text("function onTimer100ms()\nif tostring(E1 + 0.25) == \"41.25\" then A1 = 1 else A1 = 2 end\nend\n")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(7), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  InFreshLibrary([&](Roomctl& lib) {
    std::setlocale(LC_ALL, "German");
    StartDevice(lib, p.Words());
    // No pass runs between these two writes, so the script's first run already sees 41. The sum
    // 41.25 is exact in binary, which leaves the decimal sign as the only thing in question.
    lib.WriteSingleHoldingReg(6, 41);
    lib.WriteSingleHoldingReg(7, 99);
    EXPECT_TRUE(lib.PassUntil([&] { return ReadHolding(lib, 7) != 99; }));
    EXPECT_EQ(ReadHolding(lib, 7), 1) << "the script printed 41.25 with a point";
    EXPECT_NE(std::setlocale(LC_ALL, nullptr), std::string("C")) << "the host's locale is left as it was";
    // On Windows the scenario runs in the test's own process, so the German locale would carry
    // over into later tests.
    std::setlocale(LC_ALL, "C");
  });
}
#endif
