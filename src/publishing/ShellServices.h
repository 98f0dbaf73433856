#pragma once

// Core services the shell calls whose own components are not in this tree yet.
namespace ShellServices {
int GetLanguage();
bool LanguageHasKey();
void SetLanguage(int value);
}  // namespace ShellServices
