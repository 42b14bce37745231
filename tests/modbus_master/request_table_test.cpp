#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "modbus_master/modbus_master.h"
#include "tests/modbus_master/mbm_test_support.h"

namespace {

using mbmtest::Request;

class RequestTableTest : public ::testing::Test {
 protected:
  void SetUp() override { mbmtest::ResetModbusMaster(); }
  void TearDown() override { mbmtest::ResetModbusMaster(); }

  static std::vector<uint8_t> Snapshot() {
    const mbm_table_state& t = mbm_table();
    std::vector<uint8_t> bytes(sizeof t.requests + sizeof t.slave_status);
    std::memcpy(bytes.data(), t.requests, sizeof t.requests);
    std::memcpy(bytes.data() + sizeof t.requests, t.slave_status, sizeof t.slave_status);
    return bytes;
  }
};

TEST_F(RequestTableTest, AddFillsTheFirstFreeSlotForReadsAndWrites) {
  for (uint32_t slot = 0; slot < 12; ++slot) ASSERT_EQ(mbm_request_add(3, 1), static_cast<int32_t>(slot));
  // Slot 12 freed with a value pending for slave 9, register 77.
  ASSERT_EQ(mbm_request_add(6, 1), 12);
  ASSERT_EQ(mbm_request_set_slave(12, 9), 0);
  ASSERT_EQ(mbm_request_set_register(12, 77), 0);
  ASSERT_EQ(mbm_request_write_value(12, 0x4AFE), 0);
  ASSERT_EQ(mbm_request_remove(12), 0);

  ASSERT_EQ(mbm_request_add(4, 2), 12);
  const mbm_request& read = Request(12);
  EXPECT_EQ(read.used, 1);
  EXPECT_EQ(read.slave, 1);
  EXPECT_EQ(read.reg, 0);
  EXPECT_EQ(read.function, 4);
  EXPECT_EQ(read.interval, 2);
  EXPECT_EQ(read.countdown, 8);  // 10 - 12 mod 10
  EXPECT_EQ(read.words, 2);
  EXPECT_EQ(read.write_pending, 0);
  EXPECT_EQ(read.value, 0x4AFEu);  // the slot's value is kept
  EXPECT_EQ(Request(0).countdown, 10);
  EXPECT_EQ(Request(9).countdown, 1);

  for (uint8_t code : {5, 6, 15, 16}) {
    const int32_t h = mbm_request_add(code, 1);
    ASSERT_GE(h, 0);
    EXPECT_EQ(Request(h).interval, 0) << int(code);
    EXPECT_EQ(Request(h).countdown, 0) << int(code);
  }
  // Any other code counts as a read.
  const int32_t other = mbm_request_add(0, 1);
  EXPECT_EQ(Request(other).interval, 2);
  EXPECT_EQ(Request(other).countdown, 10 - other % 10);
}

TEST_F(RequestTableTest, FullTableRefusesAndAFreedSlotIsTakenAgainWithItsValue) {
  for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(mbm_request_add(3, 1), i);
  const std::vector<uint8_t> before = Snapshot();
  EXPECT_EQ(mbm_request_add(3, 1), -1);
  EXPECT_EQ(Snapshot(), before);

  ASSERT_EQ(mbm_request_write_value(5, 1234), 0);
  ASSERT_EQ(mbm_request_set_slave(5, 17), 0);
  ASSERT_EQ(mbm_request_remove(5), 0);
  EXPECT_EQ(Request(5).used, 0);
  EXPECT_EQ(Request(5).slave, 17);  // the other fields stay in the slot
  uint32_t v = 0;
  EXPECT_EQ(mbm_request_get_value(5, &v), -1);

  ASSERT_EQ(mbm_request_add(1, 1), 5);
  EXPECT_EQ(mbm_request_get_value(5, &v), 0);
  EXPECT_EQ(v, 1234u);
  EXPECT_EQ(Request(5).slave, 1);
  EXPECT_EQ(Request(5).write_pending, 0);
}

TEST_F(RequestTableTest, SettersKeepTheLowBitsAndTheIntervalReloadsTheCountdown) {
  const uint32_t h = static_cast<uint32_t>(mbm_request_add(3, 1));
  EXPECT_EQ(mbm_request_set_function(h, 0x110), 0);
  EXPECT_EQ(Request(h).function, 0x10);
  EXPECT_EQ(mbm_request_set_slave(h, 257), 0);
  EXPECT_EQ(Request(h).slave, 1);
  EXPECT_EQ(mbm_request_set_register(h, 0x12345), 0);
  EXPECT_EQ(Request(h).reg, 0x2345);

  const uint8_t countdowns[] = {100, 25, 10, 5, 1};
  for (int32_t index = 0; index < 5; ++index) {
    EXPECT_EQ(mbm_request_set_interval(h, index), 0);
    EXPECT_EQ(Request(h).interval, index);
    EXPECT_EQ(Request(h).countdown, countdowns[index]);
  }
  // Indexes outside the poll table are refused.
  for (int32_t index : {-1, 5, 256}) {
    EXPECT_EQ(mbm_request_set_interval(h, index), -1) << index;
    EXPECT_EQ(Request(h).interval, 4);
    EXPECT_EQ(Request(h).countdown, 1);
  }
}

TEST_F(RequestTableTest, WriteValueIsSignExtendedAndMarkedPending) {
  const uint32_t h = static_cast<uint32_t>(mbm_request_add(6, 1));
  uint32_t v = 0;
  EXPECT_EQ(mbm_request_write_value(h, 0x8000), 0);
  EXPECT_EQ(Request(h).write_pending, 1);
  ASSERT_EQ(mbm_request_get_value(h, &v), 0);
  EXPECT_EQ(v, 0xFFFF8000u);
  EXPECT_EQ(mbm_request_write_value(h, 0x7FFF), 0);
  ASSERT_EQ(mbm_request_get_value(h, &v), 0);
  EXPECT_EQ(v, 0x7FFFu);
}

TEST_F(RequestTableTest, BadHandlesAndArgumentsChangeNothing) {
  ASSERT_EQ(mbm_request_add(3, 1), 0);
  ASSERT_EQ(mbm_request_add(3, 1), 1);
  ASSERT_EQ(mbm_request_remove(1), 0);  // slot 1 is free
  const std::vector<uint8_t> before = Snapshot();
  // 1 was freed, 2 was never used, 99 is the last slot, 100 is just past the table, and 0xFFFFFFFF
  // is what the -1 of a failed add becomes as unsigned.
  for (uint32_t h : {1u, 2u, 99u, 100u, 0xFFFFFFFFu}) {
    uint32_t v = 0xABCD;
    EXPECT_EQ(mbm_request_set_function(h, 3), -1) << h;
    EXPECT_EQ(mbm_request_set_slave(h, 2), -1) << h;
    EXPECT_EQ(mbm_request_set_register(h, 2), -1) << h;
    EXPECT_EQ(mbm_request_set_interval(h, 1), -1) << h;
    EXPECT_EQ(mbm_request_remove(h), -1) << h;
    EXPECT_EQ(mbm_request_get_value(h, &v), -1) << h;
    EXPECT_EQ(v, 0xABCDu);
    EXPECT_EQ(mbm_request_write_value(h, 1), -1) << h;
  }
  EXPECT_EQ(mbm_request_get_value(0, nullptr), -1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(RequestTableTest, OnlineQueryAnswersBitZeroForValidAddresses) {
  uint8_t online = 0xAA;
  for (uint8_t address : {0, 248, 255}) {
    EXPECT_EQ(mbm_slave_is_online(address, &online), -1) << int(address);
    EXPECT_EQ(online, 0xAA);
  }
  for (uint8_t address : {1, 100, 247}) {
    online = 0xAA;
    EXPECT_EQ(mbm_slave_is_online(address, &online), 0) << int(address);
    EXPECT_EQ(online, 0);
  }
  mbm_table_set_slave_status(247, MBM_STATUS_ONLINE | MBM_STATUS_FAILED | (3 << MBM_STATUS_TIMEOUT_SHIFT));
  mbm_table_set_slave_status(1, MBM_STATUS_FAILED | (3 << MBM_STATUS_TIMEOUT_SHIFT));
  EXPECT_EQ(mbm_slave_is_online(247, &online), 0);
  EXPECT_EQ(online, 1);
  EXPECT_EQ(mbm_slave_is_online(1, &online), 0);
  EXPECT_EQ(online, 0);
  EXPECT_EQ(mbm_slave_is_online(1, nullptr), -1);
}

}  // namespace
