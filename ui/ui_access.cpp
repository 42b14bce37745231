#include "ui/ui_access.h"

namespace {

ui_access_state state = {0, {0}};

}  // namespace

const ui_access_state& ui_access() { return state; }

void ui_access_set_unlock(int32_t seconds) { state.unlock_countdown = seconds; }

void ui_access_set_required(ui_access_codes codes) { state.required = codes; }
