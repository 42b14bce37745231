// Reads a fuzzer's input as a stream of bytes and words; past its end every read is 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzin {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Done() const { return pos_ >= size_; }
  size_t Left() const { return Done() ? 0 : size_ - pos_; }
  uint8_t Byte() { return Done() ? 0 : data_[pos_++]; }
  uint16_t Word() {
    const uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | Byte() << 8);
  }
  const uint8_t* Rest() const { return data_ + pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace fuzzin
