// The device user interface.
#pragma once

#include "ui/lvport_fs.h"
#include "ui/ui_config.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_refresh.h"
#include "ui/ui_settings.h"
#include "ui/ui_tasks.h"
#include "ui/ui_translate.h"
#include "ui/ui_widget_actions.h"

// True while the register lock shields holding register `index` from the
// host's single writes.
bool ui_register_locked(uint32_t index);
