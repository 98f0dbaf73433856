#pragma once

// The preset pair of an item display (DefaultUIAnim); DIY uses the display's own records.
enum class DisplayAnimType { Move = 0, Move2 = 1, MoveUp = 2, MoveDown = 3, MoveRight = 4, Fade = 5, FadeFast = 6, Scale = 7, DIY = 99 };
