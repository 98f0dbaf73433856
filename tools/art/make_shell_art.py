#!/usr/bin/env python3
"""Draws the placeholder art of the publishing shell (the tiles of the exit and recommendation
dialogs, their wait sign, the reward stickers and the rewarded video's badge):
python3 tools/art/make_shell_art.py

White shapes, tinted by the scene's image colours like the rest."""
import math
import os

from make_art import HERE, SHADE, WHITE, circle, draw, minus, poly, rrect, seg, star_points, union

OUT = "publishing/"
LINE = (0.55, 0.55, 0.62, 1)
GLINT = (1, 1, 1, 0.6)


def main():
    os.makedirs(os.path.join(HERE, "publishing"), exist_ok=True)
    # A tile's frame: a rounded border round the app picture it stands over, open in the middle.
    draw(OUT + "tile_frame", 168, 168, [(minus(rrect(2, 2, 166, 166, 30), rrect(14, 14, 154, 154, 22)), WHITE),
                                        (minus(rrect(14, 14, 154, 154, 22), rrect(18, 18, 150, 150, 20)), SHADE)])
    # Wait: eight dots round a circle, fading round it.
    dots = [(circle(64 + 44 * math.sin(a), 64 - 44 * math.cos(a), 11), (1, 1, 1, 0.45 + 0.55 * i / 7))
            for i, a in enumerate(i * math.pi / 4 for i in range(8))]
    draw(OUT + "wait", 128, 128, dots)
    # The reward stickers: a star and a heart on a round sticker with a peeled corner.
    sticker = minus(circle(64, 64, 60), poly([(96, 128), (128, 96), (128, 128)]))
    corner = poly([(98, 110), (110, 98), (118, 118)])
    draw(OUT + "sticker1", 128, 128, [(sticker, WHITE), (poly(star_points(62, 66, 42, 18)), SHADE),
                                      (poly(star_points(62, 66, 34, 14)), LINE), (corner, SHADE),
                                      (circle(46, 48, 6), GLINT)])
    heart = union(circle(48, 54, 20), circle(80, 54, 20), poly([(30, 62), (98, 62), (64, 102)]))
    draw(OUT + "sticker2", 128, 128, [(sticker, WHITE), (heart, LINE), (corner, SHADE), (circle(44, 48, 6), GLINT)])
    # The rewarded video's badge: a film frame with a play button.
    draw(OUT + "reward_video", 160, 120, [
        (rrect(4, 10, 156, 110, 18), WHITE),
        (union(*[rrect(18 + 26 * i, 16, 34 + 26 * i, 26, 3) for i in range(5)]), SHADE),
        (union(*[rrect(18 + 26 * i, 94, 34 + 26 * i, 104, 3) for i in range(5)]), SHADE),
        (circle(80, 60, 26), LINE), (poly([(72, 46), (72, 74), (96, 60)]), WHITE),
        (seg(24, 40, 24, 80, 2), GLINT)])


if __name__ == "__main__":
    main()
