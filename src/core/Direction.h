#pragma once

// The shared side enumeration; Null counts as no side (as Up where a side is needed).
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Null = 4 };
