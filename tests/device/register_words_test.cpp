/*
 * Checks how 32-bit values are reordered and how text is stored in 16-bit registers. Text goes in
 * low byte first and ends at the first word whose high byte is zero, so n characters take n / 2 +
 * 1 words. Packing and unpacking return the number of words used, or 0 when the text doesn't fit
 * or has no end in reach. Copying returns the words moved and has no such failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "device/register_words.h"
#include "tests/blocks/program_builder.h"

namespace {

using blocktest::PackText;

TEST(ByteOrderTest, ModesReorderBytesAndAreTheirOwnInverse) {
  struct Case { int32_t mode; uint32_t out; };
  // Mode 1 reverses all four bytes, mode 2 swaps the bytes within each half, and mode 3 swaps the
  // halves. Other modes, negative ones included, change nothing.
  const Case cases[] = {{0, 0x11223344u}, {1, 0x44332211u}, {2, 0x22114433u},
                        {3, 0x33441122u}, {7, 0x11223344u}, {-1, 0x11223344u}};
  for (const Case& c : cases) {
    EXPECT_EQ(dev_register_words_byte_order32(0x11223344u, c.mode), c.out) << c.mode;
    EXPECT_EQ(dev_register_words_byte_order32(c.out, c.mode), 0x11223344u) << c.mode;
  }
}

TEST(PackedTextTest, PackAndUnpack) {
  struct Case { std::string text; std::vector<uint16_t> words; };
  // An even length needs an extra zero word, while an odd one ends in the zero high byte of its
  // last word. The 0xE4 cases catch sign extension, which would spill ones into the neighbouring
  // byte where char is signed.
  const Case cases[] = {
      {"AB", {0x4241, 0x0000}}, {"ABC", {0x4241, 0x0043}}, {"", {0x0000}}, {"\xE4x", {0x78E4, 0x0000}},
      {"a\xE4", {0xE461, 0x0000}},
  };
  for (const Case& c : cases) {
    uint16_t words[8];
    // The filler shows that no word after the ending one is written.
    std::memset(words, 0xAA, sizeof words);
    ASSERT_EQ(dev_register_words_pack_text(words, 8, c.text.c_str()), c.words.size()) << c.text;
    EXPECT_EQ(std::vector<uint16_t>(words, words + c.words.size()), c.words) << c.text;
    EXPECT_EQ(words[c.words.size()], 0xAAAA);
    char text[16];
    ASSERT_EQ(dev_register_words_unpack_text(c.words.data(), static_cast<uint32_t>(c.words.size()), text, sizeof text),
              c.words.size());
    EXPECT_EQ(std::string(text), c.text);
  }
  // Every byte value 1..255 survives.
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  // 255 characters give 128 words, the last being 0x00FF. The 256-byte buffer below then fits the
  // text and its terminator exactly.
  std::vector<uint16_t> words(all.size() / 2 + 1);
  ASSERT_EQ(dev_register_words_pack_text(words.data(), static_cast<uint32_t>(words.size()), all.c_str()), words.size());
  EXPECT_EQ(words, PackText(all));
  std::vector<char> text(2 * words.size());
  ASSERT_EQ(dev_register_words_unpack_text(words.data(), static_cast<uint32_t>(words.size()), text.data(),
                                       static_cast<uint32_t>(text.size())),
            words.size());
  EXPECT_EQ(std::string(text.data()), all);
}

TEST(PackedTextTest, BoundsAreNeverCrossed) {
  // Packing refuses a text that needs more words than there are, writing nothing.
  uint16_t words[3] = {0x1111, 0x1111, 0x1111};
  EXPECT_EQ(dev_register_words_pack_text(words, 2, "ABCD"), 0u);
  EXPECT_EQ(words[0], 0x1111);
  EXPECT_EQ(dev_register_words_pack_text(words, 3, "ABCD"), 3u);

  // Unpacking stops at the words that exist and at the buffer's end.
  const uint16_t unterminated[] = {0x4241, 0x4443, 0x0000};
  char buf[8];
  std::memset(buf, 'z', sizeof buf);
  // Neither of the two words has a zero high byte, so no end is found and the result is 0, though
  // the buffer has room.
  EXPECT_EQ(dev_register_words_unpack_text(unterminated, 2, buf, sizeof buf), 0u);
  EXPECT_EQ(buf[4], 'z');
  // Three words need six bytes; four are too few, and six are enough two checks below.
  EXPECT_EQ(dev_register_words_unpack_text(unterminated, 3, buf, 4), 0u);
  EXPECT_EQ(buf[4], 'z');
  EXPECT_EQ(dev_register_words_unpack_text(unterminated, 3, buf, 6), 3u);
  // A zero low byte ends the text but not the words.
  const uint16_t early[] = {0x4100, 0x0042};
  EXPECT_EQ(dev_register_words_unpack_text(early, 2, buf, sizeof buf), 2u);
  EXPECT_STREQ(buf, "");
}

TEST(PackedTextTest, CopyStopsAtTheEndingWordOrTheWordLimit) {
  // Unlike unpacking, a copy cut short by the limit keeps what it copied.
  struct Case { std::vector<uint16_t> words; uint32_t limit; uint32_t copied; std::string bytes; };
  // The ending word is copied whole, so "ABCD" brings two zero bytes, while a limit of 1 leaves
  // "AB" without a terminator. The explicit lengths keep those zeros in the expected strings.
  const Case cases[] = {
      {{0x4241, 0x0043, 0x4545}, 3, 2, std::string("ABC\0", 4)},
      {{0x4241, 0x4443, 0x0000}, 1, 1, "AB"},
      {{0x4241, 0x4443, 0x0000}, 3, 3, std::string("ABCD\0\0", 6)},
      {{0x4241}, 0, 0, ""},
  };
  for (const Case& c : cases) {
    char out[8];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(dev_register_words_copy_text(out, c.words.data(), c.limit), c.copied) << c.limit;
    EXPECT_EQ(std::string(out, c.bytes.size()), c.bytes) << c.limit;
    EXPECT_EQ(out[c.bytes.size()], 'x') << c.limit;
  }
}

}  // namespace
