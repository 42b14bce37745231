// One-button and two-button blinds: inputs {button(s), lock(s)}, outputs
// {up, down, position}.
#include <gtest/gtest.h>

#include "blocks/shading_blocks.h"
#include "tests/blocks_shading/shading_test_support.h"

namespace {

using namespace shadingtest;

const Outs kNothing{kNo, kNo, kNo};

Outs Out(double up, double down, double position) { return Outs{up, down, position}; }

// --- one button -------------------------------------------------------------

TEST(JalousieOneButtonTest, ShortPressesAlternateStartAndStop) {
  DspControlJalousieOneButton b;
  const double s = BlindStep(60.0f);
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, 0));  // a release arms the button
  EXPECT_EQ(Evaluate(b, {1.0}), Out(1, 0, s));  // starts up
  EXPECT_EQ(b.GetLastDirection(), 0u);
  double p = s + s;
  EXPECT_EQ(Evaluate(b, {0.0}), Out(1, 0, p));  // a short press latches
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, p));  // the next press stops
  EXPECT_EQ(b.GetLastDirection(), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, p)) << "pause pass " << i;
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, p));
  p -= s;
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 1, p));  // and the next goes down
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 1, p - s));
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, p - s));
  EXPECT_EQ(b.GetLastDirection(), 0u);
}

TEST(JalousieOneButtonTest, ButtonIsNotReadDuringThePause) {
  DspControlJalousieOneButton b;
  const double s = BlindStep(60.0f);
  Evaluate(b, {0.0});
  Evaluate(b, {1.0});
  Evaluate(b, {0.0});
  const double p = s + s;
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, p));  // stop, pause 0.5 s
  // Released and pressed again inside the pause: not a new press.
  for (double button : {0.0, 1.0, 0.0, 1.0, 1.0}) EXPECT_EQ(Evaluate(b, {button}), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 1, p - s));
}

TEST(JalousieOneButtonTest, LongPressMovesOnlyWhileHeld) {
  DspControlJalousieOneButton b;
  SetFloat(b, 0, 2.0f);  // up travel: 20 passes
  Evaluate(b, {0.0});
  // Held four times the travel time: the movement does not run out.
  for (int i = 1; i <= 80; ++i) {
    EXPECT_EQ(Evaluate(b, {1.0}), Out(1, 0, i < 20 ? i * 5.0 : 100.0)) << "pass " << i;
  }
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, 100));  // the release stops it
  EXPECT_EQ(b.GetLastDirection(), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, 100)) << "pause pass " << i;
}

TEST(JalousieOneButtonTest, TravelTimeEndsTheMovementAfterAFinalStep) {
  {
    DspControlJalousieOneButton b;
    SetFloat(b, 0, 1.0f);  // 10 passes of 10 points
    Evaluate(b, {0.0});
    EXPECT_EQ(Evaluate(b, {1.0}), Out(1, 0, 10));
    EXPECT_EQ(Repeat(b, {0.0}, 9), Out(1, 0, 100));
    EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, 100));
    EXPECT_EQ(b.GetLastDirection(), 1u);
  }
  {
    // A travel time shortened while running: the pass in which it runs out
    // still moves by the new step.
    DspControlJalousieOneButton b;
    SetFloat(b, 0, 10.0f);
    Evaluate(b, {0.0});
    Evaluate(b, {1.0});
    EXPECT_EQ(Repeat(b, {0.0}, 4), Out(1, 0, 5));
    SetFloat(b, 0, 0.3f);
    EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, 5.0 + static_cast<double>(100.0f / 3.0f)));
    EXPECT_EQ(b.GetLastDirection(), 1u);
    EXPECT_EQ(Repeat(b, {0.0}, 5)[0], 0.0);
  }
}

TEST(JalousieOneButtonTest, UpLockStopsDownThenDrivesUpAndStopsWhenItEnds) {
  DspControlJalousieOneButton b;
  const double s = BlindStep(60.0f);
  Evaluate(b, {0.0});
  Evaluate(b, {1.0});
  Evaluate(b, {0.0});
  Evaluate(b, {1.0});  // up stopped at 2s, last direction 1
  Repeat(b, {0.0}, 6);
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 1, s));  // down runs
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(0, 0, s));  // up lock: down off, pause
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Evaluate(b, {kNo, 1.0}), Out(0, 0, s)) << "pause pass " << i;
  double p = s + s;
  EXPECT_EQ(Evaluate(b, {kNo, 1.0}), Out(1, 0, p));  // the lock needs no button value
  p += s;
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(1, 0, p));
  EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(0, 0, p));  // lock ends: stop with a pause
  EXPECT_EQ(b.GetLastDirection(), 1u);
  EXPECT_EQ(Repeat(b, {0.0}, 5), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, p));
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 1, p - s));
}

TEST(JalousieOneButtonTest, UpLockWinsOverDownLockAndEachLockDrivesOnce) {
  DspControlJalousieOneButton b;
  SetFloat(b, 1, 1.0f);  // down travel: 10 passes
  const double s = BlindStep(60.0f);
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 1.0}), Out(0, 1, 0));
  EXPECT_EQ(Evaluate(b, {kNo, 1.0, 1.0}), Out(0, 0, 0));  // up lock wins: down off, pause
  Repeat(b, {kNo, 1.0, 1.0}, 5);
  EXPECT_EQ(Evaluate(b, {kNo, 1.0, 1.0}), Out(1, 0, s));
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 1.0}), Out(0, 0, s));  // only down: up off, pause
  Repeat(b, {kNo, 0.0, 1.0}, 5);
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 1.0}), Out(0, 1, 0));
  // The down lock's travel runs out; the lock then holds without restarting.
  EXPECT_EQ(Repeat(b, {kNo, 0.0, 1.0}, 9), Out(0, 1, 0));
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 1.0}), Out(0, 0, 0));
  EXPECT_EQ(Repeat(b, {kNo, 0.0, 1.0}, 20), Out(0, 0, 0));
}

TEST(JalousieOneButtonTest, WithoutButtonOrLockOnlyAPauseWrites) {
  DspControlJalousieOneButton b;
  EXPECT_EQ(Evaluate(b, {}), kNothing);
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 0.0}), kNothing);
  Evaluate(b, {0.0});
  Evaluate(b, {1.0});
  Evaluate(b, {0.0});
  const double s = BlindStep(60.0f);
  EXPECT_EQ(Evaluate(b, {}), kNothing);  // nothing moves without a value
  EXPECT_EQ(Evaluate(b, {1.0}), Out(0, 0, s + s));
  EXPECT_EQ(Evaluate(b, {}), Out(0, 0, s + s));  // the pause still counts
}

TEST(JalousieOneButtonTest, ButtonHeldAtStartIsIgnoredUntilReleased) {
  DspControlJalousieOneButton b;
  // Held past the long-press time from the first pass: no movement, and its
  // release neither stops anything nor starts a pause.
  EXPECT_EQ(Repeat(b, {1.0}, 15), Out(0, 0, 0));
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 0, 0));
  EXPECT_EQ(b.GetLastDirection(), 0u);
  EXPECT_EQ(Evaluate(b, {1.0}), Out(1, 0, BlindStep(60.0f)));
}

// --- two buttons ------------------------------------------------------------

TEST(JalousieTwoButtonsTest, PressLengthDecidesWhetherTheMovementLatches) {
  struct Case {
    int passes;
    bool latched;
  };
  const Case cases[] = {{1, false}, {5, false}, {9, false}, {10, true}, {20, true}, {30, true}, {31, false}, {45, false}};
  const double s = BlindStep(60.0f);
  for (const Case& c : cases) {
    DspControlJalousieTwoButtons b;
    EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(0, 0, 0));
    double p = 0.0;
    for (int i = 0; i < c.passes; ++i) {
      p += s;
      ASSERT_EQ(Evaluate(b, {1.0, 0.0}), Out(1, 0, p)) << c.passes << " pass " << i;
    }
    if (c.latched) p += s;
    EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(c.latched ? 1 : 0, 0, p)) << c.passes;
  }
}

TEST(JalousieTwoButtonsTest, LatchedMovementRunsUntilTheTravelTime) {
  DspControlJalousieTwoButtons b;
  Evaluate(b, {0.0, 0.0});
  Repeat(b, {1.0, 0.0}, 15);
  int upPasses = 15;
  while (upPasses < 1000 && Evaluate(b, {0.0, 0.0})[0] == 1.0) ++upPasses;
  EXPECT_EQ(upPasses, 600);  // run count x 100 above 60 s ends it
  EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(0, 0, 100));
}

TEST(JalousieTwoButtonsTest, ReversalWaitsForTheFixedPause) {
  DspControlJalousieTwoButtons b;
  const double s = BlindStep(60.0f);
  double p = 0.0;
  auto steps = [&p, s](int n, double sign) {
    for (int i = 0; i < n; ++i) p += sign * s;
  };
  Evaluate(b, {0.0, 0.0});
  Repeat(b, {1.0, 0.0}, 12);
  steps(13, 1.0);
  EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(1, 0, p));  // latched
  EXPECT_EQ(Evaluate(b, {0.0, 1.0}), Out(0, 0, p));  // down pressed while up runs
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Evaluate(b, {0.0, 1.0}), Out(0, 0, p)) << "pause pass " << i;
  steps(1, -1.0);
  EXPECT_EQ(Evaluate(b, {0.0, 1.0}), Out(0, 1, p));
  Repeat(b, {0.0, 1.0}, 11);
  steps(12, -1.0);
  EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(0, 1, p));  // latched down
  EXPECT_EQ(Evaluate(b, {1.0, 0.0}), Out(0, 0, p));  // up pressed while down runs
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Evaluate(b, {1.0, 0.0}), Out(0, 0, p)) << "pause pass " << i;
  EXPECT_EQ(Evaluate(b, {1.0, 0.0}), Out(1, 0, p + s));
}

TEST(JalousieTwoButtonsTest, BothButtonsFromRestDownWinsAfterThePause) {
  DspControlJalousieTwoButtons b;
  Evaluate(b, {0.0, 0.0});
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(0, 0, 0));
  EXPECT_EQ(Repeat(b, {1.0, 1.0}, 4), Out(0, 0, 0));
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(0, 1, 0));
}

TEST(JalousieTwoButtonsTest, ButtonChangesInsideThePauseAreNotSeen) {
  DspControlJalousieTwoButtons b;
  Evaluate(b, {0.0, 0.0});
  Evaluate(b, {1.0, 1.0});  // down wins, pause
  // Up released and pressed again inside the pause, down held throughout.
  for (double up : {0.0, 1.0, 0.0, 1.0}) EXPECT_EQ(Evaluate(b, {up, 1.0}), Out(0, 0, 0));
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(0, 1, 0));  // no new up press
  EXPECT_EQ(Evaluate(b, {0.0, 1.0}), Out(0, 1, 0));
  EXPECT_EQ(Evaluate(b, {1.0, 1.0}), Out(0, 0, 0));  // a press after a seen release reverses
}

TEST(JalousieTwoButtonsTest, LockDrivesUpOnceHoldsAndStopsWhenItEnds) {
  DspControlJalousieTwoButtons b;
  SetFloat(b, 0, 1.0f);  // 10 passes of 10 points
  EXPECT_EQ(Evaluate(b, {kNo, kNo, 1.0}), Out(1, 0, 10));  // buttons not needed
  EXPECT_EQ(Repeat(b, {1.0, 1.0, 1.0}, 9), Out(1, 0, 100));  // buttons ignored
  EXPECT_EQ(Evaluate(b, {kNo, kNo, 1.0}), Out(0, 0, 100));  // travel ran out, no step
  EXPECT_EQ(Repeat(b, {kNo, kNo, 1.0}, 30), Out(0, 0, 100));   // holds
  EXPECT_EQ(Evaluate(b, {0.0, 0.0, 0.0}), Out(0, 0, 100));  // lock ends: pause
  EXPECT_EQ(Repeat(b, {0.0, 1.0, 0.0}, 4), Out(0, 0, 100));
  EXPECT_EQ(Evaluate(b, {0.0, 1.0, 0.0}), Out(0, 0, 100));  // down not yet seen released
  EXPECT_EQ(Evaluate(b, {0.0, 0.0, 0.0}), Out(0, 0, 100));
  EXPECT_EQ(Evaluate(b, {0.0, 1.0, 0.0}), Out(0, 1, 90));
  // The lock while down runs: down off with a pause, then up.
  EXPECT_EQ(Evaluate(b, {0.0, 1.0, 1.0}), Out(0, 0, 90));
  EXPECT_EQ(Repeat(b, {0.0, 1.0, 1.0}, 4), Out(0, 0, 90));
  EXPECT_EQ(Evaluate(b, {0.0, 1.0, 1.0}), Out(1, 0, 100));
}

TEST(JalousieTwoButtonsTest, ButtonHeldAtStartAndMissingButtons) {
  DspControlJalousieTwoButtons b;
  EXPECT_EQ(Repeat(b, {1.0, 0.0}, 3), Out(0, 0, 0));  // ignored until released once
  EXPECT_EQ(Evaluate(b, {0.0, 0.0}), Out(0, 0, 0));
  EXPECT_EQ(Evaluate(b, {1.0, 0.0}), Out(1, 0, BlindStep(60.0f)));
  // Without both button values and without the lock nothing is written.
  EXPECT_EQ(Evaluate(b, {1.0, kNo}), kNothing);
  EXPECT_EQ(Evaluate(b, {kNo, 0.0, 0.0}), kNothing);
  EXPECT_EQ(Evaluate(b, {}), kNothing);
  EXPECT_EQ(Evaluate(b, {1.0, 0.0}), Out(1, 0, 2 * BlindStep(60.0f)));
}

}  // namespace
