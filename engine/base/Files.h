#pragma once
#include <string>

namespace engine {

// What is at a path, looked at without exceptions. A look that fails for another reason than
// nothing being there (a name too long for the file system, a folder that may not be read) answers
// None and says why in whyNot; a path where nothing is leaves whyNot as it was.
enum class FileKind { None, File, Folder, Other };
FileKind KindOfPath(const std::string& path, std::string* whyNot = nullptr);

inline bool PathExists(const std::string& path, std::string* whyNot = nullptr) {
  return KindOfPath(path, whyNot) != FileKind::None;
}
inline bool IsRegularFile(const std::string& path, std::string* whyNot = nullptr) {
  return KindOfPath(path, whyNot) == FileKind::File;
}
inline bool IsFolder(const std::string& path, std::string* whyNot = nullptr) {
  return KindOfPath(path, whyNot) == FileKind::Folder;
}

}  // namespace engine
