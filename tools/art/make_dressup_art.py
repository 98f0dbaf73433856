#!/usr/bin/env python3
"""Draws the placeholder art of the dress-up and colouring scenes (the wardrobe's balloon too):
python3 tools/art/make_dressup_art.py

The rubbed-in pictures (the bear's hair, the misty window, the painting paper) need real alpha: their
visible pixels are the ones a rubbing has to reach, so each is drawn inside a transparent border."""
import math

from make_art import INK, PINK, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, star_points, union

OUT = "DressUp/"
RED = (0.93, 0.33, 0.36, 1)
BLUE = (0.35, 0.55, 0.93, 1)
GREEN = (0.38, 0.75, 0.42, 1)
YELLOW = (1, 0.83, 0.3, 1)
PURPLE = (0.68, 0.45, 0.85, 1)
HAIR = (0.55, 0.32, 0.16, 1)
DOTS = (1, 1, 1, 0.85)


def dress(w, h, colour, trim):
    return [(poly([(w * 0.36, 6), (w * 0.64, 6), (w * 0.72, h * 0.38), (w - 6, h - 6), (6, h - 6), (w * 0.28, h * 0.38)]),
             colour),
            (rrect(w * 0.3, h * 0.34, w * 0.7, h * 0.42, 4), trim),
            (union(*[circle(w * (0.25 + 0.1 * i), h * 0.8, 7) for i in range(6)]), DOTS)]


def main():
    draw(OUT + "dress1", 220, 240, dress(220, 240, PINK, WHITE))
    draw(OUT + "dress2", 220, 240, dress(220, 240, PURPLE, YELLOW))
    for name, colour in (("top1", BLUE), ("top2", GREEN), ("top3", PINK)):
        draw(OUT + name, 200, 150, [
            (poly([(40, 10), (160, 10), (196, 60), (166, 78), (150, 60), (150, 144), (50, 144), (50, 60), (34, 78),
                   (4, 60)]), colour),
            (ellipse(100, 10, 30, 14), WHITE)])
    for name, colour in (("pants1", (0.3, 0.4, 0.7, 1)), ("pants2", (0.85, 0.6, 0.3, 1))):
        draw(OUT + name, 170, 130, [
            (poly([(6, 6), (164, 6), (164, 124), (104, 124), (85, 50), (66, 124), (6, 124)]), colour),
            (rrect(6, 6, 164, 22, 4), INK)])
    draw(OUT + "hat1", 170, 110, [(ellipse(85, 92, 82, 16), RED), (rrect(35, 10, 135, 92, 30), RED),
                                  (rrect(35, 62, 135, 80, 2), WHITE)])
    draw(OUT + "hat2", 170, 110, [(poly(star_points(85, 58, 56, 24)), YELLOW), (circle(85, 58, 12), RED)])
    # The hair is rubbed in: a transparent border of 10 pixels around the curls.
    curls = union(*[circle(30 + 30 * i, 50 + 12 * math.sin(i), 26) for i in range(5)], rrect(14, 40, 166, 104, 20))
    draw(OUT + "hair1", 180, 120, [(minus(curls, ellipse(90, 118, 62, 36)), HAIR)])
    draw(OUT + "bow", 90, 60, [(union(poly([(45, 30), (6, 6), (6, 54)]), poly([(45, 30), (84, 6), (84, 54)])), RED),
                               (circle(45, 30, 10), YELLOW)])
    draw(OUT + "sticker1", 120, 120, [(poly(star_points(60, 62, 56, 24)), (1, 0.6, 0.2, 1)),
                                      (circle(60, 62, 14), WHITE)])
    draw(OUT + "brush", 110, 110, [(seg(20, 90, 70, 40, 9), (0.7, 0.5, 0.3, 1)), (circle(80, 30, 22), HAIR)])
    draw(OUT + "frame", 160, 160, [(minus(rrect(2, 2, 158, 158, 14), rrect(10, 10, 150, 150, 8)), (1, 1, 1, 0.9))])
    # The misty window is wiped off: mist over the panes, clear outside them.
    draw(OUT + "mist", 480, 320, [(rrect(8, 8, 472, 312, 24), (0.86, 0.9, 0.95, 0.92)),
                                  (union(circle(120, 110, 40), circle(330, 210, 55), circle(400, 90, 30)),
                                   (0.95, 0.97, 1, 0.95))])
    draw(OUT + "garden", 480, 320, [(rrect(0, 0, 480, 320, 0), (0.6, 0.82, 1, 1)),
                                    (ellipse(240, 360, 320, 140), GREEN), (circle(390, 70, 40), YELLOW),
                                    (union(circle(110, 210, 26), circle(170, 230, 22)), RED)])
    draw(OUT + "card", 180, 180, [(rrect(4, 4, 176, 176, 30), WHITE)])
    draw(OUT + "sponge", 130, 100, [(rrect(6, 6, 124, 94, 20), YELLOW),
                                    (union(circle(40, 40, 8), circle(84, 58, 10), circle(60, 76, 6)), (0.9, 0.7, 0.2, 1))])
    draw(OUT + "crayon", 60, 150, [(rrect(14, 30, 46, 146, 6), RED), (poly([(14, 32), (46, 32), (30, 4)]), (0.95, 0.8, 0.6, 1)),
                                   (rrect(14, 70, 46, 100, 2), WHITE)])
    draw(OUT + "paper", 520, 340, [(rrect(0, 0, 520, 340, 0), WHITE)])
    # Taking a garment off: a little shirt going out of the box, an arrow away from it.
    draw(OUT + "takeoff", 120, 120, [
        (poly([(26, 40), (54, 40), (62, 50), (70, 40), (98, 40), (112, 60), (96, 70), (90, 62), (90, 104), (34, 104),
               (34, 62), (28, 70), (12, 60)]), BLUE),
        (seg(64, 30, 64, 6, 5), RED), (poly([(52, 14), (76, 14), (64, 2)]), RED)])
    # The wardrobe's balloon: a round balloon with a shine, its knot and a wavy string.
    string = union(*[seg(40 + 6 * math.sin(k * 0.9), 92 + 7 * k, 40 + 6 * math.sin((k + 1) * 0.9), 99 + 7 * k, 1.5)
                     for k in range(5)])
    draw(OUT + "balloon", 80, 130, [(string, (0.45, 0.45, 0.5, 1)), (ellipse(40, 44, 34, 40), RED),
                                    (poly([(40, 80), (47, 91), (33, 91)]), (0.78, 0.22, 0.26, 1)),
                                    (ellipse(28, 28, 7, 12), (1, 1, 1, 0.6))])


if __name__ == "__main__":
    main()
