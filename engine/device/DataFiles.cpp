/*
 * Reads, writes, lists and deletes files by full path, keeping no state between calls. The
 * std::filesystem queries report through an error_code, so a failed one ends in false, a shorter
 * list or a log line instead of an exception. Folder making and the whole-file write are passed on
 * to AppFolders and KeyValueStore.
 */
#include "engine/device/DataFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/store/AppFolders.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace fs = std::filesystem;

bool DataFiles::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DataFiles::FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> DataFiles::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Cannot read " + path);
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool DataFiles::WriteAll(const std::string& path, std::string_view bytes) {
  // A bare name such as "a.txt" has no parent, so there is no folder to make.
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !AppFolders::Ensure(parent.string())) return false;
  return KeyValueStore::WriteFileAtomically(path, bytes);
}

std::vector<std::string> DataFiles::ListFiles(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) out.push_back(it->path().string());
  // What was found before the error is still returned.
  if (ec) Log::Warning("Cannot list all of " + folder + ": " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

bool DataFiles::Delete(const std::string& path) {
  std::error_code ec;
  // For a missing path remove returns false without setting ec, so that case gives false with no
  // warning.
  bool removed = fs::remove(path, ec);
  if (ec) Log::Warning("Cannot delete " + path + ": " + ec.message());
  return removed && !ec;
}

bool DataFiles::CreateFolders(const std::string& path) { return AppFolders::Ensure(path); }

}  // namespace engine
