#pragma once
#include <string>

namespace engine {

// Hands a file or an address to the desktop's opener (xdg-open) as one argument, without a shell.
// Only windowed engines do; headless ones (tests) never start programs. False when nothing started.
bool OpenOnDesktop(const std::string& target);
// xdg-open is on the PATH.
bool DesktopOpenerAvailable();

}  // namespace engine
