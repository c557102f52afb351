#include "cli/command_line.h"

#include "io/shown_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <algorithm>

namespace kelmo::cli {
namespace {

// Arguments pass through Qt as Latin-1: every byte one character, so the
// bytes come back unchanged whatever the file names' encoding.
QString FromBytes(const char* bytes) { return QString::fromLatin1(bytes); }
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

const QString kHelp = QStringLiteral("help");

std::string Spelled(const QString& name) { return ShownValue((name.size() == 1 ? "-" : "--") + ToBytes(name)); }

const OptionSpec* FindOption(const VerbSpec& verb, const std::string& name) {
  const OptionSpec* end = verb.options + verb.optionCount;
  const OptionSpec* found =
      std::find_if(verb.options, end, [&](const OptionSpec& o) { return name == o.name; });
  return found == end ? nullptr : found;
}

// Qt's own error texts are English; the option they name (in quotes) is
// what a message in either language needs.
std::string ParseError(const VerbSpec& verb, const QCommandLineParser& parser, const Messages& text) {
  if (!parser.unknownOptionNames().isEmpty())
    return text.Format(phrases::kUnknownOption, {Spelled(parser.unknownOptionNames().first())});
  const QString error = parser.errorText();
  const qsizetype open = error.indexOf(QLatin1Char('\'')), close = error.lastIndexOf(QLatin1Char('\''));
  const std::string spelled = open >= 0 && close > open ? ToBytes(error.mid(open + 1, close - open - 1))
                                                        : ToBytes(error);
  // "--dpi" or "--landscape=yes": the name between the dashes and any value.
  std::string name = spelled.substr(0, spelled.find('='));
  name.erase(0, name.find_first_not_of('-'));
  const OptionSpec* option = FindOption(verb, name);
  return text.Format(option && option->valueName ? phrases::kMissingValue : phrases::kUnexpectedValue,
                     {ShownValue(spelled.substr(0, spelled.find('=')))});
}

std::string Help(const VerbSpec& verb, const Messages& text) {
  std::vector<std::pair<std::string, const char*>> rows;
  for (std::size_t k = 0; k < verb.optionCount; ++k) {
    const OptionSpec& o = verb.options[k];
    rows.emplace_back(std::string("--") + o.name + (o.valueName ? std::string(" ") + o.valueName : ""),
                      text(o.help));
  }
  rows.emplace_back("-h, --help", text(phrases::kHelpOption));
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string out = UsageLine(verb, text) + text(verb.summary) + "\n\n" + text(phrases::kOptions) + "\n";
  for (const auto& row : rows)
    out += "  " + row.first + std::string(width - row.first.size() + 2, ' ') + row.second + "\n";
  return out;
}

}  // namespace

bool Invocation::Has(const char* option) const {
  return std::any_of(options_.begin(), options_.end(), [&](const auto& o) { return o.first == option; });
}

std::string Invocation::Value(const char* option, const std::string& fallback) const {
  for (auto it = options_.rbegin(); it != options_.rend(); ++it)
    if (it->first == option) return it->second;
  return fallback;
}

int Invocation::UsageError(const std::string& message) const {
  Warn(message);
  std::fputs(UsageLine(verb_, text_).c_str(), stderr);
  return 2;
}

int Invocation::Failure(const std::string& message) const {
  Warn(message);
  return 1;
}

void Invocation::Warn(const std::string& message) const {
  // Messages carry file names and values from the input: nothing in them
  // may act on the terminal or start a line of its own.
  std::fprintf(stderr, "kelmo %s: %s\n", verb_.name, EscapedText(message).c_str());
}

std::string Invocation::InputName(const std::string& path) const {
  return path == "-" ? text_(phrases::kStandardInput) : path;
}

std::string Invocation::OutputName(const std::string& path) const {
  return path == "-" ? text_(phrases::kStandardOutput) : path;
}

int Invocation::Number(const char* option, int lo, int hi, int& out) const {
  if (!Has(option)) return 0;
  const std::string value = Value(option);
  long v = 0;
  bool digits = !value.empty() && value.size() <= 9;
  for (char c : value) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) v = v * 10 + (c - '0');
  }
  if (!digits || v < lo || v > hi)
    return UsageError(text_.Format(phrases::kNumberRange,
                                   {std::string("--") + option, std::to_string(lo), std::to_string(hi)}));
  out = static_cast<int>(v);
  return 0;
}

std::string UsageLine(const VerbSpec& verb, const Messages& text) {
  return std::string(text(phrases::kUsage)) + " kelmo " + verb.name + " " + verb.synopsis + "\n";
}

int RunVerb(const VerbSpec& verb, const Messages& text, int argc, char** argv) {
  QCommandLineParser parser;
  // "-landscape" is a misspelt long option, not seven short ones.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (std::size_t k = 0; k < verb.optionCount; ++k) {
    const OptionSpec& o = verb.options[k];
    parser.addOption(o.valueName ? QCommandLineOption(FromBytes(o.name), QString(), FromBytes(o.valueName))
                                 : QCommandLineOption(FromBytes(o.name)));
  }
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
  QStringList args{QStringLiteral("kelmo")};  // the parser skips the program's name
  if (verb.dashWordsAreArguments) {
    // "-5" or "-abc" is text here: it goes after "--" with the other
    // arguments, in their order; "--name", its value and -h stay options.
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
      const std::string a = argv[k];
      if (a == "--") {
        for (++k; k < argc; ++k) arguments << FromBytes(argv[k]);
        break;
      }
      const bool option = a == "-h" || (a.size() > 2 && a.compare(0, 2, "--") == 0);
      if (!option) {
        arguments << FromBytes(argv[k]);
        continue;
      }
      args << FromBytes(argv[k]);
      const OptionSpec* o = FindOption(verb, a.substr(2, a.find('=') - 2));
      if (o && o->valueName && a.find('=') == std::string::npos && k + 1 < argc) args << FromBytes(argv[++k]);
    }
    args << QStringLiteral("--") << arguments;
  } else {
    for (int k = 0; k < argc; ++k) args << FromBytes(argv[k]);
  }

  Invocation inv(verb, text);
  if (!parser.parse(args)) return inv.UsageError(ParseError(verb, parser, text));
  if (parser.isSet(kHelp)) {
    std::fputs(Help(verb, text).c_str(), stdout);
    return 0;
  }
  for (const QString& a : parser.positionalArguments()) inv.arguments_.push_back(ToBytes(a));
  if (inv.arguments_.size() < verb.minArguments || inv.arguments_.size() > verb.maxArguments)
    return inv.UsageError(text(phrases::kArgumentCount));
  for (const QString& name : parser.optionNames()) {
    // optionNames lists a name once per use, values() every value in order.
    const std::string bytes = ToBytes(name);
    if (!inv.Has(bytes.c_str())) {
      const OptionSpec* o = FindOption(verb, bytes);
      if (!o) continue;
      const QStringList values = parser.values(name);
      if (values.isEmpty()) inv.options_.emplace_back(o->name, "");
      for (const QString& v : values) inv.options_.emplace_back(o->name, ToBytes(v));
    }
  }
  return verb.run(inv);
}

}  // namespace kelmo::cli
