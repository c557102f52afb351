#include "platform/fonts.h"

#include <QFont>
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
  QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
}

}  // namespace kelmo
