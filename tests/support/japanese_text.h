// What the core reports, as the editor says it: the tests of the core
// compare the editor's Japanese texts.
#pragma once

#include <string>
#include <vector>

#include "model/phrase.h"

namespace kelmo {

inline std::string Japanese(const Message& message) { return message.In(Language::kJapanese); }

inline std::vector<std::string> Japanese(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(Japanese(m));
  return out;
}

}  // namespace kelmo
