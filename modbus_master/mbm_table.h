// The request table, the constant lookup tables, the slave status bytes and
// the request operations used by the blocks.
#pragma once

#include <cstdint>

constexpr uint32_t MBM_REQUEST_COUNT = 100;
constexpr uint32_t MBM_NO_REQUEST = 0xFFFFFFFFu;  // handle of a block that got no slot
constexpr uint32_t MBM_POLL_INTERVAL_COUNT = 5;
constexpr uint32_t MBM_BAUD_RATE_COUNT = 7;
constexpr uint8_t MBM_FIRST_SLAVE = 1;
constexpr uint8_t MBM_LAST_SLAVE = 247;
constexpr uint32_t MBM_SLAVE_COUNT = MBM_LAST_SLAVE;

// Slave status byte: bit 0 online, bit 1 unused, bit 2 failed, bits 3..7 the
// number of consecutive timeouts (0..3).
constexpr uint8_t MBM_STATUS_ONLINE = 0x01;
constexpr uint8_t MBM_STATUS_FAILED = 0x04;
constexpr uint8_t MBM_STATUS_TIMEOUT_SHIFT = 3;
constexpr uint8_t MBM_STATUS_TIMEOUT_MASK = 0xF8;

// Function codes 5, 6, 15 and 16 write; every other code counts as a read.
constexpr bool mbm_is_write_function(uint8_t code) { return code == 5 || code == 6 || code == 15 || code == 16; }
// Codes the scheduler can put in flight.
constexpr bool mbm_is_read_function(uint8_t code) { return code >= 1 && code <= 4; }

struct mbm_request {
  uint8_t used;           // 1 when the slot holds a request
  uint8_t slave;          // slave address
  uint16_t reg;           // coil, input or register address in the slave
  uint8_t function;       // Modbus function code
  uint8_t interval;       // index into mbm_poll_intervals
  uint32_t value;         // last value read or value to write; two words: first register high
  uint8_t words;          // registers per request, 1 or 2
  uint8_t countdown;      // scheduler sweeps until due
  uint8_t write_pending;  // 1 while a value waits to be written
};

extern const uint8_t mbm_poll_intervals[MBM_POLL_INTERVAL_COUNT];
extern const uint32_t mbm_baud_rates[MBM_BAUD_RATE_COUNT];

// Written only by mbm_table.cpp: by the request operations below and by the
// writers the transport calls.
struct mbm_table_state {
  mbm_request requests[MBM_REQUEST_COUNT];  // slot n answers to handle n
  uint8_t slave_status[MBM_SLAVE_COUNT];    // status of slave address a (1..247) at index a - 1
};
const mbm_table_state& mbm_table();

// Every operation that takes a handle answers -1 and changes nothing for a
// handle of 100 or more or a free slot; 0 on success.

// Takes the first free slot: slave 1, register 0, the given function code and
// word count; a read polls with interval index 2 and a countdown spread over
// the slot index, a write starts idle. The value stays what the slot held.
// Answers the slot index, or -1 when every slot is in use.
int32_t mbm_request_add(uint8_t function, uint8_t words);
int32_t mbm_request_set_function(uint32_t handle, uint32_t code);    // low 8 bits
int32_t mbm_request_set_slave(uint32_t handle, uint32_t address);    // low 8 bits
int32_t mbm_request_set_register(uint32_t handle, uint32_t reg);     // low 16 bits
// Sets the poll interval and reloads the countdown; an index outside 0..4 is
// refused with -1.
int32_t mbm_request_set_interval(uint32_t handle, int32_t index);
// Frees the slot; its other fields stay until it is taken again.
int32_t mbm_request_remove(uint32_t handle);
// -1 as well for a null out argument.
int32_t mbm_request_get_value(uint32_t handle, uint32_t* value);
// Marks the value for writing; stored sign-extended to 32 bits.
int32_t mbm_request_write_value(uint32_t handle, uint16_t value);
// -1 for address 0, above 247 or a null out argument (out untouched);
// otherwise *online = 1 or 0 and 0.
int32_t mbm_slave_is_online(uint8_t address, uint8_t* online);

// Writers for the transport. A slot of 100 or more or an address outside
// 1..247 is ignored; a free slot is written like a used one.
void mbm_table_set_countdown(uint32_t slot, uint8_t countdown);
void mbm_table_store_value(uint32_t slot, uint32_t value);  // a read's reply value
void mbm_table_clear_write_pending(uint32_t slot);           // the value was written
void mbm_table_set_slave_status(uint8_t address, uint8_t status);

// Every slot and slave status back to zero, as at load.
void mbm_table_reset_for_test();
