#pragma once

// The screen edge a banner sits at.
enum class UIPosition { Top = 0, Bottom = 1 };
