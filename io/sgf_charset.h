// The text encodings SGF files come in, decoded to UTF-8 before the syntax is
// read: a Shift_JIS trail byte can be "\" or "]", so the raw bytes of such a
// file cannot be scanned for brackets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelmo {

// The value of the first CA property in the raw bytes ("" when there is
// none). Its value is ASCII in every encoding we read.
std::string FindCharsetProperty(std::string_view bytes);

// The iconv name for an SGF charset name: the Shift_JIS family as CP932
// (its superset, which older Japanese files really are), EUC-JP, ISO-8859-1,
// UTF-8; an unknown name as it is.
std::string IconvCharsetName(std::string_view sgfName);

bool IsValidUtf8(std::string_view bytes, std::size_t* firstBad = nullptr);

enum class DecodeStatus { Ok, UnknownCharset, BadBytes };

// bytes in charset (an iconv name) to UTF-8. On BadBytes, badOffset is the
// offset of the first byte that does not decode.
DecodeStatus DecodeToUtf8(std::string_view bytes, const std::string& charset, std::string& out,
                          std::size_t& badOffset);

}  // namespace kelmo
