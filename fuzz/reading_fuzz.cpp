// Any bytes through the Japanese reading step and on to the converter: the
// reading holds only what the converter takes, each character of it folds to
// converter bytes, words are one space apart, and the cells stay in range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "braille/convert.h"
#include "braille/fold.h"
#include "braille/japanese_reader.h"
#include "braille/reading_rules.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kelmo::JapaneseReader reader;
  const kelmo::Reading r = reader.Read(std::string_view(reinterpret_cast<const char*>(data), size));
  KELMO_FUZZ_CHECK(r.error.empty());
  const std::string& t = r.text;
  KELMO_FUZZ_CHECK(t.empty() || (t.front() != ' ' && t.back() != ' '));
  KELMO_FUZZ_CHECK(t.find("  ") == std::string::npos);
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t start = pos;
    const char32_t c = kelmo::DecodeUtf8(t, pos);
    KELMO_FUZZ_CHECK(kelmo::IsReadingCharacter(c));
    KELMO_FUZZ_CHECK(!kelmo::FoldToConverterBytes(std::string_view(t).substr(start, pos - start)).empty());
  }
  kelmo::PendingBuffer out;
  kelmo::ConvertToBraille(kelmo::FoldToConverterBytes(t), out);
  for (int k = 0; k < out.PendingCount; ++k) KELMO_FUZZ_CHECK(out.PendingCells[k] < 64);
  return 0;
}
