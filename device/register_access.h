// The host's register access. A range that does not lie wholly inside its
// array, a count of 0 or a null buffer copies nothing.
#pragma once
#include <cstdint>

void dev_register_access_read_holding(uint16_t start, uint16_t* buffer, uint16_t count);
void dev_register_access_write_holding(uint16_t start, const uint16_t* buffer, uint16_t count);
// Ignored while the user interface's register lock holds `index`.
void dev_register_access_write_holding_one(uint16_t index, uint16_t value);
void dev_register_access_read_input(uint16_t start, uint16_t* buffer, uint16_t count);
uint16_t dev_register_access_read_input_one(uint16_t index);
void dev_register_access_write_input_one(uint16_t index, uint16_t value);
