/*
 * Defines the two register arrays, zero at program start, and reaches the user variables through
 * one wrapping accessor: index 105 lands on register 5.
 */
#include "device/registers.h"

uint16_t dev_holding_regs[DEV_HOLDING_REG_COUNT];
uint16_t dev_input_regs[DEV_INPUT_REG_COUNT];

uint16_t* dev_registers_user_var(uint32_t n) { return &dev_holding_regs[HR_USER_VARS + n % 100u]; }

uint16_t dev_registers_user_var_get(uint16_t n) { return *dev_registers_user_var(n); }

void dev_registers_user_var_set(uint16_t n, uint16_t value) { *dev_registers_user_var(n) = value; }
