/*
 * Sends each log line to stderr and to the registered sinks, all held in one shared state.
 * LogCapture is such a sink: it registers itself on construction, gathers entries while it lives,
 * and answers questions about them.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextHandle = 1;
  bool print = true;
  LogLevel minPrint = LogLevel::Info;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
  static LogState s;
  return s;
}

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogEntry entry{level, std::string(text)};
  // The switch and the minimum level affect printing only; sinks receive every entry.
  if (s.print && level >= s.minPrint) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
  }
  // A sink may remove itself while being called.
  auto sinks = s.sinks;
  // Since this walks a copy, a sink removed by another during the loop still gets this entry, and
  // one added gets its first with the next write.
  for (auto& [handle, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Handles are not reused, so an old one cannot remove a newer sink.
  int h = s.nextHandle++;
  s.sinks.emplace_back(h, std::move(sink));
  return h;
}

// An unknown handle is ignored.
void Log::RemoveSink(int handle) {
  auto& v = State().sinks;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it->first == handle) {
      v.erase(it);
      return;
    }
  }
}

void Log::SetPrint(bool on) { State().print = on; }
void Log::SetMinimumPrintLevel(LogLevel level) { State().minPrint = level; }

LogCapture::LogCapture() {
  // The sink holds this object's address, so the object must stay put and unregister before it
  // dies.
  handle_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(handle_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::ContainsExact(std::string_view text) const {
  for (auto& e : entries_)
    if (e.text == text) return true;
  return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
  for (auto& e : entries_)
    if (e.level == LogLevel::Error && e.text.find(text) != std::string::npos) return true;
  return false;
}

// Counts matching lines, not occurrences: a line with the text twice adds one.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& e : entries_)
    if (e.text.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::ErrorCount() const {
  int n = 0;
  for (auto& e : entries_)
    if (e.level == LogLevel::Error) ++n;
  return n;
}

std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.level == LogLevel::Error) out.push_back(e.text);
  return out;
}

std::string LogCapture::Dump() const {
  std::string out;
  for (auto& e : entries_) {
    out += "[";
    out += LevelName(e.level);
    out += "] ";
    out += e.text;
    out += "\n";
  }
  return out;
}

}  // namespace engine
