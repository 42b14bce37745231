// Transport side of the Modbus master: initialisation, the scheduler that puts
// the next due request in flight, and the reply handler. A transport that
// sends frames calls these from the same thread as the request operations.
#pragma once

#include <cstdint>

constexpr uint32_t MBM_TX_DATA_WORDS = 123;    // data of a write-multiple frame
constexpr uint32_t MBM_TX_BUFFER_BYTES = 256;  // largest RTU frame

constexpr uint32_t MBM_EVENT_REPLY = 1;
constexpr uint32_t MBM_EVENT_TIMEOUT = 2;

// What a transport hands to mbm_on_reply. Data words are in the order received.
struct mbm_reply {
  const uint16_t* data;  // received data words
  uint16_t count;        // number of words at data; words beyond it read as 0
  uint8_t function;      // function code of the reply, bit 7 set for an exception
  uint8_t slave;         // address of the answering slave
};

// Written only by mbm_transport.cpp: by mbm_init, mbm_next_request and mbm_on_reply.
struct mbm_transport_state {
  uint32_t cursor;                         // slot the scheduler is at, 0..99
  uint32_t busy;                           // 1 while a request is in flight
  uint8_t cur_slave;                       // slave of the request in flight
  uint8_t cur_function;                    // function code of the request in flight
  uint8_t sweep_count;                     // sweeps since the failed marks were cleared
  uint32_t frame_gap_ms;                   // silent interval of the line plus 1 ms
  uint16_t tx_data[MBM_TX_DATA_WORDS];     // data words of the frame to send; [0] the value of a write
  uint8_t tx_buffer[MBM_TX_BUFFER_BYTES];  // room for the frame to send
  uint8_t* tx_buffer_ptr;                  // start of tx_buffer once initialised, null before
};
const mbm_transport_state& mbm_transport();

// Computes the frame gap for the baud rate index (an index outside 0..6 takes
// the slowest rate), frees every slot when clear is not 0, clears every
// slave's status and the scheduler state; answers the banner text.
const char* mbm_init(uint16_t baud_index, uint16_t unused1, uint16_t unused2, uint16_t unused3, int32_t clear);

// One scheduler step: selects the next due request and puts it in flight.
void mbm_next_request();

// Handles a reply (event 1, reply read) or a timeout (event 2) of the request
// in flight; any other event just ends it. Always 0.
int32_t mbm_on_reply(uint32_t event, const mbm_reply* reply);

void mbm_stub_no_arg();
void mbm_stub_one_arg(uintptr_t value);

// Every field back to zero and tx_buffer_ptr to null, as at load.
void mbm_transport_reset_for_test();
