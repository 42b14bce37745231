/*
 * Passes program loading, ticks, heap totals and touch changes on to Program::Device() and the
 * user interface, one call each. Only the lock query computes its own answer.
 */
#include "device/links.h"

#include "blocks/program.h"
#include "ui/ui.h"
#include "ui/ui_flow_state.h"

void dev_program_load(const uint16_t* image) { blocks::Program::Device().Load(image); }

void dev_program_unload() { blocks::Program::Device().Unload(); }

void dev_program_tick(uint64_t tick) { blocks::Program::Device().Tick(tick); }

void dev_report_heap_total(uint32_t bytes) { blocks::Program::Device().SetHeapUsage(static_cast<int32_t>(bytes)); }

// The user interface.
void dev_picture_driver_init() { lvport_fs_init(); }

void dev_ui_init() { ui_init(); }

void dev_ui_task() { ui_task(); }

void dev_ui_close() { ui_close(); }

void dev_touch_changed(uint32_t state) { ui_on_touch(state); }

// At most one register is locked at a time, and only while the countdown is not 0.
bool dev_ui_register_locked(uint32_t index) { return ui_lock_countdown_ms != 0 && index == ui_locked_reg; }
