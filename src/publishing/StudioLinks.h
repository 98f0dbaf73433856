#pragma once
#include <string_view>

// Addresses that come from the studio's servers, checked before they leave the game.
namespace StudioLinks {

// A store link the plug-in may open or download: an https address, a "market:" link or a bare
// package name; never with control characters or blanks.
bool IsStoreLink(std::string_view link);
// A picture address the game may download: https (plain http to loopback only), no control
// characters or blanks.
bool IsPictureAddress(std::string_view url);

}  // namespace StudioLinks
