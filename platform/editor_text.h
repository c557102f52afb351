// The editor speaks Japanese: what the core reports, in the editor's words.
#pragma once

#include <QString>

#include "model/phrase.h"

namespace kelmo {

inline QString EditorText(const Message& message) {
  return QString::fromStdString(message.In(Language::kJapanese));
}

}  // namespace kelmo
