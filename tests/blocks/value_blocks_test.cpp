#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "blocks/block_factory.h"
#include "blocks/global_signals.h"
#include "blocks/value_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ValueBlocksTest : public BlockProgramTest {
 protected:
  // A block of the type with its integer parameters 0 and 1 set.
  static std::unique_ptr<DspComponent> Make(uint16_t type, int32_t p0, int32_t p1) {
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(type));
    EXPECT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Int, p0)));
    EXPECT_TRUE(b->SetParameter(1, DspParameter(DspParameterType::Int, p1)));
    return b;
  }
  static uint16_t& Var(uint32_t n) { return dev_holding_regs[n]; }
};

TEST_F(ValueBlocksTest, DecimalOutputsItsFloatWidened) {
  DspValueDecimal b;
  EXPECT_EQ(Evaluate0(b), 1.0);
  ASSERT_TRUE(b.SetParameter(0, DspParameter(DspParameterType::Float, 0.1f)));
  EXPECT_EQ(Evaluate0(b), 0.10000000149011612);
  EXPECT_FALSE(b.SetParameter(0, DspParameter(DspParameterType::Int, 3)));
  EXPECT_EQ(Evaluate0(b), 0.10000000149011612);
}

TEST_F(ValueBlocksTest, UserVarReadFormats) {
  Var(7) = 0xFFCE;
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 7, 1)), -50.0);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 7, 0)), 65486.0);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 7, 6)), std::nullopt);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 7, -1)), std::nullopt);
  // Variable numbers are taken modulo 100 as unsigned 16-bit values.
  Var(30) = 12;
  Var(35) = 13;
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 130, 0)), 12.0);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, -1, 0)), 13.0);
}

TEST_F(ValueBlocksTest, UserVarFloatFormatsRoundTripInEveryByteOrder) {
  struct Case { int32_t format; uint16_t hi, lo; };
  const Case cases[] = {{2, 0x3F80, 0x0000}, {3, 0x0000, 0x803F}, {4, 0x803F, 0x0000}, {5, 0x0000, 0x3F80}};
  for (const Case& c : cases) {
    Var(10) = Var(11) = 0x5555;
    Evaluate(*Make(kUserVarWrite, 10, c.format), {1.0});
    EXPECT_EQ(Var(10), c.hi) << c.format;
    EXPECT_EQ(Var(11), c.lo) << c.format;
    EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 10, c.format)), 1.0) << c.format;
  }
}

TEST_F(ValueBlocksTest, UserVarFloatCopyKeepsEveryPattern) {
  // A read block feeding a write block copies the pair bit for bit, NaNs included.
  struct Case { uint16_t hi, lo; };
  const Case cases[] = {{0x3F80, 0x0000}, {0x8000, 0x0000}, {0xFF80, 0x0000},
                        {0xFFC0, 0x0000}, {0x7FC0, 0x1234}, {0xFFFF, 0xFFFF}};
  for (int32_t format : {2, 5}) {
    for (const Case& c : cases) {
      Var(10) = c.hi;
      Var(11) = c.lo;
      const Value v = Evaluate0(*Make(kUserVarRead, 10, format));
      ASSERT_TRUE(v.has_value());
      Evaluate(*Make(kUserVarWrite, 20, format), {v});
      EXPECT_EQ(Var(20), c.hi) << std::hex << c.hi << " " << c.lo << " format " << format;
      EXPECT_EQ(Var(21), c.lo) << std::hex << c.hi << " " << c.lo << " format " << format;
    }
  }
}

TEST_F(ValueBlocksTest, UserVarFloatPairBounds) {
  // Write refuses the pair 98/99, read serves it.
  Var(98) = 0x4040;
  Var(99) = 0x0000;
  Evaluate(*Make(kUserVarWrite, 98, 2), {1.0});
  EXPECT_EQ(Var(98), 0x4040);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 98, 2)), 3.0);
  EXPECT_EQ(Evaluate0(*Make(kUserVarRead, 99, 2)), std::nullopt);
  // A negative number passes the bound and wraps: -1 is variable 35, its pair variable 0.
  Evaluate(*Make(kUserVarWrite, -1, 2), {1.0});
  EXPECT_EQ(Var(35), 0x3F80);
  EXPECT_EQ(Var(0), 0x0000);
}

TEST_F(ValueBlocksTest, UserVarWriteIntegerFormats) {
  struct Case { double in; uint16_t stored; };
  const Case cases[] = {{-1.0, 65535}, {3.9, 3}, {-3.9, 65533}, {70000.0, 4464},
                        {3e9, 0}, {-3e9, 0}, {kNaN, 0}};
  for (int32_t format : {0, 1}) {
    for (const Case& c : cases) {
      Var(4) = 0x1234;
      Evaluate(*Make(kUserVarWrite, 4, format), {c.in});
      EXPECT_EQ(Var(4), c.stored) << c.in << " format " << format;
    }
  }
  // No input value, or a format outside 0..5: nothing stored.
  Var(4) = 0x1234;
  Evaluate(*Make(kUserVarWrite, 4, 1), {std::nullopt});
  Evaluate(*Make(kUserVarWrite, 4, 6), {5.0});
  EXPECT_EQ(Var(4), 0x1234);
}

TEST_F(ValueBlocksTest, UserVarBitSetAndClear) {
  struct Case { uint16_t type; int32_t bit; Value in; uint16_t before, after; };
  const Case cases[] = {
      {kUserVarBitSet, 3, 1.0, 0x0000, 0x0008},
      {kUserVarBitSet, 33, 1.0, 0x0000, 0x0002},  // low five bits
      {kUserVarBitSet, 20, 1.0, 0x00F0, 0x00F0},  // outside the word
      {kUserVarBitSet, 15, 1.0, 0x0001, 0x8001},
      {kUserVarBitSet, 3, 0.0, 0x0000, 0x0000},
      {kUserVarBitSet, -1, 1.0, 0x0000, 0x0000},  // bit 31
      {kUserVarBitClear, 0, 1.0, 0xFFFF, 0xFFFE},
      {kUserVarBitClear, 0, 0.5, 0xFFFF, 0xFFFF},  // 0.5 is false
      {kUserVarBitClear, 0, std::nullopt, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    Var(42) = c.before;
    Evaluate(*Make(c.type, 142, c.bit), {c.in});
    EXPECT_EQ(Var(42), c.after) << "case " << (&c - cases);
  }
}

// Global signals across circuits and within the pass order.
TEST_F(ValueBlocksTest, GlobalSignalsConnectByExactName) {
  ProgramBuilder p;
  // Circuit 0: reader of "Temp" runs before circuit 1's publisher; reader of "temp" never matches.
  p.Circuit(0)
      .Block(1, kGlobalOutput, {Param::Text("Temp")})
      .Block(2, kUserVarWrite, {Param::Int(20), Param::Int(1)})
      .Block(3, kGlobalOutput, {Param::Text("temp")})
      .Block(4, kUserVarWrite, {Param::Int(21), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(3, 0, 4, 0);
  p.Circuit(1)
      .Block(1, kUserVarRead, {Param::Int(10), Param::Int(1)})
      .Block(2, kGlobalInput, {Param::Text("Temp")})
      .Block(3, kGlobalOutput, {Param::Text("Temp")})
      .Block(4, kUserVarWrite, {Param::Int(22), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(3, 0, 4, 0);
  Load(p);
  dev_holding_regs[20] = dev_holding_regs[21] = dev_holding_regs[22] = 999;
  dev_holding_regs[10] = 5;
  Pass();
  EXPECT_EQ(dev_holding_regs[20], 999);  // ran before the first publication
  EXPECT_EQ(dev_holding_regs[22], 5);    // runs after the publisher
  dev_holding_regs[10] = 6;
  Pass();
  EXPECT_EQ(dev_holding_regs[20], 5);  // previous pass's value
  EXPECT_EQ(dev_holding_regs[22], 6);
  EXPECT_EQ(dev_holding_regs[21], 999);
}

TEST_F(ValueBlocksTest, GlobalSignalLosesValueWhenPublisherInputHasNone) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kGlobalOutput, {Param::Text("S")})  // before the publisher
      .Block(2, kUserVarWrite, {Param::Int(20), Param::Int(1)})
      .Block(3, kGlobalInput, {Param::Text("S")})
      .Block(4, kGlobalOutput, {Param::Text("S")})  // after it
      .Block(5, kUserVarWrite, {Param::Int(21), Param::Int(1)})
      .Block(6, kDecimal, {Param::Float(7.0f)})
      .Wire(1, 0, 2, 0)
      .Wire(4, 0, 5, 0)
      .Wire(6, 0, 3, 0);
  Load(p);
  Passes(2);
  ASSERT_EQ(dev_holding_regs[20], 7);
  ASSERT_EQ(dev_holding_regs[21], 7);
  // Cut the publisher's input: the later reader loses the value at once, the earlier one a pass later.
  ASSERT_TRUE(blocks::Program::Device().Circuits().Circuit(0)->DisconnectOutputFromInput(6, 0, 3, 0));
  dev_holding_regs[20] = dev_holding_regs[21] = 0;
  Pass();
  EXPECT_EQ(dev_holding_regs[20], 7);
  EXPECT_EQ(dev_holding_regs[21], 0);
  dev_holding_regs[20] = 0;
  Pass();
  EXPECT_EQ(dev_holding_regs[20], 0);
  EXPECT_EQ(blocks::GlobalSignalAt(0).value, 7.0);  // value kept, not valid
  EXPECT_FALSE(blocks::GlobalSignalAt(0).valid);
}

TEST_F(ValueBlocksTest, DefaultNamesMeetAndLowestValidSlotWins) {
  DspValueGlobalInput first;   // slot 0
  DspValueGlobalInput second;  // slot 1
  DspValueGlobalOutput reader;
  EXPECT_EQ(first.GetSlotIndex(), 0u);
  EXPECT_EQ(second.GetSlotIndex(), 1u);
  Evaluate(second, {2.0});
  EXPECT_EQ(Evaluate0(reader), 2.0);
  Evaluate(first, {1.0});
  EXPECT_EQ(Evaluate0(reader), 1.0);
  Evaluate(first, {std::nullopt});
  EXPECT_EQ(Evaluate0(reader), 2.0);
  // Renaming moves the slot's name; a reader of the old name falls to the next publisher.
  ASSERT_TRUE(second.SetParameter(0, DspParameter(DspParameterType::String, "Other")));
  EXPECT_EQ(Evaluate0(reader), std::nullopt);
  EXPECT_EQ(blocks::GlobalSignalAt(1).name, "Other");
}

TEST_F(ValueBlocksTest, GlobalSlotsAreLimitedAndFreedByDestruction) {
  std::vector<std::unique_ptr<DspValueGlobalInput>> publishers;
  for (int i = 0; i < 101; ++i) publishers.emplace_back(new DspValueGlobalInput());
  EXPECT_EQ(publishers[99]->GetSlotIndex(), 99u);
  DspValueGlobalInput& extra = *publishers[100];
  EXPECT_EQ(extra.GetSlotIndex(), 100u);
  // Without a slot it neither publishes nor renames anything.
  EXPECT_TRUE(extra.SetParameter(0, DspParameter(DspParameterType::String, "Extra")));
  Evaluate(extra, {4.0});
  DspValueGlobalOutput reader;
  ASSERT_TRUE(reader.SetParameter(0, DspParameter(DspParameterType::String, "Extra")));
  EXPECT_EQ(Evaluate0(reader), std::nullopt);
  // A freed slot is claimed by the next new block, not by the one without a slot.
  publishers[5].reset();
  EXPECT_FALSE(blocks::GlobalSignalAt(5).used);
  DspValueGlobalInput late;
  EXPECT_EQ(late.GetSlotIndex(), 5u);
  EXPECT_EQ(extra.GetSlotIndex(), 100u);
}

TEST_F(ValueBlocksTest, ProgramLoadFreesSlotsAndNumbersThemAgain) {
  ProgramBuilder p;
  p.Circuit(3).Block(1, kGlobalInput, {Param::Text("A")}).Block(2, kGlobalInput, {Param::Text("B")});
  Load(p);
  DspValueGlobalInput outside;  // holds slot 2 until the next load clears the table
  ASSERT_EQ(outside.GetSlotIndex(), 2u);
  Load(p);
  auto* a = dynamic_cast<DspValueGlobalInput*>(Block(3, 1));
  auto* b = dynamic_cast<DspValueGlobalInput*>(Block(3, 2));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->GetSlotIndex(), 0u);
  EXPECT_EQ(b->GetSlotIndex(), 1u);
  EXPECT_EQ(blocks::GlobalSignalAt(1).name, "B");
  EXPECT_FALSE(blocks::GlobalSignalAt(2).used);
  DspValueGlobalInput next;
  EXPECT_EQ(next.GetSlotIndex(), 2u);
}

}  // namespace
