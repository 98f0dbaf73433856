#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files of the app's folders (AppFolders), by full path. Failures log one line.
class DataFiles {
 public:
  static bool Exists(const std::string& path);  // a regular file
  static bool FolderExists(const std::string& path);
  static std::optional<std::string> ReadAll(const std::string& path);
  // Replaces the file as a whole (temporary file, sync, rename), making its folder first.
  static bool WriteAll(const std::string& path, std::string_view bytes);
  // Every file below folder, subfolders included, as full paths in name order; empty when none.
  static std::vector<std::string> ListFiles(const std::string& folder);
  // False when there was nothing to delete or it could not be deleted.
  static bool Delete(const std::string& path);
  static bool CreateFolders(const std::string& path);
};

}  // namespace engine
