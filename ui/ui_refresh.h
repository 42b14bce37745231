// The current refresh function: called by the countdown task on every pass while set.
#pragma once

using ui_refresh_fn_t = void (*)();

extern ui_refresh_fn_t ui_refresh_fn;
