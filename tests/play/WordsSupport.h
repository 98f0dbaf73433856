#pragma once
// Which language a text's words are in, for the checks that every text shows one language.
#include <string>

namespace play {

// Code points of Chinese writing: ideographs, their punctuation and the full-width forms.
inline bool HasChinese(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (n == 3 && i + 2 < s.size()) {
      const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
        return true;
    }
    i += static_cast<size_t>(n);
  }
  return false;
}

// An English word is two letters in a row; addresses (mail, web) belong to no language.
inline bool HasEnglish(const std::string& s) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::string rest;
  for (size_t i = 0; i < s.size();) {
    size_t end = s.find_first_of(" \n\t", i);
    if (end == std::string::npos) end = s.size();
    const std::string token = s.substr(i, end - i);
    if (token.find('@') == std::string::npos && token.rfind("http", 0) != 0) rest += token + " ";
    i = end + 1;
  }
  for (size_t i = 1; i < rest.size(); ++i)
    if (letter(rest[i - 1]) && letter(rest[i])) return true;
  return false;
}

inline bool HasWords(const std::string& s) { return HasChinese(s) || HasEnglish(s); }

}  // namespace play
