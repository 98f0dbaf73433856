#pragma once

// Registers every module and game type the scenes may name.
void RegisterEverythingForCheck();
