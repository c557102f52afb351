#include "cli/messages.h"

#include <cstdlib>
#include <cstring>

namespace kelmo::cli {
namespace {

bool NamesJapanese(const char* locale) {
  return std::strncmp(locale, "ja", 2) == 0 &&
         (locale[2] == '\0' || std::strchr("_.@", locale[2]) != nullptr);
}

}  // namespace

Language LanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return NamesJapanese(value) ? Language::kJapanese : Language::kEnglish;
  }
  return Language::kEnglish;
}

std::string Messages::Format(const Phrase& phrase, std::initializer_list<std::string_view> args) const {
  const std::string_view pattern = (*this)(phrase);
  std::string out;
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (pattern[k] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out += args.begin()[index];
      ++k;
    } else {
      out += pattern[k];
    }
  }
  return out;
}

}  // namespace kelmo::cli
