// The control face asked for by its installed families: every glyph of the
// controls' texts comes from the same family, at the same place, as when the
// face is asked for by its own name through the substitutions.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <vector>

#include "platform/fonts.h"

namespace kelmo {
namespace {

struct GlyphSource {
  QString family;
  std::vector<quint32> glyphs;
  std::vector<QPointF> positions;
  bool operator==(const GlyphSource& o) const {
    return family.compare(o.family, Qt::CaseInsensitive) == 0 && glyphs == o.glyphs &&
           positions == o.positions;
  }
};

std::vector<GlyphSource> Layout(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::vector<GlyphSource> runs;
  for (const QGlyphRun& r : layout.glyphRuns()) {
    const QList<quint32> glyphs = r.glyphIndexes();
    const QList<QPointF> positions = r.positions();
    runs.push_back({r.rawFont().familyName(), {glyphs.begin(), glyphs.end()},
                    {positions.begin(), positions.end()}});
  }
  return runs;
}

TEST(ControlFontTest, TakesEveryGlyphFromTheFamilyTheFaceNameGives) {
  // Kana, kanji, half-width katakana, Latin and digits: the texts of the
  // main window, the options and the help.
  const QString texts[] = {QStringLiteral("トップ 10 表示 点字"), QStringLiteral("黒石 白石 星 番号 解答"),
                           QStringLiteral("ｱﾙﾌｧﾍﾞｯﾄ かな"), QStringLiteral("　白石に黒い周を付ける RGB 255"),
                           QStringLiteral("ﾃﾞﾌｫﾙﾄに戻す（半角小文字 a ～ z のみ）")};
  ASSERT_EQ(ControlFont().pixelSize(), 11) << "the controls' text size";
  for (int pixels : {11, 16}) {
    QFont byName(ControlFace());
    byName.setPixelSize(pixels);
    QFont control = ControlFont();
    control.setPixelSize(pixels);
    for (const QString& text : texts) {
      const std::vector<GlyphSource> expected = Layout(text, byName);
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(Layout(text, control) == expected) << pixels << " px: " << text.toStdString();
    }
  }
}

TEST(ControlFontTest, NamesOnlyInstalledFamiliesAndFallsBackToTheFaceItself) {
  for (const QString& family : InstalledFamilies(ControlFace()))
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
  const QString missing = QStringLiteral("No Such Face Anywhere");
  EXPECT_EQ(InstalledFamilies(missing), QStringList{missing});
}

}  // namespace
}  // namespace kelmo
