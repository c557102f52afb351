#include "app/qt_text_gaps.h"

#include <cstring>

namespace kelmo {

namespace {

constexpr struct {
  const char* context;
  const char* source;
  const char* japanese;
} kGaps[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},  // the file dialog's type column
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細"},
};

}  // namespace

QString QtTextGaps::translate(const char* context, const char* sourceText, const char*, int) const {
  if (!context || !sourceText) return QString();
  for (const auto& gap : kGaps)
    if (std::strcmp(context, gap.context) == 0 && std::strcmp(sourceText, gap.source) == 0)
      return QString::fromUtf8(gap.japanese);
  return QString();
}

}  // namespace kelmo
