// What kelmo says to a person (stderr and --help), in English or, when the
// locale is Japanese, in Japanese. Lines on stdout are data and never pass
// through here.
#pragma once

#include "model/phrase.h"

namespace kelmo::cli {

// The language of messages: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty names the locale; LANGUAGE's first entry, when set
// and the locale is not C, decides over it; Japanese when that names ja,
// English otherwise.
Language LanguageFromEnvironment();

// A verb keeps its own texts (its summary, its options' help) next to its
// code; the ones several verbs say live below.
namespace phrases {

// The refusals the editor shows keep its exact wording in Japanese.
inline constexpr Phrase kUsage{"usage:", "使い方:"};
inline constexpr Phrase kOptions{"options:", "オプション:"};
inline constexpr Phrase kHelpOption{"show this help", "この説明を表示します"};
inline constexpr Phrase kVersionOption{"show the version", "版を表示します"};
inline constexpr Phrase kVerbHelpHint{"kelmo VERB --help shows the options of a verb.",
                                      "kelmo VERB --help で各コマンドのオプションを表示します。"};
inline constexpr Phrase kUnknownVerb{"unknown verb %1", "%1 というコマンドはありません"};
inline constexpr Phrase kUnknownOption{"unknown option %1", "%1 というオプションはありません"};
inline constexpr Phrase kMissingValue{"option %1 needs a value", "オプション %1 には値が必要です"};
inline constexpr Phrase kUnexpectedValue{"option %1 takes no value", "オプション %1 は値を取りません"};
inline constexpr Phrase kArgumentCount{"wrong number of arguments", "引数の数が違います"};
inline constexpr Phrase kNumberRange{"%1 takes a whole number from %2 to %3",
                                     "%1 には %2 から %3 までの整数を指定してください"};
inline constexpr Phrase kOneOf{"%1 takes one of: %2", "%1 には次のどれかを指定してください: %2"};
inline constexpr Phrase kFormatNeeded{"--format is needed when the output is -",
                                      "出力が - のときは --format が必要です"};
inline constexpr Phrase kFormatFromName{
    "%1: the name ends in none of %2; give --format",
    "%1: 名前が %2 のどれでも終わっていません。--format を指定してください"};
inline constexpr Phrase kStandardInputOnce{"standard input can be read only once",
                                           "標準入力は一度しか読めません"};
inline constexpr Phrase kBothSettings{"--settings and --user-settings exclude each other",
                                      "--settings と --user-settings は一緒に使えません"};
inline constexpr Phrase kUsingSettings{"settings from %1", "設定ファイル %1 を使います"};
inline constexpr Phrase kNoUserSettings{"the editor has no settings file yet; the defaults are used",
                                        "エディタの設定ファイルがまだないので、既定の設定で描きます"};
inline constexpr Phrase kStandardInput{"standard input", "標準入力"};
inline constexpr Phrase kStandardOutput{"standard output", "標準出力"};
inline constexpr Phrase kCannotRead{"%1: cannot read the file: %2",
                                    "%1: ファイルを開けませんでした。（%2）"};
// A file and what the core says about it.
inline constexpr Phrase kAboutFile{"%1: %2", "%1: %2"};
inline constexpr Phrase kCannotReadSettings{"%1: cannot read the settings file: %2",
                                            "%1: 設定ファイルを読み込めませんでした。（%2）"};
inline constexpr Phrase kDamagedSettings{"%1: not a sound settings file (%2); its values are used as far as they read",
                                         "%1: 設定ファイルが壊れています（%2）。読めた値だけを使います。"};
inline constexpr Phrase kCannotSavePicture{"%1: cannot save the picture: %2",
                                           "%1: 画像ファイルを保存できませんでした。（%2）"};
inline constexpr Phrase kCannotSavePrint{"%1: cannot save the print file: %2",
                                         "%1: 印刷ファイルを保存できませんでした。（%2）"};
inline constexpr Phrase kCannotWrite{"%1: cannot write: %2", "%1: 書き込めませんでした。（%2）"};
inline constexpr Phrase kSameFile{"%1: the output is the input %2 itself; nothing was written",
                                  "%1: 出力先が入力ファイル %2 と同じです。何も書きませんでした。"};
inline constexpr Phrase kNotARegularFile{"not a regular file", "通常のファイルではありません"};
inline constexpr Phrase kTooLarge{"larger than 1 MB, more than any such file holds",
                                  "1 MB を超えています（そのようなファイルはありません）"};
inline constexpr Phrase kNotEncoded{"the picture could not be encoded", "画像に変換できませんでした"};
inline constexpr Phrase kDropped{"left out, no braille for: %1", "点字にできない文字を除きました: %1"};
inline constexpr Phrase kOutOfMemory{"not enough memory", "メモリが足りません"};
inline constexpr Phrase kPageNotDrawn{"the page could not be drawn", "ページを描けませんでした"};
// An SGF file's problem N and why it was refused (or what it left out).
inline constexpr Phrase kProblemRefused{"%1: problem %2: %3", "%1: 問題 %2: %3"};
inline constexpr Phrase kSolidNotBuilt{"the solid could not be built", "立体を作れませんでした"};
inline constexpr Phrase kDisplayColourOnly{"--display is for the colour page",
                                           "--display はカラーのページにだけ指定できます"};

}  // namespace phrases
}  // namespace kelmo::cli
