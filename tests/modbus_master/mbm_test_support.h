#pragma once

// Resets the Modbus master to its load-time state and reads its table.
#include <cstdint>

#include "modbus_master/modbus_master.h"

namespace mbmtest {

// Tables and state back to their load-time values.
inline void ResetModbusMaster() {
  mbm_table_reset_for_test();
  mbm_transport_reset_for_test();
}

inline const mbm_request& Request(uint32_t slot) { return mbm_table().requests[slot]; }

// Status byte of slave address 1..247.
inline uint8_t SlaveStatus(uint8_t address) { return mbm_table().slave_status[address - 1]; }

inline int UsedSlots() {
  int n = 0;
  for (const mbm_request& r : mbm_table().requests) n += r.used != 0;
  return n;
}

}  // namespace mbmtest
