#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "blocks/block_factory.h"
#include "blocks/device_io_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class DeviceIoBlocksTest : public BlockProgramTest {
 protected:
  static std::unique_ptr<DspComponent> Make(uint16_t type, int32_t channel) {
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(type));
    EXPECT_TRUE(b->SetParameter(1, DspParameter(DspParameterType::Int, channel)));
    return b;
  }
  static uint16_t& HR(uint32_t n) { return dev_holding_regs[n]; }
  static uint16_t& IR(uint32_t n) { return dev_input_regs[n]; }
};

TEST_F(DeviceIoBlocksTest, AnalogInputScalesThousandthsInSinglePrecision) {
  DspAnalogInput b;
  IR(IR_ANALOG_INPUT) = 2500;
  EXPECT_EQ(Evaluate0(b), 2.5);
  IR(IR_ANALOG_INPUT) = 1234;
  // This is 1.234f widened to double; scaling in double precision would give 1.234 and fail.
  EXPECT_EQ(Evaluate0(b), 1.2339999675750732);
  IR(IR_ANALOG_INPUT) = 65535;
  EXPECT_EQ(Evaluate0(b), static_cast<double>(65.535f));
}

TEST_F(DeviceIoBlocksTest, AnalogOutputClampsAndSelectsChannel) {
  struct Case { double in; uint16_t stored; };
  // 7.9999 scales to 7999.9 and is cut to 7999, not rounded up. The preset 0x5555 is 21845, above
  // the 10000 limit, so a stored 0 cannot be mistaken for a register left alone.
  const Case cases[] = {{-2.0, 0}, {2.5, 2500}, {7.9999, 7999}, {12.0, 10000}, {kNaN, 0}};
  for (const Case& c : cases) {
    HR(HR_OUTPUT1) = 0x5555;
    Evaluate(*Make(kAnalogOutput, 0), {c.in});
    EXPECT_EQ(HR(HR_OUTPUT1), c.stored) << c.in;
  }
  HR(HR_OUTPUT1) = HR(HR_OUTPUT2) = 0x5555;
  Evaluate(*Make(kAnalogOutput, 5), {3.0});
  EXPECT_EQ(HR(HR_OUTPUT2), 3000);
  EXPECT_EQ(HR(HR_OUTPUT1), 0x5555);
  // An input without a value must not write, unlike NaN, which stores 0.
  Evaluate(*Make(kAnalogOutput, 0), {std::nullopt});
  EXPECT_EQ(HR(HR_OUTPUT1), 0x5555);
}

TEST_F(DeviceIoBlocksTest, DigitalInputReadsChannelBit) {
  // Only bit 1 is set, so channel 0 reads 0 and channel 1 reads 1; channel -3 is expected to read
  // bit 1 as well.
  IR(IR_DIGITAL_INPUTS) = 2;
  EXPECT_EQ(Evaluate0(*Make(kDigitalInput, 0)), 0.0);
  EXPECT_EQ(Evaluate0(*Make(kDigitalInput, 1)), 1.0);
  EXPECT_EQ(Evaluate0(*Make(kDigitalInput, -3)), 1.0);
}

TEST_F(DeviceIoBlocksTest, DigitalOutputObeysTruthAndModeWord) {
  struct Case { int32_t channel; uint16_t mode1, mode2; Value in; uint16_t out1, out2; };
  // 0x5555 in an expected column means the register was not touched. Each output obeys its own
  // mode word, and -1.0 counts as true.
  const Case cases[] = {
      {0, 0, 0, 1.0, 1000, 0x5555},
      {0, 0, 0, 0.9, 0, 0x5555},          // 0.9 is false
      {0, 1, 0, 1.0, 0x5555, 0x5555},     // mode word not 0: left alone
      {5, 0, 0, -1.0, 0x5555, 1000},      // other channels: output 2
      {5, 0, 2, 1.0, 0x5555, 0x5555},
      {0, 0, 0, std::nullopt, 0x5555, 0x5555},
  };
  for (const Case& c : cases) {
    HR(HR_OUTPUT1) = HR(HR_OUTPUT2) = 0x5555;
    HR(HR_OUTPUT1_MODE) = c.mode1;
    HR(HR_OUTPUT2_MODE) = c.mode2;
    Evaluate(*Make(kDigitalOutput, c.channel), {c.in});
    EXPECT_EQ(HR(HR_OUTPUT1), c.out1) << "case " << (&c - cases);
    EXPECT_EQ(HR(HR_OUTPUT2), c.out2) << "case " << (&c - cases);
  }
}

TEST_F(DeviceIoBlocksTest, BrightnessWritesOnlyWhenIntegerPartChanges) {
  DspDeviceDisplayBrightnessWrite b;
  struct Step { Value in; uint16_t preset, after; };
  // One block runs through all the steps, so their order matters. 150.0 and -1.0 both store 100,
  // yet the second still writes, so the remembered integer part is the one before limiting. The
  // step without a value leaves that memory alone, which is why the following -1.0 writes nothing.
  const Step steps[] = {
      {50.2, 7, 50}, {50.9, 7, 7},  // same integer part: register left as someone else set it
      {150.0, 7, 100}, {-1.0, 7, 100}, {std::nullopt, 7, 7}, {-1.0, 7, 7}, {kNaN, 7, 0},
  };
  for (const Step& s : steps) {
    HR(HR_DISPLAY_BRIGHTNESS) = s.preset;
    Evaluate(b, {s.in});
    EXPECT_EQ(HR(HR_DISPLAY_BRIGHTNESS), s.after) << "step " << (&s - steps);
  }
  // A new block starts from 2147483647, so that input writes nothing at first.
  DspDeviceDisplayBrightnessWrite fresh;
  HR(HR_DISPLAY_BRIGHTNESS) = 7;
  Evaluate(fresh, {2147483647.0});
  EXPECT_EQ(HR(HR_DISPLAY_BRIGHTNESS), 7);
  // The block takes no parameter, so setting index 0 is refused.
  EXPECT_FALSE(fresh.SetParameter(0, DspParameter(DspParameterType::Int, 1)));
}

TEST_F(DeviceIoBlocksTest, InternalSensorSelectors) {
  IR(IR_TEMPERATURE) = static_cast<uint16_t>(-50);
  IR(IR_HUMIDITY) = 45;
  IR(IR_ABS_HUMIDITY) = 123;
  IR(IR_DEW_POINT) = 100;
  IR(IR_SENSOR_AUX) = 40000;
  struct Case { int32_t selector; double out; };
  const Case cases[] = {
      {0, static_cast<double>(-5.0f)}, {1, static_cast<double>(23.0f)}, {2, 45.0},
      {3, static_cast<double>(12.3f)}, {4, 10.0},  {5, 50.0}, {6, 40000.0}, {7, 0.0}, {-1, 0.0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(kInternalSensor));
    ASSERT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Int, c.selector)));
    EXPECT_EQ(Evaluate0(*b), c.out) << c.selector;
  }
  IR(IR_TEMPERATURE) = 215;
  std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(kInternalSensor));
  ASSERT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Int, 1)));
  EXPECT_EQ(Evaluate0(*b), static_cast<double>(70.7f));
}

TEST_F(DeviceIoBlocksTest, CustomBusWriteHasNoEffect) {
  // Copies the whole holding array so that a write to any register would show.
  const std::vector<uint16_t> before(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT);
  DspCommunicationCustom4BitBusWrite b;
  Evaluate(b, {12.0});
  EXPECT_EQ(std::vector<uint16_t>(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT), before);
}

// User variables in, logic, outputs: the whole path through a stored program.
TEST_F(DeviceIoBlocksTest, ProgramDrivesOutputsFromUserVariables) {
  ProgramBuilder p;
  // The AND result drives output 1 directly and output 2 through the inverter, so exactly one of
  // them is at 1000 after each pass.
  p.Circuit(0, "Outputs")
      .Block(1, kUserVarRead, {Param::Int(3), Param::Int(1)})
      .Block(2, kUserVarRead, {Param::Int(4), Param::Int(1)})
      .Block(3, kAnd)
      .Block(4, kDigitalOutput, {Param::Int(0), Param::Int(0)})
      .Block(5, kInvert)
      .Block(6, kAnalogOutput, {Param::Int(0), Param::Int(1)})
      .Wire(1, 0, 3, 0)
      .Wire(2, 0, 3, 1)
      .Wire(3, 0, 4, 0)
      .Wire(3, 0, 5, 0)
      .Wire(5, 0, 6, 0);
  Load(p);
  struct Step { uint16_t v3, v4, out1, out2; };
  // Any nonzero variable counts as true, as 0xFFFF and 2 show.
  const Step steps[] = {{1, 1, 1000, 0}, {1, 0, 0, 1000}, {0xFFFF, 2, 1000, 0}, {0, 0, 0, 1000}};
  for (const Step& s : steps) {
    dev_holding_regs[3] = s.v3;
    dev_holding_regs[4] = s.v4;
    // A single pass must carry a change from the variables through the inverter to both outputs.
    Pass();
    EXPECT_EQ(HR(HR_OUTPUT1), s.out1) << "step " << (&s - steps);
    EXPECT_EQ(HR(HR_OUTPUT2), s.out2) << "step " << (&s - steps);
  }
}

}  // namespace
