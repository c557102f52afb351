// The control face asked for by its installed families: every glyph of the
// controls' texts comes from the same family, at the same place, as when the
// face is asked for by its own name through the substitutions. The menus'
// font, named by installed families too, draws its Japanese from that face.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <utility>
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
  // glyphRuns() gives one run per font in no fixed order (it varies from
  // process to process): compared in the order of the text.
  std::sort(runs.begin(), runs.end(), [](const GlyphSource& a, const GlyphSource& b) {
    return std::make_pair(a.positions.front().x(), a.family.toLower()) <
           std::make_pair(b.positions.front().x(), b.family.toLower());
  });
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

// The family each character of text is drawn from.
std::vector<QString> FamilyPerCharacter(const QString& text, const QFont& font) {
  std::vector<QString> families(static_cast<std::size_t>(text.size()));
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (int i = 0; i < text.size(); ++i)
    for (const QGlyphRun& r : layout.glyphRuns(i, 1)) families[static_cast<std::size_t>(i)] = r.rawFont().familyName().toLower();
  return families;
}

TEST(ApplicationFontTest, NamesInstalledFamiliesAndTakesItsJapaneseFromTheControlsFace) {
  const QFont before = QGuiApplication::font();
  ResolveApplicationFont();
  const QFont menu = QGuiApplication::font();
  QGuiApplication::setFont(before);

  const QStringList installed = QFontDatabase::families();
  for (const QString& family : menu.families())
    EXPECT_TRUE(installed.contains(family)) << "not an alias: " << family.toStdString();
  EXPECT_EQ(menu.pixelSize(), before.pixelSize());
  EXPECT_EQ(menu.pointSizeF(), before.pointSizeF());

  // The menu bar's texts are drawn as the controls draw them at the same
  // size, from the faces the program installs whatever else the machine
  // has: Latin from DejaVu Sans, Japanese from IPA P Gothic.
  QFont control = ControlFont();
  control.setPointSizeF(before.pointSizeF());
  for (const QString& text : {QStringLiteral("新規作成(N)"), QStringLiteral("開く(O)"), QStringLiteral("オプション(E)"),
                             QStringLiteral("ヘルプ(H)"), QStringLiteral("終了(Q)"), QStringLiteral("Quit 0123 (Q)")}) {
    const std::vector<QString> families = FamilyPerCharacter(text, menu);
    EXPECT_EQ(families, FamilyPerCharacter(text, control)) << text.toStdString();
    for (int i = 0; i < text.size(); ++i) {
      const bool latin = text[i].unicode() < 0x80;
      EXPECT_EQ(families[static_cast<std::size_t>(i)], latin ? QStringLiteral("dejavu sans") : QStringLiteral("ipapgothic"))
          << text.toStdString() << " at " << i;
    }
  }
}

}  // namespace
}  // namespace kelmo
