#include "ui/ui_page_request.h"

namespace {

ui_page_request_state request = {0, 0, 0, 0};

}  // namespace

const ui_page_request_state& ui_page_request() { return request; }

void ui_page_request_rebuild() { request.rebuild = 1; }

void ui_page_request_hold_back(uint16_t page, uint16_t code) {
  request.waiting = 1;
  request.page = page;
  request.code = code;
}

void ui_page_request_take_rebuild() { request.rebuild = 0; }

void ui_page_request_drop_page() {
  request.waiting = 0;
  request.code = 0;
}
