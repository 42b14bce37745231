// Processing-pass and frame-copy costs, with the host clock stepped by the
// benchmark so that exactly the intended work is due.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "device/clock.h"
#include "device/registers.h"
#include "device/sensors.h"
#include "device/tick.h"
#include "host/roomctl.h"

namespace {

uint64_t now_ms = 1772694249000ull;
uint64_t Clock() { return now_ms; }

std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES);
void Host(int) { VQ_LVGL_Flush(frame.data()); }

// A started device whose screen has been drawn once.
void StartDevice() {
  dev_tick_set_source_for_test(&Clock);
  VQ_LVGL_init(&Host);
  std::vector<uint8_t> settings(100, 0);
  std::vector<uint16_t> ui = {0}, program = {0};
  VQ_Device_UI_init(settings.data(), nullptr, reinterpret_cast<const uint8_t*>(ui.data()), nullptr, program.data());
  VQ_WriteSingleInputReg(0, 215);
  VQ_WriteSingleInputReg(1, 45);
  for (int i = 0; i < 20; ++i) {
    now_ms += 10;
    VQ_LVGL_proccess();
  }
}

void StopDevice() {
  VQ_Device_Close();
  VQ_LVGL_deinit();
  dev_tick_set_source_for_test(nullptr);
}

// Clock, graphics timers and program pass all ran just now: the following
// passes only compare deadlines, derive the humidity values and mirror.
void BM_PassNothingDue(benchmark::State& state) {
  StartDevice();
  now_ms += 100;
  VQ_LVGL_proccess();
  now_ms += 1;
  for (auto _ : state) VQ_LVGL_proccess();
  StopDevice();
}
BENCHMARK(BM_PassNothingDue);

// The clock refresh (local-time conversion) and the derived values, as a pass
// runs them every 100 ms.
void BM_ClockRefreshAndDerivedValues(benchmark::State& state) {
  dev_tick_set_source_for_test(&Clock);
  dev_input_regs[IR_TEMPERATURE] = 215;
  dev_input_regs[IR_HUMIDITY] = 45;
  for (auto _ : state) {
    now_ms += 100;
    dev_clock_refresh(0);
    dev_sensors_update();
  }
  benchmark::DoNotOptimize(dev_holding_regs[HR_MIRROR_DEW_POINT]);
  dev_tick_set_source_for_test(nullptr);
}
BENCHMARK(BM_ClockRefreshAndDerivedValues);

void BM_DerivedValuesOnly(benchmark::State& state) {
  uint16_t t = 0;
  for (auto _ : state) {
    dev_input_regs[IR_TEMPERATURE] = static_cast<uint16_t>(t++ % 400);
    dev_input_regs[IR_HUMIDITY] = 45;
    dev_sensors_update();
  }
  benchmark::DoNotOptimize(dev_holding_regs[HR_MIRROR_DEW_POINT]);
}
BENCHMARK(BM_DerivedValuesOnly);

// The host's copy of one whole frame.
void BM_FrameCopy(benchmark::State& state) {
  StartDevice();
  std::vector<uint8_t> dst(ROOMCTL_FRAME_BYTES);
  for (auto _ : state) {
    VQ_LVGL_Flush(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ROOMCTL_FRAME_BYTES);
  StopDevice();
}
BENCHMARK(BM_FrameCopy);

}  // namespace
