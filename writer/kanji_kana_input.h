// The braille writing window's 漢字かな method: a box that takes any Japanese
// (typed with an input method or pasted) and under it, live, the braille
// reading of it, which the user may edit before Enter writes its cells.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "braille/japanese_reader.h"

class QWidget;

namespace kelmo {

class KanjiKanaInput {
 public:
  // Both boxes on parent, the text box at top and the reading under it;
  // readingChanged runs after every change of the reading, typed or read.
  KanjiKanaInput(QWidget* parent, int top, std::function<void()> readingChanged,
                 std::string dictionaryDir = kDefaultDictionaryDir);

  QLineEdit* TextBox() const { return text_; }
  QLineEdit* ReadingBox() const { return reading_; }
  // What the reading of the text box left out (no braille for it).
  const std::string& Dropped() const { return dropped_; }
  void SetVisible(bool visible);
  void Clear();

  // Opens the dictionary. The first call only gives the reason it cannot
  // read (Japanese, for a message); later ones, and any when it can, give
  // nothing.
  std::string Prepare();

 private:
  void ReadText();

  JapaneseReader reader_;  // opens the dictionary when first asked
  std::function<void()> readingChanged_;
  bool prepared_ = false;
  std::string dropped_;
  QLineEdit* text_;
  QLineEdit* reading_;
};

}  // namespace kelmo
