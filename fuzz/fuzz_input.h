// Reads a fuzzer's bytes as the values a target needs. Past the end every
// read gives 0, so any input is a whole case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kelmo::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }

  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  int Int16() {
    const int lo = Byte();
    return static_cast<int16_t>(static_cast<uint16_t>(lo | Byte() << 8));
  }

  int Int32() {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(Byte()) << (8 * k);
    int out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }

  // Mostly small values, sometimes any int: a tag below 0x80 is the value
  // itself, up to 0xEF a 16-bit value follows, above it a raw 32-bit one.
  int Number() {
    const uint8_t tag = Byte();
    if (tag < 0x80) return tag;
    if (tag < 0xF0) return Int16();
    return Int32();
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// A failed property: abort so that libFuzzer keeps the input.
#define KELMO_FUZZ_CHECK(cond)                                                    \
  do {                                                                            \
    if (!(cond)) {                                                                \
      __builtin_printf("%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);   \
      std::abort();                                                               \
    }                                                                             \
  } while (0)

}  // namespace kelmo::fuzz
