// Number formatting and parsing in the "C" locale, whatever locale the host
// has set: "21.5" stays "21.5" for a host that runs with a German locale.
#pragma once
#include <cstdarg>
#include <cstddef>

int dev_c_locale_snprintf(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int dev_c_locale_vsnprintf(char* buffer, size_t size, const char* format, va_list args);
double dev_c_locale_strtod(const char* text, char** end);
float dev_c_locale_strtof(const char* text, char** end);

// Runs the calling thread in the "C" locale for the scope's lifetime (for code
// that formats through the C library itself, such as the Lua interpreter).
class dev_c_locale_scope {
 public:
  dev_c_locale_scope();
  ~dev_c_locale_scope();
  dev_c_locale_scope(const dev_c_locale_scope&) = delete;
  dev_c_locale_scope& operator=(const dev_c_locale_scope&) = delete;

 private:
  void* previous_;
};
