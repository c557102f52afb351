#include "writer/kanji_kana_input.h"

#include <QWidget>

namespace kelmo {

KanjiKanaInput::KanjiKanaInput(QWidget* parent, int top, std::function<void()> readingChanged,
                               std::string dictionaryDir)
    : reader_(std::move(dictionaryDir)), readingChanged_(std::move(readingChanged)), text_(new QLineEdit(parent)),
      reading_(new QLineEdit(parent)) {
  text_->setObjectName(QStringLiteral("KanjiKanaM"));
  text_->setAccessibleName(QStringLiteral("漢字かな"));
  text_->setGeometry(4, top, 247, 22);
  reading_->setObjectName(QStringLiteral("YomiM"));
  reading_->setAccessibleName(QStringLiteral("読み"));
  reading_->setGeometry(4, top + 26, 247, 22);
  // The reading is set from the text on every change of it, and the cells
  // follow the reading, whoever changed it.
  QObject::connect(text_, &QLineEdit::textChanged, parent, [this] { ReadText(); });
  QObject::connect(reading_, &QLineEdit::textChanged, parent, [this] { readingChanged_(); });
  SetVisible(false);
}

void KanjiKanaInput::SetVisible(bool visible) {
  text_->setVisible(visible);
  reading_->setVisible(visible);
}

void KanjiKanaInput::Clear() {
  text_->clear();
  reading_->clear();
}

std::string KanjiKanaInput::Prepare() {
  if (prepared_) return {};
  prepared_ = true;
  return reader_.Read("").error.In(Language::kJapanese);
}

void KanjiKanaInput::ReadText() {
  // An emptied box needs no dictionary: emptying at show never opens it.
  const std::string text = text_->text().toStdString();
  const Reading r = text.empty() ? Reading{} : reader_.Read(text);
  const QString reading = QString::fromStdString(r.text);
  // ★ added to a text reads the same: only what is left out changed.
  const bool onlyDroppedChanged = reading == reading_->text() && r.dropped != dropped_;
  dropped_ = r.dropped;
  reading_->setText(reading);
  if (onlyDroppedChanged) readingChanged_();
}

}  // namespace kelmo
