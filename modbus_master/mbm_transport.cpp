#include "modbus_master/mbm_transport.h"

#include "modbus_master/mbm_table.h"

namespace {

mbm_transport_state state = {};

const char kBanner[] = "Modbus master v1 - mdobus library for OrtaviMaster\r\n";

constexpr uint8_t kExceptionBit = 0x80;
constexpr uint8_t kExceptionWait = 100;      // sweeps after an exception reply
constexpr uint8_t kTimeoutsBeforeFail = 3;   // a further timeout marks the slave failed
constexpr uint8_t kSweepsPerFailedClear = 25;

// Status byte of a slave address, or null outside 1..247.
const uint8_t* SlaveStatus(uint8_t address) {
  if (address < MBM_FIRST_SLAVE || address > MBM_LAST_SLAVE) return nullptr;
  return &mbm_table().slave_status[address - 1];
}

// A slave may be asked while it is online or not marked failed. Addresses
// outside 1..247 (broadcast and reserved) are never polled: they cannot answer.
bool SlaveReachable(uint8_t address) {
  const uint8_t* s = SlaveStatus(address);
  return s != nullptr && ((*s & MBM_STATUS_ONLINE) != 0 || (*s & MBM_STATUS_FAILED) == 0);
}

uint8_t PollCountdown(uint8_t interval) {
  return mbm_poll_intervals[interval < MBM_POLL_INTERVAL_COUNT ? interval : MBM_POLL_INTERVAL_COUNT - 1];
}

// A request with a countdown of 0 goes out when it is a read of a reachable
// slave, or a write with a value waiting. A code that is neither a read nor a
// write cannot be put in flight and is passed over, so it never stalls the line.
bool Due(const mbm_request& r) {
  if (mbm_is_write_function(r.function)) return r.write_pending == 1 && SlaveReachable(r.slave);
  return mbm_is_read_function(r.function) && SlaveReachable(r.slave);
}

void AdvanceCursor() { state.cursor = state.cursor < MBM_REQUEST_COUNT - 1 ? state.cursor + 1 : 0; }

uint32_t ReplyWord(const mbm_reply& reply, uint32_t k) {
  return reply.data != nullptr && k < reply.count ? reply.data[k] : 0u;
}

uint32_t ReadValue(const mbm_request& r, const mbm_reply& reply) {
  if (r.function == 1 || r.function == 2 || r.words != 2) return ReplyWord(reply, 0);
  return ReplyWord(reply, 0) * 65536u + ReplyWord(reply, 1);
}

void HandleReply(const mbm_reply& reply) {
  const bool exception = (reply.function & kExceptionBit) != 0;
  const uint32_t slot = state.cursor;
  if (slot < MBM_REQUEST_COUNT) {
    const mbm_request& r = mbm_table().requests[slot];
    if (exception) {
      mbm_table_set_countdown(slot, kExceptionWait);
    } else if (mbm_is_write_function(r.function)) {
      mbm_table_clear_write_pending(slot);
      mbm_table_set_countdown(slot, 0);
    } else {
      mbm_table_store_value(slot, ReadValue(r, reply));
      mbm_table_set_countdown(slot, PollCountdown(r.interval));
    }
  }
  if (const uint8_t* s = SlaveStatus(state.cur_slave)) {
    mbm_table_set_slave_status(state.cur_slave,
                               static_cast<uint8_t>((*s | MBM_STATUS_ONLINE) & ~MBM_STATUS_TIMEOUT_MASK));
  }
  AdvanceCursor();
}

void HandleTimeout() {
  const uint8_t* s = SlaveStatus(state.cur_slave);
  if (s == nullptr) return;
  const uint8_t timeouts = static_cast<uint8_t>(*s >> MBM_STATUS_TIMEOUT_SHIFT);
  if (timeouts >= kTimeoutsBeforeFail) {
    mbm_table_set_slave_status(state.cur_slave, static_cast<uint8_t>((*s & ~MBM_STATUS_ONLINE) | MBM_STATUS_FAILED));
    if (state.cursor < MBM_REQUEST_COUNT) {
      mbm_table_set_countdown(state.cursor, PollCountdown(mbm_table().requests[state.cursor].interval));
    }
    AdvanceCursor();
  } else {
    // The cursor stays: the next scheduler call sends the same request again.
    mbm_table_set_slave_status(
        state.cur_slave,
        static_cast<uint8_t>((*s & ~MBM_STATUS_TIMEOUT_MASK) | ((timeouts + 1) << MBM_STATUS_TIMEOUT_SHIFT)));
  }
}

}  // namespace

const mbm_transport_state& mbm_transport() { return state; }

const char* mbm_init(uint16_t baud_index, uint16_t, uint16_t, uint16_t, int32_t clear) {
  const uint32_t baud = mbm_baud_rates[baud_index < MBM_BAUD_RATE_COUNT ? baud_index : MBM_BAUD_RATE_COUNT - 1];
  // Silent interval of 3.5 characters of 11 bits, in single precision, plus 1 ms.
  const float gap = 1.0f / static_cast<float>(baud) * 11.0f * 3.5f * 1000.0f + 1.0f;
  state.frame_gap_ms = static_cast<uint32_t>(gap);
  if (clear != 0) {
    for (uint32_t slot = 0; slot < MBM_REQUEST_COUNT; ++slot) mbm_request_remove(slot);
  }
  for (uint32_t a = MBM_FIRST_SLAVE; a <= MBM_LAST_SLAVE; ++a) mbm_table_set_slave_status(static_cast<uint8_t>(a), 0);
  state.sweep_count = 0;
  state.busy = 0;
  state.cursor = 0;
  state.tx_buffer_ptr = state.tx_buffer;
  return kBanner;
}

void mbm_next_request() {
  if (state.busy == 1) return;
  if (state.cursor == 0 && ++state.sweep_count >= kSweepsPerFailedClear) {
    state.sweep_count = 0;
    for (uint32_t a = MBM_FIRST_SLAVE; a <= MBM_LAST_SLAVE; ++a) {
      mbm_table_set_slave_status(static_cast<uint8_t>(a),
                                 static_cast<uint8_t>(mbm_table().slave_status[a - 1] & ~MBM_STATUS_FAILED));
    }
  }
  while (state.cursor < MBM_REQUEST_COUNT) {
    const mbm_request& r = mbm_table().requests[state.cursor];
    if (r.used != 0) {
      if (r.countdown != 0) {
        mbm_table_set_countdown(state.cursor, static_cast<uint8_t>(r.countdown - 1));
      } else if (Due(r)) {
        break;
      }
    }
    ++state.cursor;
  }
  if (state.cursor >= MBM_REQUEST_COUNT) {
    state.cursor = 0;  // end of the sweep: nothing selected in this call
    return;
  }
  const mbm_request& r = mbm_table().requests[state.cursor];
  state.cur_slave = r.slave;
  state.cur_function = r.function;
  if (mbm_is_write_function(r.function)) state.tx_data[0] = static_cast<uint16_t>(r.value);
  state.busy = 1;
}

int32_t mbm_on_reply(uint32_t event, const mbm_reply* reply) {
  if (state.busy != 1) {
    state.busy = 0;
    return 0;
  }
  if (event == MBM_EVENT_REPLY) {
    // A reply that is not the awaited one leaves the request in flight.
    if (reply == nullptr || reply->slave != state.cur_slave ||
        (reply->function & 0x7F) != state.cur_function) {
      return 0;
    }
    HandleReply(*reply);
  } else if (event == MBM_EVENT_TIMEOUT) {
    HandleTimeout();
  }
  state.busy = 0;
  return 0;
}

void mbm_stub_no_arg() {}

void mbm_stub_one_arg(uintptr_t) {}

void mbm_transport_reset_for_test() { state = {}; }
