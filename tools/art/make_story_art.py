#!/usr/bin/env python3
"""Draws the placeholder art of the story game (the prince's and the princess's garments, the tea
party's table things, the letter's pen, the levels' settings gear, the princess who tells the story,
the prince's care tools and the spa's bathrobe, the water tools, the dress-up princess's hair, gown and
window):

    python3 tools/art/make_story_art.py

Things that come in several colours are drawn near white with a light shade, for the scenes to tint."""
import math

from make_art import INK, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, star_points, union

OUT = "Story/"
SHADE = (0.86, 0.86, 0.9, 1)
GOLD = (1, 0.8, 0.25, 1)
DEEP_GOLD = (0.9, 0.62, 0.15, 1)
RUBY = (0.9, 0.2, 0.3, 1)
SAPPHIRE = (0.3, 0.5, 0.95, 1)
SILVER = (0.85, 0.87, 0.93, 1)
STEEL = (0.6, 0.63, 0.72, 1)
SKIN = (1, 0.86, 0.74, 1)
BLONDE = (0.98, 0.82, 0.4, 1)
ROSE = (0.96, 0.5, 0.68, 1)
CHEEK = (1, 0.6, 0.65, 0.7)


def princess():
    """The princess who greets the child: long hair behind her face, a tiara, a gown with puffed sleeves."""
    return [(union(ellipse(120, 96, 78, 70), rrect(44, 90, 92, 230, 24), rrect(148, 90, 196, 230, 24)), BLONDE),
            (poly([(92, 176), (148, 176), (214, 384), (26, 384)]), ROSE),
            (union(ellipse(78, 194, 26, 20), ellipse(162, 194, 26, 20)), (1, 0.7, 0.82, 1)),
            (rrect(108, 150, 132, 184, 8), SKIN),
            (ellipse(120, 112, 56, 60), SKIN),
            (ellipse(120, 62, 60, 28), BLONDE),
            (poly(star_points(120, 38, 22, 10)), GOLD), (rrect(92, 44, 148, 56, 5), GOLD), (circle(120, 40, 5), RUBY),
            (union(circle(98, 112, 7), circle(142, 112, 7)), INK),
            (union(circle(100, 109, 2.5), circle(144, 109, 2.5)), WHITE),
            (union(circle(86, 132, 9), circle(154, 132, 9)), CHEEK),
            (minus(circle(120, 132, 14), rrect(100, 112, 140, 134, 1)), (0.85, 0.3, 0.4, 1)),
            (union(*[circle(70 + 20 * i, 370, 6) for i in range(6)]), (1, 1, 1, 0.85))]


WATER = (0.55, 0.78, 1, 1)
WOOD = (0.95, 0.9, 0.82, 1)
# The dress-up princess's face in her hair's picture (300 square, y down): the face's ellipse less the
# fringe over her brow, which stops above her eyes.
FACE_HOLE = minus(ellipse(150, 130, 95, 105), ellipse(150, 40, 108, 46))


def within(a, b):
    """The part of shape a inside shape b."""
    return lambda x, y: max(a(x, y), b(x, y))


def drop(x, y, r):
    """A drop of water, round at the bottom and pointed at the top, r its round part's radius."""
    return union(circle(x, y, r), poly([(x, y - r * 2.1), (x + r * 0.92, y - r * 0.4), (x - r * 0.92, y - r * 0.4)]))


def long_hair():
    return union(ellipse(150, 100, 128, 92), rrect(22, 100, 90, 292, 30), rrect(210, 100, 278, 292, 30))


def bun_hair():
    return union(ellipse(150, 104, 124, 84), circle(150, 32, 32))


def hair_shade(name):
    if name == "hair_princess":
        return union(seg(52, 150, 52, 276, 3), seg(248, 150, 248, 276, 3))
    return minus(circle(150, 32, 24), circle(150, 32, 18))


def window():
    """An arched window: a frame, the sky with a cloud through its panes, curtains tied back at the sides,
    a sill."""
    arch = union(circle(190, 190, 190), rrect(0, 190, 380, 410, 0))
    glass = union(circle(190, 190, 172), rrect(18, 190, 362, 392, 0))
    cloud = union(circle(250, 120, 26), circle(280, 110, 32), circle(312, 124, 24), rrect(250, 112, 312, 148, 14))
    curtain = (0.95, 0.62, 0.72, 1)
    transom = minus(minus(circle(190, 190, 96), circle(190, 190, 88)), rrect(0, 190, 380, 430, 0))
    return [(arch, WOOD), (glass, (0.62, 0.82, 1, 1)), (within(cloud, glass), (1, 1, 1, 0.95)),
            (union(seg(190, 18, 190, 392, 6), seg(18, 190, 362, 190, 6), seg(18, 300, 362, 300, 5), transom), WOOD),
            (within(poly([(0, 120), (80, 120), (52, 262), (76, 392), (0, 392)]), glass), curtain),
            (within(poly([(380, 120), (300, 120), (328, 262), (304, 392), (380, 392)]), glass), curtain),
            (union(rrect(40, 254, 70, 270, 6), rrect(310, 254, 340, 270, 6)), (1, 0.85, 0.35, 1)),
            (rrect(0, 398, 380, 430, 8), (0.85, 0.76, 0.66, 1))]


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

    # The tea party: a tablecloth with a scalloped hem, a layered cake, a teacup, flowers in a vase.
    draw(OUT + "tablecloth", 160, 100, [(union(rrect(6, 6, 154, 80, 10), *[circle(16 + 16 * i, 80, 9) for i in range(9)]), WHITE),
                                        (union(*[circle(16 + 16 * i, 82, 4) for i in range(9)]), SHADE)])
    draw(OUT + "cake", 160, 120, [(rrect(14, 60, 146, 112, 10), WHITE), (rrect(34, 26, 126, 64, 10), WHITE),
                                  (union(*[circle(34 + 18.4 * i, 62, 8) for i in range(6)]), SHADE),
                                  (rrect(76, 6, 84, 28, 3), (1, 0.95, 0.8, 1)), (ellipse(80, 6, 5, 6), (1, 0.6, 0.2, 1)),
                                  (union(*[circle(36 + 22 * i, 86, 6) for i in range(5)]), (0.95, 0.35, 0.45, 1))])
    draw(OUT + "teacup", 110, 90, [(minus(ellipse(98, 44, 12, 16), ellipse(98, 44, 6, 9)), WHITE),
                                   (poly([(8, 20), (92, 20), (80, 74), (20, 74)]), WHITE), (ellipse(50, 20, 42, 8), SHADE),
                                   (ellipse(50, 80, 46, 8), WHITE)])
    draw(OUT + "flowers", 110, 130, [(seg(55, 60, 55, 100, 3), (0.35, 0.65, 0.3, 1)), (seg(40, 64, 30, 98, 3), (0.35, 0.65, 0.3, 1)),
                                     (seg(70, 64, 80, 98, 3), (0.35, 0.65, 0.3, 1)),
                                     (union(*[circle(55 + 14 * math.cos(a), 40 + 14 * math.sin(a), 10) for a in [k * math.pi / 3 for k in range(6)]]), WHITE),
                                     (union(*[circle(26 + 10 * math.cos(a), 58 + 10 * math.sin(a), 7) for a in [k * math.pi / 3 for k in range(6)]]), WHITE),
                                     (union(*[circle(84 + 10 * math.cos(a), 58 + 10 * math.sin(a), 7) for a in [k * math.pi / 3 for k in range(6)]]), WHITE),
                                     (union(circle(55, 40, 7), circle(26, 58, 5), circle(84, 58, 5)), (1, 0.85, 0.3, 1)),
                                     (poly([(32, 92), (78, 92), (72, 126), (38, 126)]), (0.55, 0.75, 0.95, 1))])
    # The letter's pen: a slanted body, its nib pointing down at the lower left.
    draw(OUT + "pen", 90, 90, [(seg(30, 60, 78, 12, 10), WHITE), (seg(66, 24, 78, 12, 10), SHADE),
                               (poly([(16, 58), (32, 74), (8, 84)]), (0.95, 0.85, 0.7, 1)), (circle(10, 82, 3), (0.25, 0.2, 0.25, 1))])
    # The settings button of the level menu: a gear.
    teeth = [rrect(37 + 34 * math.cos(a) - 8, 37 + 34 * math.sin(a) - 8, 37 + 34 * math.cos(a) + 8, 37 + 34 * math.sin(a) + 8, 3)
             for a in [k * math.pi / 4 for k in range(8)]]
    draw(OUT + "gear", 74, 74, [(minus(union(circle(37, 37, 28), *teeth), circle(37, 37, 11)), WHITE)])

    draw(OUT + "princess", 240, 390, princess())
    # The prince's care tools, each as a parent knows it. Bottles are drawn near white for the scene to tint.
    draw(OUT + "bottle", 90, 130, [(rrect(40, 4, 50, 30, 3), STEEL), (rrect(26, 2, 64, 10, 4), STEEL),
                                   (rrect(30, 26, 60, 44, 5), SHADE), (rrect(10, 40, 80, 126, 18), WHITE),
                                   (rrect(22, 66, 68, 100, 8), (1, 1, 1, 0.7)), (circle(45, 83, 8), SHADE)])
    draw(OUT + "spray", 90, 130, [(poly([(30, 10), (70, 10), (86, 22), (60, 24), (60, 34), (34, 34)]), STEEL),
                                  (rrect(50, 26, 60, 52, 3), STEEL), (rrect(28, 32, 62, 46, 5), SHADE),
                                  (rrect(14, 44, 76, 126, 14), WHITE), (union(circle(88, 8, 2.5), circle(84, 2, 2), circle(89, 16, 2)), SHADE),
                                  (rrect(24, 70, 66, 100, 8), (1, 1, 1, 0.7))])
    draw(OUT + "tube", 70, 130, [(rrect(24, 104, 46, 126, 5), STEEL), (poly([(10, 8), (60, 8), (54, 106), (16, 106)]), WHITE),
                                 (rrect(8, 4, 62, 16, 3), SHADE), (rrect(22, 40, 48, 80, 6), (1, 1, 1, 0.6))])
    draw(OUT + "foamcan", 80, 130, [(rrect(30, 2, 50, 22, 4), WHITE), (rrect(18, 18, 62, 34, 8), SHADE),
                                    (rrect(12, 30, 68, 126, 12), (0.55, 0.7, 0.95, 1)), (rrect(12, 60, 68, 96, 2), WHITE),
                                    (union(circle(30, 78, 8), circle(44, 72, 10), circle(56, 80, 7)), (0.8, 0.88, 1, 1))])
    draw(OUT + "razor", 90, 140, [(rrect(38, 48, 52, 136, 7), (0.35, 0.55, 0.9, 1)), (rrect(14, 8, 76, 42, 8), STEEL),
                                  (rrect(18, 14, 72, 22, 3), SILVER), (rrect(40, 38, 50, 52, 3), STEEL)])
    # A pimple needle: a steel point out of a slim handle.
    draw(OUT + "needle", 60, 150, [(rrect(22, 70, 38, 144, 8), (0.4, 0.6, 0.9, 1)), (rrect(20, 62, 40, 74, 4), STEEL),
                                   (poly([(27, 66), (33, 66), (31, 6), (29, 6)]), SILVER), (seg(30, 60, 30, 10, 0.8), STEEL)])
    # Foam as a heap of bubbles, light at the top.
    foam = [(60, 50, 28), (100, 40, 32), (140, 52, 26), (42, 78, 24), (80, 82, 30), (122, 80, 30), (160, 78, 20)]
    draw(OUT + "foam", 200, 120, [(union(*[circle(x, y, r) for x, y, r in foam]), WHITE),
                                  (union(*[circle(x - r * 0.35, y - r * 0.35, r * 0.25) for x, y, r in foam]), (0.9, 0.95, 1, 1))])
    # A cotton swab: a stick with a cotton tip at each end.
    draw(OUT + "swab", 60, 150, [(rrect(27, 20, 33, 130, 3), (0.85, 0.8, 0.7, 1)), (ellipse(30, 18, 13, 16), WHITE),
                                 (ellipse(30, 132, 13, 16), WHITE), (ellipse(26, 14, 4, 5), (0.92, 0.95, 1, 1))])
    # Stubble: short dark dots along the chin.
    dots = [(14 + 17 * i + 8 * (j % 2), 14 + 16 * j) for j in range(3) for i in range(10)]
    draw(OUT + "stubble", 200, 60, [(union(*[circle(x, y, 3.2) for x, y in dots if x < 186]), WHITE)])
    # The spa's bathrobe: a wrap with a sash and wide sleeves.
    # The wrap's edge runs from the collar to the sash only: below it the robe lies in the bath.
    draw(OUT + "bathrobe", 300, 320, [(poly([(70, 20), (230, 20), (296, 140), (250, 170), (236, 120), (236, 316), (64, 316),
                                             (64, 120), (50, 170), (4, 140)]), WHITE),
                                      (poly([(120, 20), (150, 90), (180, 20)]), SHADE), (seg(150, 90, 142, 160, 3), SHADE),
                                      (rrect(64, 160, 236, 186, 8), SHADE), (union(circle(130, 196, 12), circle(170, 196, 12)), SHADE)])

    # The water tools: a shower head spraying, a jug pouring, a drop of clear water; and the drops the
    # water leaves on skin and hair, white for the scenes to tint.
    spray = [(22, 84), (36, 96), (14, 104), (30, 114), (48, 108)]
    draw(OUT + "shower", 120, 120, [(seg(104, 112, 74, 50, 7), STEEL), (seg(74, 50, 62, 38, 7), STEEL),
                                    (ellipse(48, 40, 34, 22), SILVER), (ellipse(42, 48, 26, 12), STEEL),
                                    (union(*[circle(34 + 10 * i, 48 + 2 * (i % 2), 2.5) for i in range(3)]), SILVER),
                                    (union(*[drop(x, y, 5) for x, y in spray]), WATER)])
    draw(OUT + "jug", 120, 120, [(minus(ellipse(88, 64, 20, 26), ellipse(88, 64, 10, 16)), (0.5, 0.62, 0.9, 1)),
                                 (poly([(30, 26), (84, 26), (92, 112), (22, 112)]), (0.55, 0.7, 0.95, 1)),
                                 (poly([(30, 26), (14, 18), (30, 40)]), (0.55, 0.7, 0.95, 1)),
                                 (rrect(26, 50, 88, 70, 6), (0.8, 0.88, 1, 1)),
                                 (union(seg(12, 22, 8, 60, 4), drop(8, 76, 6), drop(16, 96, 5)), WATER)])
    draw(OUT + "waterdrop", 120, 120, [(drop(60, 76, 34), WATER), (ellipse(48, 80, 8, 12), (1, 1, 1, 0.75)),
                                       (union(drop(102, 94, 9), drop(18, 100, 7)), WATER)])
    scatter = [(40, 40), (120, 26), (210, 44), (280, 30), (70, 110), (160, 96), (250, 112), (30, 180), (110, 170),
               (200, 186), (290, 170), (150, 232), (60, 240), (250, 238)]
    draw(OUT + "drops", 320, 260, [(union(*[drop(x, y, 11 + (i % 3) * 2) for i, (x, y) in enumerate(scatter)]), WHITE),
                                   (union(*[circle(x - 3, y + 2, 3) for x, y in scatter]), (1, 1, 1, 0.6))])

    # The princess of the dress-up: hair drawn in front of her face with the face cut out (a fringe
    # left over her brow), so that it frames the face as the greeting princess's does; her gown with
    # puffed sleeves; the window behind her. Hair and gown near white for the scene to tint.
    for name, hair in (("hair_princess", long_hair()), ("hair_bun", bun_hair())):
        draw(OUT + name, 300, 300, [(minus(hair, FACE_HOLE), WHITE), (minus(hair_shade(name), FACE_HOLE), SHADE)])
    # The gown a shade under white, so that its puffed sleeves stand out lighter, as the greeting
    # princess's do.
    gown = (0.9, 0.9, 0.92, 1)
    draw(OUT + "gown", 300, 310, [(poly([(100, 96), (200, 96), (294, 304), (6, 304)]), gown),
                                  (minus(rrect(102, 8, 198, 112, 22), ellipse(150, 4, 28, 20)), gown),
                                  (union(ellipse(94, 38, 40, 30), ellipse(206, 38, 40, 30)), WHITE),
                                  (rrect(96, 96, 204, 118, 8), (0.78, 0.78, 0.82, 1)),
                                  (union(*[circle(40 + 44 * i, 288, 7) for i in range(6)]), (1, 1, 1, 0.85))])
    draw(OUT + "window", 380, 430, window())


if __name__ == "__main__":
    main()
