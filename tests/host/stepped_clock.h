#pragma once

// The host's clocks as the loaded library reads them, replaced inside the test
// process: clock_gettime is defined by the test executable, which exports it,
// so the library's calls reach it. Until Start, every clock is the real one.
#include <cstdint>

namespace steppedclock {

// From now on CLOCK_REALTIME reads `wall_s` seconds since 1970 and the
// monotonic clocks an origin of their own; both stand until moved.
void Start(int64_t wall_s);
// Time passes: every clock moves.
void Advance(int64_t ms);
// The wall clock is set, as NTP or a user does: only CLOCK_REALTIME moves.
void StepWall(int64_t ms);
// Seconds since 1970 that CLOCK_REALTIME reads now.
int64_t WallSeconds();

}  // namespace steppedclock
