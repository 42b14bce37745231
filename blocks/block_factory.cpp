#include "blocks/block_factory.h"

#include <iterator>

#include "blocks/device_io_blocks.h"
#include "blocks/expression_block.h"
#include "blocks/logic_blocks.h"
#include "blocks/lua_block.h"
#include "blocks/value_blocks.h"
#include "engine/engine.h"

namespace blocks {
namespace {

// One line per type number, in increasing order. A family that is not built
// yet has a null maker; CreateBlock refuses such a type like an unknown number.
// To add a class: include its header above and replace nullptr by MakeBlock<Class>.
constexpr BlockTypeEntry kBlockTypes[] = {
    {0, "DspAnalogInput", MakeBlock<DspAnalogInput>},
    {1, "DspAnalogOutput", MakeBlock<DspAnalogOutput>},
    {10, "DspButtonsDimmer1", nullptr},
    {11, "DspButtonsDimmer2", nullptr},
    {12, "DspButtonsLongPress", nullptr},
    {20, "DspCompareGreater", MakeBlock<DspCompareGreater>},
    {25, "DspCommunicationCustom4BitBusWrite", MakeBlock<DspCommunicationCustom4BitBusWrite>},
    {30, "DspControlJalousieAngle", nullptr},
    {31, "DspControlJalousieOneButton", nullptr},
    {32, "DspControlJalousieTwoButtons", nullptr},
    {33, "DspControl3Step", nullptr},
    {34, "DspControlActuator3p", nullptr},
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
    {110, "DspModbusRTUCoilRead", nullptr},
    {111, "DspModbusRTUCoilWrite", nullptr},
    {112, "DspModbusRTUDiscreteInput", nullptr},
    {113, "DspModbusRTUInputReg", nullptr},
    {114, "DspModbusRTUHoldingRegRead", nullptr},
    {115, "DspModbusRTUHoldingRegWrite", nullptr},
    {116, "DspModbusRTUDeviceStatus", nullptr},
    {120, "DspModbusRTUInputReg32", nullptr},
    {121, "DspModbusRTUHoldingRegRead32", nullptr},
    {130, "DspRegPI", nullptr},
    {140, "DspScriptLuaE8A4", MakeBlock<DspScriptLuaE8A4>},
    {150, "DspDelayOn", nullptr},
    {151, "DspDelayOff", nullptr},
    {152, "DspTimeAlarm", nullptr},
    {153, "DspTimeScheduleOnePeriod", nullptr},
    {154, "DspTimeScheduleTwoPeriods", nullptr},
    {155, "DspTimeScheduleFourPeriods", nullptr},
    {160, "DspToolsBitsCombiner16", nullptr},
    {161, "DspToolsBitsCombiner8", nullptr},
    {162, "DspToolsBitExtractor", nullptr},
    {163, "DspToolsDemux2", nullptr},
    {164, "DspToolsDemux4", nullptr},
    {165, "DspToolsLimiter", nullptr},
    {166, "DspToolsMux2", nullptr},
    {167, "DspToolsMux4", nullptr},
    {168, "DspToolsNoDataDetector", nullptr},
    {169, "DspToolsResetR01", nullptr},
    {170, "DspToolsScaleGainOffset", nullptr},
    {171, "DspToolsScaleRange", nullptr},
    {180, "DspValueDecimal", MakeBlock<DspValueDecimal>},
    {181, "DspValueGlobalInput", MakeBlock<DspValueGlobalInput>},
    {182, "DspValueGlobalOutput", MakeBlock<DspValueGlobalOutput>},
    {183, "DspValueUserVarBitSet", MakeBlock<DspValueUserVarBitSet>},
    {184, "DspValueUserVarBitClear", MakeBlock<DspValueUserVarBitClear>},
    {185, "DspValueUserVarRead", MakeBlock<DspValueUserVarRead>},
    {186, "DspValueUserVarWrite", MakeBlock<DspValueUserVarWrite>},
    {200, "DspModbusTCPCoilRead", nullptr},
    {201, "DspModbusTCPCoilWrite", nullptr},
    {202, "DspModbusTCPDiscreteInput", nullptr},
    {203, "DspModbusTCPInputReg", nullptr},
    {204, "DspModbusTCPHoldingRegRead", nullptr},
    {205, "DspModbusTCPHoldingRegWrite", nullptr},
    {206, "DspModbusTCPDeviceStatus", nullptr},
    {210, "DspModbusTCPInputReg32", nullptr},
    {211, "DspModbusTCPHoldingRegRead32", nullptr},
};

constexpr uint32_t kBlockTypeCount = static_cast<uint32_t>(std::size(kBlockTypes));
static_assert(kBlockTypeCount == 73, "the block library has 73 types");

constexpr bool StrictlyIncreasing() {
  for (uint32_t i = 1; i < kBlockTypeCount; ++i) {
    if (kBlockTypes[i - 1].type >= kBlockTypes[i].type) return false;
  }
  return true;
}
static_assert(StrictlyIncreasing(), "type numbers in increasing order, each once");

}  // namespace

const BlockTypeEntry* FindBlockType(uint16_t type) {
  for (const BlockTypeEntry& e : kBlockTypes) {
    if (e.type == type) return &e;
    if (e.type > type) break;
  }
  return nullptr;
}

const BlockTypeEntry* BlockTypeTable(uint32_t& count) {
  count = kBlockTypeCount;
  return kBlockTypes;
}

DspComponent* MakeBlockOfType(uint16_t type) {
  const BlockTypeEntry* e = FindBlockType(type);
  if (e == nullptr || e->make == nullptr) return nullptr;
  DspComponent* block = e->make();
  block->SetTypeId(type);
  return block;
}

}  // namespace blocks
