#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "blocks/block_factory.h"
#include "blocks/modbus_rtu_blocks.h"
#include "modbus_master/modbus_master.h"
#include "tests/blocks/block_test_support.h"
#include "tests/modbus_master/mbm_test_support.h"

namespace {

using namespace blocktest;
using T = DspParameterType;
using mbmtest::Request;

enum RtuType : uint16_t {
  kCoilRead = 110,
  kCoilWrite = 111,
  kDiscreteInput = 112,
  kInputReg = 113,
  kHoldingRegRead = 114,
  kHoldingRegWrite = 115,
  kDeviceStatus = 116,
  kInputReg32 = 120,
  kHoldingRegRead32 = 121,
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<DspComponent> Make(uint16_t type) { return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type)); }

bool SetInt(DspComponent& b, int32_t index, int32_t v) { return b.SetParameter(index, DspParameter(T::Int, v)); }
bool SetFloat(DspComponent& b, int32_t index, float v) { return b.SetParameter(index, DspParameter(T::Float, v)); }

void SetOnline(uint8_t slave) { mbm_table_set_slave_status(slave, MBM_STATUS_ONLINE); }

// The value handed to the request since the last look, if any; clears the mark.
std::optional<uint32_t> Sent(uint32_t handle) {
  const mbm_request& r = Request(handle);
  if (r.write_pending == 0) return std::nullopt;
  mbm_table_clear_write_pending(handle);
  return r.value;
}

// Passes of a write block with the given inputs; the numbers (from 1) of the passes that sent.
std::vector<int> SendingPasses(DspComponent& b, uint32_t handle, const std::vector<std::vector<Value>>& inputs) {
  std::vector<int> passes;
  for (size_t k = 0; k < inputs.size(); ++k) {
    Evaluate(b, inputs[k]);
    if (Sent(handle)) passes.push_back(static_cast<int>(k + 1));
  }
  return passes;
}

std::vector<std::vector<Value>> Repeat(std::vector<Value> inputs, int n) {
  return std::vector<std::vector<Value>>(static_cast<size_t>(n), inputs);
}

class RtuBlockTest : public BlockProgramTest {
 protected:
  void SetUp() override {
    BlockProgramTest::SetUp();
    mbmtest::ResetModbusMaster();
  }
  void TearDown() override {
    BlockProgramTest::TearDown();
    EXPECT_EQ(mbmtest::UsedSlots(), 0) << "a destroyed block kept its request";
    mbmtest::ResetModbusMaster();
  }
};

struct Shape {
  uint16_t type;
  int32_t in, out;
  std::vector<DspParameter> params;
  uint8_t function, words;  // function 0: no request
};

TEST_F(RtuBlockTest, EachBlockHasItsPortsParametersAndRequest) {
  const DspParameter i0(T::Int, 0), i1(T::Int, 1), i2(T::Int, 2), i3(T::Int, 3), f0(T::Float, 0.0f);
  const Shape shapes[] = {
      {kCoilRead, 0, 1, {i1, i0, i2}, 1, 1},
      {kCoilWrite, 1, 0, {i1, i0, i0, f0}, 5, 1},
      {kDiscreteInput, 0, 1, {i1, i0, i2}, 2, 1},
      {kInputReg, 0, 1, {i1, i0, i2, i0}, 4, 1},
      {kHoldingRegRead, 0, 1, {i1, i0, i2, i0}, 3, 1},
      {kHoldingRegWrite, 2, 0, {i1, i0, i0, f0}, 6, 1},
      {kDeviceStatus, 0, 1, {i1}, 0, 0},
      {kInputReg32, 0, 1, {i1, i0, i2, i0, i3}, 4, 2},
      {kHoldingRegRead32, 0, 1, {i1, i0, i2, i0, i3}, 3, 2},
  };
  for (const Shape& s : shapes) {
    mbmtest::ResetModbusMaster();
    std::unique_ptr<DspComponent> b = Make(s.type);
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.params.size())) << s.type;
    for (size_t k = 0; k < s.params.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      ASSERT_EQ(p->GetType(), s.params[k].GetType()) << s.type << " param " << k;
      if (s.params[k].GetInt()) {
        EXPECT_EQ(*p->GetInt(), *s.params[k].GetInt()) << s.type << " param " << k;
      }
      if (s.params[k].GetFloat()) {
        EXPECT_EQ(*p->GetFloat(), *s.params[k].GetFloat()) << s.type << " param " << k;
      }
    }
    if (s.function == 0) {
      EXPECT_EQ(mbmtest::UsedSlots(), 0);
      continue;
    }
    ASSERT_EQ(mbmtest::UsedSlots(), 1) << s.type;
    const mbm_request& r = Request(0);
    EXPECT_EQ(r.function, s.function) << s.type;
    EXPECT_EQ(r.words, s.words) << s.type;
    EXPECT_EQ(r.slave, 1);
    EXPECT_EQ(r.reg, 0);
    EXPECT_EQ(r.interval, mbm_is_write_function(s.function) ? 0 : 2) << s.type;
    b.reset();
    EXPECT_EQ(mbmtest::UsedSlots(), 0) << s.type;
  }
}

TEST_F(RtuBlockTest, WithoutTransportReadsGiveNothingAndStatusReportsOffline) {
  std::vector<std::unique_ptr<DspComponent>> reads;
  for (uint16_t type : {kCoilRead, kDiscreteInput, kInputReg, kHoldingRegRead, kInputReg32, kHoldingRegRead32}) {
    reads.push_back(Make(type));
  }
  for (uint32_t h = 0; h < 6; ++h) mbm_table_store_value(h, 0x3F800000);
  std::unique_ptr<DspComponent> status = Make(kDeviceStatus);
  for (int pass = 0; pass < 3; ++pass) {
    for (auto& b : reads) EXPECT_EQ(Evaluate0(*b), std::nullopt) << b->GetTypeId();
    EXPECT_EQ(Evaluate0(*status), 1.0);
  }
  // Low 8 bits of the address; 0 and 248..255 are not slave addresses.
  const struct {
    int32_t slave;
    Value offline;
  } cases[] = {{1, 1.0}, {247, 1.0}, {257, 1.0}, {0, std::nullopt}, {248, std::nullopt}, {256, std::nullopt}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SetInt(*status, 0, c.slave));
    EXPECT_EQ(Evaluate0(*status), c.offline) << c.slave;
  }
  SetOnline(1);
  ASSERT_TRUE(SetInt(*status, 0, 257));
  EXPECT_EQ(Evaluate0(*status), 0.0);
}

TEST_F(RtuBlockTest, OnlineReadsConvertTheRequestValue) {
  struct Case {
    uint16_t type;
    int32_t param3, param4;  // signed, or data type and byte order
    uint32_t value;
    Value out;
  };
  const Case cases[] = {
      {kCoilRead, 0, 0, 1, 1.0},
      {kDiscreteInput, 0, 0, 0, 0.0},
      {kInputReg, 0, 0, 0xFFFF8000u, 4294934528.0},
      {kInputReg, 1, 0, 0xFFFF8000u, -32768.0},
      {kHoldingRegRead, 7, 0, 0x00017FFFu, 32767.0},
      {kHoldingRegRead, 0, 0, 0x1234u, 4660.0},
      {kInputReg32, 1, 3, 0x12345678u, 1450709556.0},  // words swapped
      {kInputReg32, 1, 0, 0x12345678u, 305419896.0},
      {kHoldingRegRead32, 2, 3, 0x0000FFFFu, -65536.0},
      {kHoldingRegRead32, 1, 1, 0x12345678u, 2018915346.0},  // all bytes reversed
      {kHoldingRegRead32, 0, 3, 0x00003FC0u, 1.5},
      {kInputReg32, 0, 0, 0xC0490FDBu, static_cast<double>(-3.14159274f)},
      {kInputReg32, 0, 9, 0x3FC00000u, 1.5},  // unknown order: unchanged
      {kHoldingRegRead32, 3, 0, 0x3FC00000u, std::nullopt},
      {kInputReg32, -1, 0, 0x3FC00000u, std::nullopt},
  };
  for (const Case& c : cases) {
    mbmtest::ResetModbusMaster();
    SetOnline(1);
    std::unique_ptr<DspComponent> b = Make(c.type);
    if (b->GetParameterCount() > 3) {
      ASSERT_TRUE(SetInt(*b, 3, c.param3));
    }
    if (b->GetParameterCount() > 4) {
      ASSERT_TRUE(SetInt(*b, 4, c.param4));
    }
    mbm_table_store_value(0, c.value);
    EXPECT_EQ(Evaluate0(*b), c.out) << c.type << " " << c.param3 << "/" << c.param4;
  }
  // A float pattern that is not a number comes out as a NaN.
  std::unique_ptr<DspComponent> b = Make(kInputReg32);
  ASSERT_TRUE(SetInt(*b, 4, 0));
  mbm_table_store_value(0, 0x7FC00000u);
  const Value v = Evaluate0(*b);
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(std::isnan(*v));
  // The slave of the read follows the parameter's low 8 bits.
  ASSERT_TRUE(SetInt(*b, 0, 258));
  EXPECT_EQ(Evaluate0(*b), std::nullopt);
  SetOnline(2);
  EXPECT_TRUE(Evaluate0(*b).has_value());
}

TEST_F(RtuBlockTest, AppliedParametersReachTheRequest) {
  std::unique_ptr<DspComponent> read = Make(kHoldingRegRead32);
  std::unique_ptr<DspComponent> write = Make(kHoldingRegWrite);
  const mbm_request& r = Request(0);
  const mbm_request& w = Request(1);

  EXPECT_TRUE(SetInt(*read, 0, 257));
  EXPECT_TRUE(SetInt(*read, 1, 0x12345));
  EXPECT_TRUE(SetInt(*read, 2, 4));
  EXPECT_EQ(r.slave, 1);
  EXPECT_EQ(r.reg, 0x2345);
  EXPECT_EQ(r.interval, 4);
  EXPECT_EQ(r.countdown, 1);
  // An interval outside the poll table is stored but leaves the request as it was.
  EXPECT_TRUE(SetInt(*read, 2, 7));
  EXPECT_EQ(*read->GetParameter(2)->GetInt(), 7);
  EXPECT_EQ(r.interval, 4);
  // Data type and byte order stay in the block; a wrong type is refused and not forwarded.
  const mbm_request before = r;
  EXPECT_TRUE(SetInt(*read, 3, 2));
  EXPECT_TRUE(SetInt(*read, 4, 0));
  EXPECT_FALSE(read->SetParameter(0, DspParameter(T::Float, 9.0f)));
  EXPECT_FALSE(read->SetParameter(1, DspParameter(T::Int)));
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);

  EXPECT_TRUE(SetInt(*write, 0, 12));
  EXPECT_TRUE(SetInt(*write, 1, 40001));
  EXPECT_TRUE(SetInt(*write, 2, 0x110));
  EXPECT_EQ(w.slave, 12);
  EXPECT_EQ(w.reg, 40001);
  EXPECT_EQ(w.function, 0x10);
  EXPECT_EQ(w.interval, 0);
}

TEST_F(RtuBlockTest, CoilWriteSendsChangesAtOnceAndResendsAfterThePeriod) {
  const struct {
    float seconds;
    std::vector<int> passes;
  } cases[] = {
      {0.0f, {1}},
      {0.25f, {1, 5, 9, 13}},  // every floor(250 / 100) + 2 passes
      {1.0f, {1, 13}},
      {0.1f, {1, 4, 7, 10, 13}},
      {std::numeric_limits<float>::quiet_NaN(), {1}},
  };
  for (const auto& c : cases) {
    mbmtest::ResetModbusMaster();
    std::unique_ptr<DspComponent> b = Make(kCoilWrite);
    ASSERT_TRUE(SetFloat(*b, 3, c.seconds));
    EXPECT_EQ(SendingPasses(*b, 0, Repeat({1.0}, 15)), c.passes) << c.seconds;
    EXPECT_EQ(Request(0).value, 1u);
  }
  // A changed value goes out in the pass it arrives; no value changes nothing.
  std::unique_ptr<DspComponent> b = Make(kCoilWrite);
  ASSERT_TRUE(SetFloat(*b, 3, 0.25f));
  EXPECT_EQ(SendingPasses(*b, 0, {{1.0}, {1.0}, {0.0}, {std::nullopt}, {0.0}, {0.0}, {0.0}, {1.0}}),
            (std::vector<int>{1, 3, 8}));
}

TEST_F(RtuBlockTest, WrittenValueIsTheLowWordOfTheTruncatedInput) {
  const struct {
    double input;
    uint32_t value;  // as the request holds it: sign-extended
  } cases[] = {
      {70000.0, 4464},        {40000.0, 0xFFFF9C40u}, {-1.5, 0xFFFFFFFFu}, {0.7, 0},
      {65535.9, 0xFFFFFFFFu}, {kNaN, 0},              {1e12, 0},           {-32768.0, 0xFFFF8000u},
  };
  for (const auto& c : cases) {
    mbmtest::ResetModbusMaster();
    std::unique_ptr<DspComponent> b = Make(kHoldingRegWrite);
    Evaluate(*b, {c.input});
    EXPECT_EQ(Sent(0), std::optional<uint32_t>(c.value)) << c.input;
    // The remembered value is the sent word as a signed number: the same input is not sent again.
    Evaluate(*b, {c.input});
    EXPECT_EQ(Sent(0), std::nullopt) << c.input;
  }
}

TEST_F(RtuBlockTest, ApplyingAddressRegisterOrFunctionSendsTheSameValueAgain) {
  std::unique_ptr<DspComponent> b = Make(kCoilWrite);
  Evaluate(*b, {1.0});
  ASSERT_TRUE(Sent(0));
  for (int32_t index : {0, 1, 2}) {
    ASSERT_TRUE(SetInt(*b, index, 3));
    Evaluate(*b, {1.0});
    EXPECT_TRUE(Sent(0)) << index;
    Evaluate(*b, {1.0});
    EXPECT_FALSE(Sent(0)) << index;
  }
  ASSERT_TRUE(SetFloat(*b, 3, 0.0f));
  Evaluate(*b, {1.0});
  Evaluate(*b, {1.0});
  EXPECT_FALSE(Sent(0));
  // A refused value is not forwarded and does not reset the remembered value.
  EXPECT_FALSE(b->SetParameter(1, DspParameter(T::Float, 1.0f)));
  Evaluate(*b, {1.0});
  EXPECT_FALSE(Sent(0));
}

TEST_F(RtuBlockTest, TriggerSendsOnItsRisingEdgeAndWhenThePeriodRunsOut) {
  // Truth rule: 0.7 is false, -1.0 and 2.5 true. Sends on passes 2 and 5, whatever the value does.
  {
    std::unique_ptr<DspComponent> b = Make(kHoldingRegWrite);
    EXPECT_EQ(SendingPasses(*b, 0, {{10.0, 0.7}, {11.0, -1.0}, {12.0, 1.0}, {12.0, 0.0}, {14.0, 2.5}}),
              (std::vector<int>{2, 5}));
    EXPECT_EQ(Request(0).value, 14u);
    // A changed value alone does not go out while the trigger has a value.
    EXPECT_EQ(SendingPasses(*b, 0, {{20.0, 1.0}, {21.0, 0.0}}), std::vector<int>{});
    // Without a trigger value the block acts as the coil write.
    EXPECT_EQ(SendingPasses(*b, 0, {{21.0, std::nullopt}, {21.0, std::nullopt}, {22.0, std::nullopt}}),
              (std::vector<int>{1, 3}));
    // No value: nothing happens, the armed flag stays.
    EXPECT_EQ(SendingPasses(*b, 0, {{std::nullopt, 1.0}, {22.0, 1.0}}), std::vector<int>{2});
  }
  {
    // A trigger already true on the first pass sends nothing until it has been false.
    std::unique_ptr<DspComponent> b = Make(kHoldingRegWrite);
    EXPECT_EQ(SendingPasses(*b, 0, Repeat({5.0, 1.0}, 5)), std::vector<int>{});
  }
  {
    // The resend period runs in the trigger case, without comparing the value.
    std::unique_ptr<DspComponent> b = Make(kHoldingRegWrite);
    ASSERT_TRUE(SetFloat(*b, 3, 0.25f));
    EXPECT_EQ(SendingPasses(*b, 0, Repeat({5.0, 0.0}, 9)), (std::vector<int>{4, 8}));
    // After an edge, the counter already advanced in the sending pass.
    EXPECT_EQ(SendingPasses(*b, 0, {{6.0, 1.0}, {6.0, 1.0}, {6.0, 1.0}, {6.0, 1.0}}), (std::vector<int>{1, 4}));
  }
}

TEST_F(RtuBlockTest, BlocksBeyondTheHundredthGetNoRequestAndStayInert) {
  std::vector<std::unique_ptr<DspComponent>> reads;
  for (int i = 0; i < 100; ++i) reads.push_back(Make(kHoldingRegRead));
  ASSERT_EQ(mbmtest::UsedSlots(), 100);
  std::unique_ptr<DspComponent> extraRead = Make(kHoldingRegRead);
  std::unique_ptr<DspComponent> extraWrite = Make(kHoldingRegWrite);
  EXPECT_EQ(dynamic_cast<DspModbusRTUHoldingRegRead&>(*extraRead).GetRequestHandle(), MBM_NO_REQUEST);
  EXPECT_EQ(dynamic_cast<DspModbusRTUHoldingRegWrite&>(*extraWrite).GetRequestHandle(), MBM_NO_REQUEST);

  SetOnline(1);
  for (uint32_t h = 0; h < 100; ++h) mbm_table_store_value(h, h);
  const mbm_request* requests = mbm_table().requests;
  std::vector<uint8_t> before(sizeof(mbm_table_state::requests));
  std::memcpy(before.data(), requests, before.size());
  EXPECT_TRUE(SetInt(*extraRead, 0, 5));
  EXPECT_TRUE(SetInt(*extraWrite, 1, 5));
  EXPECT_EQ(Evaluate0(*extraRead), std::nullopt);
  Evaluate(*extraWrite, {3.0});
  EXPECT_EQ(std::memcmp(before.data(), requests, before.size()), 0);
  EXPECT_EQ(Evaluate0(*reads[42]), 42.0);

  // A slot freed later does not go to the block that missed out.
  reads[7].reset();
  EXPECT_EQ(Evaluate0(*extraRead), std::nullopt);
  extraWrite.reset();
  extraRead.reset();
  EXPECT_EQ(mbmtest::UsedSlots(), 99);
}

class RtuProgramTest : public RtuBlockTest {
 protected:
  static ProgramBuilder Program() {
    ProgramBuilder p;
    p.Circuit(0, "Bus")
        .Block(1, kHoldingRegRead, {Param::Int(5), Param::Int(300), Param::Int(4), Param::Int(1)})
        .Block(2, kCoilWrite, {Param::Int(6), Param::Int(7), Param::Int(15), Param::Float(0.5f)})
        .Block(3, kDeviceStatus, {Param::Int(5)})
        .Block(4, kHoldingRegRead32);
    p.Circuit(1).Block(1, kCoilRead, {Param::Int(9)});
    return p;
  }
  void Run(uint16_t command, uint16_t a1 = 0, uint16_t a2 = 0, uint16_t a3 = 0, uint16_t a4 = 0) {
    Command(command, a1, a2, a3, a4);
    Pass();
  }
};

TEST_F(RtuProgramTest, LoadTakesSlotsInCreationOrderAndReloadFreesThemFirst) {
  for (int load = 0; load < 3; ++load) {
    Load(Program());
    ASSERT_EQ(mbmtest::UsedSlots(), 4) << load;
    EXPECT_EQ(Request(0).function, 3);
    EXPECT_EQ(Request(0).slave, 5);
    EXPECT_EQ(Request(0).reg, 300);
    EXPECT_EQ(Request(0).interval, 4);
    EXPECT_EQ(Request(1).slave, 6);
    EXPECT_EQ(Request(1).function, 15);  // the stored function code replaces 5
    EXPECT_EQ(Request(2).function, 3);
    EXPECT_EQ(Request(2).words, 2);
    EXPECT_EQ(Request(3).function, 1);
    EXPECT_EQ(Request(3).slave, 9);
    Passes(2);
  }
  Load(ProgramBuilder().Circuit(0).Block(1, kCoilWrite));
  EXPECT_EQ(mbmtest::UsedSlots(), 1);
  EXPECT_EQ(Request(0).function, 5);
  LoadWords({0});
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
  Load(Program());
  blocks::Program::Device().Unload();
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
}

TEST_F(RtuProgramTest, EditCommandsFreeAndTakeSlots) {
  Load(Program());
  Select(0);
  Run(4, 1);  // delete block 1: slot 0
  EXPECT_EQ(Request(0).used, 0);
  EXPECT_EQ(mbmtest::UsedSlots(), 3);
  Run(1, 2, kInputReg32);  // an add with a taken id is refused and leaves no slot behind
  EXPECT_EQ(mbmtest::UsedSlots(), 3);
  Run(1, 9, kInputReg);  // a new block takes the first free slot
  EXPECT_EQ(Request(0).used, 1);
  EXPECT_EQ(Request(0).function, 4);
  EditValue(33);
  Run(10, 9, T::Int, 0);  // set the new block's slave address
  EXPECT_EQ(Request(0).slave, 33);
  Run(4, 3);  // the status block owns nothing
  EXPECT_EQ(mbmtest::UsedSlots(), 4);
  Run(9, 1);  // clear circuit 1: slot 3
  EXPECT_EQ(Request(3).used, 0);
  Run(9, 0);
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
}

TEST_F(RtuProgramTest, ValuesFlowBetweenUserVariablesAndRequests) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kHoldingRegRead, {Param::Int(2), Param::Int(10), Param::Int(2), Param::Int(1)})
      .Block(2, kUserVarWrite, {Param::Int(7), Param::Int(0)})
      .Block(3, kUserVarRead, {Param::Int(8), Param::Int(0)})
      .Block(4, kHoldingRegWrite, {Param::Int(2), Param::Int(11), Param::Int(6), Param::Float(0.0f)})
      .Wire(1, 0, 2, 0)
      .Wire(3, 0, 4, 0);
  Load(p);
  dev_registers_user_var_set(7, 99);
  dev_registers_user_var_set(8, 500);
  mbm_table_store_value(0, 0xFFFF);  // signed read: -1
  Pass();
  EXPECT_EQ(dev_registers_user_var_get(7), 99);  // slave offline: no value, nothing written
  EXPECT_EQ(Sent(1), std::optional<uint32_t>(500));
  SetOnline(2);
  dev_registers_user_var_set(8, 501);
  Pass();
  EXPECT_EQ(dev_registers_user_var_get(7), 0xFFFF);
  EXPECT_EQ(Sent(1), std::optional<uint32_t>(501));
  Pass();
  EXPECT_EQ(Sent(1), std::nullopt);
}

}  // namespace
