// The fourteen functions the host calls; nothing else leaves the library.
#include "host/roomctl.h"

#include "device/c_locale.h"
#include "device/device.h"
#include "device/clock.h"
#include "device/links.h"
#include "device/register_access.h"
#include "host/host_display.h"

#if defined(_WIN32)
#define ROOMCTL_EXPORT extern "C"  // exported by roomctl.def
#else
#define ROOMCTL_EXPORT extern "C" __attribute__((visibility("default")))
#endif

static_assert(HOST_DISPLAY_FRAME_PIXELS * 2u == ROOMCTL_FRAME_BYTES, "the host copies one RGB565 frame");

// Every call that runs device code (formatting, parsing, scripts) does so in the
// "C" locale, whatever locale the host thread has chosen.

ROOMCTL_EXPORT void VQ_ReadMultipleHoldingRegs(uint16_t start, uint16_t* buffer, uint16_t count) {
  dev_register_access_read_holding(start, buffer, count);
}

ROOMCTL_EXPORT void VQ_WriteMultipleHoldingRegs(uint16_t start, const uint16_t* buffer, uint16_t count) {
  dev_register_access_write_holding(start, buffer, count);
}

ROOMCTL_EXPORT void VQ_WriteSingleHoldingReg(uint16_t index, uint16_t value) {
  dev_register_access_write_holding_one(index, value);
}

ROOMCTL_EXPORT void VQ_ReadMultipleInputRegs(uint16_t start, uint16_t* buffer, uint16_t count) {
  dev_register_access_read_input(start, buffer, count);
}

ROOMCTL_EXPORT uint16_t VQ_ReadSingleInputReg(uint16_t index) { return dev_register_access_read_input_one(index); }

ROOMCTL_EXPORT void VQ_WriteSingleInputReg(uint16_t index, uint16_t value) {
  dev_register_access_write_input_one(index, value);
}

ROOMCTL_EXPORT void VQ_Device_UI_init(const uint8_t* settingsBlock, const uint8_t* userVarBlock,
                                      const uint8_t* uiConfigBlock, const char* imagePath,
                                      const uint16_t* blockProgramBlock) {
  dev_c_locale_scope c_locale;
  dev_device_start(settingsBlock, userVarBlock, uiConfigBlock, imagePath, blockProgramBlock);
}

ROOMCTL_EXPORT void VQ_LVGL_proccess(void) {
  dev_c_locale_scope c_locale;
  dev_device_process();
}

ROOMCTL_EXPORT void VQ_Device_Close(void) {
  dev_c_locale_scope c_locale;
  dev_device_stop();
}

ROOMCTL_EXPORT void VQ_LVGL_deinit(void) {
  dev_c_locale_scope c_locale;
  host_display_end();
}

ROOMCTL_EXPORT void VQ_SetDateTimeOffset(int32_t seconds) { dev_clock_set_offset(seconds); }

ROOMCTL_EXPORT void VQ_LVGL_init(roomctl_frame_cb callback) {
  dev_c_locale_scope c_locale;
  host_display_start(callback);
}

ROOMCTL_EXPORT void VQ_LVGL_Flush(void* destination) { host_display_frame_copy(destination); }

ROOMCTL_EXPORT void VQ_LVGL_SendMouseEvent(int32_t x, int32_t y, int32_t state) { host_display_pointer_set(x, y, state); }

// Unloading the library destroys the block program, so a host that unloads and
// loads it again loses no memory. Nothing runs at load.
__attribute__((destructor)) static void roomctl_unload() { dev_links_program_unload(); }
