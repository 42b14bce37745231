#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "blocks/global_signals.h"
#include "blocks/program_image.h"
#include "blocks/value_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

class ImageTest : public BlockProgramTest {};

TEST_F(ImageTest, EmptyImageMarksCircuitZeroUsedAndSavesSixWords) {
  LoadWords({0});
  ASSERT_NE(blocks::Program::Device().Circuits().Circuit(0), nullptr);
  EXPECT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->IsUsed());
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0)->GetName(), "");
  for (uint16_t i = 1; i < blocks::kBlockCircuitCount; ++i) {
    EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(i)->IsUsed());
  }
  Pass();
  EXPECT_EQ(ImageAreaWords(), (std::vector<uint16_t>{5, 1, 0, 0xFFFF, 0, 0}));
}

TEST_F(ImageTest, ProgramWithoutUsedCircuitIsOneZero) {
  LoadWords({1, 0});
  for (uint16_t i = 0; i < blocks::kBlockCircuitCount; ++i) {
    EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(i)->IsUsed());
  }
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), (std::vector<uint16_t>{1, 0}));
}

// A program in the saver's own form: saving after a load gives the same words.
ProgramBuilder CanonicalProgram() {
  ProgramBuilder p;
  p.Circuit(2, "Heizung \xE4")
      .Block(0, kUserVarRead, {Param::Int(12), Param::Int(0)}, "Setpoint", 100, 40)
      .Block(1, kDecimal, {Param::Float(1.5f)}, "", 100, 90)
      .Block(2, kCompareGreater, {}, "Cmp", 300, 60)
      .Block(3, kDigitalOutput, {Param::Int(0), Param::Int(1)}, "Relay", 500, 60)
      .Block(4, kGlobalInput, {Param::Text("Heat demand")})
      .Wire(0, 0, 2, 0)
      .Wire(1, 0, 2, 1)
      .Wire(2, 0, 3, 0)
      .Wire(2, 0, 4, 0);
  p.Circuit(7).Block(9, kGlobalOutput, {Param::Text("Heat demand")}, "", 65535, 1);
  p.Circuit(29, "Last");
  return p;
}

TEST_F(ImageTest, SaveReproducesALoadedCanonicalImageWordForWord) {
  const ProgramBuilder p = CanonicalProgram();
  Load(p);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), p.Words());
  // The words of float 1.5: low word 0x0000, then 0x3FC0.
  const DspComponent* dec = Block(2, 1);
  ASSERT_NE(dec, nullptr);
  EXPECT_EQ(*dec->GetParameter(0)->GetFloat(), 1.5f);
  // And loading the saved image again reproduces it once more.
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), p.Words());
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(2)->GetName(), "Heizung \xE4");
  EXPECT_EQ(Block(2, 3)->GetName(), "Relay");
  EXPECT_EQ(Block(7, 9)->GetPositionX(), 65535);
}

TEST_F(ImageTest, LoaderPlacementAndWireOrderGiveTheSaverForm) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(5, kAnd)
      .Block(6, kOr)
      .Block(1, kDecimal)
      .Wire(1, 0, 6, 1)
      .Wire(1, 0, 5, 1)
      .Wire(1, 0, 5, 0);
  Load(p);
  blocks::Program::Device().Save();
  ProgramBuilder want;
  want.Circuit(0)
      .Block(5, kAnd)
      .Block(1, kDecimal, {Param::Float(1.0f)})
      .Block(6, kOr)
      .Wire(1, 0, 5, 0)
      .Wire(1, 0, 5, 1)
      .Wire(1, 0, 6, 1);
  EXPECT_EQ(ImageAreaWords(), want.Words());
}

TEST_F(ImageTest, BadRecordsAreSkippedAndTheRestIsRead) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, 99, {Param::Int(5), Param::Text("dropped"), Param::Float(2.0f)}, "Unknown")
      .Block(2, 212, {Param::Int(1)}, "Beyond the table")
      .Block(3, kDecimal, {Param::Int(7)})                          // wrong type: default kept
      .Block(4, kUserVarRead, {Param::Bare(0), Param::Int(3)})      // bare type code applies nothing
      .Block(5, kUserVarWrite, {Param::Int(1), Param::Int(0), Param::Int(9)})  // extra record ignored
      .Block(3, kAnd)                                                // id taken
      .Wire(1, 0, 5, 0)   // from a block that was not made
      .Wire(3, 1, 5, 0)   // missing port
      .Wire(4, 0, 5, 0);
  p.Circuit(1, "Second").Block(1, kInvert);
  Load(p);
  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(0);
  ASSERT_EQ(c->GetComponentCount(), 3);
  EXPECT_EQ(*Block(0, 3)->GetParameter(0)->GetFloat(), 1.0f);
  EXPECT_EQ(Block(0, 3)->GetTypeId(), kDecimal);
  EXPECT_EQ(*Block(0, 4)->GetParameter(0)->GetInt(), 0);
  EXPECT_EQ(*Block(0, 4)->GetParameter(1)->GetInt(), 3);
  EXPECT_EQ(*Block(0, 5)->GetParameter(1)->GetInt(), 0);
  const DspWireBus& wires = Block(0, 5)->GetInputWires();
  ASSERT_EQ(wires.GetWireCount(), 1);
  EXPECT_EQ(wires.GetWire(0)->source, Block(0, 4));
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(1)->GetName(), "Second");
  EXPECT_NE(Block(1, 1), nullptr);
}

TEST_F(ImageTest, IntegerParametersKeepTheirLow16Bits) {
  Load(ProgramBuilder().Circuit(0).Block(1, kUserVarRead, {Param::Int(0xFFFF), Param::Int(1)}));
  EXPECT_EQ(*Block(0, 1)->GetParameter(0)->GetInt(), 65535);  // widened without sign
  ASSERT_TRUE(Block(0, 1)->SetParameter(0, DspParameter(DspParameterType::Int, 70000)));
  blocks::Program::Device().Save();
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  EXPECT_EQ(*Block(0, 1)->GetParameter(0)->GetInt(), 4464);
}

TEST_F(ImageTest, CircuitIndexOutsideTheTableIsReadPast) {
  ProgramBuilder p;
  p.Circuit(30, "Nowhere").Block(1, kDecimal, {Param::Float(3.0f)}, "x").Block(2, kInvert).Wire(1, 0, 2, 0);
  p.Circuit(0xFFFF).Block(1, kAnd);
  p.Circuit(4, "Here").Block(8, kInvert);
  Load(p);
  for (uint16_t i = 0; i < blocks::kBlockCircuitCount; ++i) {
    EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(i)->IsUsed(), i == 4) << i;
    EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(i)->GetComponentCount(), i == 4 ? 1 : 0) << i;
  }
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(4)->GetName(), "Here");
}

// Reads never leave the 10000-word area, even when the words behind it
// (selector, command window) would complete the record.
TEST_F(ImageTest, RecordRunningPastTheAreaEndsTheLoad) {
  ProgramBuilder p;
  p.Circuit(0, "Kept").Block(1, kDecimal, {Param::Float(2.0f)}).Block(2, kInvert);
  std::vector<uint16_t> words = p.Words();
  // Circuit 0 claims 3 blocks; pad the second block's name so that it reaches the area's end.
  const size_t blockCountAt = 4 + PackText("Kept").size() - 1;
  ASSERT_EQ(words[blockCountAt], 2);
  words[blockCountAt] = 3;
  words.resize(words.size() - 1);  // drop the wire count
  words.insert(words.end(), {3, kInvert, 0, 0});
  while (words.size() < HR_PROGRAM_IMAGE_WORDS) words.push_back(0x4141);  // name without its end
  words[1] = 2;
  ProgramBuilder::WriteImage(words);
  // Behind the area (the load sets the selector to 0xFFFF and the command to 0): the end of
  // the name, a parameter count, a wire count and a second circuit.
  const uint16_t behind[] = {0xFFFF, 0x0041, 0, 0, 5, 0xFFFF, 1, 1, kInvert, 0, 0, 0xFFFF, 0, 0};
  std::memcpy(&dev_holding_regs[HR_EDIT_CIRCUIT], behind, sizeof behind);
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(0);
  EXPECT_TRUE(c->IsUsed());
  EXPECT_EQ(c->GetName(), "Kept");
  ASSERT_EQ(c->GetComponentCount(), 2);
  EXPECT_EQ(*Block(0, 1)->GetParameter(0)->GetFloat(), 2.0f);
  EXPECT_EQ(Block(0, 3), nullptr);
  EXPECT_FALSE(blocks::Program::Device().Circuits().Circuit(5)->IsUsed());
}

TEST_F(ImageTest, CountsReachingPastTheAreaStopAtItsEnd) {
  // 65535 circuits of 65535 blocks over a zero-filled area: every read stays inside.
  std::vector<uint16_t> words(HR_PROGRAM_IMAGE_WORDS, 0);
  words[0] = 9999;
  words[1] = 0xFFFF;
  words[2] = 0;
  words[3] = 0xFFFF;
  words[4] = 0xFFFF;
  LoadWords(words);
  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(0);
  ASSERT_EQ(c->GetComponentCount(), 1);  // id 0, type 0, then refusals of the same id
  EXPECT_EQ(c->GetComponent(0)->GetTypeId(), kAnalogInput);
}

TEST_F(ImageTest, ProgramTooLargeForTheAreaLeavesItUntouched) {
  ProgramBuilder p;
  p.Circuit(0);
  for (uint16_t id = 0; id < 100; ++id) p.Block(id, kInvert);
  Load(p);
  const std::vector<uint16_t> area = AreaCopy();
  std::vector<uint16_t> behind(&dev_holding_regs[HR_EDIT_CIRCUIT], dev_holding_regs + DEV_HOLDING_REG_COUNT);
  for (uint16_t id = 0; id < 100; ++id) Block(0, id)->SetName(std::string(200, 'n'));  // 101 words each
  blocks::Program::Device().Save();
  EXPECT_EQ(AreaCopy(), area);
  EXPECT_EQ(std::vector<uint16_t>(&dev_holding_regs[HR_EDIT_CIRCUIT], dev_holding_regs + DEV_HOLDING_REG_COUNT),
            behind);
}

TEST_F(ImageTest, LongestTextThatFitsTheAreaSurvives) {
  // 13 words of records around one text parameter: the text takes the rest.
  const std::string longest(2 * (HR_PROGRAM_IMAGE_WORDS - 13) - 1, 'L');
  ProgramBuilder p;
  p.Circuit(0).Block(1, kGlobalInput, {Param::Text(longest)});
  ASSERT_EQ(p.Words().size(), HR_PROGRAM_IMAGE_WORDS);
  Load(p);
  EXPECT_EQ(blocks::GlobalSignalAt(0).name, longest);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), p.Words());
  // Two bytes more no longer fit: the area keeps the program as it was.
  ASSERT_TRUE(Block(0, 1)->SetParameter(0, DspParameter(DspParameterType::String, longest + "MM")));
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), p.Words());
}

TEST_F(ImageTest, NameStartingWithTwoFFBytesIsSavedEmpty) {
  Load(ProgramBuilder().Circuit(0).Block(1, kInvert));
  Block(0, 1)->SetName("\xFF\xFFname");
  blocks::Program::Device().Circuits().Circuit(0)->SetName("\xFF\xFF");
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), ProgramBuilder().Circuit(0).Block(1, kInvert).Words());
}

}  // namespace
