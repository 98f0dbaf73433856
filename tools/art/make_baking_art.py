#!/usr/bin/env python3
"""Draws the bakery's things (and the picnic's honey bowl and napkin): python3 tools/art/make_baking_art.py

Each is drawn in its own colours, for the scenes to show untinted, except the bowl, drawn white for
the scene to tint."""
import os

from make_art import HERE, SHADE, WHITE, circle, draw, ellipse, poly, rrect, seg, star_points, union

OUT = "Food/"
RED = (0.92, 0.2, 0.25, 1)
LEAF = (0.3, 0.68, 0.3, 1)
DARK_LEAF = (0.22, 0.5, 0.22, 1)
SEED = (1, 0.88, 0.5, 1)
CREAM = (0.96, 0.9, 0.78, 1)
SACK = (0.9, 0.83, 0.7, 1)
SACK_SHADE = (0.8, 0.72, 0.58, 1)
WHEAT = (0.85, 0.65, 0.3, 1)
GLASS = (0.86, 0.94, 1, 0.9)
MILK_BLUE = (0.3, 0.55, 0.95, 1)
PINK = (1, 0.72, 0.82, 1)
DEEP_PINK = (0.95, 0.5, 0.65, 1)
DOUGH = (0.88, 0.64, 0.36, 1)
CHOC = (0.42, 0.24, 0.12, 1)
WOOD = (0.82, 0.6, 0.36, 1)
STEEL = (0.72, 0.74, 0.8, 1)
FLAME = (1, 0.62, 0.18, 1)
FLAME_IN = (1, 0.9, 0.4, 1)
HONEY = (0.98, 0.72, 0.15, 1)


def below(d, y0):
    """The part of a shape below the line y = y0."""
    return lambda x, y: max(d(x, y), y0 - y)


def main():
    os.makedirs(os.path.join(HERE, "Food"), exist_ok=True)
    # A strawberry: rounded at its shoulders, pointed at the bottom, seeds and a green crown.
    berry = union(circle(40, 54, 28), circle(88, 54, 28), poly([(14, 56), (114, 56), (64, 122)]))
    seeds = [ellipse(x, y, 3, 4.5) for x, y in ((40, 52), (64, 48), (88, 52), (52, 72), (76, 72), (42, 88), (86, 88),
                                                 (64, 92), (56, 108), (72, 108), (28, 68), (100, 68))]
    draw(OUT + "strawberry", 128, 128, [(berry, RED), (circle(36, 46, 9), (1, 0.55, 0.55, 0.6)), (union(*seeds), SEED),
                                        (poly(star_points(64, 34, 30, 11, 5)), LEAF), (seg(64, 30, 68, 8, 4), DARK_LEAF)])

    # The flour sack, tied at the neck with a wheat ear on it; its flour heaped at the open top, less
    # while it pours.
    sack = union(rrect(18, 40, 110, 122, 22), poly([(34, 24), (94, 24), (110, 60), (18, 60)]))
    ear = [ellipse(64 + dx, 70 + 10 * k, 5, 8) for k in range(3) for dx in (-7, 7)]
    draw(OUT + "flour_bag", 128, 128, [(sack, SACK), (rrect(30, 30, 98, 40, 5), SACK_SHADE),
                                       (seg(64, 66, 64, 108, 2.5), WHEAT), (union(*ear), WHEAT), (ellipse(64, 62, 5, 8), WHEAT)])
    draw(OUT + "flour_heap", 128, 128, [(below(ellipse(64, 28, 30, 16), 16), WHITE), (circle(56, 24, 4), SHADE)])
    draw(OUT + "flour_low", 128, 128, [(below(ellipse(64, 30, 24, 8), 24), WHITE)])

    # The milk bottle: glass with a blue cap; the milk in it, full and low.
    bottle = union(rrect(46, 12, 82, 44, 8), rrect(24, 36, 104, 122, 22))
    draw(OUT + "milk_bottle", 128, 128, [(bottle, GLASS), (rrect(44, 4, 84, 18, 5), MILK_BLUE),
                                         (seg(36, 56, 36, 100, 3), (1, 1, 1, 0.8))])
    draw(OUT + "milk_full", 128, 128, [(union(rrect(31, 50, 97, 115, 16), rrect(52, 40, 76, 60, 4)), WHITE),
                                       (circle(64, 84, 12), (0.7, 0.82, 1, 1))])
    draw(OUT + "milk_low", 128, 128, [(rrect(31, 84, 97, 115, 16), WHITE)])

    # The sprinkle shaker: a jar of coloured sprinkles under a lid with holes.
    dots = [((40 + 13 * (k % 5), 62 + 14 * (k // 5)), c) for k, c in enumerate(
        [(1, 0.3, 0.5, 1), (0.3, 0.75, 1, 1), (1, 0.85, 0.2, 1), (0.45, 0.8, 0.35, 1)] * 3)]
    draw(OUT + "shaker", 128, 128, [(rrect(32, 40, 96, 122, 16), GLASS)] +
         [(ellipse(x, y, 4, 2.5), c) for (x, y), c in dots] +
         [(rrect(28, 14, 100, 44, 10), PINK), (union(*[circle(44 + 13 * k, 24, 3) for k in range(4)]), DEEP_PINK)])

    # The bag of chocolate chips: a crimped packet with a window full of chips.
    draw(OUT + "chips_bag", 128, 128, [(rrect(22, 18, 106, 122, 12), (0.62, 0.4, 0.22, 1)),
                                       (rrect(18, 12, 110, 28, 4), (0.5, 0.3, 0.16, 1)),
                                       (circle(64, 76, 30), CREAM)] +
         [(poly([(x - 8, y + 6), (x + 8, y + 6), (x, y - 8)]), CHOC) for x, y in ((52, 70), (74, 66), (62, 88), (80, 86), (46, 86))])

    # The mixing bowl, seen a little from above: the rim and its inside over the body; drawn white.
    draw(OUT + "bowl", 256, 176, [(below(ellipse(128, 70, 124, 100), 70), WHITE), (ellipse(128, 70, 124, 32), WHITE),
                                  (ellipse(128, 72, 108, 24), SHADE), (seg(40, 110, 70, 140, 5), (1, 1, 1, 0.7))])
    # The wooden spoon lies from its bowl at the left along its handle.
    draw(OUT + "wooden_spoon", 128, 32, [(ellipse(24, 16, 22, 13), WOOD), (seg(42, 16, 122, 16, 5), WOOD),
                                         (ellipse(22, 14, 12, 6), (0.9, 0.72, 0.5, 1))])
    # The crank's handle, a bar with a knob to hold at its end.
    draw(OUT + "crank", 128, 32, [(seg(8, 16, 106, 16, 6), STEEL), (circle(110, 16, 13), RED), (circle(8, 16, 8), STEEL)])

    # A cookie with chocolate chips, and the glass jar they are kept in.
    draw(OUT + "cookie", 64, 64, [(circle(32, 32, 30), DOUGH), (circle(32, 32, 24), (0.93, 0.7, 0.42, 1))] +
         [(circle(x, y, 4), CHOC) for x, y in ((22, 24), (40, 20), (34, 38), (20, 42), (46, 44))])
    draw(OUT + "jar", 160, 120, [(rrect(12, 22, 148, 116, 24), GLASS), (rrect(22, 6, 138, 26, 8), (0.9, 0.45, 0.4, 1)),
                                 (seg(26, 44, 26, 96, 3), (1, 1, 1, 0.9))])

    # A cupcake in its paper, plain and iced with a cherry on top.
    paper = poly([(20, 68), (108, 68), (94, 124), (34, 124)])
    pleats = union(*[seg(36 + 14 * k, 72, 40 + 12 * k, 120, 2) for k in range(5)])
    base = [(paper, (0.55, 0.75, 0.95, 1)), (pleats, (0.42, 0.62, 0.85, 1))]
    draw(OUT + "cupcake", 128, 128, base + [(below(ellipse(64, 70, 46, 34), 36), DOUGH), (ellipse(64, 69, 46, 6), DOUGH)])
    icing = union(ellipse(64, 64, 48, 16), ellipse(64, 46, 36, 14), ellipse(64, 30, 22, 11))
    draw(OUT + "cupcake_iced", 128, 128, base + [(icing, PINK), (seg(40, 60, 88, 60, 2), DEEP_PINK),
                                                  (circle(64, 16, 10), RED), (seg(66, 8, 74, 0, 2), DARK_LEAF)])

    # The icing bag, a cone of pink icing with its nozzle at the tip.
    draw(OUT + "icing_bag", 128, 128, [(poly([(22, 14), (106, 14), (70, 104), (58, 104)]), (0.98, 0.95, 0.95, 1)),
                                       (poly([(34, 40), (94, 40), (68, 100), (60, 100)]), PINK),
                                       (rrect(18, 8, 110, 20, 6), DEEP_PINK),
                                       (poly([(56, 100), (72, 100), (64, 124)]), STEEL)])

    # A candle's flame, and the cake the candles stand on.
    draw(OUT + "flame", 64, 80, [(union(circle(32, 54, 20), poly([(13, 50), (51, 50), (32, 4)])), FLAME),
                                 (union(circle(32, 58, 11), poly([(22, 56), (42, 56), (32, 26)])), FLAME_IN)])
    drips = union(*[circle(28 + 40 * k, 52, 10) for k in range(6)])
    draw(OUT + "cake", 256, 128, [(rrect(10, 28, 246, 122, 16), (0.95, 0.62, 0.72, 1)),
                                  (rrect(10, 76, 246, 86, 0), (1, 0.9, 0.95, 1)),
                                  (union(rrect(10, 20, 246, 50, 14), drips), WHITE)] +
         [(circle(40 + 44 * k, 104, 6), RED) for k in range(5)])

    # The cake box's two halves, which part when it opens: a ribbon down the middle where they meet.
    for side, x0 in (("left", 0), ("right", 1)):
        edge = 64 * (1 - x0)
        draw(OUT + "box_" + side, 64, 96, [(rrect(2, 4, 62, 94, 6), (0.7, 0.85, 0.98, 1)), (rrect(2, 4, 62, 20, 4), (0.6, 0.78, 0.95, 1)),
                                          (rrect(edge - 8, 4, edge + 8, 94, 0), DEEP_PINK), (circle(edge, 12, 12), PINK)])

    # The picnic's bowl of honey and its checked napkin.
    draw("honey_bowl", 160, 160, [(below(ellipse(80, 70, 74, 80), 70), (0.95, 0.6, 0.3, 1)),
                                  (ellipse(80, 70, 74, 22), (0.85, 0.5, 0.22, 1)), (ellipse(80, 72, 64, 16), HONEY),
                                  (seg(96, 40, 130, 10, 5), WOOD), (seg(40, 110, 58, 130, 4), (1, 1, 1, 0.5))])
    checks = union(*[rrect(8 + 24 * i, 8 + 24 * j, 32 + 24 * i, 32 + 24 * j, 0)
                     for i in range(5) for j in range(4) if (i + j) % 2 == 0])
    inner = rrect(8, 8, 120, 96, 10)
    draw("napkin", 128, 104, [(rrect(4, 4, 124, 100, 12), WHITE),
                              (lambda x, y: max(checks(x, y), inner(x, y)), (0.55, 0.75, 0.95, 1)),
                              (poly([(124, 60), (124, 100), (84, 100)]), (0.88, 0.9, 0.95, 1))])


if __name__ == "__main__":
    main()
