#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

class ManagerTest : public BlockProgramTest {
 protected:
  // Copies user variable 1 to user variable 2 in every pass.
  static ProgramBuilder CopyProgram() {
    ProgramBuilder p;
    p.Circuit(0)
        .Block(1, kUserVarRead, {Param::Int(1), Param::Int(0)})
        .Block(2, kUserVarWrite, {Param::Int(2), Param::Int(0)})
        .Wire(1, 0, 2, 0);
    return p;
  }
};

TEST_F(ManagerTest, PassesRunAtMostOncePer100Ms) {
  Load(CopyProgram());
  struct Call { uint64_t tick; bool runs; };
  const Call calls[] = {{0, true}, {50, false}, {99, false}, {100, true}, {150, false}, {230, true},
                        {329, false}, {330, true}, {5000, true}, {5001, false}};
  uint16_t marker = 10;
  for (const Call& c : calls) {
    dev_holding_regs[1] = ++marker;
    dev_holding_regs[2] = 0;
    blocks::Program::Device().Tick(c.tick);
    EXPECT_EQ(dev_holding_regs[2], c.runs ? marker : 0) << c.tick;
  }
}

TEST_F(ManagerTest, FirstCallRunsAPassWhateverItsTick) {
  Load(CopyProgram());
  dev_holding_regs[1] = 9;
  blocks::Program::Device().Tick(123456789);
  EXPECT_EQ(dev_holding_regs[2], 9);
}

TEST_F(ManagerTest, TickNearItsEndDoesNotWrapTheSchedule) {
  Load(CopyProgram());
  blocks::Program::Device().Tick(std::numeric_limits<uint64_t>::max() - 50);
  dev_holding_regs[1] = 4;
  blocks::Program::Device().Tick(std::numeric_limits<uint64_t>::max() - 1);
  EXPECT_EQ(dev_holding_regs[2], 0);
}

TEST_F(ManagerTest, LoadSelectsNothingAndClearsTheCommand) {
  dev_holding_regs[HR_EDIT_CIRCUIT] = 3;
  dev_holding_regs[HR_EDIT_COMMAND] = 11;
  Load(CopyProgram());
  EXPECT_EQ(dev_holding_regs[HR_EDIT_CIRCUIT], 0xFFFF);
  EXPECT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 0);
}

TEST_F(ManagerTest, UnusedCircuitsWithBlocksRunAndEmptyOnesAreSkipped) {
  Load(CopyProgram());
  DspCircuit* spare = blocks::Program::Device().Circuits().Circuit(12);
  ASSERT_FALSE(spare->IsUsed());
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(12, 1, kDecimal), nullptr);
  DspComponent* write = blocks::Program::Device().Circuits().CreateBlock(12, 2, kUserVarWrite);
  ASSERT_TRUE(write->SetParameter(0, DspParameter(DspParameterType::Int, 50)));
  ASSERT_TRUE(spare->ConnectOutputToInput(1, 0, 2, 0));
  Pass();
  EXPECT_EQ(dev_holding_regs[50], 1);
}

TEST_F(ManagerTest, ImageIsWrittenOnceWhileNothingIsSelected) {
  // Not in the saver's form (ids 5, 6, 1 come back as 5, 1, 6), so a save shows.
  ProgramBuilder p;
  p.Circuit(0).Block(5, kInvert).Block(6, kInvert).Block(1, kInvert);
  Load(p);
  Pass();
  const std::vector<uint16_t> saved = ImageAreaWords();
  EXPECT_EQ(saved, ProgramBuilder().Circuit(0).Block(5, kInvert).Block(1, kInvert).Block(6, kInvert).Words());
  // Word 1 holds the circuit count, so another save would put 1 back here.
  dev_holding_regs[HR_PROGRAM_IMAGE + 1] = 0xBEEF;
  Passes(5);
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE + 1], 0xBEEF);
}

TEST_F(ManagerTest, SaveAfterStartWaitsForTheSelectionToEnd) {
  Load(CopyProgram());
  Select(0);
  Pass();
  Pass();
  dev_holding_regs[HR_PROGRAM_IMAGE + 1] = 0xBEEF;
  Pass();
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE + 1], 0xBEEF);
  // A stale count that the pass after the selection ends must clear, along with making the delayed
  // save.
  dev_input_regs[IR_MON_COUNT] = 77;
  Select(kNone);
  Pass();
  EXPECT_EQ(ImageAreaWords(), CopyProgram().Words());
  EXPECT_EQ(dev_input_regs[IR_MON_COUNT], 0);
}

TEST_F(ManagerTest, ReloadedProgramIsNotSavedAgainUntilTheMonitorIsLeft) {
  Load(CopyProgram());
  Pass();  // the one save after library load
  ProgramBuilder p;
  p.Circuit(0).Block(5, kInvert).Block(6, kInvert).Block(1, kInvert);
  Load(p);
  Passes(3);
  EXPECT_EQ(ImageAreaWords(), p.Words());
  Select(0);
  Pass();
  Select(kNone);
  Pass();
  EXPECT_EQ(ImageAreaWords(), ProgramBuilder().Circuit(0).Block(5, kInvert).Block(1, kInvert).Block(6, kInvert).Words());
}

TEST_F(ManagerTest, ReloadDestroysBlocksOfEveryCircuit) {
  Load(CopyProgram());
  ProbeBlock::live = 0;
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->AddComponent(new ProbeBlock(), 9));   // used circuit
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(17)->AddComponent(new ProbeBlock(), 1));  // unused circuit
  ASSERT_EQ(ProbeBlock::live, 2);
  Load(CopyProgram());
  EXPECT_EQ(ProbeBlock::live, 0);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(17)->GetComponentCount(), 0);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetComponentCount(), 2);
}

TEST_F(ManagerTest, HeapGaugeIsPercentOf33792BytesAndSaturates) {
  Load(CopyProgram());
  struct Case { int32_t bytes; uint16_t percent; };
  const Case cases[] = {{0, 0},         {337, 0},        {338, 1},         {16896, 50},
                        {33792, 100},   {100000, 295},   {-5000, 0xFFFF},       {std::numeric_limits<int32_t>::max(), 0xFFFF},
                        {23000000, 0xFFFF}};
  for (const Case& c : cases) {
    blocks::Program::Device().SetHeapUsage(c.bytes);
    Pass();
    EXPECT_EQ(dev_input_regs[IR_HEAP_PERCENT], c.percent) << c.bytes;
  }
  blocks::Program::Device().SetHeapUsage(100000);
  EXPECT_EQ(blocks::Program::Device().HeapUsagePercent(), 295);
}

TEST_F(ManagerTest, WithoutAProgramPassesRunNothing) {
  dev_holding_regs[HR_PROGRAM_IMAGE] = 0x1234;
  blocks::Program::Device().SetHeapUsage(33792);
  Pass();
  EXPECT_EQ(dev_input_regs[IR_HEAP_PERCENT], 100);
  // The selector is still 0 from library load: it names no circuit, so nothing is saved yet.
  EXPECT_EQ(dev_holding_regs[HR_PROGRAM_IMAGE], 0x1234);
  Select(kNone);
  Pass();
  EXPECT_EQ(ImageAreaWords(), (std::vector<uint16_t>{1, 0}));
}

TEST(ManagerNullImageTest, NullImageKeepsTheProgram) {
  blocks::Program::Device().Unload();
  blocks::Program::Device().Load(nullptr);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0), nullptr);
}

}  // namespace
