#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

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
  // Looked up in the database's own list: hasFamily() runs each name through
  // the font system's alias rules first, which costs more than the rest of
  // the editor's start-up font work together.
  const QStringList known = QFontDatabase::families();
  QStringList installed;
  for (const QString& family : QStringList{face} + QFont::substitutes(face)) {
    const auto same = [&family](const QString& name) { return name.compare(family, Qt::CaseInsensitive) == 0; };
    const auto found = std::find_if(known.begin(), known.end(), same);
    if (found != known.end()) installed << *found;
  }
  // None installed: the font system's own fall-back, as for any missing face.
  return installed.isEmpty() ? QStringList{face} : installed;
}

void ResolveApplicationFont() {
  QFont font = QGuiApplication::font();
  font.setFamilies(InstalledFamilies(ControlFace()));
  QGuiApplication::setFont(font);
}

QFont ControlFont() {
  QFont font;
  font.setFamilies(InstalledFamilies(ControlFace()));
  font.setPixelSize(kControlPixelSize);
  return font;
}

}  // namespace kelmo
