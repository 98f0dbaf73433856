#pragma once
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lower-cases A-Z only; every other byte (UTF-8 included) stays as it is.
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
std::string_view Trim(std::string_view s);
std::vector<std::string> Split(std::string_view s, std::string_view separator, bool keepEmpty = true);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);

// Whole-string parses without exceptions; leading and trailing spaces are allowed.
std::optional<long long> ParseInt(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);

// Shortest text that reads back as the same float.
std::string FloatToString(float v);

// Concatenates anything streamable: Cat("a", 1, 2.5f).
template <class... Args>
std::string Cat(const Args&... args) {
  std::ostringstream os;
  (os << ... << args);
  return os.str();
}

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int dayOfWeek = 0;  // 0 Sunday
  int dayOfYear = 0;  // 1-based
  static LocalDateTime Now();
};

}  // namespace engine
