#!/usr/bin/env python3
"""Draws the placeholder art of the publishing shell: python3 tools/art/make_publishing_art.py

The app tiles' frame (clear inside a rounded window, so the app's picture shows through), the waiting ring
of a tile whose picture is on its way, the two video-locked stickers and the video badge of the lock."""
import math

from make_art import INK, WHITE, circle, draw, minus, poly, rrect, star_points, union

OUT = "publishing/"


def heart(cx, cy, r):
    lobes = union(circle(cx - r * 0.5, cy - r * 0.2, r * 0.55), circle(cx + r * 0.5, cy - r * 0.2, r * 0.55))
    return union(lobes, poly([(cx - r * 1.02, cy - r * 0.05), (cx + r * 1.02, cy - r * 0.05), (cx, cy + r * 1.0)]))


def main():
    # A white square with a rounded window: it rounds off the picture's corners.
    draw(OUT + "tile_frame", 160, 160, [(minus(rrect(0, 0, 160, 160, 0), rrect(10, 10, 150, 150, 22)), WHITE)])
    # A ring with a gap, white so the tile's colour tints it.
    ring = minus(circle(32, 32, 28), circle(32, 32, 18))
    gap = poly([(32, 32), (64, 0), (64, 20)])
    draw(OUT + "wait", 64, 64, [(minus(ring, gap), WHITE), (circle(32 + 23 * math.cos(-0.3), 32 + 23 * math.sin(-0.3), 6), WHITE)])
    draw(OUT + "sticker1", 120, 120, [(poly(star_points(60, 62, 56, 24)), (1, 0.7, 0.25, 1)), (circle(60, 62, 14), WHITE)])
    draw(OUT + "sticker2", 120, 120, [(heart(60, 56, 46), (0.95, 0.4, 0.5, 1)), (circle(44, 44, 9), (1, 1, 1, 0.7))])
    # A camera body and its play mark.
    draw(OUT + "reward_video", 120, 90, [(rrect(6, 14, 88, 76, 12), WHITE), (poly([(88, 45), (114, 24), (114, 66)]), WHITE),
                                         (poly([(36, 30), (36, 60), (62, 45)]), INK)])


if __name__ == "__main__":
    main()
