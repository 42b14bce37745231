#include "device/clock.h"

#include <cstring>
#include <ctime>

#include "device/registers.h"
#include "device/tick.h"

namespace {

// The clock's state; every field is written here only.
struct ClockState {
  uint8_t bytes[8];          // calendar bytes, indexed by DEV_CLOCK_*
  uint64_t next_refresh_ms;  // tick at which the next refresh is due
  int32_t offset_s;          // the host's offset: device time = local time - offset
};

ClockState clock_state;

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

void dev_clock_refresh(int32_t offset) {
  if (clock_state.next_refresh_ms > dev_tick_ms()) return;
  clock_state.next_refresh_ms = dev_tick_ms() + 100u;

  int64_t t = static_cast<int64_t>(dev_tick_wall_seconds()) - static_cast<int64_t>(offset);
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
    clock_state.bytes[k] = static_cast<uint8_t>(fields[k] & 0xFFu);
  }
  clock_state.bytes[DEV_CLOCK_VALID] = 1;
}

void dev_clock_set_offset(int32_t seconds) { clock_state.offset_s = seconds; }

int32_t dev_clock_offset() { return clock_state.offset_s; }

const uint8_t* dev_clock_bytes() { return clock_state.bytes; }

uint64_t dev_clock_next_refresh_ms() { return clock_state.next_refresh_ms; }

void dev_clock_date_text(char* buffer) {
  if (buffer == nullptr) return;
  char text[16];
  char* p = PutUnsigned(text, clock_state.bytes[DEV_CLOCK_DAY], 2);
  *p++ = '/';
  p = PutUnsigned(p, clock_state.bytes[DEV_CLOCK_MONTH], 2);
  *p++ = '/';
  p = PutUnsigned(p, 2000u + clock_state.bytes[DEV_CLOCK_YEAR], 4);
  PutTruncated(buffer, text, static_cast<size_t>(p - text), 10);
}

void dev_clock_time_text(char* buffer) {
  if (buffer == nullptr) return;
  char text[16];
  char* p = PutUnsigned(text, clock_state.bytes[DEV_CLOCK_HOUR], 2);
  *p++ = ':';
  p = PutUnsigned(p, clock_state.bytes[DEV_CLOCK_MINUTE], 2);
  *p++ = ':';
  p = PutUnsigned(p, clock_state.bytes[DEV_CLOCK_SECOND], 2);
  PutTruncated(buffer, text, static_cast<size_t>(p - text), 8);
}

void dev_clock_reset_for_test() {
  clock_state.next_refresh_ms = 0;
  clock_state.offset_s = 0;
}

void dev_clock_set_for_test(const uint8_t bytes[8]) { std::memcpy(clock_state.bytes, bytes, sizeof clock_state.bytes); }

void dev_clock_set_for_test(uint8_t field, uint8_t value) {
  if (field < sizeof clock_state.bytes) clock_state.bytes[field] = value;
}
