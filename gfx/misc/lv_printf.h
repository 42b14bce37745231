/* Formatted printing (floats supported). */
#ifndef LV_PRINTF_H
#define LV_PRINTF_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Conversion letters for 32-bit values, plus two printing calls whose format attribute lets the
   compiler check format strings and, for lv_snprintf, the arguments. */
#define LV_PRId32 "d"
#define LV_PRIu32 "u"
#define LV_PRIx32 "x"
#define LV_PRIX32 "X"

int lv_snprintf(char * buffer, size_t count, const char * format, ...) __attribute__((format(printf, 3, 4)));
int lv_vsnprintf(char * buffer, size_t count, const char * format, va_list va) __attribute__((format(printf, 3, 0)));

#ifdef __cplusplus
}
#endif

#endif
