/*
 * Forwards each call from the device core to the block program behind Program::Device() or to a
 * user interface function. It keeps no state and checks no argument.
 */
#include "device/links.h"

#include "blocks/program.h"
#include "ui/ui.h"

void dev_links_program_load(const uint16_t* image) { blocks::Program::Device().Load(image); }

void dev_links_program_unload() { blocks::Program::Device().Unload(); }

void dev_links_program_tick(uint64_t tick) { blocks::Program::Device().Tick(tick); }

// The gauge takes a signed number, so the total keeps its value only up to 2147483647 bytes.
void dev_links_heap_total(uint32_t bytes) { blocks::Program::Device().SetHeapUsage(static_cast<int32_t>(bytes)); }

// The user interface.
void dev_links_picture_driver_start() { lvport_fs_init(); }

void dev_links_ui_start() { ui_init(); }

void dev_links_ui_task() { ui_task(); }

void dev_links_ui_release() { ui_close(); }

void dev_links_touch_changed(uint32_t state) { ui_on_touch(state); }

bool dev_links_ui_register_locked(uint32_t index) { return ui_register_locked(index); }
