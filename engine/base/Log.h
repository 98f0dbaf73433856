#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The one engine log. Hosts print it; tests capture it.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  using Sink = std::function<void(const LogEntry&)>;
  // Returns a handle for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int handle);
  // Printing to stderr; on by default, hosts and tests may switch it.
  static void SetPrint(bool on);
  static void SetMinimumPrintLevel(LogLevel level);
};

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;  // any line containing text
  bool ContainsExact(std::string_view text) const;
  bool ContainsError(std::string_view text) const;
  int Count(std::string_view text) const;
  int ErrorCount() const;
  std::vector<std::string> Errors() const;
  void Clear() { entries_.clear(); }
  std::string Dump() const;

 private:
  std::vector<LogEntry> entries_;
  int handle_;
};

}  // namespace engine
