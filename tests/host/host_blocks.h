// Start-up blocks for host-level tests: settings, user variables with their protection
// bitmap, and a user-interface configuration from config_builder.h.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "tests/ui/config_builder.h"

// 100 bytes: word k is setting 500 + k. Long presses after 400 ms, repeats every 100 ms,
// no standby, unless `set` says otherwise.
inline std::vector<uint8_t> SettingsBlock(const std::map<int, uint16_t>& set = {}) {
  std::vector<uint16_t> words(50, 0);
  words[0] = 400;
  words[2] = 100;
  for (const auto& [reg, value] : set) words[static_cast<size_t>(reg - 500)] = value;
  std::vector<uint8_t> bytes(100);
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes;
}

// 228 bytes: user variables 0..99 all 0, the protection bitmap with these variables set.
inline std::vector<uint8_t> UserVarBlock(const std::vector<int>& protected_vars = {}) {
  std::vector<uint8_t> bytes(228, 0);
  for (int v : protected_vars) bytes[214 + 2 * (v / 16) + (v % 16) / 8] |= static_cast<uint8_t>(1u << (v % 8));
  return bytes;
}

// The configuration block: the count word, then the words.
inline std::vector<uint8_t> UiBlock(const std::vector<CfgPage>& pages) {
  CfgWords c = BuildConfig(pages);
  std::vector<uint8_t> bytes(2 * c.words.size());
  std::memcpy(bytes.data(), c.words.data(), bytes.size());
  return bytes;
}
