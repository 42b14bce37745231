#include "host/host_display.h"

#include <cstring>

#include "device/device.h"
#include "device/heap.h"
#include "device/links.h"

alignas(64) lv_color_t host_frame_buffer[HOST_FRAME_PIXELS];
lv_disp_draw_buf_t host_draw_buf;
lv_disp_drv_t host_disp_drv;
lv_indev_drv_t host_indev_drv;
lv_indev_t* host_indev;
roomctl_frame_cb host_frame_cb;
int32_t host_pointer_x;
int32_t host_pointer_y;
int32_t host_pointer_pressed;
uint32_t host_pointer_last_state;

static_assert(sizeof host_frame_buffer == ROOMCTL_FRAME_BYTES, "one RGB565 frame");

namespace {

bool gfx_running;
// Set while the host's frame callback runs and the flush is not answered.
bool flush_open;

uint32_t TimerHandler() { return lv_timer_handler(); }

void TickInc(uint32_t ms) { lv_tick_inc(ms); }

void PointerTimes(uint16_t long_press_ms, uint16_t repeat_ms) {
  host_indev_drv.long_press_time = long_press_ms;
  host_indev_drv.long_press_repeat_time = repeat_ms;
  if (host_indev != nullptr) lv_indev_drv_update(host_indev, &host_indev_drv);
}

const dev_device_gfx_ops kGfxOps = {TimerHandler, TickInc, PointerTimes};

}  // namespace

void host_flush_cb(lv_disp_drv_t* driver, const lv_area_t* area, lv_color_t* pixels) {
  (void)area;
  (void)pixels;
  if (host_frame_cb == nullptr) {
    lv_disp_flush_ready(driver);
    return;
  }
  flush_open = true;
  host_frame_cb(0);
  // A host that did not answer inside the callback must not stop the pass.
  if (flush_open) {
    flush_open = false;
    lv_disp_flush_ready(driver);
  }
}

void host_pointer_read_cb(lv_indev_drv_t* driver, lv_indev_data_t* data) {
  (void)driver;
  uint32_t state;
  if (host_pointer_pressed == 1) {
    data->state = LV_INDEV_STATE_PRESSED;
    data->point.x = static_cast<lv_coord_t>(static_cast<int16_t>(static_cast<uint16_t>(host_pointer_x)));
    data->point.y = static_cast<lv_coord_t>(static_cast<int16_t>(static_cast<uint16_t>(host_pointer_y)));
    state = 1;
  } else {
    data->state = LV_INDEV_STATE_RELEASED;
    state = 0;
  }
  if (state != host_pointer_last_state) {
    host_pointer_last_state = state;
    dev_links_touch_changed(state);
  }
}

void host_gfx_start(roomctl_frame_cb callback) {
  host_frame_cb = callback;
  if (gfx_running) return;
  lv_init();
  lv_disp_draw_buf_init(&host_draw_buf, host_frame_buffer, nullptr, HOST_FRAME_PIXELS);
  lv_disp_drv_init(&host_disp_drv);
  host_disp_drv.flush_cb = host_flush_cb;
  host_disp_drv.draw_buf = &host_draw_buf;
  host_disp_drv.direct_mode = 1;
  host_disp_drv.hor_res = 320;
  host_disp_drv.ver_res = 480;
  lv_disp_drv_register(&host_disp_drv);
  lv_indev_drv_init(&host_indev_drv);
  host_indev_drv.type = LV_INDEV_TYPE_POINTER;
  host_indev_drv.long_press_time = 300;
  host_indev_drv.long_press_repeat_time = 30;
  host_indev_drv.read_cb = host_pointer_read_cb;
  host_indev = lv_indev_drv_register(&host_indev_drv);
  dev_heap_install(&dev_links_heap_total);
  flush_open = false;
  gfx_running = true;
  dev_device_gfx_attach(&kGfxOps);
}

void host_gfx_end() {
  if (!gfx_running || dev_device_in_pass() || dev_device_starting()) return;
  if (dev_device_started()) dev_device_stop();
  dev_device_gfx_attach(nullptr);
  lv_deinit();
  host_indev = nullptr;
  flush_open = false;
  gfx_running = false;
}

bool host_gfx_running() { return gfx_running; }

void host_frame_copy(void* destination) {
  if (destination != nullptr) std::memcpy(destination, host_frame_buffer, sizeof host_frame_buffer);
  if (!gfx_running) return;
  flush_open = false;
  lv_disp_flush_ready(&host_disp_drv);
}

void host_pointer_set(int32_t x, int32_t y, int32_t state) {
  host_pointer_x = x;
  host_pointer_y = y;
  host_pointer_pressed = state;
}
