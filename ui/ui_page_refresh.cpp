#include "ui/ui_page_refresh.h"

#include <cstring>

#include "device/registers.h"
#include "device/tick.h"
#include "ui/ui_kind.h"
#include "ui/ui_page_request.h"

namespace {

ui_refresh_state refresh = {};

// The snapshot index of a binding's words, or -1 when they do not all lie in HR[0..499].
ptrdiff_t SnapshotAt(const ui_binding& b) {
  if (b.words == nullptr || b.bytes == 0) return -1;
  ptrdiff_t at = b.words - dev_holding_regs;
  size_t words = (b.bytes + 1u) / 2u;
  if (at < 0 || static_cast<size_t>(at) + words > UI_SNAPSHOT_WORDS) return -1;
  return at;
}

bool Changed(const ui_binding& b) {
  ptrdiff_t at = SnapshotAt(b);
  return at >= 0 && std::memcmp(b.words, &refresh.snapshot[at], 2 * ((b.bytes + 1u) / 2u)) != 0;
}

void Remember(const ui_binding& b) {
  ptrdiff_t at = SnapshotAt(b);
  if (at >= 0) std::memcpy(&refresh.snapshot[at], b.words, 2 * ((b.bytes + 1u) / 2u));
}

// The widgets of the current page that the refresh looks at, or 0.
uint16_t CurrentWidgets(uint16_t** elements_out[], ui_widget** widgets_out) {
  uint16_t page = ui_config_current_page();
  *elements_out = ui_config_tables().elements[page];
  *widgets_out = ui_config_tables().widgets[page];
  if (*elements_out == nullptr || *widgets_out == nullptr) return 0;
  uint16_t count = ui_config_element_count(page);
  return count > UI_PAGE_MAX_ELEMENTS ? UI_PAGE_MAX_ELEMENTS : count;
}

void Detect(uint64_t now) {
  uint16_t** elements;
  ui_widget* widgets;
  uint16_t count = CurrentWidgets(&elements, &widgets);
  for (uint16_t j = 0; j < count; ++j) {
    ui_widget* w = &widgets[j];
    const uint16_t* e = elements[j];
    if (e == nullptr || !ui_kind_is_built(*w, e)) continue;
    const ui_element_class* cls = ui_kind_class_of(e[UI_EL_TYPE]);
    bool changed = ui_page_refresh_changed(w);
    if (cls->detect != nullptr) {
      cls->detect(w, now, changed);
    } else if (changed) {
      w->dirty = 1;
    }
  }
  for (uint16_t j = 0; j < count; ++j) {
    for (const ui_binding& b : widgets[j].bindings) Remember(b);
  }
  refresh.update_pending = true;
}

void Update() {
  uint16_t** elements;
  ui_widget* widgets;
  uint16_t count = CurrentWidgets(&elements, &widgets);
  for (refresh.update_cursor = 0; refresh.update_cursor < count; ++refresh.update_cursor) {
    ui_widget* w = &widgets[refresh.update_cursor];
    const uint16_t* e = elements[refresh.update_cursor];
    if (!w->dirty) continue;
    w->dirty = 0;
    if (e == nullptr || !ui_kind_is_built(*w, e)) continue;
    ui_kind_class_of(e[UI_EL_TYPE])->update(w);
  }
  refresh.update_pending = false;
}

}  // namespace

const ui_refresh_state& ui_page_refresh_state() { return refresh; }

bool ui_page_refresh_changed(const ui_widget* w) {
  for (const ui_binding& b : w->bindings) {
    if (Changed(b)) return true;
  }
  return false;
}

void ui_page_refresh_reset() {
  std::memcpy(refresh.snapshot, dev_holding_regs, sizeof refresh.snapshot);
  refresh.update_pending = false;
  refresh.update_cursor = 0;
}

void ui_page_refresh() {
  const ui_config_state& cfg = ui_config_tables();
  if (cfg.page_count == 0) return;
  uint64_t now = dev_tick_ms();
  dev_holding_regs[HR_UI_PAGE] = static_cast<uint16_t>(dev_holding_regs[HR_UI_PAGE] % cfg.page_count);
  uint16_t requested = dev_holding_regs[HR_UI_PAGE];
  if (requested != refresh.snapshot[HR_UI_PAGE] % cfg.page_count) {
    const uint16_t* record = cfg.records[requested];
    uint16_t code = record != nullptr ? record[UI_PAGE_ACCESS_CODE] : 0;
    if (code == 0) {
      ui_page_request_rebuild();
      return;
    }
    ui_page_request_hold_back(requested, code);
    dev_holding_regs[HR_UI_PAGE] = refresh.snapshot[HR_UI_PAGE];
  }
  if (refresh.update_pending) {
    Update();
  } else {
    Detect(now);
  }
}
