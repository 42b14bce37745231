#include "blocks/block_factory.h"

#include <iterator>

#include "blocks/button_blocks.h"
#include "blocks/controller_blocks.h"
#include "blocks/device_io_blocks.h"
#include "blocks/expression_block.h"
#include "blocks/logic_blocks.h"
#include "blocks/lua_block.h"
#include "blocks/modbus_rtu_blocks.h"
#include "blocks/modbus_tcp_blocks.h"
#include "blocks/shading_blocks.h"
#include "blocks/time_blocks.h"
#include "blocks/tool_blocks.h"
#include "blocks/value_blocks.h"
#include "engine/engine.h"

namespace blocks {
namespace {

template <typename T>
DspComponent* MakeBlock() {
  return new T();
}

// One line per type number, in increasing order. A family that is not built
// yet has a null maker; CreateBlock refuses such a type like an unknown number.
// To add a class: include its header above and replace nullptr by MakeBlock<Class>.
constexpr BlockTypeEntry kBlockTypes[] = {
    {0, "DspAnalogInput", MakeBlock<DspAnalogInput>},
    {1, "DspAnalogOutput", MakeBlock<DspAnalogOutput>},
    {10, "DspButtonsDimmer1", MakeBlock<DspButtonsDimmer1>},
    {11, "DspButtonsDimmer2", MakeBlock<DspButtonsDimmer2>},
    {12, "DspButtonsLongPress", MakeBlock<DspButtonsLongPress>},
    {20, "DspCompareGreater", MakeBlock<DspCompareGreater>},
    {25, "DspCommunicationCustom4BitBusWrite", MakeBlock<DspCommunicationCustom4BitBusWrite>},
    {30, "DspControlJalousieAngle", MakeBlock<DspControlJalousieAngle>},
    {31, "DspControlJalousieOneButton", MakeBlock<DspControlJalousieOneButton>},
    {32, "DspControlJalousieTwoButtons", MakeBlock<DspControlJalousieTwoButtons>},
    {33, "DspControl3Step", MakeBlock<DspControl3Step>},
    {34, "DspControlActuator3p", MakeBlock<DspControlActuator3p>},
    {40, "DspDigitalInput", MakeBlock<DspDigitalInput>},
    {41, "DspDigitalOutput", MakeBlock<DspDigitalOutput>},
    {50, "DspDeviceDisplayBrightnessWrite", MakeBlock<DspDeviceDisplayBrightnessWrite>},
    {51, "DspDeviceInternalSensorRead", MakeBlock<DspDeviceInternalSensorRead>},
    {80, "DspAnd", MakeBlock<DspAnd>},
    {81, "DspAnd4", MakeBlock<DspAnd4>},
    {82, "DspAnd8", MakeBlock<DspAnd8>},
    {83, "DspOr", MakeBlock<DspOr>},
    {84, "DspOr4", MakeBlock<DspOr4>},
    {85, "DspOr8", MakeBlock<DspOr8>},
    {86, "DspXor", MakeBlock<DspXor>},
    {87, "DspXor4", MakeBlock<DspXor4>},
    {88, "DspXor8", MakeBlock<DspXor8>},
    {89, "DspInvert", MakeBlock<DspInvert>},
    {90, "DspLogicFlipFlopRS", MakeBlock<DspLogicFlipFlopRS>},
    {100, "DspMathExpression", MakeBlock<DspMathExpression>},
    {110, "DspModbusRTUCoilRead", MakeBlock<DspModbusRTUCoilRead>},
    {111, "DspModbusRTUCoilWrite", MakeBlock<DspModbusRTUCoilWrite>},
    {112, "DspModbusRTUDiscreteInput", MakeBlock<DspModbusRTUDiscreteInput>},
    {113, "DspModbusRTUInputReg", MakeBlock<DspModbusRTUInputReg>},
    {114, "DspModbusRTUHoldingRegRead", MakeBlock<DspModbusRTUHoldingRegRead>},
    {115, "DspModbusRTUHoldingRegWrite", MakeBlock<DspModbusRTUHoldingRegWrite>},
    {116, "DspModbusRTUDeviceStatus", MakeBlock<DspModbusRTUDeviceStatus>},
    {120, "DspModbusRTUInputReg32", MakeBlock<DspModbusRTUInputReg32>},
    {121, "DspModbusRTUHoldingRegRead32", MakeBlock<DspModbusRTUHoldingRegRead32>},
    {130, "DspRegPI", MakeBlock<DspRegPI>},
    {140, "DspScriptLuaE8A4", MakeBlock<DspScriptLuaE8A4>},
    {150, "DspDelayOn", MakeBlock<DspDelayOn>},
    {151, "DspDelayOff", MakeBlock<DspDelayOff>},
    {152, "DspTimeAlarm", MakeBlock<DspTimeAlarm>},
    {153, "DspTimeScheduleOnePeriod", MakeBlock<DspTimeScheduleOnePeriod>},
    {154, "DspTimeScheduleTwoPeriods", MakeBlock<DspTimeScheduleTwoPeriods>},
    {155, "DspTimeScheduleFourPeriods", MakeBlock<DspTimeScheduleFourPeriods>},
    {160, "DspToolsBitsCombiner16", MakeBlock<DspToolsBitsCombiner16>},
    {161, "DspToolsBitsCombiner8", MakeBlock<DspToolsBitsCombiner8>},
    {162, "DspToolsBitExtractor", MakeBlock<DspToolsBitExtractor>},
    {163, "DspToolsDemux2", MakeBlock<DspToolsDemux2>},
    {164, "DspToolsDemux4", MakeBlock<DspToolsDemux4>},
    {165, "DspToolsLimiter", MakeBlock<DspToolsLimiter>},
    {166, "DspToolsMux2", MakeBlock<DspToolsMux2>},
    {167, "DspToolsMux4", MakeBlock<DspToolsMux4>},
    {168, "DspToolsNoDataDetector", MakeBlock<DspToolsNoDataDetector>},
    {169, "DspToolsResetR01", MakeBlock<DspToolsResetR01>},
    {170, "DspToolsScaleGainOffset", MakeBlock<DspToolsScaleGainOffset>},
    {171, "DspToolsScaleRange", MakeBlock<DspToolsScaleRange>},
    {180, "DspValueDecimal", MakeBlock<DspValueDecimal>},
    {181, "DspValueGlobalInput", MakeBlock<DspValueGlobalInput>},
    {182, "DspValueGlobalOutput", MakeBlock<DspValueGlobalOutput>},
    {183, "DspValueUserVarBitSet", MakeBlock<DspValueUserVarBitSet>},
    {184, "DspValueUserVarBitClear", MakeBlock<DspValueUserVarBitClear>},
    {185, "DspValueUserVarRead", MakeBlock<DspValueUserVarRead>},
    {186, "DspValueUserVarWrite", MakeBlock<DspValueUserVarWrite>},
    {200, "DspModbusTCPCoilRead", MakeBlock<DspModbusTCPCoilRead>},
    {201, "DspModbusTCPCoilWrite", MakeBlock<DspModbusTCPCoilWrite>},
    {202, "DspModbusTCPDiscreteInput", MakeBlock<DspModbusTCPDiscreteInput>},
    {203, "DspModbusTCPInputReg", MakeBlock<DspModbusTCPInputReg>},
    {204, "DspModbusTCPHoldingRegRead", MakeBlock<DspModbusTCPHoldingRegRead>},
    {205, "DspModbusTCPHoldingRegWrite", MakeBlock<DspModbusTCPHoldingRegWrite>},
    {206, "DspModbusTCPDeviceStatus", MakeBlock<DspModbusTCPDeviceStatus>},
    {210, "DspModbusTCPInputReg32", MakeBlock<DspModbusTCPInputReg32>},
    {211, "DspModbusTCPHoldingRegRead32", MakeBlock<DspModbusTCPHoldingRegRead32>},
};

// Taken from the array itself, so loops and callers follow the table when a line is added.
constexpr uint32_t kBlockTypeCount = static_cast<uint32_t>(std::size(kBlockTypes));
// A deliberate second record of the size: a line lost in an edit leaves the order intact and would
// pass the other check, but it fails here. Adding a type means raising this number as well.
static_assert(kBlockTypeCount == 73, "the block library has 73 types");

// Comparing neighbours is enough to prove the whole order. The loop starts at 1 because each step
// looks back one entry, and >= also rejects equal numbers, so a type entered twice does not build.
constexpr bool StrictlyIncreasing() {
  for (uint32_t i = 1; i < kBlockTypeCount; ++i) {
    if (kBlockTypes[i - 1].type >= kBlockTypes[i].type) return false;
  }
  return true;
}
// FindBlockType depends on this: with an entry out of place, its early stop could miss a number
// that is in the table.
static_assert(StrictlyIncreasing(), "type numbers in increasing order, each once");

}  // namespace

const BlockTypeEntry* BlockTypeFind(uint16_t type) {
  for (const BlockTypeEntry& e : kBlockTypes) {
    if (e.type == type) return &e;
    if (e.type > type) break;
  }
  return nullptr;
}

// Sets count on every call, whatever it held before. Valid indexes run from 0 to count - 1, and
// the entries are the same objects that FindBlockType points to, so the caller must not free them.
const BlockTypeEntry* BlockTypeTable(uint32_t& count) {
  count = kBlockTypeCount;
  return kBlockTypes;
}

DspComponent* BlockTypeMake(uint16_t type) {
  const BlockTypeEntry* e = BlockTypeFind(type);
  if (e == nullptr || e->make == nullptr) return nullptr;
  DspComponent* block = e->make();
  block->SetTypeId(type);
  return block;
}

}  // namespace blocks
