#pragma once
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
  std::string file;
  std::string subject;
  std::string text;
};

// The system share sheet for an image file. On the desktop the request is logged and the file
// offered to the desktop's opener; every request is recorded for tests.
class ShareSheet {
 public:
  static void ShareImage(const std::string& file, const std::string& subject, const std::string& text);
  static const std::vector<ShareRequest>& Requests();
};

}  // namespace engine
