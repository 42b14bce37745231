#include "device/c_locale.h"

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)

// Windows: the scope gives this thread a locale of its own, set to "C", and
// puts back the thread's locale mode and locale at its end. A C runtime
// without per-thread locales has the whole process switched for the scope
// (every call of the host comes from one thread).
namespace {

struct SavedLocale {
  int mode;  // -1: no per-thread locale
  char name[1];
};

}  // namespace

dev_c_locale_scope::dev_c_locale_scope() : previous_(nullptr) {
  const char* now = setlocale(LC_ALL, nullptr);
  if (now == nullptr || std::strcmp(now, "C") == 0) return;
  size_t length = std::strlen(now);
  // Plain malloc: this bookkeeping is not the device's heap use.
  SavedLocale* saved = static_cast<SavedLocale*>(std::malloc(sizeof(SavedLocale) + length));
  if (saved == nullptr) return;
  std::memcpy(saved->name, now, length + 1);
  saved->mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  if (setlocale(LC_ALL, "C") == nullptr) {
    if (saved->mode != -1) _configthreadlocale(saved->mode);
    std::free(saved);
    return;
  }
  previous_ = saved;
}

dev_c_locale_scope::~dev_c_locale_scope() {
  if (previous_ == nullptr) return;
  SavedLocale* saved = static_cast<SavedLocale*>(previous_);
  setlocale(LC_ALL, saved->name);
  if (saved->mode != -1) _configthreadlocale(saved->mode);
  std::free(saved);
}

#else

namespace {

std::atomic<locale_t> c_locale{static_cast<locale_t>(nullptr)};

locale_t CLocale() {
  locale_t loc = c_locale.load(std::memory_order_acquire);
  if (loc != static_cast<locale_t>(nullptr)) return loc;
  locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (made == static_cast<locale_t>(nullptr)) return made;
  locale_t expected = static_cast<locale_t>(nullptr);
  if (!c_locale.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) {
    freelocale(made);
    return expected;
  }
  return made;
}

}  // namespace

dev_c_locale_scope::dev_c_locale_scope() : previous_(nullptr) {
  locale_t loc = CLocale();
  if (loc != static_cast<locale_t>(nullptr)) previous_ = uselocale(loc);
}

dev_c_locale_scope::~dev_c_locale_scope() {
  if (previous_ != nullptr) uselocale(static_cast<locale_t>(previous_));
}

#endif

int dev_c_locale_vsnprintf(char* buffer, size_t size, const char* format, va_list args) {
  dev_c_locale_scope scope;
  return vsnprintf(buffer, size, format, args);
}

int dev_c_locale_snprintf(char* buffer, size_t size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = dev_c_locale_vsnprintf(buffer, size, format, args);
  va_end(args);
  return n;
}

#if defined(_WIN32)

double dev_c_locale_strtod(const char* text, char** end) {
  dev_c_locale_scope scope;
  return strtod(text, end);
}

float dev_c_locale_strtof(const char* text, char** end) {
  dev_c_locale_scope scope;
  return strtof(text, end);
}

#else

double dev_c_locale_strtod(const char* text, char** end) {
  locale_t loc = CLocale();
  if (loc == static_cast<locale_t>(nullptr)) {
    dev_c_locale_scope scope;
    return strtod(text, end);
  }
  return strtod_l(text, end, loc);
}

float dev_c_locale_strtof(const char* text, char** end) {
  locale_t loc = CLocale();
  if (loc == static_cast<locale_t>(nullptr)) {
    dev_c_locale_scope scope;
    return strtof(text, end);
  }
  return strtof_l(text, end, loc);
}

#endif
