#include "cli/messages.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace kelmo::cli {
namespace {

bool NamesJapanese(const char* locale) {
  return std::strncmp(locale, "ja", 2) == 0 &&
         (locale[2] == '\0' || std::strchr("_.@", locale[2]) != nullptr);
}

}  // namespace

Language LanguageFromEnvironment() {
  const char* locale = nullptr;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // LANGUAGE, as gettext reads it: a list of languages in order of
  // preference, heeded unless the locale is the untranslated C one.
  const char* languages = std::getenv("LANGUAGE");
  const bool plainC = !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
  if (languages && *languages && !plainC) {
    const std::string first(languages, std::strcspn(languages, ":"));
    return NamesJapanese(first.c_str()) ? Language::kJapanese : Language::kEnglish;
  }
  return locale && NamesJapanese(locale) ? Language::kJapanese : Language::kEnglish;
}

}  // namespace kelmo::cli
