/*
 * Connects LVGL to the host through one static state block. host_display_start registers the
 * display and pointer drivers and hands the device layer its graphics functions; LVGL then calls
 * back here to announce redrawn areas and to poll the pointer. The host answers a flush with
 * host_display_frame_copy and leaves mouse events in the state for the next poll. The fields have
 * no locking, so the calls belong on one thread.
 */
#include "host/host_display.h"

#include <cstring>

#include "device/device.h"
#include "device/heap.h"
#include "device/links.h"

namespace {

// The drivers' state; every field is written here only.
struct HostDisplayState {
  alignas(64) lv_color_t frame[HOST_DISPLAY_FRAME_PIXELS];  // the single frame, drawn in direct mode
  lv_disp_draw_buf_t draw_buf;                              // the graphics library's view of `frame`
  lv_disp_drv_t disp_drv;                                   // the display driver
  lv_indev_drv_t indev_drv;                                 // the pointer driver
  lv_indev_t* indev;                                        // the registered pointer, null outside the start
  host_display_frame_cb frame_cb;                           // the host's frame callback
  int32_t pointer_x;                                        // the host's last mouse event
  int32_t pointer_y;
  int32_t pointer_pressed;                                  // 1 pressed, anything else released
  uint32_t pointer_last_state;                              // the touch state last reported: 1 or 0
  bool gfx_running;                                         // between the graphics start and end
  bool flush_open;                                          // the frame callback runs, the flush is unanswered
};

// Static storage starts zeroed, so before the first start nothing is running and the pointer is
// null. LVGL keeps pointers to the drivers and buffer in here, which therefore must not move.
HostDisplayState display;

uint32_t TimerHandler() { return lv_timer_handler(); }

void TickInc(uint32_t ms) { lv_tick_inc(ms); }

void PointerTimes(uint16_t long_press_ms, uint16_t repeat_ms) {
  display.indev_drv.long_press_time = long_press_ms;
  display.indev_drv.long_press_repeat_time = repeat_ms;
  // Without a registered pointer the times are only stored, and host_display_start replaces them
  // with 300 and 30 ms.
  if (display.indev != nullptr) lv_indev_drv_update(display.indev, &display.indev_drv);
}

const dev_device_gfx_ops kGfxOps = {TimerHandler, TickInc, PointerTimes};

}  // namespace

void host_display_flush_cb(lv_disp_drv_t* driver, const lv_area_t* area, lv_color_t* pixels) {
  (void)area;
  (void)pixels;
  // With no host to answer, the flush is ended at once; LVGL would otherwise go on waiting for it.
  if (display.frame_cb == nullptr) {
    lv_disp_flush_ready(driver);
    return;
  }
  // Set before the callback, because host_display_frame_copy clears it from inside. Still set
  // afterwards, it means that the host gave no answer.
  display.flush_open = true;
  display.frame_cb(0);
  // A host that did not answer inside the callback must not stop the pass.
  if (display.flush_open) {
    display.flush_open = false;
    lv_disp_flush_ready(driver);
  }
}

// Sees only the latest mouse event: a press replaced by a release before the next poll goes
// unnoticed, so a press must be held across a poll.
void host_display_pointer_read_cb(lv_indev_drv_t* driver, lv_indev_data_t* data) {
  (void)driver;
  uint32_t state;
  if (display.pointer_pressed == 1) {
    data->state = LV_INDEV_STATE_PRESSED;
    // Keeps the low 16 bits as a signed number, so 65535 is read as -1.
    data->point.x = static_cast<lv_coord_t>(static_cast<int16_t>(static_cast<uint16_t>(display.pointer_x)));
    data->point.y = static_cast<lv_coord_t>(static_cast<int16_t>(static_cast<uint16_t>(display.pointer_y)));
    state = 1;
  } else {
    data->state = LV_INDEV_STATE_RELEASED;
    state = 0;
  }
  // Polls repeat the same state many times; the device is told only when it changes.
  if (state != display.pointer_last_state) {
    display.pointer_last_state = state;
    dev_links_touch_changed(state);
  }
}

void host_display_start(host_display_frame_cb callback) {
  // Comes before the running check so that a second call still replaces the callback.
  display.frame_cb = callback;
  if (display.gfx_running) return;
  lv_init();
  lv_disp_draw_buf_init(&display.draw_buf, display.frame, nullptr, HOST_DISPLAY_FRAME_PIXELS);
  lv_disp_drv_init(&display.disp_drv);
  display.disp_drv.flush_cb = host_display_flush_cb;
  display.disp_drv.draw_buf = &display.draw_buf;
  // Direct mode draws at absolute screen positions, so the buffer must cover the full 320 x 480
  // pixels set below.
  display.disp_drv.direct_mode = 1;
  display.disp_drv.hor_res = 320;
  display.disp_drv.ver_res = 480;
  lv_disp_drv_register(&display.disp_drv);
  lv_indev_drv_init(&display.indev_drv);
  display.indev_drv.type = LV_INDEV_TYPE_POINTER;
  display.indev_drv.long_press_time = 300;
  display.indev_drv.long_press_repeat_time = 30;
  display.indev_drv.read_cb = host_display_pointer_read_cb;
  display.indev = lv_indev_drv_register(&display.indev_drv);
  dev_heap_install(&dev_links_heap_total);
  display.flush_open = false;
  display.gfx_running = true;
  dev_device_gfx_attach(&kGfxOps);
}

void host_display_end() {
  // A host may call this from its frame callback, in the middle of a pass; LVGL must not be torn
  // down while its timer handler is still on the stack. The refusal is silent, but
  // host_display_running then still answers true.
  if (!display.gfx_running || dev_device_in_pass() || dev_device_starting()) return;
  // The device stops while LVGL still exists, and its graphics functions are withdrawn before
  // lv_deinit.
  if (dev_device_started()) dev_device_stop();
  dev_device_gfx_attach(nullptr);
  lv_deinit();
  // lv_deinit has freed the pointer object; PointerTimes relies on the null to leave it alone.
  display.indev = nullptr;
  display.flush_open = false;
  display.gfx_running = false;
}

bool host_display_running() { return display.gfx_running; }

void host_display_frame_copy(void* destination) {
  // The copy comes before the flush is ended, since LVGL may draw into the frame again afterwards.
  // `destination` must have room for the whole frame, not just the redrawn area.
  if (destination != nullptr) std::memcpy(destination, display.frame, sizeof display.frame);
  if (!display.gfx_running) return;
  display.flush_open = false;
  lv_disp_flush_ready(&display.disp_drv);
}

void host_display_pointer_set(int32_t x, int32_t y, int32_t state) {
  display.pointer_x = x;
  display.pointer_y = y;
  display.pointer_pressed = state;
}

const lv_color_t* host_display_frame() { return display.frame; }

// Reads LVGL's own flag, which lv_disp_flush_ready clears, rather than `flush_open`.
bool host_display_flushing() { return display.draw_buf.flushing != 0; }

lv_indev_t* host_display_pointer() { return display.indev; }

const lv_indev_drv_t* host_display_pointer_driver() { return &display.indev_drv; }
