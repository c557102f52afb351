#include "model/phrase.h"

namespace kelmo {
namespace {

// pattern with each %N (N from 1 to 9) replaced by the Nth of args; a %N
// beyond them stays as written.
template <typename Arg, typename Said>
std::string Filled(std::string_view pattern, const Arg* args, std::size_t count, Said said) {
  std::string out;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (pattern[k] == '%' && next >= '1' && next <= '9' && index < count) {
      out += said(args[index]);
      ++k;
    } else {
      out += pattern[k];
    }
  }
  return out;
}

}  // namespace

std::string Message::In(Language language) const {
  if (!phrase_.english) return verbatim_;
  const Messages words(language);
  return Filled(words(phrase_), args_.data(), args_.size(), [&](const Message& m) { return m.In(language); });
}

std::string Messages::Format(const Phrase& phrase, std::initializer_list<std::string_view> args) const {
  return Filled((*this)(phrase), args.begin(), args.size(), [](std::string_view s) { return s; });
}

}  // namespace kelmo
