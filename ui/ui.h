// The device user interface.
#pragma once

#include "ui/lvport_fs.h"
#include "ui/ui_config.h"
#include "ui/ui_refresh.h"
#include "ui/ui_translate.h"
