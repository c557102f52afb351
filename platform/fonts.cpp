#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kelmo {

void InstallFontSubstitutions() {
  const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                              QStringLiteral("Noto Sans CJK JP")};
  const QStringList pgothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック"),
                               QStringLiteral("IPAGothic")};
  const QStringList rounded = {QStringLiteral("MotoyaLMaru"),
                               QStringLiteral("モトヤLマルベリ3等幅"), QStringLiteral("IPAGothic")};
  QFont::insertSubstitutions(InkFace(), gothic);
  QFont::insertSubstitutions(ProportionalFace(), pgothic);
  QFont::insertSubstitutions(RoundFace(), rounded);
  QFont::insertSubstitutions(ControlFace(),
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
}

QStringList InstalledFamilies(const QString& face) {
  QStringList installed;
  for (const QString& family : QStringList{face} + QFont::substitutes(face))
    if (QFontDatabase::hasFamily(family)) installed << family;
  // None installed: the font system's own fall-back, as for any missing face.
  return installed.isEmpty() ? QStringList{face} : installed;
}

QFont ControlFont() {
  QFont font;
  font.setFamilies(InstalledFamilies(ControlFace()));
  font.setPixelSize(kControlPixelSize);
  return font;
}

}  // namespace kelmo
