/* Uses the library through its installed header: registers, the graphics, a frame
 * through the callback. Prints "roomctl consumer ok" and exits 0 when all worked. */
#define _POSIX_C_SOURCE 200809L
#include <roomctl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static unsigned char frame[ROOMCTL_FRAME_BYTES];
static int frames;

static void on_frame(int arg) {
  (void)arg;
  ++frames;
  VQ_LVGL_Flush(frame);
}

int main(void) {
  VQ_WriteSingleInputReg(0, 215);
  if (VQ_ReadSingleInputReg(0) != 215) {
    puts("input register not stored");
    return 1;
  }
  uint16_t words[2] = {7, 8}, back[2] = {0, 0};
  VQ_WriteMultipleHoldingRegs(10, words, 2);
  VQ_ReadMultipleHoldingRegs(10, back, 2);
  if (back[0] != 7 || back[1] != 8) {
    puts("holding registers not stored");
    return 1;
  }
  VQ_LVGL_init(on_frame);
  const struct timespec ms = {0, 1000000};
  for (int i = 0; i < 3000 && frames == 0; ++i) {
    VQ_LVGL_proccess();
    nanosleep(&ms, NULL);
  }
  VQ_LVGL_deinit();
  int drawn = 0;
  for (size_t i = 0; i < sizeof frame; ++i) drawn |= frame[i];
  if (frames == 0 || !drawn) {
    puts("no frame reached the host");
    return 1;
  }
  puts("roomctl consumer ok");
  return 0;
}
