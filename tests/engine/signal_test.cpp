/*
 * Checks the two independent flags behind each signal, has-value and updated, and how a
 * DspSignalBus guards access to its signals by index. Most tests preload the output variable with
 * a marker number, so that a refused read can be seen to leave it alone. Several depend on call
 * order: GetUpdatedValue consumes the updated flag, so a second read without a new write in
 * between must fail.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/signal.h"

namespace {

TEST(EngineSignalBus, NewBusCarriesNothing) {
  DspSignalBus bus;
  bus.AddSignals(3);
  ASSERT_EQ(bus.GetSignalCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    double v = 42.0;
    EXPECT_FALSE(bus.GetValue(i, v));
    EXPECT_FALSE(bus.GetUpdatedValue(i, v));
    EXPECT_EQ(v, 42.0);
    // Reading the tag of an untagged signal returns false but still writes -1, whereas the value
    // reads above leave their output untouched.
    int32_t tag = 0;
    EXPECT_FALSE(bus.GetSignalTag(i, tag));
    EXPECT_EQ(tag, -1);
  }
}

TEST(EngineSignalBus, OutOfRangeIndexesAnswerFalseAndChangeNothing) {
  DspSignalBus bus;
  bus.AddSignals(2);
  DspSignal src;
  src.SetValue(1.0);
  // With two signals, 2 is the first index past the end; the extremes catch index arithmetic that
  // would overflow.
  for (int32_t bad : {-1, 2, 3, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(bad);
    double v = 7.0;
    int32_t idx = 99;
    EXPECT_FALSE(bus.SetValue(bad, 5.0));
    EXPECT_FALSE(bus.GetValue(bad, v));
    EXPECT_FALSE(bus.GetUpdatedValue(bad, v));
    EXPECT_EQ(v, 7.0);
    EXPECT_FALSE(bus.HasSignal(bad, idx));
    EXPECT_EQ(idx, 99);
    EXPECT_EQ(bus.GetSignal(bad), nullptr);
    EXPECT_FALSE(bus.SetSignal(bad, &src));
    EXPECT_FALSE(bus.SetSignalTag(bad, 4));
    EXPECT_FALSE(bus.GetSignalTag(bad, idx));
    // ClearValue gives no result to check, so the point is that a bad index gets through without
    // harm.
    bus.ClearValue(bad);
  }
  int32_t idx = -5;
  EXPECT_TRUE(bus.HasSignal(1, idx));
  EXPECT_EQ(idx, 1);
  // Nothing above reached a signal.
  double v;
  EXPECT_FALSE(bus.GetUpdatedValue(0, v));
  EXPECT_FALSE(bus.GetUpdatedValue(1, v));
}

TEST(EngineSignalBus, UpdatedFlagOutlivesClearAndIsConsumedOnce) {
  DspSignalBus bus;
  bus.AddSignals(2);
  // Writing 0.0 shows that a value's presence comes from the flag and not from the number being
  // nonzero.
  ASSERT_TRUE(bus.SetValue(0, 0.0));
  bus.ClearAllValues();
  double v = 9.0;
  EXPECT_FALSE(bus.GetValue(0, v));
  // The clear dropped has-value but kept both the updated flag and the stored number, so this read
  // still delivers 0.0 once.
  EXPECT_TRUE(bus.GetUpdatedValue(0, v));
  EXPECT_EQ(v, 0.0);
  v = 9.0;
  EXPECT_FALSE(bus.GetUpdatedValue(0, v));
  EXPECT_EQ(v, 9.0);

  // The consuming read leaves has-value alone.
  bus.SetValue(1, 2.5);
  EXPECT_TRUE(bus.GetUpdatedValue(1, v));
  EXPECT_TRUE(bus.GetValue(1, v));
  EXPECT_EQ(v, 2.5);
  bus.ClearValue(1);
  EXPECT_FALSE(bus.GetValue(1, v));
}

TEST(EngineSignalBus, SetSignalFromSourceWithoutValueLeavesTargetAsItWas) {
  DspSignalBus bus;
  bus.AddSignals(1);
  bus.SetValue(0, 3.0);
  double v;
  // Using up the updated flag first means that a true result further down could only come from
  // SetSignal.
  ASSERT_TRUE(bus.GetUpdatedValue(0, v));  // updated now false, has value true

  DspSignal empty;
  EXPECT_FALSE(bus.SetSignal(0, &empty));
  EXPECT_FALSE(bus.SetSignal(0, nullptr));
  EXPECT_TRUE(bus.GetValue(0, v));
  EXPECT_EQ(v, 3.0);
  EXPECT_FALSE(bus.GetUpdatedValue(0, v));

  // A source that lost its value in a clear still has none to give.
  DspSignal cleared;
  cleared.SetValue(8.0);
  cleared.ClearValue();
  EXPECT_FALSE(bus.SetSignal(0, &cleared));
  EXPECT_TRUE(bus.GetValue(0, v));
  EXPECT_EQ(v, 3.0);
}

TEST(EngineSignal, CopySetsBothFlagsEvenForAnEqualValue) {
  DspSignal target;
  target.SetValue(4.0);
  double v;
  // This read and the clear below put both flags to false while 4.0 stays stored, so the copy
  // brings an equal number and must still raise both.
  target.GetUpdatedValue(v);
  target.ClearValue();

  DspSignal source;
  source.SetValue(4.0);
  EXPECT_TRUE(target.CopyValueFrom(&source));
  EXPECT_TRUE(target.GetValue(v));
  EXPECT_EQ(v, 4.0);
  EXPECT_TRUE(target.GetUpdatedValue(v));
  EXPECT_EQ(target.GetTag(), -1);  // the tag is not part of the value
}

TEST(EngineSignalBus, GrowsAndShrinks) {
  DspSignalBus bus;
  // Zero and negative counts add nothing.
  bus.AddSignals(0);
  bus.AddSignals(-3);
  EXPECT_EQ(bus.GetSignalCount(), 0);
  EXPECT_FALSE(bus.RemoveLastSignal());

  bus.AddSignals(2);
  bus.AddSignals(1);
  EXPECT_EQ(bus.GetSignalCount(), 3);
  EXPECT_TRUE(bus.SetSignalTag(2, 7));
  int32_t tag = 0;
  EXPECT_TRUE(bus.GetSignalTag(2, tag));
  EXPECT_EQ(tag, 7);
  EXPECT_TRUE(bus.RemoveLastSignal());
  EXPECT_EQ(bus.GetSignalCount(), 2);
  EXPECT_EQ(bus.GetSignal(2), nullptr);
  bus.RemoveAllSignals();
  EXPECT_EQ(bus.GetSignalCount(), 0);
}

}  // namespace
