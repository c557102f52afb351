// Japanese for the few texts of Qt's file and print dialogs that Qt's own
// Japanese translation leaves in English. Installed over that translation, it answers
// for these texts only and lets Qt's answer the rest.
#pragma once

#include <QTranslator>

namespace kelmo {

class QtTextGaps : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

}  // namespace kelmo
