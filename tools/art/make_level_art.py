#!/usr/bin/env python3
"""Draws the placeholder art of the bath and picnic levels: python3 tools/art/make_level_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import INK, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, union  # noqa: E402


def main():
    draw("tub", 320, 200, [
        (rrect(20, 40, 300, 170, 60), (0.95, 0.95, 1, 1)), (ellipse(160, 50, 140, 26), (0.55, 0.8, 0.98, 1)),
        (rrect(60, 168, 90, 196, 8), (0.7, 0.7, 0.78, 1)), (rrect(230, 168, 260, 196, 8), (0.7, 0.7, 0.78, 1))])
    draw("tap", 160, 160, [
        (rrect(20, 30, 120, 62, 14), (0.72, 0.74, 0.8, 1)), (rrect(92, 30, 124, 120, 12), (0.72, 0.74, 0.8, 1)),
        (circle(50, 30, 22), (0.35, 0.6, 0.95, 1)), (ellipse(108, 140, 10, 14), (0.45, 0.75, 1, 0.8))])
    draw("sponge", 160, 128, [
        (rrect(10, 16, 150, 112, 22), (1, 0.86, 0.3, 1)), (circle(44, 48, 8), (0.9, 0.7, 0.2, 1)),
        (circle(100, 80, 10), (0.9, 0.7, 0.2, 1)), (circle(118, 38, 6), (0.9, 0.7, 0.2, 1))])
    draw("mud", 128, 128, [
        (union(circle(50, 60, 36), circle(84, 70, 32), circle(64, 90, 26)), (0.5, 0.34, 0.2, 0.95)),
        (circle(46, 52, 8), (0.62, 0.45, 0.3, 1))])
    draw("plate", 192, 192, [(circle(96, 96, 92), (0.88, 0.88, 0.92, 1)), (circle(96, 96, 66), WHITE)])
    # A spoon, as tall as two of it wide: an egg-shaped bowl with its hollow and shine, a thin neck and
    # a long handle rounded at its end (not a cap on a stalk).
    steel, dark = (0.74, 0.77, 0.84, 1), (0.6, 0.63, 0.7, 1)
    draw("spoon", 96, 192, [(ellipse(48, 50, 28, 42), dark), (ellipse(48, 50, 25, 39), steel),
                            (ellipse(48, 54, 17, 30), (0.86, 0.89, 0.95, 1)), (ellipse(40, 40, 5, 11), (1, 1, 1, 0.85)),
                            (seg(48, 90, 48, 124, 4), dark), (seg(48, 122, 48, 176, 8), dark),
                            (seg(48, 124, 48, 174, 6), steel), (circle(48, 176, 10), dark), (circle(48, 176, 7), steel)])
    draw("crumbs", 192, 96, [(circle(x, y, r), (0.85, 0.62, 0.3, 1))
                             for x, y, r in ((30, 50, 10), (70, 30, 7), (96, 62, 12), (140, 40, 8), (166, 66, 9))])
    draw("blanket", 512, 320, [(rrect(4, 4, 508, 316, 30), WHITE)] +
         [(rrect(4 + 84 * i, 4, 46 + 84 * i, 316, 0), (0.95, 0.35, 0.35, 0.55)) for i in range(6)] +
         [(rrect(4, 4 + 80 * j, 508, 44 + 80 * j, 0), (0.95, 0.35, 0.35, 0.45)) for j in range(4)])
    draw("dashes", 192, 192, [(minus(rrect(6, 6, 186, 186, 30), rrect(16, 16, 176, 176, 22)), (1, 1, 1, 0.9))])
    draw("grape", 128, 128, [(union(*[circle(x, y, 20) for x, y in ((44, 50), (84, 50), (64, 76), (40, 92), (88, 92), (64, 110))]),
                              (0.55, 0.3, 0.75, 1)), (seg(64, 30, 70, 8, 4), (0.4, 0.3, 0.15, 1))])
    draw("water", 256, 64, [(rrect(4, 8, 252, 60, 26), (0.45, 0.75, 1, 0.75))])
    _ = (INK, poly)


if __name__ == "__main__":
    main()
