#pragma once

// Puts the Modbus master's tables and state back to their load-time values.
#include <cstring>

#include "modbus_master/modbus_master.h"

namespace mbmtest {

inline void ResetModbusMaster() {
  std::memset(mbm_requests, 0, sizeof mbm_requests);
  std::memset(mbm_slave_status, 0, sizeof mbm_slave_status);
  std::memset(mbm_tx_data, 0, sizeof mbm_tx_data);
  mbm_cursor = 0;
  mbm_busy = 0;
  mbm_cur_slave = 0;
  mbm_cur_function = 0;
  mbm_sweep_count = 0;
  mbm_frame_gap_ms = 0;
  mbm_tx_buffer_ptr = nullptr;
}

inline int UsedSlots() {
  int n = 0;
  for (const mbm_request& r : mbm_requests) n += r.used != 0;
  return n;
}

}  // namespace mbmtest
