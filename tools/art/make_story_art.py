#!/usr/bin/env python3
"""Draws the placeholder art of the story's dress-up levels (the prince's and the princess's garments):

    python3 tools/art/make_story_art.py

Garments that come in several colours are drawn near white with a light shade, for the scenes to tint."""
from make_art import WHITE, circle, draw, ellipse, poly, rrect, seg, star_points, union

OUT = "Story/"
SHADE = (0.86, 0.86, 0.9, 1)
GOLD = (1, 0.8, 0.25, 1)
DEEP_GOLD = (0.9, 0.62, 0.15, 1)
RUBY = (0.9, 0.2, 0.3, 1)
SAPPHIRE = (0.3, 0.5, 0.95, 1)
SILVER = (0.85, 0.87, 0.93, 1)
STEEL = (0.6, 0.63, 0.72, 1)


def main():
    # The cape hangs from the shoulders, wider at the hem.
    draw(OUT + "cape", 270, 300, [(poly([(70, 6), (200, 6), (264, 294), (6, 294)]), WHITE),
                                  (poly([(70, 6), (200, 6), (214, 60), (56, 60)]), SHADE)])
    draw(OUT + "boots", 190, 50, [(union(rrect(10, 4, 82, 46, 10), rrect(108, 4, 180, 46, 10)), WHITE),
                                  (union(rrect(10, 4, 82, 14, 4), rrect(108, 4, 180, 14, 4)), SHADE)])
    draw(OUT + "crown", 150, 100, [(poly([(10, 92), (10, 24), (42, 58), (75, 8), (108, 58), (140, 24), (140, 92)]), GOLD),
                                   (rrect(10, 74, 140, 92, 3), DEEP_GOLD),
                                   (circle(75, 60, 10), RUBY), (circle(38, 80, 6), SAPPHIRE), (circle(112, 80, 6), SAPPHIRE)])
    draw(OUT + "sword", 80, 220, [(poly([(32, 60), (48, 60), (48, 196), (40, 214), (32, 196)]), SILVER),
                                  (seg(40, 64, 40, 196, 1.5), STEEL),
                                  (rrect(8, 48, 72, 60, 5), DEEP_GOLD), (rrect(34, 10, 46, 48, 4), (0.5, 0.3, 0.2, 1)),
                                  (circle(40, 8, 7), GOLD)])
    draw(OUT + "hair_short", 250, 120, [(union(ellipse(125, 70, 120, 54), *[circle(30 + 38 * i, 40 - 8 * (i % 2), 26) for i in range(6)]),
                                         WHITE), (ellipse(125, 118, 90, 40), (1, 1, 1, 0))])
    draw(OUT + "hair_long", 280, 170, [(union(ellipse(140, 60, 130, 56), rrect(10, 50, 60, 168, 24), rrect(220, 50, 270, 168, 24)),
                                        WHITE), (union(seg(40, 70, 40, 160, 3), seg(240, 70, 240, 160, 3)), SHADE)])
    draw(OUT + "tiara", 150, 100, [(poly(star_points(75, 50, 44, 20)), GOLD), (rrect(6, 78, 144, 94, 8), GOLD),
                                   (circle(75, 52, 10), (1, 0.5, 0.75, 1)), (circle(30, 86, 5), WHITE), (circle(120, 86, 5), WHITE)])
    draw(OUT + "necklace", 90, 60, [(union(*[circle(10 + 70 * t + 0 * t, 8 + 40 * (1 - (2 * t - 1) ** 2), 6)
                                            for t in [i / 8 for i in range(9)]]), WHITE),
                                    (circle(45, 50, 9), SHADE)])
    draw(OUT + "earring", 40, 40, [(circle(20, 8, 5), GOLD), (ellipse(20, 26, 10, 13), WHITE)])
    draw(OUT + "wand", 70, 200, [(rrect(31, 50, 39, 196, 4), (0.95, 0.95, 1, 1)), (poly(star_points(35, 34, 32, 14)), GOLD),
                                 (circle(35, 34, 7), WHITE)])
    draw(OUT + "bag", 100, 90, [(rrect(8, 30, 92, 86, 14), WHITE), (seg(30, 34, 50, 6, 4), SHADE), (seg(70, 34, 50, 6, 4), SHADE),
                                (circle(50, 52, 7), GOLD)])
    draw(OUT + "shoes", 180, 45, [(union(ellipse(45, 28, 38, 14), ellipse(135, 28, 38, 14)), WHITE),
                                  (union(circle(22, 20, 6), circle(158, 20, 6)), SHADE)])


if __name__ == "__main__":
    main()
