#pragma once
// What a store test reads back from its folder.
#include <fstream>
#include <sstream>
#include <string>

namespace storetest {

// The whole file, or "" when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace storetest
