// What the programs say to a person, in English and in Japanese. The core
// names its texts as phrases and reports them as messages; the command line
// puts them into the locale's language, the editor into Japanese.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

// One text in both languages. %1, %2, ... stand for what is filled in.
struct Phrase {
  const char* english;
  const char* japanese;
};

enum class Language { kEnglish, kJapanese };

// A phrase with what fills its %1, %2, ...: texts that read the same in
// both languages (a file name, a number, the system's reason) or messages
// of their own. Put into words only once the language is known.
class Message {
 public:
  Message() = default;  // nothing to say
  Message(const Phrase& phrase, std::vector<Message> args = {}) : phrase_(phrase), args_(std::move(args)) {}
  Message(std::string verbatim) : verbatim_(std::move(verbatim)) {}
  Message(const char* verbatim) : verbatim_(verbatim) {}

  bool empty() const { return !phrase_.english && verbatim_.empty(); }
  std::string In(Language language) const;

 private:
  Phrase phrase_{nullptr, nullptr};
  std::string verbatim_;
  std::vector<Message> args_;
};

// Puts phrases and messages into one language.
class Messages {
 public:
  explicit Messages(Language language) : language_(language) {}

  const char* operator()(const Phrase& phrase) const {
    return language_ == Language::kJapanese ? phrase.japanese : phrase.english;
  }
  std::string operator()(const Message& message) const { return message.In(language_); }

  // The phrase with %1, %2, ... replaced by args, in the order given.
  std::string Format(const Phrase& phrase, std::initializer_list<std::string_view> args) const;

 private:
  Language language_;
};

}  // namespace kelmo
