#include "device/tick.h"

#include <cstring>
#include <ctime>

#include "device/clock.h"
#include "device/registers.h"

uint64_t dev_tick_start_us;
uint64_t dev_clock_next_ms;

namespace {

dev_time_source_fn time_source;
dev_time_source_fn monotonic_source;
bool tick_started;
uint64_t monotonic_last_us;

uint64_t HostClockMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  if (ts.tv_sec < 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

uint64_t HostMonotonicUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (ts.tv_sec < 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

uint64_t MonotonicReadingUs() {
  if (monotonic_source != nullptr) return monotonic_source();
  if (time_source != nullptr) return time_source() * 1000u;
  return HostMonotonicUs();
}

// The host's local broken-down time of t; false where the host cannot convert it.
bool HostLocalTime(time_t t, tm* out) {
#if defined(_WIN32)
  return localtime_s(out, &t) == 0;
#else
  return localtime_r(&t, out) != nullptr;
#endif
}

// Writes v in decimal, at least `width` digits, and answers the new end.
char* PutUnsigned(char* out, unsigned v, int width) {
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10u);
    v /= 10u;
  } while (v != 0);
  while (n < width) digits[n++] = '0';
  while (n > 0) *out++ = digits[--n];
  return out;
}

// Copies at most `limit` characters and a terminating zero.
void PutTruncated(char* buffer, const char* text, size_t length, size_t limit) {
  if (length > limit) length = limit;
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

}  // namespace

// A new source starts its own readings: the last one of the old source is no floor for it.
void dev_set_time_source_for_test(dev_time_source_fn ms_source) {
  time_source = ms_source;
  monotonic_source = nullptr;
  monotonic_last_us = 0;
}

void dev_set_monotonic_clock_for_test(dev_time_source_fn us_source) {
  monotonic_source = us_source;
  monotonic_last_us = 0;
}

uint64_t dev_time_ms() { return time_source != nullptr ? time_source() : HostClockMs(); }

uint64_t dev_seconds_now() { return dev_time_ms() / 1000u; }

uint64_t dev_monotonic_us() {
  // A source that goes back (only a test's can) holds the last reading.
  const uint64_t now = MonotonicReadingUs();
  if (now > monotonic_last_us) monotonic_last_us = now;
  return monotonic_last_us;
}

uint64_t dev_tick_ms() {
  const uint64_t now = dev_monotonic_us();
  if (!tick_started) {
    dev_tick_start_us = now;
    tick_started = true;
  }
  return now > dev_tick_start_us ? (now - dev_tick_start_us) / 1000u : 0;
}

void dev_clock_refresh(int32_t offset) {
  if (dev_clock_next_ms > dev_tick_ms()) return;
  dev_clock_next_ms = dev_tick_ms() + 100u;

  int64_t t = static_cast<int64_t>(dev_seconds_now()) - static_cast<int64_t>(offset);
  time_t host_t = static_cast<time_t>(t);
  tm local{};
  if (!HostLocalTime(host_t, &local)) return;

  uint16_t fields[7];
  fields[0] = static_cast<uint16_t>(local.tm_sec);
  fields[1] = static_cast<uint16_t>(local.tm_min);
  fields[2] = static_cast<uint16_t>(local.tm_hour);
  fields[3] = static_cast<uint16_t>(local.tm_wday == 0 ? 7 : local.tm_wday);
  fields[4] = static_cast<uint16_t>(local.tm_mday);
  fields[5] = static_cast<uint16_t>(local.tm_mon + 1);
  fields[6] = static_cast<uint16_t>(local.tm_year - 100);
  for (int k = 0; k < 7; ++k) {
    dev_input_regs[IR_CLOCK + k] = fields[k];
    dev_clock[k] = static_cast<uint8_t>(fields[k] & 0xFFu);
  }
  dev_clock[DEV_CLOCK_VALID] = 1;
}

void dev_date_string(char* buffer) {
  if (buffer == nullptr) return;
  char text[16];
  char* p = PutUnsigned(text, dev_clock[DEV_CLOCK_DAY], 2);
  *p++ = '/';
  p = PutUnsigned(p, dev_clock[DEV_CLOCK_MONTH], 2);
  *p++ = '/';
  p = PutUnsigned(p, 2000u + dev_clock[DEV_CLOCK_YEAR], 4);
  PutTruncated(buffer, text, static_cast<size_t>(p - text), 10);
}

void dev_time_string(char* buffer) {
  if (buffer == nullptr) return;
  char text[16];
  char* p = PutUnsigned(text, dev_clock[DEV_CLOCK_HOUR], 2);
  *p++ = ':';
  p = PutUnsigned(p, dev_clock[DEV_CLOCK_MINUTE], 2);
  *p++ = ':';
  p = PutUnsigned(p, dev_clock[DEV_CLOCK_SECOND], 2);
  PutTruncated(buffer, text, static_cast<size_t>(p - text), 8);
}

void dev_tick_reset_for_test() {
  tick_started = false;
  dev_tick_start_us = 0;
  monotonic_last_us = 0;
  dev_clock_next_ms = 0;
}
