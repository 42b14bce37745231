// The host guide's worked example is the example device's start page, word for word, and
// the library builds it into the page the guide describes.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/example/example_walk.h"
#include "tests/example/example_run.h"

namespace {

// The listing under the guide's "worked example" marker, in its notation: numbers (decimal or
// 0x hex) are words, id:length is an attribute header, a quoted text stands for its packed words,
// '|' only separates, '#' starts a comment.
bool ReadListing(const std::string& path, std::vector<uint16_t>& words, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  bool marked = false, inside = false;
  while (std::getline(in, line)) {
    if (!marked) {
      marked = line.find("<!-- worked example: start page -->") != std::string::npos;
      continue;
    }
    if (!inside) {
      inside = line.rfind("```", 0) == 0;
      continue;
    }
    if (line.rfind("```", 0) == 0) return true;
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '|') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        size_t end = line.find('"', i + 1);
        if (end == std::string::npos) {
          error = "unclosed text in: " + line;
          return false;
        }
        std::string text = line.substr(i + 1, end - i - 1);
        std::vector<uint16_t> packed(text.size() / 2 + 1, 0);
        for (size_t n = 0; n < text.size(); ++n) {
          packed[n / 2] = static_cast<uint16_t>(packed[n / 2] | static_cast<unsigned char>(text[n]) << (8 * (n % 2)));
        }
        words.insert(words.end(), packed.begin(), packed.end());
        i = end + 1;
      } else {
        size_t end = line.find_first_of(" |#", i);
        std::string token = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
        size_t colon = token.find(':');
        char* rest = nullptr;
        unsigned long v = std::strtoul(token.c_str(), &rest, 0);
        if (colon != std::string::npos) {
          unsigned long length = std::strtoul(token.c_str() + colon + 1, &rest, 10);
          v = v << 8 | length;
        }
        if (rest == nullptr || *rest != '\0' || v > 0xFFFF) {
          error = "cannot read \"" + token + "\" in: " + line;
          return false;
        }
        words.push_back(static_cast<uint16_t>(v));
        i = end == std::string::npos ? line.size() : end;
      }
    }
  }
  error = "no listing after the worked-example marker";
  return false;
}

std::vector<uint16_t> GuideWords() {
  std::vector<uint16_t> words;
  std::string error;
  EXPECT_TRUE(ReadListing(HOST_GUIDE_PATH, words, error)) << error;
  return words;
}

TEST(HostGuide, WorkedExampleIsTheExampleStartPageWordForWord) {
  std::vector<uint16_t> guide = GuideWords();
  std::vector<uint16_t> device = example::PageWords(example::kPageRoom);
  ASSERT_EQ(guide.size(), device.size());
  for (size_t i = 0; i < guide.size(); ++i) EXPECT_EQ(guide[i], device[i]) << "word " << i;
}

TEST(HostGuide, WorkedExampleBuildsTheRoomPage) {
  std::vector<uint16_t> page = GuideWords();
  ASSERT_FALSE(page.empty());
  // The configuration block: the word count, one page, the page's words.
  std::vector<uint16_t> block = {static_cast<uint16_t>(page.size() + 1), 1};
  block.insert(block.end(), page.begin(), page.end());
  std::vector<uint8_t> bytes;
  for (uint16_t w : block) bytes.insert(bytes.end(), {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)});
  InFreshLibrary([&bytes](Roomctl& lib) {
    example_test::Start(lib, bytes);
    lib.PassFor(300);
    EXPECT_EQ(example_test::Pixel(example::kTitleBar), example::PageColour(example::kPageRoom));
    // The set point's up button steps user variable 0 by half a degree.
    std::vector<example::Event> tap;
    example::Tap(tap, 0, example::kSetPointUp);
    example_test::RunEvents(lib, tap, 200);
    EXPECT_EQ(example_test::Hr(lib, example::kUvSetPoint), 220);
    lib.Device_Close();
    lib.LVGL_deinit();
  });
}

}  // namespace
