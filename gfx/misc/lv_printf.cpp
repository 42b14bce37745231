// Formatted printing.
#include "lv_printf.h"

#include <stdio.h>

extern "C" {

// Forwards both calls to the C library's vsnprintf, whose result is the untruncated length, so a
// result >= count means truncation.
int lv_snprintf(char * buffer, size_t count, const char * format, ...)
{
    va_list va;
    va_start(va, format);
    int ret = vsnprintf(buffer, count, format, va);
    va_end(va);
    return ret;
}

int lv_vsnprintf(char * buffer, size_t count, const char * format, va_list va)
{
    return vsnprintf(buffer, count, format, va);
}

} // extern "C"
