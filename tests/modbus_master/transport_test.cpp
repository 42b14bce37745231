#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "modbus_master/modbus_master.h"
#include "tests/modbus_master/mbm_test_support.h"

namespace {

using mbmtest::Request;
using mbmtest::SlaveStatus;

uint8_t Timeouts(uint8_t address) {
  return static_cast<uint8_t>(SlaveStatus(address) >> MBM_STATUS_TIMEOUT_SHIFT);
}

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override { mbmtest::ResetModbusMaster(); }
  void TearDown() override { mbmtest::ResetModbusMaster(); }

  // Scheduler calls until a request is in flight; the count of calls, or -1.
  static int CallsUntilSent(int limit = 500) {
    for (int calls = 1; calls <= limit; ++calls) {
      mbm_next_request();
      if (mbm_transport().busy == 1) return calls;
    }
    return -1;
  }

  static void Reply(uint8_t slave, uint8_t function, std::vector<uint16_t> data) {
    data_ = std::move(data);
    const mbm_reply r{data_.data(), static_cast<uint16_t>(data_.size()), function, slave};
    EXPECT_EQ(mbm_on_reply(MBM_EVENT_REPLY, &r), 0);
  }
  static void Timeout() { EXPECT_EQ(mbm_on_reply(MBM_EVENT_TIMEOUT, nullptr), 0); }

  // A read in slot 0 that is due on the next sweep.
  static uint32_t DueRead(uint8_t function, uint8_t words, uint8_t slave) {
    const uint32_t h = static_cast<uint32_t>(mbm_request_add(function, words));
    mbm_request_set_slave(h, slave);
    mbm_table_set_countdown(h, 0);
    return h;
  }

  static inline std::vector<uint16_t> data_;
};

TEST_F(TransportTest, InitComputesTheFrameGapAndClearsTheState) {
  const uint32_t gaps[] = {1, 1, 2, 3, 5, 9, 17};
  for (uint16_t index = 0; index < 7; ++index) {
    mbm_init(index, 0, 0, 0, 0);
    EXPECT_EQ(mbm_transport().frame_gap_ms, gaps[index]) << index;
  }
  mbm_init(7, 0, 0, 0, 0);  // outside the table: the slowest rate
  EXPECT_EQ(mbm_transport().frame_gap_ms, 17u);
  mbm_init(0xFFFF, 0, 0, 0, 0);
  EXPECT_EQ(mbm_transport().frame_gap_ms, 17u);

  // Two due reads of slave 10: the first answered with 42, the second in flight.
  DueRead(3, 1, 10);
  DueRead(3, 1, 10);
  ASSERT_EQ(CallsUntilSent(), 1);
  Reply(10, 3, {42});
  ASSERT_EQ(CallsUntilSent(), 1);
  ASSERT_EQ(mbm_transport().cursor, 1u);
  ASSERT_EQ(mbm_transport().sweep_count, 1);
  mbm_table_set_slave_status(10, 0xFF);
  mbm_init(4, 1, 2, 3, 0);
  EXPECT_EQ(Request(0).used, 1);  // no clear flag: requests stay
  EXPECT_EQ(SlaveStatus(10), 0);
  EXPECT_EQ(mbm_transport().cursor, 0u);
  EXPECT_EQ(mbm_transport().busy, 0u);
  EXPECT_EQ(mbm_transport().sweep_count, 0);
  EXPECT_EQ(mbm_transport().tx_buffer_ptr, mbm_transport().tx_buffer);

  const std::string banner = mbm_init(4, 0, 0, 0, 1);
  EXPECT_EQ(banner, "Modbus master v1 - mdobus library for OrtaviMaster\r\n");
  EXPECT_EQ(mbm_transport().frame_gap_ms, 5u);
  EXPECT_EQ(mbmtest::UsedSlots(), 0);
  EXPECT_EQ(Request(0).value, 42u);
  EXPECT_EQ(mbm_request_add(3, 1), 0);
}

TEST_F(TransportTest, ReadsArePolledByTheirCountdownAndRepliesStoreTheValue) {
  const uint32_t h = static_cast<uint32_t>(mbm_request_add(3, 2));  // slot 0, countdown 10
  mbm_request_set_slave(h, 7);
  EXPECT_EQ(CallsUntilSent(), 11);  // due in the 11th sweep
  EXPECT_EQ(mbm_transport().cur_slave, 7);
  EXPECT_EQ(mbm_transport().cur_function, 3);
  mbm_next_request();  // nothing happens while busy
  EXPECT_EQ(mbm_transport().cursor, 0u);

  Reply(7, 3, {0x1234, 0x5678});
  EXPECT_EQ(mbm_transport().busy, 0u);
  EXPECT_EQ(Request(h).value, 0x12345678u);
  EXPECT_EQ(Request(h).countdown, 10);
  EXPECT_EQ(mbm_transport().cursor, 1u);
  EXPECT_EQ(SlaveStatus(7), MBM_STATUS_ONLINE);
  uint8_t online = 0;
  EXPECT_EQ(mbm_slave_is_online(7, &online), 0);
  EXPECT_EQ(online, 1);
  // One call ends the current sweep, then the countdown runs down again.
  EXPECT_EQ(CallsUntilSent(), 12);
}

TEST_F(TransportTest, StoredValueDependsOnFunctionAndWordCount) {
  struct Case {
    uint8_t function, words;
    std::vector<uint16_t> data;
    uint32_t value;
  };
  const Case cases[] = {
      {3, 1, {0x1234, 0x5678}, 0x1234},      {4, 2, {0x1234, 0x5678}, 0x12345678},
      {1, 2, {1, 5}, 1},                     {2, 1, {0}, 0},
      {3, 2, {0xABCD}, 0xABCD0000},          {3, 3, {0x0102, 0x0304}, 0x0102},
  };
  for (const Case& c : cases) {
    mbmtest::ResetModbusMaster();
    const uint32_t h = DueRead(c.function, c.words, 2);
    mbm_table_store_value(h, 0xDEADBEEF);
    ASSERT_EQ(CallsUntilSent(), 1);
    Reply(2, c.function, c.data);
    EXPECT_EQ(Request(h).value, c.value) << int(c.function) << "/" << int(c.words);
  }
}

TEST_F(TransportTest, ExceptionAndForeignRepliesToARead) {
  const uint32_t h = DueRead(4, 1, 9);
  mbm_table_store_value(h, 555);
  ASSERT_EQ(CallsUntilSent(), 1);

  Reply(8, 4, {1});     // another slave
  Reply(9, 3, {1});     // another function
  EXPECT_EQ(mbm_transport().busy, 1u);
  EXPECT_EQ(Request(h).value, 555u);
  EXPECT_EQ(SlaveStatus(9), 0);

  Reply(9, 0x84, {2});  // exception to the awaited request
  EXPECT_EQ(mbm_transport().busy, 0u);
  EXPECT_EQ(Request(h).value, 555u);
  EXPECT_EQ(Request(h).countdown, 100);
  EXPECT_EQ(SlaveStatus(9), MBM_STATUS_ONLINE);
  EXPECT_EQ(mbm_transport().cursor, 1u);

  // A null reply never matches; any other event ends the request in flight untouched.
  mbm_table_set_countdown(h, 0);
  ASSERT_EQ(CallsUntilSent(), 2);
  EXPECT_EQ(mbm_on_reply(MBM_EVENT_REPLY, nullptr), 0);
  EXPECT_EQ(mbm_transport().busy, 1u);
  EXPECT_EQ(mbm_on_reply(3, nullptr), 0);
  EXPECT_EQ(mbm_transport().busy, 0u);
  EXPECT_EQ(mbm_transport().cursor, 0u);
  EXPECT_EQ(Request(h).countdown, 0);
  // Without a request in flight the handler only answers 0.
  Reply(9, 4, {7});
  EXPECT_EQ(Request(h).value, 555u);
}

TEST_F(TransportTest, FourthTimeoutMarksTheSlaveFailedUntilTheTwentyFifthSweep) {
  const uint32_t h = DueRead(3, 1, 5);
  mbm_request_set_interval(h, 4);
  mbm_table_set_countdown(h, 0);
  mbm_table_set_slave_status(5, MBM_STATUS_ONLINE);
  for (int k = 1; k <= 3; ++k) {
    ASSERT_EQ(CallsUntilSent(), 1) << k;  // the same request again
    Timeout();
    EXPECT_EQ(Timeouts(5), k);
    EXPECT_EQ(mbm_transport().cursor, 0u);
    EXPECT_EQ(mbm_transport().busy, 0u);
  }
  ASSERT_EQ(CallsUntilSent(), 1);
  Timeout();
  EXPECT_EQ(SlaveStatus(5) & MBM_STATUS_ONLINE, 0);
  EXPECT_NE(SlaveStatus(5) & MBM_STATUS_FAILED, 0);
  EXPECT_EQ(Timeouts(5), 3);
  EXPECT_EQ(Request(h).countdown, 1);
  EXPECT_EQ(mbm_transport().cursor, 1u);

  // Skipped while failed; sent again in the sweep that clears the mark.
  int calls = 0;
  while (mbm_transport().busy == 0 && calls < 100) {
    mbm_next_request();
    ++calls;
    if (mbm_transport().busy == 0) {
      ASSERT_NE(SlaveStatus(5) & MBM_STATUS_FAILED, 0) << calls;
    }
  }
  ASSERT_EQ(mbm_transport().busy, 1u);
  EXPECT_GT(calls, 10);
  EXPECT_EQ(mbm_transport().sweep_count, 0);
  EXPECT_EQ(SlaveStatus(5) & MBM_STATUS_FAILED, 0);
  // The count stayed at 3: one more timeout fails the slave again.
  Timeout();
  EXPECT_NE(SlaveStatus(5) & MBM_STATUS_FAILED, 0);
  // Any reply brings it back online and clears the count, keeping the failed mark.
  mbm_table_set_countdown(h, 0);
  mbm_table_set_slave_status(5, static_cast<uint8_t>(SlaveStatus(5) | MBM_STATUS_ONLINE));
  ASSERT_GE(CallsUntilSent(), 1);
  Reply(5, 3, {1});
  EXPECT_EQ(SlaveStatus(5), MBM_STATUS_ONLINE | MBM_STATUS_FAILED);
}

TEST_F(TransportTest, WritesGoOutOnlyWithAValuePending) {
  const uint32_t h = static_cast<uint32_t>(mbm_request_add(6, 1));
  mbm_request_set_slave(h, 3);
  EXPECT_EQ(CallsUntilSent(20), -1);

  mbm_request_write_value(h, 0x8001);
  ASSERT_GE(CallsUntilSent(), 1);
  EXPECT_EQ(mbm_transport().tx_data[0], 0x8001);
  EXPECT_EQ(mbm_transport().cur_function, 6);
  Reply(3, 6, {});
  EXPECT_EQ(Request(h).write_pending, 0);
  EXPECT_EQ(Request(h).countdown, 0);
  EXPECT_EQ(CallsUntilSent(20), -1);

  mbm_request_write_value(h, 9);
  ASSERT_GE(CallsUntilSent(), 1);
  Reply(3, 0x86, {});  // exception: the value stays pending, retried after 100 sweeps
  EXPECT_EQ(Request(h).write_pending, 1);
  EXPECT_EQ(Request(h).countdown, 100);
}

TEST_F(TransportTest, RequestsThatCannotBeSentDoNotStallTheLine) {
  // Slot 0: a code that is neither read nor write; slot 1: the broadcast address; slot 2: a read.
  DueRead(0, 1, 1);
  DueRead(3, 1, 0);
  const uint32_t h = DueRead(3, 1, 4);
  ASSERT_EQ(CallsUntilSent(), 1);
  EXPECT_EQ(mbm_transport().cursor, h);
  EXPECT_EQ(mbm_transport().cur_slave, 4);
  Reply(4, 3, {1});
  mbm_table_set_countdown(h, 50);
  EXPECT_EQ(CallsUntilSent(30), -1);
  mbm_stub_no_arg();
  mbm_stub_one_arg(0);
}

}  // namespace
