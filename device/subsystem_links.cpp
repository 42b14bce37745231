#include "device/links.h"

#if RC_LINK_BLOCKS
#include "blocks/blocks.h"
#endif
#if RC_LINK_UI
#include "ui/ui.h"
#endif

void dev_program_load(const uint16_t* image) {
#if RC_LINK_BLOCKS
  LoadBlockProgram(image);
#else
  (void)image;
#endif
}

void dev_program_tick(uint64_t tick) {
#if RC_LINK_BLOCKS
  TickBlockProgram(tick);
#else
  (void)tick;
#endif
}

void dev_report_heap_total(uint32_t bytes) {
#if RC_LINK_BLOCKS
  SetHeapUsage(static_cast<int32_t>(bytes));
#else
  (void)bytes;
#endif
}

void dev_picture_driver_init() {
#if RC_LINK_UI
  lvport_fs_init();
#endif
}

void dev_ui_init() {
#if RC_LINK_UI
  ui_init();
#endif
}

void dev_ui_task() {
#if RC_LINK_UI
  ui_task();
#endif
}

void dev_ui_close() {
#if RC_LINK_UI
  ui_config_free();
#endif
}

void dev_touch_changed(uint32_t state) {
#if RC_LINK_UI
  ui_on_touch(state);
#else
  (void)state;
#endif
}

bool dev_ui_register_locked(uint32_t index) {
#if RC_LINK_UI
  return ui_lock_countdown_ms != 0 && index == ui_locked_reg;
#else
  (void)index;
  return false;
#endif
}
