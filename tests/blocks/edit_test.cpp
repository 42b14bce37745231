#include <gtest/gtest.h>


#include "blocks/global_signals.h"
#include "blocks/program_image.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

class MonitorTest : public BlockProgramTest {};

TEST_F(MonitorTest, ReportsNewOutputValuesOfTheSelectedCircuit) {
  ProgramBuilder p;
  p.Circuit(3)
      .Block(7, kDecimal, {Param::Float(2.5f)})
      .Block(8, kInvert)                                          // input not wired: stores nothing
      .Block(9, kUserVarWrite, {Param::Int(5), Param::Int(1)})  // no outputs: no entry
      .Block(10, kDecimal, {Param::Float(0.1f)})
      .Wire(7, 0, 9, 0);
  Load(p);
  Select(3);
  Pass();
  std::vector<uint16_t> want{3, 7, 0x0001, 0x0000, 0x4020, 8, 0x0000, 10, 0x0001};
  const std::vector<uint16_t> tenth = MonitorValue(0.1f);
  want.insert(want.end(), tenth.begin(), tenth.end());
  EXPECT_EQ(MonitorWords(), want);
  EXPECT_EQ(dev_input_regs[IR_MON_COUNT], want.size());
}

TEST_F(MonitorTest, ValuesFollowTheMaskInIncreasingOutputOrder) {
  Load(ProgramBuilder().Circuit(0));
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->AddComponent(new ProbeBlock(3, {2, 0}), 4));
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->AddComponent(new ProbeBlock(2, {1}), 5));
  Select(0);
  Pass();
  std::vector<uint16_t> want{0, 4, 0x0005};
  for (float f : {0.5f, 2.5f}) {
    const std::vector<uint16_t> v = MonitorValue(f);
    want.insert(want.end(), v.begin(), v.end());
  }
  want.insert(want.end(), {5, 0x0002});
  const std::vector<uint16_t> v = MonitorValue(1.5f);
  want.insert(want.end(), v.begin(), v.end());
  EXPECT_EQ(MonitorWords(), want);
}

TEST_F(MonitorTest, EachStoredValueIsReportedOnce) {
  Load(ProgramBuilder().Circuit(0).Block(1, kDecimal).Block(2, kInvert).Wire(1, 0, 2, 0));
  Pass();  // not monitored: the inverter's 0.0 stays new
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->DisconnectOutputFromInput(1, 0, 2, 0));
  Select(0);
  Pass();  // the inverter stores nothing now, but its last value is still unreported
  EXPECT_EQ(MonitorWords(), (std::vector<uint16_t>{0, 1, 1, 0x0000, 0x3F80, 2, 1, 0x0000, 0x0000}));
  Pass();
  EXPECT_EQ(MonitorWords(), (std::vector<uint16_t>{0, 1, 1, 0x0000, 0x3F80, 2, 0}));
}

TEST_F(MonitorTest, WholeEntriesOnlyWhileTheyFitTheInputRegisters) {
  ProgramBuilder p;
  p.Circuit(0);
  for (uint16_t id = 0; id < 70; ++id) p.Block(id, kDecimal, {Param::Float(id)});
  Load(p);
  dev_input_regs[DEV_INPUT_REG_COUNT - 1] = 0xBEEF;
  Select(0);
  Pass();
  // 1 + 62 entries of 4 words = 249; a 63rd would need 253 of the 250 words.
  ASSERT_EQ(dev_input_regs[IR_MON_COUNT], 249);
  const std::vector<uint16_t> mon = MonitorWords();
  EXPECT_EQ(mon[1 + 61 * 4], 61);
  EXPECT_EQ(dev_input_regs[DEV_INPUT_REG_COUNT - 1], 0xBEEF);
}

TEST_F(MonitorTest, UnusedOrMissingSelectionWritesNothing) {
  Load(ProgramBuilder().Circuit(0).Block(1, kDecimal));
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(6, 1, kDecimal), nullptr);  // circuit 6 holds a block but is not used
  for (uint16_t selector : {6, 30, 0xFFFE}) {
    dev_input_regs[IR_MON_COUNT] = 77;
    dev_input_regs[IR_MON_DATA] = 88;
    Select(selector);
    Pass();
    EXPECT_EQ(dev_input_regs[IR_MON_COUNT], 77) << selector;
    EXPECT_EQ(dev_input_regs[IR_MON_DATA], 88) << selector;
  }
}

class EditTest : public BlockProgramTest {
 protected:
  // Runs one command at the next pass; the command register is cleared.
  void Run(uint16_t command, uint16_t a1 = 0, uint16_t a2 = 0, uint16_t a3 = 0, uint16_t a4 = 0) {
    Command(command, a1, a2, a3, a4);
    Pass();
    EXPECT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 0) << command;
  }

  static ProgramBuilder StartProgram() {
    ProgramBuilder p;
    p.Circuit(0, "Main")
        .Block(1, kDecimal, {Param::Float(2.0f)})
        .Block(2, kUserVarWrite, {Param::Int(8), Param::Int(1)})
        .Block(3, kGlobalInput, {Param::Text("G")})
        .Wire(1, 0, 2, 0);
    p.Circuit(1, "Spare").Block(1, kGlobalInput);
    return p;
  }
};

TEST_F(EditTest, EveryCommandChangesTheProgramAndTheSaveShowsIt) {
  Load(StartProgram());
  Select(0);
  Run(1, 4, kInvert, 10, 20);  // AddBlock
  EditText("Inverter");
  Run(2, 4);                   // RenameBlock
  Run(3, 1, 7, 8);             // MoveBlock
  Run(5, 1, 0, 4, 0);          // ConnectWire
  Run(5, 4, 0, 3, 0);
  EditValue(0x0000, 0x4090);   // 4.5f
  Run(10, 1, 6, 0);            // SetBlockParameter, float
  EditText("Heat");
  Run(10, 3, 16, 0);           // SetBlockParameter, text
  Run(4, 2);                   // DeleteBlock: cuts 1 -> 2
  Run(6, 4, 0, 3, 0);          // DisconnectWire
  Run(7, 5);                   // CreateCircuit
  EditText("Fifth");
  Run(8, 5);                   // RenameCircuit
  Run(9, 1);                   // ClearCircuit
  dev_holding_regs[HR_PROGRAM_IMAGE + 1] = 0xBEEF;
  Run(11);                     // SaveProgram

  ProgramBuilder want;
  want.Circuit(0, "Main")
      .Block(1, kDecimal, {Param::Float(4.5f)}, "", 7, 8)
      .Block(3, kGlobalInput, {Param::Text("Heat")})
      .Block(4, kInvert, {}, "Inverter", 10, 20)
      .Wire(1, 0, 4, 0);
  want.Circuit(5, "Fifth");
  EXPECT_EQ(ImageAreaWords(), want.Words());
  // The running program follows at once: the global slot got the new name, deleted and cleared blocks are gone.
  EXPECT_EQ(blocks::GlobalSignalAt(0).name, "Heat");
  EXPECT_FALSE(blocks::GlobalSignalAt(1).used);
  EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(1)->IsUsed());
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(1)->GetComponentCount(), 0);
  // And the saved image loads back to the same words.
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), want.Words());
}

TEST_F(EditTest, AddedBlockRunsFromTheNextPassWithDefaults) {
  Load(StartProgram());
  Select(0);
  Run(1, 9, kUserVarWrite, 0, 0);
  Run(5, 1, 0, 9, 0);
  dev_holding_regs[0] = 0;
  Pass();
  EXPECT_EQ(dev_holding_regs[0], 2);  // variable 0, format 1
}

TEST_F(EditTest, SetBlockParameterBuildsTheValueOfTheGivenType) {
  Load(ProgramBuilder().Circuit(0).Block(1, kUserVarRead).Block(2, kDecimal));
  Select(0);
  EditValue(0xFFFF);
  Run(10, 1, 14, 0);
  EXPECT_EQ(*Block(0, 1)->GetParameter(0)->GetInt(), 65535);
  EditValue(0x0000, 0x3FC0);
  Run(10, 2, 6, 0);
  EXPECT_EQ(*Block(0, 2)->GetParameter(0)->GetFloat(), 1.5f);
  // Refusals: a type that differs from the parameter's, an index out of range,
  // a type code without a value, a missing block.
  EditValue(7, 0);
  Run(10, 2, 14, 0);
  Run(10, 1, 14, 2);
  Run(10, 1, 0, 0);
  Run(10, 1, 99, 0);
  Run(10, 77, 14, 0);
  EXPECT_EQ(*Block(0, 2)->GetParameter(0)->GetFloat(), 1.5f);
  EXPECT_EQ(*Block(0, 1)->GetParameter(0)->GetInt(), 65535);
  EXPECT_EQ(*Block(0, 1)->GetParameter(1)->GetInt(), 1);
}

TEST_F(EditTest, BadArgumentsChangeNothingAndClearTheCommand) {
  Load(StartProgram());
  blocks::Program::Device().Save();
  const std::vector<uint16_t> image = ImageAreaWords();
  Select(0);
  Run(1, 1, kInvert, 0, 0);   // id taken
  Run(1, 9, 99, 0, 0);        // unknown type
  Run(1, 9, 212, 0, 0);  // beyond the highest type
  Run(3, 42, 1, 1);           // no such block
  Run(4, 42);
  Run(5, 1, 1, 2, 0);         // source output out of range
  Run(5, 1, 0, 42, 0);        // missing target
  Run(5, 1, 0xFFFF, 3, 0);    // negative port
  Run(6, 1, 0, 3, 0);         // no such wire
  Run(7, 30);
  Run(8, 0xFFFF);
  Run(9, 30);
  Run(9, 6);                  // circuit 6 not used
  Run(12);
  Run(0);
  Run(0xFFFF);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), image);
}

TEST_F(EditTest, ClearCircuitLeavesUnusedCircuitsAlone) {
  Load(StartProgram());
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(6, 1, kGlobalInput), nullptr);
  Select(0);
  Run(9, 6);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(6)->GetComponentCount(), 1);
  Run(9, 0);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetComponentCount(), 0);
  EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(0)->IsUsed());
  EXPECT_FALSE(blocks::GlobalSignalAt(0).used);  // the publisher of circuit 0 is destroyed
}

TEST_F(EditTest, CreateCircuitGivesAnEmptyCircuitNotMonitoredUntilSelected) {
  Load(StartProgram());
  // A block left in a circuit not in use.
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(6, 1, kGlobalInput), nullptr);
  Select(0);
  Run(7, 6);
  EXPECT_TRUE(blocks::Program::Device().Circuits().Circuit(6)->IsUsed());
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(6)->GetComponentCount(), 0);
  EXPECT_EQ(dev_input_regs[IR_MON_COUNT], 0);
  Pass();
  EXPECT_EQ(MonitorWords(), (std::vector<uint16_t>{0, 1, 1, 0x0000, 0x4000}));  // circuit 0 is still shown
  Select(6);
  Run(1, 4, kDecimal, 0, 0);
  Pass();
  EXPECT_EQ(MonitorWords(), (std::vector<uint16_t>{6, 4, 1, 0x0000, 0x3F80}));
  // On a circuit in use it clears the name and keeps the blocks.
  Run(7, 0);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetName(), "");
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetComponentCount(), 3);
}

TEST_F(EditTest, EditsOnACircuitNotInUseChangeNothing) {
  Load(StartProgram());
  // Blocks left in circuit 6, which is not in use, as if an edit had put them there.
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(6, 1, kDecimal), nullptr);
  ASSERT_NE(blocks::Program::Device().Circuits().CreateBlock(6, 2, kInvert), nullptr);
  const float value = *Block(6, 1)->GetParameter(0)->GetFloat();
  blocks::Program::Device().Save();
  const std::vector<uint16_t> image = ImageAreaWords();
  Select(6);
  Run(1, 9, kInvert, 0, 0);  // AddBlock
  EditText("Name");
  Run(2, 1);                 // RenameBlock
  Run(3, 1, 5, 5);           // MoveBlock
  Run(4, 2);                 // DeleteBlock
  Run(5, 1, 0, 2, 0);        // ConnectWire
  EditValue(0x0000, 0x4090);
  Run(10, 1, 6, 0);          // SetBlockParameter
  EditText("Sixth");
  Run(8, 6);                 // RenameCircuit
  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(6);
  EXPECT_FALSE(c->IsUsed());
  EXPECT_EQ(c->GetName(), "");
  ASSERT_EQ(c->GetComponentCount(), 2);
  EXPECT_EQ(Block(6, 9), nullptr);
  ASSERT_NE(Block(6, 2), nullptr);
  EXPECT_EQ(Block(6, 1)->GetName(), "");
  EXPECT_EQ(Block(6, 1)->GetPositionX(), 0);
  EXPECT_EQ(Block(6, 2)->GetInputWires().GetWireCount(), 0);
  EXPECT_EQ(*Block(6, 1)->GetParameter(0)->GetFloat(), value);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), image);
}

// Circuit 0 "Main": a global input, an inverter and a constant whose name
// fills the image area up to `free` words.
ProgramBuilder FullProgram(uint32_t free) {
  auto build = [](const std::string& name) {
    ProgramBuilder p;
    p.Circuit(0, "Main")
        .Block(1, kGlobalInput, {Param::Text("G")})
        .Block(2, kInvert)
        .Block(3, kDecimal, {Param::Float(1.0f)}, name);
    return p;
  };
  const uint32_t others = static_cast<uint32_t>(build("N").Words().size()) - 1;
  const uint32_t nameWords = HR_PROGRAM_IMAGE_WORDS - free - others;
  return build(std::string(2 * nameWords - 1, 'N'));
}

TEST_F(EditTest, EditsThatWouldNotFitTheImageAreRefused) {
  const ProgramBuilder full = FullProgram(0);
  ASSERT_EQ(full.Words().size(), HR_PROGRAM_IMAGE_WORDS);
  Load(full);
  Select(0);
  Run(1, 9, kInvert, 0, 0);  // AddBlock
  EditText("Inverter");
  Run(2, 2);                 // RenameBlock
  Run(5, 3, 0, 2, 0);        // ConnectWire
  Run(7, 5);                 // CreateCircuit
  EditText("Main heating");
  Run(8, 0);                 // RenameCircuit
  EditText("Heating");
  Run(10, 1, 16, 0);         // SetBlockParameter, a longer text

  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(0);
  EXPECT_EQ(c->GetComponentCount(), 3);
  EXPECT_EQ(Block(0, 9), nullptr);
  EXPECT_EQ(Block(0, 2)->GetName(), "");
  EXPECT_EQ(Block(0, 2)->GetInputWires().GetWireCount(), 0);
  EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(5)->IsUsed());
  EXPECT_EQ(c->GetName(), "Main");
  EXPECT_EQ(blocks::GlobalSignalAt(0).name, "G");
  // Edits that do not grow the program still run.
  Run(3, 2, 7, 8);           // MoveBlock
  EditValue(0x0000, 0x4090);
  Run(10, 3, 6, 0);          // SetBlockParameter, a float
  EXPECT_EQ(Block(0, 2)->GetPositionX(), 7);
  EXPECT_EQ(*Block(0, 3)->GetParameter(0)->GetFloat(), 4.5f);
  // The save writes the running program; the selection stays.
  Run(11);
  ProgramBuilder want = FullProgram(0);
  want.Circuits()[0].blocks[1].x = 7;
  want.Circuits()[0].blocks[1].y = 8;
  want.Circuits()[0].blocks[2].params[0] = Param::Float(4.5f);
  EXPECT_EQ(ImageAreaWords(), want.Words());
  EXPECT_EQ(dev_holding_regs[HR_EDIT_CIRCUIT], 0);
}

// A block that stores every text it is given twice over.
class DoublingTextBlock : public DspComponent {
 public:
  DoublingTextBlock() { AddParameter(DspParameter(DspParameterType::String, std::string("t"))); }
  bool ApplyParameter(int32_t index, const DspParameter& param) override {
    const std::string* text = param.GetString();
    if (text == nullptr) return StoreParameter(index, param);
    return StoreParameter(index, DspParameter(DspParameterType::String, *text + *text));
  }
};

TEST_F(EditTest, ParameterStoredLargerThanGivenIsUndoneWhenItDoesNotFit) {
  Load(FullProgram(10));
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->AddComponent(new DoublingTextBlock(), 7));  // 8 words: 2 left
  Select(0);
  EditText("abcd");  // 2 words more given, 4 more stored
  Run(10, 7, 16, 0);
  EXPECT_NE(*Block(0, 7)->GetParameter(0)->GetString(), "abcdabcd");
  // The old value, applied again, leaves a program that the save writes whole.
  dev_holding_regs[HR_PROGRAM_IMAGE] = 0;
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords().size(), blocks::ProgramImageWords(blocks::Program::Device().Circuits()));
  EXPECT_LE(blocks::ProgramImageWords(blocks::Program::Device().Circuits()), HR_PROGRAM_IMAGE_WORDS);
}

TEST_F(EditTest, EditThatJustFitsTheImageIsMade) {
  // An inverter's record takes 6 words: id, type, x, y, empty name, no parameters.
  Load(FullProgram(6));
  Select(0);
  Run(1, 9, kInvert, 0, 0);
  ASSERT_NE(Block(0, 9), nullptr);
  Run(1, 10, kInvert, 0, 0);
  EXPECT_EQ(Block(0, 10), nullptr);
  Run(11);
  ProgramBuilder want = FullProgram(6);
  want.Block(9, kInvert);
  ASSERT_EQ(want.Words().size(), HR_PROGRAM_IMAGE_WORDS);
  EXPECT_EQ(ImageAreaWords(), want.Words());
}

TEST_F(EditTest, CommandsWaitWhileNothingIsSelected) {
  Load(StartProgram());
  Command(11);
  Passes(2);
  EXPECT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 11);
  // An invalid selection runs no command on the selected circuit but clears the register.
  Select(40);
  Command(1, 9, kInvert, 0, 0);
  Pass();
  EXPECT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 0);
  for (uint16_t c = 0; c < blocks::kBlockCircuitCount; ++c) EXPECT_EQ(Block(c, 9), nullptr);
  // Commands on circuit A1 still work.
  Command(7, 8);
  Pass();
  EXPECT_TRUE(blocks::Program::Device().Circuits().Circuit(8)->IsUsed());
}

TEST_F(EditTest, EditTextWithoutItsEndIsRefused) {
  Load(StartProgram());
  Select(0);
  for (uint32_t i = HR_EDIT_DATA; i < DEV_HOLDING_REG_COUNT; ++i) dev_holding_regs[i] = 0x4141;
  Run(2, 1);
  Run(8, 0);
  Run(10, 3, 16, 0);
  EXPECT_EQ(Block(0, 1)->GetName(), "");
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetName(), "Main");
  EXPECT_EQ(blocks::GlobalSignalAt(0).name, "G");
  // The longest text the window holds is taken whole.
  dev_holding_regs[DEV_HOLDING_REG_COUNT - 1] = 0x0041;
  Run(8, 0);
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetName(), std::string(2 * HR_EDIT_DATA_WORDS - 1, 'A'));
}

}  // namespace
