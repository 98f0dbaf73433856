#!/usr/bin/env python3
"""Draws the art of the step games (fruit cutting, wiring, repairs) and the toy workshop:
python3 tools/art/make_stepgame_art.py

The fruit, the tools and the chocolate are white and light grey, tinted by the scene; each cut look
of a fruit shows it in one more piece than the look before, with the same outline. The car, the
plugs, the sockets, the screws and the picture to colour are white with dark edges, tinted too; the
rest (wheels, stickers, lamp, battery, palette, brush, spray can, dough, rolling pin) has its own
colours."""
import math
import os

from make_art import HERE, INK, SHADE, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, star_points, union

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

    tools()
    stickers()
    butterfly()


def grow(d, r):
    return lambda x, y: d(x, y) - r


def within(d, box):
    return lambda x, y: max(d(x, y), box(x, y))


def edged(d, fill=WHITE, edge=INK, w=4):
    """A shape filled, with a dark edge w pixels wide inside its outline."""
    return [(d, edge), (grow(d, -w), fill)]


def tilted(cx, cy, rx, ry, degrees):
    """An ellipse turned by degrees (clockwise, y pointing down)."""
    a = math.radians(degrees)
    e = ellipse(0, 0, rx, ry)
    return lambda x, y: e((x - cx) * math.cos(a) + (y - cy) * math.sin(a), -(x - cx) * math.sin(a) + (y - cy) * math.cos(a))


def hexagon(cx, cy, r, turn=0):
    return poly([(cx + r * math.cos(turn + k * math.pi / 3), cy + r * math.sin(turn + k * math.pi / 3)) for k in range(6)])


def turning_arrows(name, clockwise):
    """The pad a finger circles: a ring with three arrowheads along it, the way the screw turns."""
    out = []
    for k in range(3):
        a = -math.pi / 2 + k * 2 * math.pi / 3
        t = 1 if clockwise else -1
        tip = (128 + 104 * math.cos(a + t * 0.35), 128 + 104 * math.sin(a + t * 0.35))
        back = [(128 + r * math.cos(a), 128 + r * math.sin(a)) for r in (80, 128)]
        out.append(poly([back[0], tip, back[1]]))
    draw("Tools/" + name, 256, 256, [(minus(circle(128, 128, 112), circle(128, 128, 96)), WHITE), (union(*out), WHITE)])


def tools():
    steel, dark = (0.75, 0.77, 0.82, 1), (0.3, 0.32, 0.38, 1)
    glass = (0.3, 0.36, 0.48, 1)
    # The toy car from the side, white for the scene's colour: a cabin with two windows over the
    # body, arches where its wheels go (their slots stand 110 either side of its middle, at its foot).
    body = minus(union(rrect(6, 52, 250, 106, 22), rrect(50, 8, 206, 66, 26)), union(circle(50, 112, 30), circle(206, 112, 30)))
    draw("Tools/car", 256, 128, edged(body) + [(rrect(62, 18, 107, 56, 10), glass), (rrect(149, 18, 194, 56, 10), glass),
                                               (circle(240, 70, 6), (1, 0.95, 0.6, 1)), (rrect(4, 66, 16, 80, 4), dark)])
    # A wheel: its tyre, a hub the scene colours and five nuts.
    draw("Tools/wheel", 128, 128, [(circle(64, 64, 62), (0.2, 0.2, 0.22, 1)), (circle(64, 64, 52), (0.3, 0.3, 0.33, 1)),
                                   (circle(64, 64, 32), WHITE)] +
         [(circle(64 + 18 * math.cos(k * 1.2566), 64 + 18 * math.sin(k * 1.2566), 4), SHADE) for k in range(5)] +
         [(circle(64, 64, 7), SHADE)])
    # Screw heads and screws from the side: a cross-head screw for the screwdriver, a hexagon bolt
    # for the wrench.
    cross = union(rrect(28, 58, 100, 70, 4), rrect(58, 28, 70, 100, 4))
    draw("Tools/screw_top", 128, 128, edged(circle(64, 64, 60)) + [(circle(64, 64, 46), SHADE), (cross, dark)])
    threads = union(*[seg(20, 44 + 14 * k, 44, 52 + 14 * k, 2.5) for k in range(7)])
    shank = union(rrect(20, 30, 44, 140, 4), poly([(20, 138), (44, 138), (32, 158)]))
    draw("Tools/screw_side", 64, 160, edged(rrect(4, 4, 60, 32, 8)) + edged(shank, SHADE) + [(threads, dark)])
    draw("Tools/bolt_top", 128, 128, edged(hexagon(64, 64, 62)) + [(circle(64, 64, 40), SHADE), (circle(64, 64, 18), dark)])
    draw("Tools/bolt_side", 64, 160, edged(rrect(2, 4, 62, 36, 4)) + [(seg(22, 8, 22, 32, 2), SHADE), (seg(42, 8, 42, 32, 2), SHADE)] +
         edged(rrect(20, 34, 44, 156, 3), SHADE) + [(threads, dark)])
    turning_arrows("turn_in", True)
    turning_arrows("turn_out", False)
    # A plug, its prongs to the right, its cable to the left; the socket it goes into, with the two
    # holes where the prongs go.
    draw("Tools/plug", 128, 128, [(seg(0, 64, 20, 64, 9), WHITE)] + edged(rrect(14, 26, 90, 102, 20)) +
         [(rrect(88, 40, 124, 52, 3), dark), (rrect(88, 76, 124, 88, 3), dark), (rrect(30, 54, 60, 74, 6), SHADE)])
    draw("Tools/socket", 128, 128, edged(circle(64, 64, 62)) + [(circle(64, 64, 44), SHADE),
                                                                 (ellipse(64, 46, 10, 7), INK), (ellipse(64, 82, 10, 7), INK)])
    # The lamp the wire lights and the battery it runs from.
    draw("Tools/lamp", 128, 128, [(circle(64, 52, 42), (1, 0.93, 0.5, 1)), (circle(50, 40, 12), (1, 1, 0.85, 1)),
                                  (seg(56, 66, 64, 80, 2), (0.85, 0.6, 0.2, 1)), (seg(72, 66, 64, 80, 2), (0.85, 0.6, 0.2, 1)),
                                  (rrect(44, 88, 84, 120, 6), steel), (seg(44, 98, 84, 98, 2), dark), (seg(44, 108, 84, 108, 2), dark)])
    plus = union(rrect(40, 74, 56, 78, 1), rrect(46, 68, 50, 84, 1))
    draw("Tools/battery", 96, 128, [(rrect(36, 6, 60, 24, 4), steel), (rrect(12, 20, 84, 122, 12), (0.25, 0.26, 0.3, 1)),
                                    (rrect(12, 20, 84, 58, 12), (0.95, 0.6, 0.2, 1)), (rrect(12, 46, 84, 58, 0), (0.95, 0.6, 0.2, 1)),
                                    (plus, WHITE)])
    # The spray can the paint button brings, its cap and nozzle on top; the palette on that button;
    # the brush that traces the curve.
    draw("Tools/spray_can", 128, 128, [(rrect(36, 34, 92, 124, 12), (0.3, 0.5, 0.95, 1)), (rrect(36, 60, 92, 80, 0), WHITE),
                                       (rrect(44, 14, 84, 38, 6), steel), (rrect(58, 4, 72, 16, 3), dark),
                                       (seg(46, 40, 46, 116, 3), (1, 1, 1, 0.5))])
    palette = minus(ellipse(64, 64, 60, 50), circle(40, 88, 11))
    draw("Tools/palette", 128, 128, [(palette, (0.95, 0.84, 0.62, 1))] +
         [(circle(x, y, 11), c) for (x, y), c in (((40, 44), (0.95, 0.3, 0.3, 1)), ((66, 32), (1, 0.85, 0.2, 1)),
                                                   ((92, 44), (0.3, 0.55, 0.95, 1)), ((96, 74), (0.35, 0.8, 0.4, 1)))])
    draw("Tools/brush", 128, 128, [(seg(18, 110, 76, 52, 8), (0.82, 0.6, 0.36, 1)), (seg(76, 52, 90, 38, 11), steel),
                                   (poly([(82, 32), (96, 46), (124, 4)]), (0.35, 0.8, 0.4, 1))])
    # Dough, rolled flatter stage by stage (the scene stretches it), and the rolling pin.
    draw("Food/dough", 256, 160, [(union(ellipse(128, 88, 120, 64), circle(76, 72, 44), circle(168, 66, 48)), (0.98, 0.88, 0.66, 1)),
                                  (ellipse(96, 58, 26, 10), (1, 0.96, 0.85, 1))])
    draw("Tools/rolling_pin", 256, 48, [(rrect(2, 16, 48, 32, 8), (0.7, 0.48, 0.26, 1)), (rrect(208, 16, 254, 32, 8), (0.7, 0.48, 0.26, 1)),
                                       (rrect(40, 4, 216, 44, 16), (0.88, 0.68, 0.42, 1)), (seg(56, 14, 200, 14, 3), (1, 0.88, 0.7, 1))])
    # The box the chocolates drop into: three places 60 units apart in a box 190 wide.
    draw("Food/choc_box", 192, 128, [(rrect(4, 8, 188, 124, 14), (0.6, 0.38, 0.22, 1)), (rrect(14, 18, 178, 114, 10), (0.45, 0.27, 0.14, 1))] +
         [(rrect(96 + 61 * k - 26, 40, 96 + 61 * k + 26, 92, 8), (0.35, 0.2, 0.1, 1)) for k in (-1, 0, 1)])


def stickers():
    """Eight stickers, each with the white edge of a sticker: a star, a heart, a flower, a moon, a
    lightning bolt, a balloon, a fish and a sun."""
    def sticker(name, shapes):
        draw("Tools/sticker_" + name, 128, 128, [(grow(union(*[d for d, _ in shapes]), 7), WHITE)] + shapes)
    sticker("star", [(poly(star_points(64, 68, 58, 24)), (1, 0.75, 0.15, 1))])
    heart = union(circle(44, 50, 26), circle(84, 50, 26), poly([(20, 60), (108, 60), (64, 112)]))
    sticker("heart", [(heart, (0.95, 0.3, 0.4, 1))])
    petals = union(*[circle(64 + 30 * math.cos(k * 1.2566), 64 + 30 * math.sin(k * 1.2566), 22) for k in range(5)])
    sticker("flower", [(petals, (1, 0.55, 0.75, 1)), (circle(64, 64, 16), (1, 0.85, 0.25, 1))])
    sticker("moon", [(minus(circle(60, 64, 50), circle(86, 50, 44)), (1, 0.88, 0.35, 1))])
    sticker("bolt", [(poly([(74, 6), (30, 72), (60, 72), (46, 122), (98, 50), (66, 50), (84, 6)]), (1, 0.8, 0.1, 1))])
    sticker("balloon", [(ellipse(64, 50, 38, 44), (0.35, 0.6, 0.95, 1)), (poly([(58, 92), (70, 92), (64, 102)]), (0.3, 0.5, 0.85, 1)),
                        (seg(64, 102, 58, 122, 2), INK)])
    fish = union(ellipse(56, 64, 40, 26), poly([(88, 64), (120, 40), (120, 88)]))
    sticker("fish", [(fish, (1, 0.55, 0.2, 1)), (circle(36, 58, 5), INK)])
    rays = union(*[seg(64 + 40 * math.cos(k * 0.785), 64 + 40 * math.sin(k * 0.785),
                       64 + 56 * math.cos(k * 0.785), 64 + 56 * math.sin(k * 0.785), 5) for k in range(8)])
    sticker("sun", [(rays, (1, 0.7, 0.15, 1)), (circle(64, 64, 32), (1, 0.85, 0.25, 1))])


# The butterfly to colour, cut into six parts along its tiles: the upper and lower wings on either
# side, its head and its body in the middle. Each part is drawn on its own tile twice: as lines on
# nothing ("butterflyK_line", the picture before it is coloured) and white with dark edges and its
# spots, for the scene to tint in the colour chosen.
BUTTERFLY_COLUMNS = [190, 60, 190]
BUTTERFLY_ROWS = [170, 170]


def butterfly():
    os.makedirs(os.path.join(HERE, "Paint"), exist_ok=True)
    spots = (0.86, 0.86, 0.9, 1)
    width = sum(BUTTERFLY_COLUMNS)

    def wing(upper, right):
        """A wing and its spot; the right ones mirror the left."""
        m = (lambda d: lambda x, y: d(width - x, y)) if right else (lambda d: d)
        if upper:
            return m(tilted(104, 98, 86, 58, 28)), [(m(circle(92, 88, 24)), spots)], []
        return m(tilted(120, 238, 72, 50, -32)), [(m(circle(112, 244, 17)), spots)], []

    feelers = [(seg(214, 120, 196, 46, 3), INK), (seg(226, 120, 244, 46, 3), INK), (circle(196, 44, 8), INK),
               (circle(244, 44, 8), INK)]
    stripes = [(seg(204, 230 + 22 * k, 236, 230 + 22 * k, 2.5), INK) for k in range(3)]
    # (outline, what only the coloured part shows, lines both show)
    parts = [wing(True, False), (circle(220, 140, 27), [], feelers), wing(True, True),
             wing(False, False), (ellipse(220, 252, 22, 78), [], stripes), wing(False, True)]
    for k, (outline, fill_only, lines) in enumerate(parts):
        x0 = sum(BUTTERFLY_COLUMNS[:k % 3])
        y0 = sum(BUTTERFLY_ROWS[:k // 3])
        w, h = BUTTERFLY_COLUMNS[k % 3], BUTTERFLY_ROWS[k // 3]

        def moved(layers):
            return [((lambda d: lambda x, y: d(x + x0, y + y0))(d), c) for d, c in layers]
        edge = lambda x, y, d=outline: max(d(x, y), -(d(x, y) + 4))
        draw("Paint/butterfly%d" % k, w, h, moved(edged(outline) + fill_only + lines))
        draw("Paint/butterfly%d_line" % k, w, h, moved([(edge, INK)] + lines))


if __name__ == "__main__":
    main()
