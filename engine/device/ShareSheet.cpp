/*
 * Records each share request in the current runtime's ShareState, logs it, and only then hands the
 * file to the desktop opener if it exists.
 */
#include "engine/device/ShareSheet.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/device/DesktopOpen.h"
#include "engine/base/Runtime.h"

namespace engine {

namespace {
struct ShareState {
  std::vector<ShareRequest> requests;
};
}  // namespace

void ShareSheet::ShareImage(const std::string& file, const std::string& subject, const std::string& text) {
  Runtime::Current().Service<ShareState>().requests.push_back({file, subject, text});
  Log::Info("Share sheet: " + file + " subject \"" + subject + "\" text \"" + text + "\"");
  std::error_code ec;
  // The error code overload reports failure without throwing; the request stays recorded even when
  // the file is missing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Warning("Share sheet: no file " + file);
    return;
  }
  OpenOnDesktop(file);
}

const std::vector<ShareRequest>& ShareSheet::Requests() { return Runtime::Current().Service<ShareState>().requests; }

}  // namespace engine
