/*
 * Starts out null, so no refresh runs until a function is set.
 */
#include "ui/ui_refresh.h"

ui_refresh_fn_t ui_refresh_fn = nullptr;
