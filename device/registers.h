// Register image: holding and input registers, the register map and the user-variable accessors.
#pragma once
#include <cstdint>

// The array sizes also bound the host's access checks and fix the length of the two areas that run
// to the end of their array.
constexpr uint32_t DEV_HOLDING_REG_COUNT = 22178;
constexpr uint32_t DEV_INPUT_REG_COUNT = 352;

extern uint16_t dev_holding_regs[DEV_HOLDING_REG_COUNT];
extern uint16_t dev_input_regs[DEV_INPUT_REG_COUNT];

// Holding registers.
constexpr uint32_t HR_USER_VARS = 0;
// Lies inside the user-variable range, so user variable 99 and this page register are the same
// word.
constexpr uint32_t HR_UI_PAGE = 99;
constexpr uint32_t HR_DISPLAY_BRIGHTNESS = 151;
constexpr uint32_t HR_LCD_ACTIVE_COPY = 154;
constexpr uint32_t HR_LCD_STANDBY_COPY = 155;
constexpr uint32_t HR_TOUCH_TIMEOUT_S = 156;
constexpr uint32_t HR_OUTPUT1 = 157;
constexpr uint32_t HR_OUTPUT2 = 158;
constexpr uint32_t HR_USER_TEXTS = 200;
// Start of the 50-word copy of IR[0..49], which ends just below HR_SETTINGS. Each HR_MIRROR_ index
// is 450 plus the matching input index: dew point is 450 + 4 = 454, the clock 450 + 34 = 484.
constexpr uint32_t HR_IR_MIRROR = 450;
constexpr uint32_t HR_MIRROR_TEMPERATURE = 450;
constexpr uint32_t HR_MIRROR_HUMIDITY = 451;
constexpr uint32_t HR_MIRROR_DEW_POINT = 454;
constexpr uint32_t HR_MIRROR_ABS_HUMIDITY = 455;
constexpr uint32_t HR_MIRROR_SENSOR_AUX = 456;
constexpr uint32_t HR_MIRROR_CLOCK = 484;
// The field indexes further down are absolute, so changing this base alone does not move them.
constexpr uint32_t HR_SETTINGS = 500;
constexpr uint32_t HR_UI_CONFIG = 550;
constexpr uint32_t HR_PROTECT_BITMAP = 10657;
constexpr uint32_t HR_PROGRAM_IMAGE = 10670;
// The image fills 10670..20669 and the edit area starts right behind it at 20670; a longer image
// would run into the edit registers.
constexpr uint32_t HR_PROGRAM_IMAGE_WORDS = 10000;
constexpr uint32_t HR_EDIT_CIRCUIT = 20670;
constexpr uint32_t HR_EDIT_COMMAND = 20672;
constexpr uint32_t HR_EDIT_ARGS = 20673;
constexpr uint32_t HR_EDIT_DATA = 20677;
// Everything left in the array: 22178 - 20677 = 1501 words.
constexpr uint32_t HR_EDIT_DATA_WORDS = DEV_HOLDING_REG_COUNT - HR_EDIT_DATA;

// Fields of the settings block (absolute holding-register indexes).
constexpr uint32_t HR_LONG_PRESS_MS = 500;
constexpr uint32_t HR_LONG_PRESS_ACCEL_MS = 501;
constexpr uint32_t HR_LONG_PRESS_REPEAT_MS = 502;
constexpr uint32_t HR_SCREEN_COLOR = 503;
constexpr uint32_t HR_TEXT_COLOR = 505;
constexpr uint32_t HR_TEMP_OFFSET = 507;
constexpr uint32_t HR_SWIPE_PAGING = 508;
constexpr uint32_t HR_INACTIVITY_S = 511;
constexpr uint32_t HR_STANDBY_PICTURE = 512;
constexpr uint32_t HR_LCD_BRIGHTNESS_ACTIVE = 513;
constexpr uint32_t HR_UNLOCK_GRACE_S = 514;
constexpr uint32_t HR_LCD_BRIGHTNESS_STANDBY = 515;
constexpr uint32_t HR_ACCESS_CODE = 516;
constexpr uint32_t HR_REG_LOCK_MS = 518;
constexpr uint32_t HR_LANGUAGE = 524;
constexpr uint32_t HR_OUTPUT1_MODE = 526;
constexpr uint32_t HR_OUTPUT2_MODE = 527;

// Input registers.
constexpr uint32_t IR_TEMPERATURE = 0;
constexpr uint32_t IR_HUMIDITY = 1;
constexpr uint32_t IR_DIGITAL_INPUTS = 3;
constexpr uint32_t IR_DEW_POINT = 4;
constexpr uint32_t IR_ABS_HUMIDITY = 5;
constexpr uint32_t IR_SENSOR_AUX = 6;
constexpr uint32_t IR_ANALOG_INPUT = 9;
constexpr uint32_t IR_CLOCK = 34;
constexpr uint32_t IR_MON_COUNT = 100;
constexpr uint32_t IR_HEAP_PERCENT = 101;
constexpr uint32_t IR_MON_DATA = 102;
// The rest of the input array: 352 - 102 = 250 words.
constexpr uint32_t IR_MON_DATA_WORDS = DEV_INPUT_REG_COUNT - IR_MON_DATA;

// User variables HR[0..99], index reduced modulo 100.
uint16_t* dev_registers_user_var(uint32_t n);
uint16_t dev_registers_user_var_get(uint16_t n);
void dev_registers_user_var_set(uint16_t n, uint16_t value);
