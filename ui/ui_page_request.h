// A change of the page register for the page flow: raised by the page refresh (or by the
// flow itself for a change the refresh did not see) and taken by the flow.
#pragma once

#include <cstdint>

// Written only here.
struct ui_page_request_state {
  uint8_t rebuild;  // changed to a page without access code: build it
  uint8_t waiting;  // changed to a page with an access code, held back until it is entered
  uint16_t page;    // with waiting: the page asked for
  uint16_t code;    // with waiting: its access code
};
const ui_page_request_state& ui_page_request();

void ui_page_request_rebuild();
// Holds a change to `page` back until `code` is entered; a later one takes its place.
void ui_page_request_hold_back(uint16_t page, uint16_t code);
// The page flow has built the page, or served the held-back change (granted or dropped).
void ui_page_request_take_rebuild();
void ui_page_request_drop_page();
