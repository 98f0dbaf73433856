#!/usr/bin/env python3
"""Draws the placeholder art of the step games (fruit cutting, wiring, repairs):
python3 tools/art/make_stepgame_art.py

The fruit, the tools and the chocolate are white and light grey, tinted by the scene; each cut look
of a fruit shows it in one more piece than the look before, with the same outline."""
import math
import os

from make_art import HERE, SHADE, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, union

LIGHT = (1, 1, 1, 0.55)
FLESH = (0.93, 0.93, 0.88, 1)
DARK = (0.55, 0.55, 0.6, 1)
LEAF = (0.45, 0.75, 0.35, 1)
SEED = (0.25, 0.2, 0.18, 0.9)


def pieces(shape, cx, cy, n, gap, scale=0.86):
    """The shape, made smaller to leave room, cut into n wedges round (cx, cy), each moved gap pixels
    outwards."""
    out = []
    small = lambda d: (lambda x, y: scale * d(cx + (x - cx) / scale, cy + (y - cy) / scale))
    shape = small(shape)
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        mid = (a0 + a1) / 2
        dx, dy = gap * math.cos(mid), gap * math.sin(mid)
        far = 400
        wedge = poly([(cx, cy)] + [(cx + far * math.cos(a0 + (a1 - a0) * k / 8), cy + far * math.sin(a0 + (a1 - a0) * k / 8))
                                   for k in range(9)])
        part = lambda x, y, w=wedge, dx=dx, dy=dy: max(shape(x - dx, y - dy), w(x - dx, y - dy))
        out.append(part)
    return out


def cut_looks(name, size, body, inside, colours, cuts, centre):
    """name_cut1, name_cut2 ...: the fruit in 2, 4, 6 ... pieces, each showing its flesh."""
    cx, cy = centre
    skin, flesh = colours
    for k in range(1, cuts + 1):
        gap = (8 + 4 * k) * size / 200
        layers = [(p, skin) for p in pieces(body, cx, cy, 2 * k, gap)]
        layers += [(p, flesh) for p in pieces(inside, cx, cy, 2 * k, gap)]
        draw(name + "_cut%d" % k, size, size, layers)


def fruit(name, body, inside, whole_extra, cuts, centre=(100, 104)):
    """A white fruit the scene tints, whole and in its cut looks."""
    draw(name, 200, 200, [(body, WHITE)] + whole_extra)
    cut_looks(name, 200, body, inside, (WHITE, FLESH), cuts, centre)


def main():
    os.makedirs(os.path.join(HERE, "Fruit"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "Tools"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "Food"), exist_ok=True)

    # The apple and the grapes of the other levels, in their own outline and colour.
    cut_looks("apple", 160, union(circle(58, 94, 52), circle(102, 94, 52)), union(circle(60, 96, 36), circle(100, 96, 36)),
              ((0.9, 0.18, 0.2, 1), (1, 0.95, 0.8, 1)), 2, (80, 94))
    berries = ((44, 50), (84, 50), (64, 76), (40, 92), (88, 92), (64, 110))
    cut_looks("grape", 128, union(*[circle(x, y, 20) for x, y in berries]), union(*[circle(x, y, 12) for x, y in berries]),
              ((0.55, 0.3, 0.75, 1), (0.8, 0.9, 0.6, 1)), 2, (64, 80))
    leaf = [(ellipse(118, 22, 22, 10), LEAF), (seg(100, 40, 104, 18, 4), (0.45, 0.3, 0.15, 1))]
    fruit("Fruit/orange", circle(100, 106, 88), circle(100, 106, 70),
          leaf + [(circle(70, 80, 14), LIGHT)], 2)
    pear = union(circle(100, 136, 62), circle(100, 76, 40), poly([(66, 92), (134, 92), (160, 130), (40, 130)]))
    fruit("Fruit/pear", pear, union(circle(100, 138, 44), circle(100, 80, 26)), leaf, 2, centre=(100, 120))
    melon = ellipse(100, 104, 94, 70)
    fruit("Fruit/melon", melon, ellipse(100, 104, 78, 56),
          [(seg(100 + 80 * math.cos(a), 104 + 60 * math.sin(a), 100 - 80 * math.cos(a), 104 - 60 * math.sin(a), 3), SHADE)
           for a in (0.5, 1.2, 1.9, 2.6)], 3)
    kiwi = ellipse(100, 104, 86, 72)
    fruit("Fruit/kiwi", kiwi, ellipse(100, 104, 66, 54),
          [(circle(100 + 60 * math.cos(a * 0.9), 104 + 44 * math.sin(a * 1.3), 3), SHADE) for a in range(10)], 2)
    lemon = union(ellipse(100, 104, 80, 62), ellipse(18, 104, 14, 10), ellipse(182, 104, 14, 10))
    fruit("Fruit/lemon", lemon, ellipse(100, 104, 62, 46), [(ellipse(76, 84, 18, 8), LIGHT)], 2)
    peach = union(circle(80, 112, 72), circle(120, 112, 72))
    fruit("Fruit/peach", minus(peach, seg(100, 30, 100, 70, 3)), circle(100, 114, 30),
          leaf + [(circle(70, 96, 18), LIGHT)], 2)

    draw("Fruit/knife", 70, 200, [
        (poly([(14, 16), (56, 16), (56, 128), (14, 112)]), WHITE), (seg(20, 22, 20, 108, 2), LIGHT),
        (rrect(22, 128, 48, 194, 10), DARK), (circle(35, 150, 4), WHITE), (circle(35, 174, 4), WHITE)])

    # The screwdriver lies across its square tile; its turning frames stand upright, the handle's
    # stripes one step further round in each.
    draw("Tools/screwdriver", 128, 128, [
        (seg(30, 98, 64, 64, 12), DARK), (seg(30, 98, 64, 64, 8), WHITE),
        (seg(64, 64, 112, 16, 5), SHADE), (seg(108, 20, 118, 10, 3), DARK)])
    for k in range(3):
        stripes = [seg(20 + 8 * ((k + 3 * i) % 6) + 6, 14, 20 + 8 * ((k + 3 * i) % 6) + 6, 66, 2) for i in range(2)]
        draw("Tools/screwdriver%d" % k, 64, 160, [
            (rrect(14, 10, 50, 70, 14), WHITE), (union(*stripes), DARK),
            (rrect(28, 70, 36, 148, 3), SHADE), (poly([(26, 146), (38, 146), (32, 158)]), DARK)])
    draw("Tools/wrench", 128, 128, [
        (seg(34, 94, 86, 42, 12), WHITE),
        (minus(circle(94, 34, 26), union(rrect(88, 2, 122, 34, 2), circle(98, 30, 10))), WHITE),
        (minus(circle(28, 100, 20), circle(28, 100, 10)), WHITE), (seg(44, 84, 76, 52, 3), SHADE)])
    draw("Tools/bucket", 128, 128, [
        (minus(circle(64, 44, 40), circle(64, 44, 34)), DARK),
        (poly([(22, 44), (106, 44), (96, 120), (32, 120)]), WHITE),
        (ellipse(64, 44, 42, 10), SHADE), (ellipse(64, 44, 36, 7), (0.3, 0.55, 0.95, 1)),
        (poly([(82, 48), (96, 48), (90, 78)]), (0.3, 0.55, 0.95, 1))])

    draw("Food/chocolate", 128, 128, [(rrect(8, 8, 120, 120, 14), WHITE)] +
         [(rrect(16 + 36 * i, 16 + 36 * j, 44 + 36 * i, 44 + 36 * j, 6), SHADE) for i in range(3) for j in range(3)] +
         [(seg(24, 24, 36, 24, 2), LIGHT)])


if __name__ == "__main__":
    main()
