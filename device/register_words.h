// Values that span register words: 32-bit values in two registers in one of four byte
// orders, and packed text (two bytes per word, low byte first, ending with the first word
// whose high byte is 0). Shared by the block library and the user interface.
#pragma once
#include <cstdint>

// Reorders the bytes of a 32-bit value (byte 1 the most significant): mode 0 as is, 1 all
// four reversed, 2 swapped within each half, 3 halves swapped; any other mode leaves the
// value unchanged. Each mode is its own inverse.
uint32_t dev_register_words_byte_order32(uint32_t value, int32_t mode);

// Packs the text (up to its first zero byte) two bytes per word, low byte first; a text of
// n bytes takes n / 2 + 1 words. Answers the words written, or 0 (nothing written) when
// they exceed capacity.
uint32_t dev_register_words_pack_text(uint16_t* dest, uint32_t capacity, const char* text);

// Copies both bytes of each word, low byte first, until max_words words or the first word
// whose high byte is 0 (included); answers the words copied. dest holds 2 bytes per word.
uint32_t dev_register_words_copy_text(char* dest, const uint16_t* src, uint32_t max_words);

// As dev_register_words_copy_text, for a whole text: answers the words consumed, ending word
// included, so that dest holds a zero-terminated text; or 0 when no ending word lies within
// the available words or the bytes would not fit in dest_size.
uint32_t dev_register_words_unpack_text(const uint16_t* src, uint32_t available, char* dest, uint32_t dest_size);
