// The host's register access. A range that does not lie wholly inside its
// array, a count of 0 or a null buffer copies nothing.
#pragma once
#include <cstdint>

void dev_read_holding_regs(uint16_t start, uint16_t* buffer, uint16_t count);
void dev_write_holding_regs(uint16_t start, const uint16_t* buffer, uint16_t count);
// Ignored while the user interface's register lock holds `index`.
void dev_write_holding_reg(uint16_t index, uint16_t value);
void dev_read_input_regs(uint16_t start, uint16_t* buffer, uint16_t count);
uint16_t dev_read_input_reg(uint16_t index);
void dev_write_input_reg(uint16_t index, uint16_t value);
