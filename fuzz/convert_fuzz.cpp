// The converter on any bytes of any length: cells stay six-dot patterns,
// the buffer and the input's end are respected, and the limits refuse
// instead of cutting.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "braille/convert.h"
#include "fuzz_input.h"

using kelmo::PendingBuffer;

namespace {

constexpr unsigned char kUntouched = 0xEE;  // no DotPattern looks like it

void Prefill(PendingBuffer& out) {
  std::memset(out.PendingCells, kUntouched, sizeof out.PendingCells);
  out.PendingCount = 123;
  out.Overflow = true;
}

bool Same(const PendingBuffer& a, const PendingBuffer& b) {
  return a.PendingCount == b.PendingCount && a.Overflow == b.Overflow &&
         std::memcmp(a.PendingCells, b.PendingCells, static_cast<size_t>(a.PendingCount)) == 0 &&
         a.UnwrittenCount == b.UnwrittenCount &&
         std::memcmp(a.Unwritten, b.Unwritten, static_cast<size_t>(a.UnwrittenCount)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // libFuzzer's buffer is exactly size bytes: reading past it is caught.
  const int n = size > 100000 ? 100000 : static_cast<int>(size);
  PendingBuffer out;
  Prefill(out);
  kelmo::ConvertToBraille(data, n, out);
  KELMO_FUZZ_CHECK(out.PendingCount >= 0 && out.PendingCount <= kelmo::kPendingCapacity);
  for (int k = 0; k < out.PendingCount; ++k) KELMO_FUZZ_CHECK(out.PendingCells[k] < 64);
  for (int k = out.PendingCount; k < kelmo::kPendingCapacity; ++k)
    KELMO_FUZZ_CHECK(out.PendingCells[k] == kUntouched);
  if (n > kelmo::kInputTextCapacity) KELMO_FUZZ_CHECK(out.Overflow && out.PendingCount == 0);
  // Each byte gives at most four cells; only more than the buffer holds overflows.
  if (n <= kelmo::kInputTextCapacity && out.Overflow)
    KELMO_FUZZ_CHECK(out.PendingCount == kelmo::kPendingCapacity);
  if (!out.Overflow) KELMO_FUZZ_CHECK(out.PendingCount <= 4 * n);
  // What it cannot write is handed back, at most once a byte of the text.
  KELMO_FUZZ_CHECK(out.UnwrittenCount >= 0 && out.UnwrittenCount <= (n > 0 ? n : 0));

  // The text form gives the same, and a used buffer the same as a fresh one.
  PendingBuffer again;
  kelmo::ConvertToBraille(std::string_view("@123456@ｷｬ"), again);
  kelmo::ConvertToBraille(std::string_view(reinterpret_cast<const char*>(data), size), again);
  KELMO_FUZZ_CHECK(Same(again, out));

  // A prefix reads no byte past its end: convert it from an exact copy.
  if (n > 0) {
    const int m = data[0] % (n < kelmo::kInputTextCapacity ? n : kelmo::kInputTextCapacity);
    auto prefix = std::make_unique<unsigned char[]>(static_cast<size_t>(m));
    std::memcpy(prefix.get(), data, static_cast<size_t>(m));
    PendingBuffer part;
    kelmo::ConvertToBraille(prefix.get(), m, part);
    PendingBuffer whole;
    kelmo::ConvertToBraille(data, m, whole);
    KELMO_FUZZ_CHECK(Same(part, whole));
  }

  // No text at all.
  PendingBuffer none;
  Prefill(none);
  kelmo::ConvertToBraille(nullptr, 0, none);
  KELMO_FUZZ_CHECK(none.PendingCount == 0 && !none.Overflow);
  kelmo::ConvertToBraille(data, -n - 1, none);
  KELMO_FUZZ_CHECK(none.PendingCount == 0);
  return 0;
}
