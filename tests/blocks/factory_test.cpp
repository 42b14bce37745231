/*
 * Checks the block type table, the blocks made from it and the placing of blocks in circuits. A
 * hand-written list of numbers and class names is the reference for the table, and a second list
 * of port counts and default parameters is the reference for the blocks that can be made. The
 * first tests call the type functions directly and own the blocks they get, while the later ones
 * create blocks through the circuits of the one device program. Both ways can touch the global
 * signals, which outlive a single block, so the direct tests clear them at their end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "blocks/block_factory.h"
#include "blocks/global_signals.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

// Every type number of the library with its class name.
const std::pair<uint16_t, const char*> kAllTypes[] = {
    {0, "DspAnalogInput"}, {1, "DspAnalogOutput"}, {10, "DspButtonsDimmer1"}, {11, "DspButtonsDimmer2"},
    {12, "DspButtonsLongPress"}, {20, "DspCompareGreater"}, {25, "DspCommunicationCustom4BitBusWrite"},
    {30, "DspControlJalousieAngle"}, {31, "DspControlJalousieOneButton"}, {32, "DspControlJalousieTwoButtons"},
    {33, "DspControl3Step"}, {34, "DspControlActuator3p"}, {40, "DspDigitalInput"}, {41, "DspDigitalOutput"},
    {50, "DspDeviceDisplayBrightnessWrite"}, {51, "DspDeviceInternalSensorRead"}, {80, "DspAnd"},
    {81, "DspAnd4"}, {82, "DspAnd8"}, {83, "DspOr"}, {84, "DspOr4"}, {85, "DspOr8"}, {86, "DspXor"},
    {87, "DspXor4"}, {88, "DspXor8"}, {89, "DspInvert"}, {90, "DspLogicFlipFlopRS"},
    {100, "DspMathExpression"}, {110, "DspModbusRTUCoilRead"}, {111, "DspModbusRTUCoilWrite"},
    {112, "DspModbusRTUDiscreteInput"}, {113, "DspModbusRTUInputReg"}, {114, "DspModbusRTUHoldingRegRead"},
    {115, "DspModbusRTUHoldingRegWrite"}, {116, "DspModbusRTUDeviceStatus"}, {120, "DspModbusRTUInputReg32"},
    {121, "DspModbusRTUHoldingRegRead32"}, {130, "DspRegPI"}, {140, "DspScriptLuaE8A4"}, {150, "DspDelayOn"},
    {151, "DspDelayOff"}, {152, "DspTimeAlarm"}, {153, "DspTimeScheduleOnePeriod"},
    {154, "DspTimeScheduleTwoPeriods"}, {155, "DspTimeScheduleFourPeriods"}, {160, "DspToolsBitsCombiner16"},
    {161, "DspToolsBitsCombiner8"}, {162, "DspToolsBitExtractor"}, {163, "DspToolsDemux2"},
    {164, "DspToolsDemux4"}, {165, "DspToolsLimiter"}, {166, "DspToolsMux2"}, {167, "DspToolsMux4"},
    {168, "DspToolsNoDataDetector"}, {169, "DspToolsResetR01"}, {170, "DspToolsScaleGainOffset"},
    {171, "DspToolsScaleRange"}, {180, "DspValueDecimal"}, {181, "DspValueGlobalInput"},
    {182, "DspValueGlobalOutput"}, {183, "DspValueUserVarBitSet"}, {184, "DspValueUserVarBitClear"},
    {185, "DspValueUserVarRead"}, {186, "DspValueUserVarWrite"}, {200, "DspModbusTCPCoilRead"},
    {201, "DspModbusTCPCoilWrite"}, {202, "DspModbusTCPDiscreteInput"}, {203, "DspModbusTCPInputReg"},
    {204, "DspModbusTCPHoldingRegRead"}, {205, "DspModbusTCPHoldingRegWrite"}, {206, "DspModbusTCPDeviceStatus"},
    {210, "DspModbusTCPInputReg32"}, {211, "DspModbusTCPHoldingRegRead32"},
};

// The comparison goes by position, so a new type must stand at the same place in the table and in
// kAllTypes.
TEST(BlockFactoryTest, TableNamesExactlyTheLibraryTypes) {
  uint32_t count = 0;
  const blocks::BlockTypeEntry* table = blocks::BlockTypeTable(count);
  // Stops the test on a different count, because the loop below indexes kAllTypes with the table's
  // count.
  ASSERT_EQ(count, std::size(kAllTypes));
  for (uint32_t i = 0; i < count; ++i) {
    EXPECT_EQ(table[i].type, kAllTypes[i].first);
    EXPECT_STREQ(table[i].className, kAllTypes[i].second);
  }
  // The counter is wider than the type number: a 16-bit one would wrap from 0xFFFF to 0 and the
  // loop would never end.
  for (uint32_t t = 0; t <= 0xFFFF; ++t) {
    const blocks::BlockTypeEntry* e = blocks::BlockTypeFind(static_cast<uint16_t>(t));
    if (e != nullptr) {
      EXPECT_EQ(e->type, t);
    }
  }
  // 2 lies in the gap between types 1 and 10, and 212 is one past the highest type, 211.
  EXPECT_EQ(blocks::BlockTypeFind(2), nullptr);
  EXPECT_EQ(blocks::BlockTypeFind(212), nullptr);
}

// Shape of every available class: ports, parameter types and defaults in order.
struct Shape {
  uint16_t type;
  // Expected numbers of input and output ports.
  int32_t in, out;
  // Holds both the expected type and the default value at each parameter index.
  std::vector<DspParameter> params;
};

TEST(BlockFactoryTest, AvailableClassesHaveTheirPortsAndParameters) {
  using T = DspParameterType;
  // The default shared by many rows, and below also the value offered to an index that does not
  // exist.
  const DspParameter i0(T::Int, 0);
  // Each row is type, inputs, outputs, parameters: {185, 0, 1, ...} has no input, one output and
  // two integers that start as 0 and 1.
  const Shape shapes[] = {
      {0, 0, 1, {i0, i0}}, {1, 1, 0, {i0, i0}}, {20, 2, 1, {}}, {25, 1, 0, {i0}}, {40, 0, 1, {i0, i0}},
      {41, 1, 0, {i0, i0}}, {50, 1, 0, {}}, {51, 0, 1, {i0}}, {80, 2, 1, {}}, {81, 4, 1, {}}, {82, 8, 1, {}},
      {83, 2, 1, {}}, {84, 4, 1, {}}, {85, 8, 1, {}}, {86, 2, 1, {}}, {87, 4, 1, {}}, {88, 8, 1, {}},
      {89, 1, 1, {}}, {90, 3, 1, {}},
      {180, 0, 1, {DspParameter(T::Float, 1.0f)}},
      {181, 1, 0, {DspParameter(T::String, "Value 1")}},
      {182, 0, 1, {DspParameter(T::String, "Value 1")}},
      {183, 1, 0, {i0, i0}}, {184, 1, 0, {i0, i0}},
      {185, 0, 1, {i0, DspParameter(T::Int, 1)}}, {186, 1, 0, {i0, DspParameter(T::Int, 1)}},
  };
  for (const Shape& s : shapes) {
    // The pointer owns the block, so each one is destroyed before the next is made.
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(s.type));
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetTypeId(), s.type);
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    // A wrong count ends the test here, before the loop asks for parameters by index.
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.params.size())) << s.type;
    for (size_t k = 0; k < s.params.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      const DspParameter& want = s.params[k];
      EXPECT_EQ(p->GetType(), want.GetType()) << s.type << " param " << k;
      EXPECT_TRUE(p->IsSet());
      // Tests whether the parameter holds an integer, not whether it is nonzero, so a default of 0
      // is compared too. One of the three branches applies to each parameter.
      if (want.GetInt()) {
        EXPECT_EQ(*p->GetInt(), *want.GetInt());
      }
      if (want.GetFloat()) {
        EXPECT_EQ(*p->GetFloat(), *want.GetFloat());
      }
      if (want.GetString()) {
        EXPECT_EQ(*p->GetString(), *want.GetString());
      }
    }
    // A value of another type is refused; a block without parameters refuses everything.
    EXPECT_FALSE(b->SetParameter(0, DspParameter(T::Bool, 1)));
    // The index is one past the last: 2 for a block with two parameters, 0 for a block with none.
    EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(s.params.size()), i0));
  }
  blocks::GlobalSignalsClear(true);
}

TEST(BlockFactoryTest, UnbuiltClassesAreRefusedLikeUnknownNumbers) {
  uint32_t count = 0;
  const blocks::BlockTypeEntry* table = blocks::BlockTypeTable(count);
  uint32_t available = 0;
  for (uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(table[i].type));
    // A table entry without a make function is a known type that cannot be built, and making it
    // must give null just as for a number not in the table.
    EXPECT_EQ(b != nullptr, table[i].make != nullptr) << table[i].type;
    if (b) ++available;
  }
  // 26 is the number of rows in the shape list above. As a lower bound it lets further classes
  // become available without a change here.
  EXPECT_GE(available, 26u);
  blocks::GlobalSignalsClear(true);
}

class CreateBlockTest : public BlockProgramTest {
 protected:
  void SetUp() override {
    BlockProgramTest::SetUp();
    LoadWords({0});  // empty image: 30 circuits, circuit 0 used
  }
};

TEST_F(CreateBlockTest, RefusesUnknownTypesMissingCircuitsAndTakenIds) {
  DspCircuit* c = blocks::Program::Device().Circuits().Circuit(0);
  // 2 and 99 fall in gaps of the table, 212 is just past its end and 0xFFFF is the largest number
  // a type can have.
  for (uint16_t type : {2, 99, 212, 0xFFFF}) {
    EXPECT_EQ(blocks::Program::Device().Circuits().CreateBlock(0, 1, type), nullptr) << type;
  }
  EXPECT_EQ(c->GetComponentCount(), 0);

  DspComponent* first = blocks::Program::Device().Circuits().CreateBlock(0, 1, kGlobalInput);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetId(), 1);
  EXPECT_EQ(first->GetTypeId(), kGlobalInput);
  EXPECT_EQ(first->GetParentCircuit(), c);
  // The refused block is destroyed and gives its global slot back.
  EXPECT_EQ(blocks::Program::Device().Circuits().CreateBlock(0, 1, kGlobalInput), nullptr);
  // The first block must survive the refusal: same count, same pointer.
  EXPECT_EQ(c->GetComponentCount(), 1);
  EXPECT_EQ(c->GetComponent(0), first);
  // The first block keeps slot 0, so slot 1 is where a leftover of the refused one would show.
  EXPECT_FALSE(blocks::GlobalSignalAt(1).used);

  // Circuits run from 0 to 29, so 30 is the first index outside.
  EXPECT_EQ(blocks::Program::Device().Circuits().CreateBlock(30, 1, kAnd), nullptr);
  EXPECT_EQ(blocks::Program::Device().Circuits().CreateBlock(0xFFFF, 1, kAnd), nullptr);
  // Any existing circuit takes blocks, used or not.
  EXPECT_NE(blocks::Program::Device().Circuits().CreateBlock(29, 7, kAnd), nullptr);
}

TEST(CreateBlockWithoutProgramTest, NoCircuitsNoBlocks) {
  // The device program is shared by all tests, so one loaded earlier has to go first.
  blocks::Program::Device().Unload();
  EXPECT_EQ(blocks::Program::Device().Circuits().Circuit(0), nullptr);
  EXPECT_EQ(blocks::Program::Device().Circuits().CreateBlock(0, 1, kAnd), nullptr);
}

}  // namespace
