/*
 * Sorts a path into nothing, file, folder or other, using the error code form of status so that a
 * failed look does not throw.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <system_error>

namespace engine {

FileKind KindOfPath(const std::string& path, std::string* whyNot) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  switch (st.type()) {
    case fs::file_type::not_found: return FileKind::None;
    case fs::file_type::regular: return FileKind::File;
    case fs::file_type::directory: return FileKind::Folder;
    // The look itself failed, unlike not_found.
    case fs::file_type::none:
      if (whyNot) *whyNot = ec.message();
      return FileKind::None;
    default: return FileKind::Other;
  }
}

}  // namespace engine
