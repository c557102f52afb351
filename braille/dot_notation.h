// A cell written by its raised dots in ascending order ("145" for dots 1, 4
// and 5); the blank cell is "0".
#pragma once

#include <string>

namespace kelmo {

inline std::string DotNotation(int pattern) {
  std::string s;
  for (int d = 1; d <= 6; ++d)
    if (pattern & (1 << (d - 1))) s.push_back(static_cast<char>('0' + d));
  return s.empty() ? std::string("0") : s;
}

// The inverse for table tests: "145" -> 25, "0" -> 0.
inline int PatternFromNotation(const std::string& dots) {
  int p = 0;
  for (char c : dots)
    if (c >= '1' && c <= '6') p |= 1 << (c - '1');
  return p;
}

}  // namespace kelmo
