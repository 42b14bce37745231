#include "modbus_master/mbm_table.h"

const uint8_t mbm_poll_intervals[MBM_POLL_INTERVAL_COUNT] = {100, 25, 10, 5, 1};
const uint32_t mbm_baud_rates[MBM_BAUD_RATE_COUNT] = {115200, 57600, 38400, 19200, 9600, 4800, 2400};

namespace {

mbm_table_state state = {};

// The request in a slot, used or free, or null for a slot out of range.
mbm_request* Slot(uint32_t slot) { return slot < MBM_REQUEST_COUNT ? &state.requests[slot] : nullptr; }

// The request behind a handle, or null for a handle out of range or a free slot.
mbm_request* UsedRequest(uint32_t handle) {
  mbm_request* r = Slot(handle);
  return r != nullptr && r->used != 0 ? r : nullptr;
}

}  // namespace

const mbm_table_state& mbm_table() { return state; }

int32_t mbm_request_add(uint8_t function, uint8_t words) {
  for (uint32_t slot = 0; slot < MBM_REQUEST_COUNT; ++slot) {
    mbm_request& r = state.requests[slot];
    if (r.used != 0) continue;
    r.slave = 1;
    r.reg = 0;
    r.function = function;
    if (mbm_is_write_function(function)) {
      r.interval = 0;
      r.countdown = 0;
    } else {
      // Spreads the first polls of neighbouring slots over 10 sweeps.
      r.interval = 2;
      r.countdown = static_cast<uint8_t>(10 - slot % 10);
    }
    r.words = words;
    r.write_pending = 0;
    r.used = 1;
    return static_cast<int32_t>(slot);
  }
  return -1;
}

int32_t mbm_request_set_function(uint32_t handle, uint32_t code) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr) return -1;
  // Interval, countdown and write_pending stay as they were for the old code.
  r->function = static_cast<uint8_t>(code);
  return 0;
}

int32_t mbm_request_set_slave(uint32_t handle, uint32_t address) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr) return -1;
  r->slave = static_cast<uint8_t>(address);
  return 0;
}

int32_t mbm_request_set_register(uint32_t handle, uint32_t reg) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr) return -1;
  r->reg = static_cast<uint16_t>(reg);
  return 0;
}

int32_t mbm_request_set_interval(uint32_t handle, int32_t index) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr || index < 0 || static_cast<uint32_t>(index) >= MBM_POLL_INTERVAL_COUNT) return -1;
  r->interval = static_cast<uint8_t>(index);
  r->countdown = mbm_poll_intervals[index];
  return 0;
}

int32_t mbm_request_remove(uint32_t handle) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr) return -1;
  // The next add may take this slot, so the caller must drop the handle.
  r->used = 0;
  return 0;
}

int32_t mbm_request_get_value(uint32_t handle, uint32_t* value) {
  const mbm_request* r = UsedRequest(handle);
  if (r == nullptr || value == nullptr) return -1;
  *value = r->value;
  return 0;
}

int32_t mbm_request_write_value(uint32_t handle, uint16_t value) {
  mbm_request* r = UsedRequest(handle);
  if (r == nullptr) return -1;
  r->write_pending = 1;
  // 0xFFFE is stored as 0xFFFFFFFE, but the scheduler sends just the low 16 bits. The countdown is
  // kept, so a write still waiting after an exception reply is not hurried.
  r->value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(value)));
  return 0;
}

int32_t mbm_slave_is_online(uint8_t address, uint8_t* online) {
  if (address < MBM_FIRST_SLAVE || address > MBM_LAST_SLAVE || online == nullptr) return -1;
  *online = state.slave_status[address - 1] & MBM_STATUS_ONLINE;
  return 0;
}

void mbm_table_set_countdown(uint32_t slot, uint8_t countdown) {
  if (mbm_request* r = Slot(slot)) r->countdown = countdown;
}

void mbm_table_store_value(uint32_t slot, uint32_t value) {
  if (mbm_request* r = Slot(slot)) r->value = value;
}

void mbm_table_clear_write_pending(uint32_t slot) {
  if (mbm_request* r = Slot(slot)) r->write_pending = 0;
}

void mbm_table_set_slave_status(uint8_t address, uint8_t status) {
  if (address >= MBM_FIRST_SLAVE && address <= MBM_LAST_SLAVE) state.slave_status[address - 1] = status;
}

void mbm_table_reset_for_test() { state = {}; }
