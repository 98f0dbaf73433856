#!/usr/bin/env python3
"""Draws the building pieces of the story game's puzzle level: python3 tools/art/make_puzzle_art.py

Each piece's outline is the one its collider uses (tools/scenegen/story_lv3.py reads PIECES), so what
the child sees touching is what touches."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import INK, WHITE, circle, draw, minus, poly, rrect, seg, union  # noqa: E402

# key, width, height, outline (local units, y up, centre origin), colour, words
PIECES = [
    ("qiang", 160, 90, [(-80, -45), (-80, 45), (80, 45), (80, -45)], (0.93, 0.55, 0.45, 1), "墙"),
    ("wuding", 180, 90, [(-90, -45), (0, 45), (90, -45)], (0.85, 0.3, 0.35, 1), "屋顶"),
    ("men", 60, 100, [(-30, -50), (-30, 25), (0, 50), (30, 25), (30, -50)], (0.6, 0.4, 0.25, 1), "门"),
    ("chuang", 70, 70, [(-35, -35), (-35, 35), (35, 35), (35, -35)], (0.5, 0.75, 1, 1), "窗"),
    ("zhuzi", 36, 140, [(-18, -70), (-18, 70), (18, 70), (18, -70)], (0.92, 0.9, 0.85, 1), "柱"),
    ("yuanding", 120, 60, [(-60, -30)] + [(60 * math.cos(math.pi - k * math.pi / 8), -30 + 60 * math.sin(math.pi - k * math.pi / 8))
                                          for k in range(1, 8)] + [(60, -30)], (0.7, 0.5, 0.9, 1), "圆顶"),
    ("yancong", 40, 70, [(-20, -35), (-20, 35), (20, 35), (20, -35)], (0.55, 0.3, 0.3, 1), "烟囱"),
    ("qizi", 60, 90, [(-30, -45), (-30, 45), (30, 25), (-22, 5), (-22, -45)], (1, 0.8, 0.25, 1), "旗"),
]


def to_pixels(points, w, h):
    return [(x + w / 2, h / 2 - y) for x, y in points]


def layers(key, w, h, outline, colour):
    body = poly(to_pixels(outline, w, h))
    out = [(body, colour)]
    darker = tuple(c * 0.7 for c in colour[:3]) + (1,)
    if key == "qiang":
        for y in (30, 60):
            out.append((seg(4, y, w - 4, y, 2), darker))
        for x in (40, 80, 120):
            out.append((seg(x, 4, x, 30, 2), darker))
            out.append((seg(x - 20, 30, x - 20, 60, 2), darker))
    elif key == "men":
        out.append((circle(44, 62, 4), (1, 0.85, 0.3, 1)))
    elif key == "chuang":
        out.append((minus(rrect(0, 0, w, h, 4), rrect(7, 7, w - 7, h - 7, 3)), WHITE))
        out.append((union(seg(35, 6, 35, 64, 3), seg(6, 35, 64, 35, 3)), WHITE))
    elif key == "zhuzi":
        for x in (10, 18, 26):
            out.append((seg(x, 8, x, h - 8, 1.5), (0.78, 0.76, 0.72, 1)))
    elif key == "qizi":
        out.append((seg(4, 2, 4, h - 2, 4), INK))
    return out


def main():
    for key, w, h, outline, colour, _ in PIECES:
        draw("Lv3/" + key, w, h, layers(key, w, h, outline, colour))
    # The trash can and the arm's handle.
    draw("Lv3/trash", 110, 120, [(rrect(10, 22, 100, 118, 12), (0.55, 0.65, 0.75, 1)), (rrect(2, 8, 108, 24, 6), (0.42, 0.5, 0.6, 1)),
                                 (rrect(42, 0, 68, 12, 4), (0.42, 0.5, 0.6, 1))]
         + [(seg(x, 40, x, 104, 3), (0.4, 0.48, 0.58, 1)) for x in (34, 55, 76)])


if __name__ == "__main__":
    main()
