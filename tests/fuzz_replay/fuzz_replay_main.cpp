// Replays the committed inputs of one fuzz harness (FUZZ_REGRESS_DIR) through its entry
// point, so inputs that once failed keep running in the normal test suite.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(FuzzReplay, CommittedInputsRunCleanly) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
  // The empty input and a short one always run.
  const uint8_t none[1] = {0};  // like libFuzzer, never a null pointer
  EXPECT_EQ(LLVMFuzzerTestOneInput(none, 0), 0);
  const uint8_t few[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(LLVMFuzzerTestOneInput(few, sizeof few), 0);
  const std::filesystem::path dir(FUZZ_REGRESS_DIR);
  if (!std::filesystem::is_directory(dir)) return;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::vector<uint8_t> input = ReadFile(entry.path());
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(LLVMFuzzerTestOneInput(input.empty() ? none : input.data(), input.size()), 0);
  }
}

}  // namespace
