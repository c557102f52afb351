// Typed Unicode text on its way to the converter: the fold leaves only
// converter bytes, the romaji composer commits the same whether it is asked
// once at the end or in two steps, and the converter takes what they give.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "braille/convert.h"
#include "braille/fold.h"
#include "braille/romaji.h"
#include "fuzz_input.h"

namespace {

void CheckConverterBytes(const std::string& bytes) {
  for (const char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    KELMO_FUZZ_CHECK((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF));
  }
}

void Convert(const std::string& bytes) {
  kelmo::PendingBuffer out;
  kelmo::ConvertToBraille(bytes, out);
  KELMO_FUZZ_CHECK(out.PendingCount >= 0 && out.PendingCount <= kelmo::kPendingCapacity);
  for (int k = 0; k < out.PendingCount; ++k) KELMO_FUZZ_CHECK(out.PendingCells[k] < 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string folded = kelmo::FoldToConverterBytes(text);
  CheckConverterBytes(folded);
  KELMO_FUZZ_CHECK(folded.size() <= 2 * size);
  Convert(folded);

  const kelmo::RomajiResult whole = kelmo::ComposeRomaji(text, true);
  KELMO_FUZZ_CHECK(whole.pending.empty());
  const kelmo::RomajiResult typing = kelmo::ComposeRomaji(text, false);
  KELMO_FUZZ_CHECK(typing.pending.size() < 4);
  KELMO_FUZZ_CHECK(text.substr(text.size() - typing.pending.size()) == typing.pending);
  const kelmo::RomajiResult rest = kelmo::ComposeRomaji(typing.pending, true);
  KELMO_FUZZ_CHECK(typing.kana + rest.kana == whole.kana);

  const std::string kana = kelmo::FoldToConverterBytes(whole.kana);
  CheckConverterBytes(kana);
  Convert(kana);
  return 0;
}
