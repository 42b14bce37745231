/* The room controller library's host interface. A host loads the library,
 * starts the graphics (VQ_LVGL_init), starts the device (VQ_Device_UI_init),
 * then calls VQ_LVGL_proccess over and over; between passes it sends pointer
 * events and reads and writes registers. Every call is made from one thread.
 *
 * Frames: 320 x 480 pixels, RGB565, row by row, 307200 bytes. The frame
 * callback is called with 0 from inside a pass whenever an area has been
 * redrawn; the host answers from inside it with VQ_LVGL_Flush. */
#ifndef ROOMCTL_H
#define ROOMCTL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ROOMCTL_FRAME_WIDTH 320
#define ROOMCTL_FRAME_HEIGHT 480
#define ROOMCTL_FRAME_BYTES 307200

typedef void (*roomctl_frame_cb)(int);

/* Registers */
void VQ_ReadMultipleHoldingRegs(uint16_t start, uint16_t* buffer, uint16_t count);
void VQ_WriteMultipleHoldingRegs(uint16_t start, const uint16_t* buffer, uint16_t count);
void VQ_WriteSingleHoldingReg(uint16_t index, uint16_t value);
void VQ_ReadMultipleInputRegs(uint16_t start, uint16_t* buffer, uint16_t count);
uint16_t VQ_ReadSingleInputReg(uint16_t index);
void VQ_WriteSingleInputReg(uint16_t index, uint16_t value);

/* Life cycle. The settings block is 100 bytes, the user-variable block 228
 * bytes; the user-interface configuration and the block program start with a
 * count word. Any argument may be null. */
void VQ_Device_UI_init(const uint8_t* settingsBlock, const uint8_t* userVarBlock, const uint8_t* uiConfigBlock,
                       const char* imagePath, const uint16_t* blockProgramBlock);
void VQ_LVGL_proccess(void);
void VQ_Device_Close(void);
void VQ_LVGL_deinit(void);

/* Clock: device time = host local time minus the offset in seconds. */
void VQ_SetDateTimeOffset(int32_t seconds);

/* Graphics, frames and pointer. */
void VQ_LVGL_init(roomctl_frame_cb callback);
void VQ_LVGL_Flush(void* destination);
void VQ_LVGL_SendMouseEvent(int32_t x, int32_t y, int32_t state);

#ifdef __cplusplus
}
#endif

#endif
