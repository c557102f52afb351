// What several verbs share: reading the diagram and the settings, choosing
// and writing the output, the application object that drawing needs.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "model/diagram.h"
#include "model/settings.h"

class QGuiApplication;

namespace kelmo::cli {

// The whole file at path ("-": standard input), at most 1 MB, into
// contents; false after naming the file and the reason under failureText
// (kCannotRead, say) on stderr.
bool LoadText(const Invocation& inv, const std::string& path, const Phrase& failureText,
              std::string& contents);

// The defaults, the file named by --settings, or the editor's files with
// --user-settings (each named on stderr). False (with the file and the
// reason on stderr) when a named or found file cannot be read.
bool LoadSettings(const Invocation& inv, Settings& s);

// 2 after a usage error when both --settings and --user-settings are given.
int RefuseBothSettings(const Invocation& inv);

// Reads a .kel file ("-": standard input); on failure the file and the
// reason (the editor's refusal for a file that is no diagram) on stderr.
bool LoadDiagram(const Invocation& inv, const std::string& path, Diagram& d);

// The same, with standard input read once at most: 2 (usage) when both
// the diagram and --settings are "-", 1 when a file cannot be used, else 0.
int LoadInputs(const Invocation& inv, const std::string& diagramPath, Diagram& d, Settings& s);

// Options that several verbs take, for their option tables.
inline constexpr OptionSpec kSettingsOption{
    "settings", "FILE",
    {"draw with this settings file instead of the defaults",
     "既定の設定でなく、この設定ファイルで描きます"}};
// The editor's own settings, found as the editor finds them; the default
// stays the built-in values so that scripts draw the same on every machine.
inline constexpr OptionSpec kUserSettingsOption{
    "user-settings", nullptr,
    {"draw with the editor's own settings (beside the program, then ~/.config/kelmo-ruvo)",
     "エディタの設定（プログラムの隣、次に ~/.config/kelmo-ruvo）で描きます"}};
inline constexpr OptionSpec kDisplayOption{
    "display", "dots|kana|letters", {"how the braille shows (dots)", "点字の表示のしかた（既定 dots）"}};

// --display dots|kana|letters -> 2, 0, 1; -1 for anything else.
int DisplayFromName(const std::string& name);

// --display's choice into display (left as it is when not given); 2 after
// a usage error, else 0.
int ChooseDisplay(const Invocation& inv, int& display);

enum class FileFormat { kPng, kJpg, kPdf, kSgf, kStl, kThreeMf };

// The output's format: --format when given, else the output's name. 2
// after a usage error (unknown or not allowed here, or "-" without
// --format), else 0.
int ChooseFormat(const Invocation& inv, const std::string& output,
                 std::initializer_list<FileFormat> allowed, FileFormat& chosen);

// The format name QImageWriter takes.
const char* ImageFormatName(FileFormat format);

// 1 with a message when output would replace the diagram or the
// --settings file, else 0.
int RefuseSameFile(const Invocation& inv, const std::string& diagramPath, const std::string& output);

// Writes bytes to output (a file or "-"); 1 with the file and the
// system's reason under failureText when that fails, else 0.
int SaveOutput(const Invocation& inv, const std::string& output, std::string_view bytes,
               const Phrase& failureText);

// A QGuiApplication on the offscreen platform with the font mapping, for
// verbs that draw.
std::unique_ptr<QGuiApplication> StartDrawing();

}  // namespace kelmo::cli
