#include "device/registers.h"

uint16_t dev_holding_regs[DEV_HOLDING_REG_COUNT];
uint16_t dev_input_regs[DEV_INPUT_REG_COUNT];

uint16_t dev_registers_user_var_get(uint16_t n) { return dev_holding_regs[n % 100u]; }

void dev_registers_user_var_set(uint16_t n, uint16_t value) { dev_holding_regs[n % 100u] = value; }
