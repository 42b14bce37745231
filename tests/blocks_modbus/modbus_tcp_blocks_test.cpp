/*
 * Checks the nine Modbus TCP block types through their factory: ports and default parameters,
 * evaluation, address parsing, parameter changes, and a load and save of a whole program. A block
 * keeps its parameters as they were set and, beside them, a decoded address and port, so the tests
 * compare both sides. The helpers find the concrete class by trial casts, since the decoded pair
 * is not read through the common base. The fixture empties the Modbus master table around each
 * test, which lets the tests show that these blocks take no request slot there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "blocks/block_factory.h"
#include "blocks/modbus_tcp_blocks.h"
#include "modbus_master/modbus_master.h"
#include "tests/blocks/block_test_support.h"
#include "tests/modbus_master/mbm_test_support.h"

namespace {

using namespace blocktest;
using T = DspParameterType;
using Octets = std::array<uint8_t, 4>;

// The same nine types appear in the shapes table and in the cast chain of Address(); a new type
// has to go into all three.
constexpr uint16_t kTcpTypes[] = {200, 201, 202, 203, 204, 205, 206, 210, 211};

std::unique_ptr<DspComponent> Make(uint16_t type) { return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type)); }

// The address and port every TCP class keeps.
template <typename Block>
bool AddressOf(const DspComponent& b, Octets& address, uint16_t& port) {
  // The pointer form of the cast gives null for another class instead of throwing, so callers can
  // try one class after another.
  const Block* t = dynamic_cast<const Block*>(&b);
  if (t == nullptr) return false;
  std::memcpy(address.data(), t->GetAddress(), 4);
  port = t->GetPort();
  return true;
}

// Tries the concrete classes in turn and stops at the first that matches. With no match it records
// a non-fatal failure and returns four zero octets and port 0.
std::pair<Octets, uint16_t> Address(const DspComponent& b) {
  Octets a{};
  uint16_t port = 0;
  const bool found = AddressOf<DspModbusTCPCoilRead>(b, a, port) || AddressOf<DspModbusTCPCoilWrite>(b, a, port) ||
                     AddressOf<DspModbusTCPDiscreteInput>(b, a, port) || AddressOf<DspModbusTCPInputReg>(b, a, port) ||
                     AddressOf<DspModbusTCPHoldingRegRead>(b, a, port) ||
                     AddressOf<DspModbusTCPHoldingRegWrite>(b, a, port) ||
                     AddressOf<DspModbusTCPDeviceStatus>(b, a, port) ||
                     AddressOf<DspModbusTCPInputReg32>(b, a, port) ||
                     AddressOf<DspModbusTCPHoldingRegRead32>(b, a, port);
  EXPECT_TRUE(found) << b.GetTypeId();
  return {a, port};
}

class TcpBlockTest : public BlockProgramTest {
 protected:
  void SetUp() override {
    BlockProgramTest::SetUp();
    mbmtest::ResetModbusMaster();
  }
  void TearDown() override {
    BlockProgramTest::TearDown();
    mbmtest::ResetModbusMaster();
  }
};

TEST_F(TcpBlockTest, EachBlockHasItsPortsParametersAndDefaultAddress) {
  const DspParameter text(T::String, blocks::kModbusTcpDefaultAddress);
  const DspParameter port(T::Int, 502), unit(T::Int, 255), i0(T::Int, 0), i2(T::Int, 2), i3(T::Int, 3);
  const DspParameter f0(T::Float, 0.0f), fc5(T::Int, 5), fc6(T::Int, 6);
  const std::vector<DspParameter> read = {text, port, unit, i0, i2};
  // Takes the first list by value, so the shared list of read parameters stays as it is for the
  // rows that use it unextended.
  auto with = [](std::vector<DspParameter> v, std::vector<DspParameter> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const struct {
    uint16_t type;
    int32_t in, out;
    std::vector<DspParameter> params;
  } shapes[] = {
      {200, 0, 1, read},
      {201, 1, 0, {text, port, unit, i0, fc5, f0}},
      {202, 0, 1, read},
      {203, 0, 1, with(read, {i0})},
      {204, 0, 1, with(read, {i0})},
      {205, 2, 0, {text, port, unit, i0, fc6, f0}},
      {206, 0, 1, {text, port, unit}},
      {210, 0, 1, with(read, {i0, i3})},
      {211, 0, 1, with(read, {i0, i3})},
  };
  // The expected octets come from the default text through the parser, so the check follows the
  // constant if its last two octets change.
  Octets expected{};
  ASSERT_TRUE(blocks::ModbusTcpParseIpv4(blocks::kModbusTcpDefaultAddress, expected.data()));
  EXPECT_EQ(expected[0], 192);  // a private network address
  EXPECT_EQ(expected[1], 168);
  for (const auto& s : shapes) {
    std::unique_ptr<DspComponent> b = Make(s.type);
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.params.size())) << s.type;
    for (size_t k = 0; k < s.params.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      const DspParameter& want = s.params[k];
      // Must stop here on a mismatch: the dereferences below rely on the block's parameter having
      // the wanted type.
      ASSERT_EQ(p->GetType(), want.GetType()) << s.type << " param " << k;
      if (want.GetInt()) {
        EXPECT_EQ(*p->GetInt(), *want.GetInt()) << s.type << " param " << k;
      }
      if (want.GetFloat()) {
        EXPECT_EQ(*p->GetFloat(), *want.GetFloat()) << s.type << " param " << k;
      }
      if (want.GetString()) {
        EXPECT_EQ(*p->GetString(), *want.GetString()) << s.type << " param " << k;
      }
    }
    // Comparing parameters is not enough: the decoded pair is separate state and has to be right
    // before any parameter is applied.
    EXPECT_EQ(Address(*b), std::make_pair(expected, uint16_t{502})) << s.type;
  }
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
}

TEST_F(TcpBlockTest, OutputsNeverCarryAValueAndNothingLeavesTheBlock) {
  // With slave 1 online, a missing output cannot be blamed on that slave being offline.
  mbm_table_set_slave_status(1, MBM_STATUS_ONLINE);
  for (uint16_t type : kTcpTypes) {
    std::unique_ptr<DspComponent> b = Make(type);
    ASSERT_TRUE(b->SetParameter(0, DspParameter(T::String, "10.0.0.7")));
    // Just these two types have a float parameter at index 5.
    if (type == 201 || type == 205) {
      ASSERT_TRUE(b->SetParameter(5, DspParameter(T::Float, 0.1f)));
    }
    for (int pass = 0; pass < 20; ++pass) {
      // The first input runs 0, 1, 2, 0 and so differs on each pass; the second alternates 1 and
      // 0, giving repeated rising edges. Neither a changed value nor an edge may cause output or a
      // request.
      const double v = pass % 3;
      for (const Value& out : Evaluate(*b, {v, pass % 2 == 0 ? 1.0 : 0.0})) EXPECT_EQ(out, std::nullopt) << type;
      for (const Value& out : Evaluate(*b)) EXPECT_EQ(out, std::nullopt) << type;
    }
  }
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
  for (const mbm_request& r : mbm_table().requests) EXPECT_EQ(r.write_pending, 0);
}

TEST_F(TcpBlockTest, AddressTextIsScannedLikeFourUnsignedNumbers) {
  // Blanks are skipped before a number but not before a dot, and text after the fourth number is
  // ignored. The first octet must be 1 to 255, the middle ones 0 to 255, the last 1 to 254.
  // 4294967297 is 2^32 + 1: a parser that wrapped at 32 bits would read 1 and accept it.
  const struct {
    const char* text;
    bool accepted;
    Octets octets;
  } cases[] = {
      {"10.0.0.1", true, {10, 0, 0, 1}},
      {"255.255.255.254", true, {255, 255, 255, 254}},
      {"1.2.3.4.5", true, {1, 2, 3, 4}},
      {"1.2.3.4abc", true, {1, 2, 3, 4}},
      {" 1. 2.\t3.\n4", true, {1, 2, 3, 4}},
      {"+1.2.3.4", true, {1, 2, 3, 4}},
      {"1.-0.0.1", true, {1, 0, 0, 1}},
      {"001.002.003.004", true, {1, 2, 3, 4}},
      {"1.2.3.255", false, {}},
      {"0.1.2.3", false, {}},
      {"1.2.3.0", false, {}},
      {"1.2.3", false, {}},
      {"256.1.1.1", false, {}},
      {"1.256.1.1", false, {}},
      {"-1.0.0.1", false, {}},
      {"4294967297.1.1.1", false, {}},
      {"1 .2.3.4", false, {}},
      {"1..2.3", false, {}},
      {"1.2.3.-", false, {}},
      {"a.b.c.d", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    // The nines are a marker: a refused text must leave the caller's buffer untouched, even when
    // its first numbers were readable.
    Octets out{9, 9, 9, 9};
    EXPECT_EQ(blocks::ModbusTcpParseIpv4(c.text, out.data()), c.accepted) << c.text;
    const Octets want = c.accepted ? c.octets : Octets{9, 9, 9, 9};
    EXPECT_EQ(out, want) << c.text;
  }
  Octets out{9, 9, 9, 9};
  EXPECT_FALSE(blocks::ModbusTcpParseIpv4(nullptr, out.data()));
}

TEST_F(TcpBlockTest, AppliedAddressAndPortUpdateTheBlock) {
  std::unique_ptr<DspComponent> b = Make(205);
  ASSERT_TRUE(b->SetParameter(0, DspParameter(T::String, "172.16.5.9")));
  EXPECT_EQ(Address(*b).first, (Octets{172, 16, 5, 9}));
  // A refused text is still stored and still answers true; the octets stay.
  EXPECT_TRUE(b->SetParameter(0, DspParameter(T::String, "172.16.5.255")));
  EXPECT_EQ(*b->GetParameter(0)->GetString(), "172.16.5.255");
  EXPECT_EQ(Address(*b).first, (Octets{172, 16, 5, 9}));

  EXPECT_TRUE(b->SetParameter(1, DspParameter(T::Int, 70000)));
  // The port is the low 16 bits of the parameter: 70000 - 65536 = 4464. The parameter itself keeps
  // 70000.
  EXPECT_EQ(Address(*b).second, 4464);
  EXPECT_EQ(*b->GetParameter(1)->GetInt(), 70000);
  // A value of another type changes nothing.
  EXPECT_FALSE(b->SetParameter(0, DspParameter(T::Int, 1)));
  EXPECT_FALSE(b->SetParameter(1, DspParameter(T::Float, 80.0f)));
  EXPECT_EQ(Address(*b), std::make_pair(Octets{172, 16, 5, 9}, uint16_t{4464}));
  // The other parameters are only stored.
  for (int32_t k = 2; k < 5; ++k) EXPECT_TRUE(b->SetParameter(k, DspParameter(T::Int, 77))) << k;
  EXPECT_TRUE(b->SetParameter(5, DspParameter(T::Float, 2.0f)));
  EXPECT_EQ(Address(*b), std::make_pair(Octets{172, 16, 5, 9}, uint16_t{4464}));
}

TEST_F(TcpBlockTest, LoadedProgramAppliesTheStoredAddressAndSavesTheParameters) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, 206, {Param::Text("10.1.2.3"), Param::Int(1502), Param::Int(7)})
      .Block(2, 211, {Param::Text("10.1.2.300"), Param::Int(503)});
  Load(p);
  EXPECT_EQ(Address(*Block(0, 1)), std::make_pair(Octets{10, 1, 2, 3}, uint16_t{1502}));
  // 300 does not fit an octet, so the default octets remain in force, while the port of the same
  // block is still applied.
  EXPECT_EQ(Address(*Block(0, 2)).first, (Octets{192, 168, 1, 100}));
  EXPECT_EQ(Address(*Block(0, 2)).second, 503);
  Pass();  // the first pass writes the program back, every parameter included
  const std::vector<uint16_t> saved = ImageAreaWords();
  // Loads the image just written and saves it again; equal words show that nothing is lost or
  // altered on the round trip.
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  blocks::Program::Device().Save();
  EXPECT_EQ(ImageAreaWords(), saved);
  EXPECT_EQ(Address(*Block(0, 1)), std::make_pair(Octets{10, 1, 2, 3}, uint16_t{1502}));
  // The image holds the parameter text, not the decoded octets, so a refused text also survives
  // saving and loading.
  EXPECT_EQ(*Block(0, 2)->GetParameter(0)->GetString(), "10.1.2.300");
}

}  // namespace
