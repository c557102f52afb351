/*
 * Checks how Settings turn into one line of text and back, both in memory and through a file.
 * Reader cases start from default Settings, because an item missing from the text leaves its field
 * as it was, and compare results as Describe text. The later tests cover files on disk, the
 * stricter check that sorts texts by fault, and the merge of one session's edits into newer
 * values. DotKeysUpper is derived from DotKeys, so expected values need RebuildDotKeysUpper after
 * their keys are set.
 */
#include "io/settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "io/temp_folder.h"

namespace kelmo {
namespace {

using test::FileText;
using test::PutFile;
using test::TempFolder;

// The order is black, white, board, line, star and number colours, six strengths, eight print
// values, then six keys: 32 numbers and 6 words. The blank after the last key is part of the
// expected text.
constexpr char kDefaultsLine[] =
    "0 0 0 255 255 255 225 150 50 64 64 64 255 255 0 0 0 255 9 8 7 8 8 6 10 0 20 20 100 0 1 7 "
    "f d s j k l ";

// Every value by name, so that a mismatch says which one.
std::string Describe(const Settings& s) {
  std::ostringstream o;
  const auto rgb = [&o](const char* name, const Rgb& c) {
    o << name << ' ' << c.r << ',' << c.g << ',' << c.b << '\n';
  };
  // This order differs from the file's, where black and white come first; it only has to be the
  // same on both sides of a comparison.
  rgb("board", s.Colors.Board);
  rgb("line", s.Colors.Line);
  rgb("star", s.Colors.Star);
  rgb("black", s.Colors.Black);
  rgb("white", s.Colors.White);
  rgb("number", s.Colors.Number);
  o << "strength";
  for (int v : s.PrintStrength) o << ' ' << v;
  o << "\nink " << s.InkFontSize << " bold " << s.InkBold << " offset " << s.PrintOffsetXIndex
    << ',' << s.PrintOffsetYIndex << " scale " << s.PrintScaleWhole << '.'
    << s.PrintScaleFraction << " display " << s.PrintInkDisplay << " font "
    << s.PrintFontSizeIndex << "\nkeys";
  // Brackets keep a cleared key, [], apart from a blank one, [ ].
  for (const std::string& k : s.DotKeys) o << " [" << k << ']';
  o << "\nupper";
  for (const std::string& k : s.DotKeysUpper) o << " [" << k << ']';
  return o.str();
}

// Needs at least six characters in keys. It leaves DotKeysUpper alone, so a caller that compares
// whole Settings must rebuild that afterwards.
void SetKeys(Settings& s, const char* keys) {
  for (int k = 0; k < 6; ++k) s.DotKeys[k] = std::string(1, keys[k]);
}

TEST(SettingsWriter, DefaultsLine) {
  EXPECT_EQ(FormatSettingsText(Settings{}), kDefaultsLine);
}

TEST(SettingsReader, Inputs) {
  // Ends in a blank so that a case can append its keys directly. The colours run from 1 to 18 in
  // file order, so two swapped fields would show.
  const std::string first32 = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 "
                              "0 1 2 3 4 5 12 1 3 4 150 25 2 9 ";
  const auto first32Values = [](Settings& e) {
    e.Colors.Black = {1, 2, 3};
    e.Colors.White = {4, 5, 6};
    e.Colors.Board = {7, 8, 9};
    e.Colors.Line = {10, 11, 12};
    e.Colors.Star = {13, 14, 15};
    e.Colors.Number = {16, 17, 18};
    const int strength[] = {0, 1, 2, 3, 4, 5};
    std::copy(std::begin(strength), std::end(strength), e.PrintStrength);
    e.InkFontSize = 12;
    e.InkBold = 1;
    e.PrintOffsetXIndex = 3;
    e.PrintOffsetYIndex = 4;
    e.PrintScaleWhole = 150;
    e.PrintScaleFraction = 25;
    e.PrintInkDisplay = 2;
    e.PrintFontSizeIndex = 9;
  };
  const struct {
    const char* name;
    std::string text;
    std::function<void(Settings&)> expect;  // applied to the defaults
  } cases[] = {
      {"empty file", "", [](Settings&) {}},
      {"the defaults line", kDefaultsLine, [](Settings&) {}},
      {"every value, LF and tabs", first32 + "\tq\nw e r t y\n",
       [&](Settings& e) {
         first32Values(e);
         SetKeys(e, "qwerty");
       }},
      {"only the first 18 numbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18",
       [](Settings& e) {
         e.Colors.Black = {1, 2, 3};
         e.Colors.White = {4, 5, 6};
         e.Colors.Board = {7, 8, 9};
         e.Colors.Line = {10, 11, 12};
         e.Colors.Star = {13, 14, 15};
         e.Colors.Number = {16, 17, 18};
       }},
      {"key words of several letters", first32 + "abc d efg",
       [&](Settings& e) {
         first32Values(e);
         // Only the first letter of each word counts: "abc d efg" gives a, d, e, and the last
         // three keys stay j, k, l.
         SetKeys(e, "adejkl");
       }},
      {"a word in the numbers starts the keys", "1 2 x y",
       [](Settings& e) {
         // The third number is missing, so blue keeps its default 0; x and y replace the first two
         // keys, f and d.
         e.Colors.Black = {1, 2, 0};
         SetKeys(e, "xysjkl");
       }},
      {"int overflow stops the numbers", "7 99999999999 b",
       [](Settings& e) {
         e.Colors.Black.r = 7;
         // 99999999999 does not fit an int, so it is taken as the first key word and cut to its
         // first character, 9; b becomes the second key.
         SetKeys(e, "9bsjkl");
       }},
      {"a cleared key and the hex form of a blank; other dash words are a dash",
       first32 + "-- -20 -41 -zz -- -0a",
       [&](Settings& e) {
         first32Values(e);
         // In order: "--" is a cleared key, "-20" is hex 20, a blank, "-41" and "-zz" each give a
         // plain dash, and "-0a" gives a line feed.
         e.DotKeys = {"", " ", "-", "-", "", "\n"};
       }},
      {"out-of-range values kept", "-5 300 2147483647 -2147483648",
       [](Settings& e) {
         e.Colors.Black = {-5, 300, 2147483647};
         e.Colors.White.r = -2147483648;
       }},
  };
  for (const auto& c : cases) {
    // A fresh object for each case, or values read by one case would pass for defaults in the
    // next.
    Settings s;
    Settings expected;
    c.expect(expected);
    // Has to come after expect, which sets only DotKeys.
    RebuildDotKeysUpper(expected);
    ReadSettingsText(c.text, s);
    EXPECT_EQ(Describe(s), Describe(expected)) << c.name;
  }
}

TEST(SettingsReader, DotKeysUpperFollowTheKeys) {
  Settings s;
  // The zeros fill the number places, so that a, b and c land in the first three keys.
  ReadSettingsText("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 a b c", s);
  EXPECT_EQ(s.DotKeysUpper[0], "A");
  EXPECT_EQ(s.DotKeysUpper[1], "B");
  EXPECT_EQ(s.DotKeysUpper[2], "C");
  EXPECT_EQ(s.DotKeysUpper[3], "J") << "a key not in the file keeps its partner";
}

TEST(SettingsFile, RoundTrip) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string path = folder.Path("Kelmo_Ruvo_110_Shokika.ini");

  Settings edited;
  edited.Colors.Black = {12, 0, 255};
  // Values outside 0 to 255 are deliberate: the round trip must neither clamp nor reject them.
  edited.Colors.Number = {-1, 256, 2147483647};
  edited.PrintStrength[5] = -2147483648;
  edited.InkFontSize = 24;
  edited.PrintScaleWhole = 300;
  edited.PrintFontSizeIndex = 0;
  SetKeys(edited, "qwerty");
  RebuildDotKeysUpper(edited);

  // Every key the options dialog can store comes back as it was: cleared,
  // a blank, a control byte, the marker's own letter, a high byte.
  Settings blankKey = edited;
  // Built with a length, since the literal "\0" would convert to an empty string and repeat the
  // cleared key below.
  blankKey.DotKeys[0] = std::string(1, '\0');
  blankKey.DotKeys[1].clear();
  blankKey.DotKeys[2] = "-";
  blankKey.DotKeys[3] = " ";
  blankKey.DotKeys[4] = "\x7f";
  blankKey.DotKeys[5] = "\xe9";
  RebuildDotKeysUpper(blankKey);
  const Settings& blankKeyRead = blankKey;

  const struct {
    const char* name;
    // References, so the Settings named in the table must outlive the loop.
    const Settings& written;
    const Settings& read;
  } cases[] = {
      {"edited values", edited, edited},
      {"blank keys", blankKey, blankKeyRead},
  };
  for (const auto& c : cases) {
    // Both cases use one path, so the second write must fully replace the first file.
    ASSERT_TRUE(WriteSettingsFile(path, c.written)) << c.name;
    EXPECT_EQ(FileText(path).find('\n'), std::string::npos) << c.name << ": one line";
    Settings back;
    ASSERT_TRUE(ReadSettingsFile(path, back)) << c.name;
    EXPECT_EQ(Describe(back), Describe(c.read)) << c.name;
  }
}

TEST(SettingsFile, MissingUnwritableAndHuge) {
  TempFolder folder;
  ASSERT_TRUE(folder.ok());
  Settings s;
  EXPECT_FALSE(ReadSettingsFile(folder.Path("none.ini"), s));
  EXPECT_EQ(Describe(s), Describe(Settings{})) << "missing file keeps the defaults";

  PutFile(folder.Path("plain"), "x");
  // "plain" is a regular file, so nothing can be created beneath it and the write has to fail.
  EXPECT_FALSE(WriteSettingsFile(folder.Path("plain") + "/s.ini", Settings{}));

  // 10 MB of blanks between the third and fourth number: larger than any
  // settings file can be, refused at once and the values kept.
  PutFile(folder.Path("huge.ini"), "1 2 3" + std::string(10 << 20, ' ') + "4 z");
  const auto start = std::chrono::steady_clock::now();
  // s still holds the defaults here; a reader that took the leading "1 2 3" before refusing would
  // change Black and fail the next comparison.
  EXPECT_FALSE(ReadSettingsFile(folder.Path("huge.ini"), s));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(Describe(s), Describe(Settings{})) << "huge file";
  EXPECT_LT(elapsed, std::chrono::milliseconds(100)) << "huge file";
}

// What the editor sets aside and register --write refuses: a file of this
// program's, or a hand-edited one with fewer numbers, is sound; a number
// beyond int, a word among the numbers, or a diagram named by mistake is not.
TEST(SettingsFault, SoundFilesAndTheThreeFaults) {
  const std::string defaults = FormatSettingsText(Settings());
  // Cuts at the first default key, f, which leaves the 32 numbers and their trailing blank, ready
  // for other keys.
  const std::string numbers = defaults.substr(0, defaults.find('f'));
  const struct {
    const char* what;
    // A std::string, because the binary case contains a zero byte that a char pointer would stop
    // at.
    std::string text;
    SettingsFault fault;
  } cases[] = {
      {"as written", defaults, SettingsFault::None},
      {"empty", "", SettingsFault::None},
      {"only the first 18 numbers", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", SettingsFault::None},
      {"keys of several letters", numbers + "ff dd ss jj kk ll", SettingsFault::None},
      {"fewer keys", numbers + "a b", SettingsFault::None},
      {"a number beyond int", "0 0 0 2147483648 " + defaults.substr(8), SettingsFault::NumberTooLarge},
      {"a negative number beyond int", "-2147483649", SettingsFault::NumberTooLarge},
      {"garbage", "hello world", SettingsFault::WordForNumber},
      {"keys after too few numbers", "1 2 3 f d s j k l", SettingsFault::WordForNumber},
      {"binary", std::string("\x7f" "ELF\x02\x01\x00", 7), SettingsFault::WordForNumber},
      {"an SGF file", "(;GM[1]FF[4]SZ[9]AB[aa])", SettingsFault::WordForNumber},
      {"a seventh key", defaults + "m", SettingsFault::TooManyItems},
      {"a diagram", [] {
         // 51, fifty zeros, 0 and 160 make 53 items. The first 32 pass as numbers and the next six
         // as keys, so the 39th is one too many.
         std::string kel = "51\r\n";
         for (int k = 0; k < 50; ++k) kel += "0 ";
         return kel + "\r\n0\r\n\r\n160";
       }(),
       SettingsFault::TooManyItems},
  };
  // This check is stricter than ReadSettingsText, which accepts "1 2 x y" and starts the keys at
  // x.
  for (const auto& c : cases) EXPECT_EQ(FindSettingsFault(c.text), c.fault) << c.what;
}

// Only what the session changed goes over what the file holds now.
TEST(SettingsMerge, OnlyTheValuesThisSessionChanged) {
  Settings before, after, onDisk;
  after.InkFontSize = 14;
  after.DotKeys[0] = "a";
  onDisk.PrintScaleWhole = 120;  // written meanwhile by another program
  onDisk.InkFontSize = 11;
  MergeChangedSettings(before, after, onDisk);
  // Scale is 100 in both before and after, so the 120 on disk stays.
  EXPECT_EQ(onDisk.PrintScaleWhole, 120);
  // Changed from 10 to 14 in the session, so it wins over the 11 on disk.
  EXPECT_EQ(onDisk.InkFontSize, 14);
  EXPECT_EQ(onDisk.DotKeys[0], "a");
  // after.DotKeysUpper was never rebuilt, so this "A" must be derived from the merged key, not
  // copied.
  EXPECT_EQ(onDisk.DotKeysUpper[0], "A");
  EXPECT_EQ(onDisk.DotKeys[1], "d");
  EXPECT_TRUE(SameSettings(before, Settings()));
  EXPECT_FALSE(SameSettings(before, after));
}

}  // namespace
}  // namespace kelmo
