/*
 * Checks the bounds of block and single access to the holding and input registers, and the lock
 * that the user interface can put on one register. The fixture clears `fake` and fills both arrays
 * with known patterns before each of its tests, so an untouched word can be told from a written
 * one. The lock is answered by `fake`, which the tests set directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "device/register_access.h"
#include "device/registers.h"
#include "tests/device/fake_links.h"

namespace {

class RegisterAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.Clear();
    // Gives each register its own value, and within the array none equals the 0xEEEE filler used
    // below.
    for (uint32_t i = 0; i < DEV_HOLDING_REG_COUNT; ++i) dev_holding_regs[i] = static_cast<uint16_t>(i ^ 0x5A5A);
    for (uint32_t i = 0; i < DEV_INPUT_REG_COUNT; ++i) dev_input_regs[i] = static_cast<uint16_t>(i + 1);
  }
};

struct RangeCase {
  uint16_t start;
  uint16_t count;
  bool copies;
};

TEST_F(RegisterAccessTest, HoldingRangesMustLieInsideTheArray) {
  // The rule is start + count <= 22178 with a count above 0. In 16 bits, 65535 + 2 would become 1
  // and 100 + 65535 would become 99, both seemingly in range, so the sum needs a wider type.
  const RangeCase cases[] = {
      {0, 22178, true},   {0, 22179, false},    {22177, 1, true}, {22177, 2, false}, {22178, 1, false},
      {0, 0, false},      {65535, 1, false},    {65535, 2, false},  // 16-bit wrap of start + count
      {100, 65535, false}, {65000, 1000, false},
  };
  std::vector<uint16_t> buf(70000, 0xEEEE);
  for (const RangeCase& c : cases) {
    std::fill(buf.begin(), buf.end(), 0xEEEE);
    dev_register_access_read_holding(c.start, buf.data(), c.count);
    if (c.copies) {
      EXPECT_EQ(0, std::memcmp(buf.data(), &dev_holding_regs[c.start], 2u * c.count)) << c.start << "+" << c.count;
      // The word after the requested range must keep its filler.
      EXPECT_EQ(buf[c.count], 0xEEEE);
    } else {
      EXPECT_EQ(buf[0], 0xEEEE) << c.start << "+" << c.count;
    }
    // Taken after the read and before the write, so a refused write can be compared over the whole
    // array.
    std::vector<uint16_t> before(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT);
    std::fill(buf.begin(), buf.end(), 0x1234);
    dev_register_access_write_holding(c.start, buf.data(), c.count);
    if (c.copies) {
      EXPECT_EQ(dev_holding_regs[c.start + c.count - 1], 0x1234);
    } else {
      EXPECT_EQ(std::vector<uint16_t>(dev_holding_regs, dev_holding_regs + DEV_HOLDING_REG_COUNT), before)
          << c.start << "+" << c.count;
    }
  }
  // Null buffers must be ignored; returning without a crash is the check.
  dev_register_access_read_holding(0, nullptr, 10);
  dev_register_access_write_holding(0, nullptr, 10);
}

TEST_F(RegisterAccessTest, InputRangesAndSingleAccess) {
  const RangeCase cases[] = {{351, 1, true}, {351, 2, false}, {0, 352, true}, {0, 353, false}, {352, 0, false}};
  for (const RangeCase& c : cases) {
    std::vector<uint16_t> buf(400, 0xEEEE);
    dev_register_access_read_input(c.start, buf.data(), c.count);
    EXPECT_EQ(buf[0] != 0xEEEE, c.copies) << c.start << "+" << c.count;
    if (c.copies) {
      // Register i holds i + 1, so the last word copied equals start + count, such as 351 + 1 =
      // 352.
      EXPECT_EQ(buf[c.count - 1], c.start + c.count);
    }
  }
  dev_register_access_read_input(0, nullptr, 1);

  EXPECT_EQ(dev_register_access_read_input_one(351), 352);
  // Registers hold at least 1 here, so 0 can't be a stored value: it is the answer for an index
  // out of range.
  EXPECT_EQ(dev_register_access_read_input_one(352), 0);
  EXPECT_EQ(dev_register_access_read_input_one(65535), 0);
  dev_register_access_write_input_one(0, 0xFFEC);
  EXPECT_EQ(dev_input_regs[0], 0xFFEC);
  dev_register_access_write_input_one(352, 7);
  dev_register_access_write_holding_one(22178, 7);
  dev_register_access_write_holding_one(22177, 7);
  EXPECT_EQ(dev_holding_regs[22177], 7);
}

TEST_F(RegisterAccessTest, RegisterLockShieldsOnlySingleWritesToTheLockedIndex) {
  fake.locked = true;
  fake.locked_index = 5;
  dev_register_access_write_holding_one(5, 7);
  // Register 5 starts as 0x5A5F, so the 7 could come from nothing but the write.
  EXPECT_NE(dev_holding_regs[5], 7);
  dev_register_access_write_holding_one(6, 7);
  EXPECT_EQ(dev_holding_regs[6], 7);
  uint16_t v = 9;
  // A block write passes the lock, even with a count of 1.
  dev_register_access_write_holding(5, &v, 1);
  EXPECT_EQ(dev_holding_regs[5], 9);
  fake.locked = false;
  dev_register_access_write_holding_one(5, 7);
  EXPECT_EQ(dev_holding_regs[5], 7);
}

TEST(UserVariables, IndexIsReducedModulo100) {
  dev_registers_user_var_set(105, 3);
  EXPECT_EQ(dev_holding_regs[5], 3);
  // 199 is reduced to 99, which is expected to be the page register; 65535 below is reduced to 35.
  dev_registers_user_var_set(199, 44);
  EXPECT_EQ(dev_holding_regs[HR_UI_PAGE], 44);
  EXPECT_EQ(dev_registers_user_var_get(99), 44);
  EXPECT_EQ(dev_registers_user_var_get(65535), dev_holding_regs[35]);
}

}  // namespace
