#include "device/clock.h"

uint8_t dev_clock[8];
