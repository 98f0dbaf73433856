#!/usr/bin/env python3
"""Draws the placeholder art of the pet house (its map, the pets, the bedroom's games, the collar):
python3 tools/art/make_pethouse_art.py

The pets are white and grey, tinted per pet by the scene; their faces and eyelids are layers of
their own that sit on the head at the same place in every pet picture."""
import math
import os

from make_art import HERE, INK, PINK, SHADE, WHITE, circle, draw, ellipse, minus, poly, rrect, seg, star_points, union

OUT = "PetHouse/"
EYES = ((100, 104), (156, 104))
BLUSH = (0.98, 0.6, 0.6, 0.55)
GLINT = (1, 1, 1, 0.9)


def above(y):
    """The half plane above y (y downwards)."""
    return lambda px, py: py - y


def below(y):
    return lambda px, py: y - py


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def arc(cx, cy, r, width, up):
    """A thick half ring: the lower half (a smile) or the upper half (a frown)."""
    ring = minus(circle(cx, cy, r + width / 2), circle(cx, cy, r - width / 2))
    return intersect(ring, below(cy) if up else above(cy))


def dog():
    return [
        (ellipse(128, 206, 74, 48), WHITE),
        (ellipse(96, 240, 22, 12), SHADE), (ellipse(160, 240, 22, 12), SHADE),
        (ellipse(56, 104, 26, 52), SHADE), (ellipse(200, 104, 26, 52), SHADE),
        (circle(128, 110, 74), WHITE),
        (ellipse(128, 146, 40, 28), (1, 1, 1, 1)),
        (ellipse(128, 132, 13, 10), INK), (circle(124, 129, 3), GLINT),
        (ellipse(160, 70, 20, 14), (0.9, 0.9, 0.92, 1)),
    ]


def cat():
    return [
        (seg(196, 226, 238, 168, 11), SHADE),
        (ellipse(128, 206, 68, 48), WHITE),
        (ellipse(98, 240, 20, 11), SHADE), (ellipse(158, 240, 20, 11), SHADE),
        (poly([(58, 86), (70, 18), (122, 54)]), WHITE), (poly([(198, 86), (186, 18), (134, 54)]), WHITE),
        (poly([(72, 70), (78, 36), (104, 56)]), PINK), (poly([(184, 70), (178, 36), (152, 56)]), PINK),
        (circle(128, 112, 72), WHITE),
        (ellipse(128, 144, 30, 20), (1, 1, 1, 1)),
        (poly([(120, 130), (136, 130), (128, 140)]), PINK),
        (seg(84, 140, 46, 132, 1.6), INK), (seg(84, 148, 46, 152, 1.6), INK),
        (seg(172, 140, 210, 132, 1.6), INK), (seg(172, 148, 210, 152, 1.6), INK),
    ]


def face(kind):
    """The content face, the upset face with its tear, or the content face blinking: its eyes shut in
    the curve of the sleeping pet's lids."""
    layers = []
    for ex, ey in EYES:
        if kind == "happy":
            layers += [(circle(ex, ey, 12), INK), (circle(ex - 4, ey - 4, 4), GLINT)]
        elif kind == "blink":
            layers += [(arc(ex, ey - 4, 12, 4.5, True), INK)]
        else:
            layers += [(circle(ex, ey + 3, 9), INK), (circle(ex - 3, ey, 3), GLINT)]
    if kind in ("happy", "blink"):
        layers += [(arc(128, 146, 14, 4, True), INK),
                   (circle(78, 136, 12), BLUSH), (circle(178, 136, 12), BLUSH)]
    else:
        layers += [(seg(84, 82, 112, 90, 3.5), INK), (seg(172, 82, 144, 90, 3.5), INK),
                   (arc(128, 168, 13, 4, False), INK),
                   (ellipse(90, 128, 6, 10), (0.5, 0.75, 1, 0.9))]
    return layers


def lids(level):
    """Fur-white eyelids over the open eyes: a third, two thirds, then shut with a curved line."""
    layers = []
    for ex, ey in EYES:
        cover = circle(ex, ey, 14)
        if level == 3:
            layers += [(cover, WHITE), (arc(ex, ey - 2, 9, 3.5, True), INK)]
        else:
            edge = ey - 14 + 28 * level / 3
            layers += [(intersect(cover, above(edge)), WHITE), (intersect(seg(ex - 13, edge, ex + 13, edge, 2), circle(ex, ey, 14)), INK)]
    return layers


def main():
    os.makedirs(os.path.join(HERE, "PetHouse"), exist_ok=True)
    draw(OUT + "dog", 256, 256, dog())
    draw(OUT + "cat", 256, 256, cat())
    draw(OUT + "face_happy", 256, 256, face("happy"))
    draw(OUT + "face_upset", 256, 256, face("upset"))
    draw(OUT + "face_blink", 256, 256, face("blink"))
    # The changing room's collar: a band curving under the chin, with its tag; white for the scene to
    # tint.
    band = intersect(minus(ellipse(80, 4, 74, 44), ellipse(80, 0, 66, 34)), below(4))
    draw(OUT + "collar", 160, 64, [(band, WHITE), (seg(80, 44, 80, 50, 2), SHADE), (circle(80, 54, 8), SHADE)])
    for level in (1, 2, 3):
        draw(OUT + "lids%d" % level, 256, 256, lids(level))
    draw(OUT + "bubble", 96, 96, [(circle(48, 48, 44), (0.75, 0.9, 1, 0.55)),
                                  (minus(circle(48, 48, 44), circle(48, 48, 39)), (0.9, 0.97, 1, 0.9)),
                                  (ellipse(34, 32, 10, 6), (1, 1, 1, 0.9))])
    draw(OUT + "bed", 320, 160, [(ellipse(160, 104, 156, 54), (0.9, 0.9, 0.95, 1)),
                                 (ellipse(160, 92, 132, 36), WHITE),
                                 (rrect(20, 96, 300, 156, 30), SHADE)])
    draw(OUT + "moon", 128, 128, [(minus(circle(64, 64, 56), circle(92, 48, 50)), (1, 0.93, 0.6, 1))])
    draw(OUT + "window", 192, 192, [(rrect(4, 4, 188, 188, 18), WHITE),
                                    (rrect(18, 18, 174, 174, 8), (0.16, 0.2, 0.42, 1)),
                                    (minus(circle(70, 70, 30), circle(84, 60, 26)), (1, 0.93, 0.6, 1)),
                                    (poly(star_points(140, 56, 10, 4)), (1, 1, 0.8, 1)),
                                    (poly(star_points(124, 132, 7, 3)), (1, 1, 0.8, 1)),
                                    (poly(star_points(52, 140, 8, 3)), (1, 1, 0.8, 1))])
    draw(OUT + "note", 128, 128, [(ellipse(44, 98, 28, 20), WHITE), (rrect(64, 14, 74, 98, 4), WHITE),
                                  (poly([(64, 14), (108, 34), (108, 56), (70, 40)]), WHITE)])
    draw(OUT + "note2", 128, 128, [(ellipse(30, 100, 22, 16), WHITE), (ellipse(94, 90, 22, 16), WHITE),
                                   (rrect(44, 26, 52, 100, 3), WHITE), (rrect(108, 16, 116, 90, 3), WHITE),
                                   (poly([(44, 26), (116, 16), (116, 34), (44, 44)]), WHITE)])
    fleece = union(*[circle(x, y, 26) for x, y in
                     ((48, 70), (80, 56), (112, 58), (140, 72), (58, 100), (92, 104), (126, 100), (146, 90))])
    draw(OUT + "sheep", 192, 160, [(rrect(60, 108, 72, 150, 5), INK), (rrect(118, 108, 130, 150, 5), INK),
                                   (fleece, WHITE), (ellipse(162, 70, 22, 28), (0.3, 0.26, 0.26, 1)),
                                   (ellipse(150, 52, 12, 7), (0.3, 0.26, 0.26, 1)),
                                   (circle(168, 66, 5), WHITE), (circle(169, 67, 2.5), INK)])
    draw(OUT + "trampoline", 256, 128, [(seg(44, 70, 30, 122, 6), (0.35, 0.35, 0.4, 1)),
                                        (seg(212, 70, 226, 122, 6), (0.35, 0.35, 0.4, 1)),
                                        (seg(128, 76, 128, 122, 6), (0.35, 0.35, 0.4, 1)),
                                        (ellipse(128, 58, 120, 30), (0.25, 0.55, 0.95, 1)),
                                        (ellipse(128, 54, 100, 20), (0.15, 0.2, 0.35, 1))])
    body = union(circle(96, 84, 64), rrect(32, 84, 160, 150, 4),
                 *[circle(48 + 32 * i, 150, 17) for i in range(4)])
    draw(OUT + "ghost", 192, 192, [(body, WHITE), (ellipse(72, 84, 10, 14), INK), (ellipse(120, 84, 10, 14), INK),
                                   (ellipse(96, 118, 12, 10), INK), (circle(60, 108, 9), BLUSH),
                                   (circle(132, 108, 9), BLUSH)])
    draw(OUT + "ghost2", 192, 192, [(body, WHITE), (arc(72, 84, 9, 4, False), INK), (arc(120, 84, 9, 4, False), INK),
                                    (minus(circle(96, 108, 16), rrect(70, 84, 122, 108, 1)), INK),
                                    (ellipse(96, 120, 7, 6), PINK)])
    draw(OUT + "glow", 128, 128, [(circle(64, 64, 62), (1, 1, 1, 0.18)), (circle(64, 64, 44), (1, 1, 1, 0.22))])
    draw(OUT + "hammer", 160, 192, [(rrect(68, 70, 92, 186, 10), (1, 0.82, 0.3, 1)),
                                    (rrect(14, 14, 146, 80, 22), (0.93, 0.3, 0.35, 1)),
                                    (rrect(14, 14, 40, 80, 12), (1, 0.55, 0.6, 1)),
                                    (rrect(120, 14, 146, 80, 12), (1, 0.55, 0.6, 1))])
    draw(OUT + "dryer", 192, 160, [(rrect(54, 70, 88, 152, 12), (0.85, 0.45, 0.65, 1)),
                                   (circle(70, 60, 50), (0.95, 0.55, 0.75, 1)), (rrect(70, 36, 176, 84, 14), (0.95, 0.55, 0.75, 1)),
                                   (circle(70, 60, 24), (0.98, 0.8, 0.9, 1)), (rrect(166, 30, 186, 90, 8), (0.75, 0.35, 0.55, 1))])
    puff = union(circle(44, 64, 30), circle(76, 46, 34), circle(102, 70, 26), rrect(24, 62, 120, 94, 16))
    draw(OUT + "smoke", 128, 112, [(puff, (0.55, 0.55, 0.6, 0.85)), (circle(68, 44, 14), (1, 1, 1, 0.25))])
    draw(OUT + "roof", 512, 184, [(rrect(380, 8, 420, 100, 4), SHADE),
                                  (poly([(256, 6), (506, 178), (6, 178)]), WHITE),
                                  (poly([(256, 40), (440, 166), (72, 166)]), (1, 1, 1, 0.35))])
    draw(OUT + "house", 256, 256, [(rrect(176, 30, 204, 110, 4), (0.6, 0.35, 0.3, 1)),
                                   (poly([(128, 10), (246, 116), (10, 116)]), (0.88, 0.3, 0.3, 1)),
                                   (rrect(36, 108, 220, 246, 10), (1, 0.94, 0.8, 1)),
                                   (rrect(100, 160, 156, 246, 24), (0.62, 0.42, 0.26, 1)),
                                   (circle(128, 204, 9), (1, 0.85, 0.7, 1)),
                                   (rrect(52, 132, 88, 168, 6), (0.5, 0.75, 0.95, 1)),
                                   (rrect(168, 132, 204, 168, 6), (0.5, 0.75, 0.95, 1))])
    draw(OUT + "paw", 256, 256, [(union(ellipse(128, 168, 54, 46), circle(70, 104, 22), circle(106, 70, 22),
                                       circle(150, 70, 22), circle(186, 104, 22)), WHITE)])
    draw(OUT + "bedroom", 192, 160, [(rrect(16, 78, 176, 132, 14), (0.55, 0.6, 0.95, 1)),
                                     (rrect(16, 60, 56, 150, 10), (0.45, 0.5, 0.85, 1)),
                                     (rrect(52, 64, 120, 90, 12), WHITE),
                                     (minus(circle(140, 36, 24), circle(152, 28, 21)), (1, 0.85, 0.35, 1))])
    # Sideways arrows of their own: a picture turned by exactly 90 degrees draws wrongly on the
    # software renderer.
    draw(OUT + "back", 128, 96, [(poly([(4, 48), (64, 4), (64, 30), (124, 30), (124, 66), (64, 66), (64, 92)]), WHITE)])
    draw(OUT + "next", 128, 96, [(poly([(124, 48), (64, 4), (64, 30), (4, 30), (4, 66), (64, 66), (64, 92)]), WHITE)])
    draw(OUT + "play", 112, 112, [(poly([(30, 14), (98, 56), (30, 98)]), WHITE)])
    # The bathroom's and the kitchen's tools and insects, each drawn as what it is.
    steel, steel2, pin = (0.78, 0.82, 0.9, 1), (0.62, 0.67, 0.8, 1), (0.42, 0.45, 0.58, 1)
    draw(OUT + "clipper", 192, 128, [(union(rrect(14, 68, 178, 96, 14), circle(24, 74, 16)), steel),
                                     (seg(30, 64, 176, 30, 8), steel2), (circle(148, 78, 9), pin),
                                     (seg(16, 70, 40, 70, 2.5), pin)])
    draw(OUT + "comb", 192, 128, [(rrect(14, 22, 178, 56, 16), WHITE),
                                  *[(rrect(26 + 18 * i, 46, 34 + 18 * i, 108, 4), WHITE) for i in range(9)]])
    legs = union(*[seg(64, y, x, y + dy, 3.5) for y, dy in ((56, -8), (76, 0), (96, 10)) for x in (16, 112)])
    shell = (0.78, 0.2, 0.22, 1)
    draw(OUT + "bug", 128, 128, [(legs, INK), (seg(56, 22, 44, 6, 2.5), INK), (seg(72, 22, 84, 6, 2.5), INK),
                                 (ellipse(64, 78, 38, 44), shell), (circle(64, 30, 18), INK),
                                 (seg(64, 40, 64, 120, 2), INK),
                                 *[(circle(x, y, 7), INK) for x, y in ((48, 66), (80, 66), (46, 96), (82, 96))],
                                 (circle(57, 26, 4), WHITE), (circle(71, 26, 4), WHITE)])
    # Big enough to cover the insect it lies over.
    splat = union(circle(64, 66, 54), *[circle(64 + 50 * dx, 66 + 50 * dy, 12)
                                         for dx, dy in ((-0.8, -0.8), (0.8, -0.8), (-0.8, 0.8), (0.8, 0.8))])
    draw(OUT + "bug_squashed", 128, 128, [(splat, (0.93, 0.88, 0.8, 1)), (ellipse(64, 70, 40, 22), shell),
                                          (union(seg(44, 62, 56, 74, 3), seg(56, 62, 44, 74, 3)), WHITE),
                                          (union(seg(72, 62, 84, 74, 3), seg(84, 62, 72, 74, 3)), WHITE)])
    drops = union(*[ellipse(x, y, 6, 10) for x, y in ((34, 118), (58, 132), (82, 122), (48, 148), (74, 150))])
    draw(OUT + "shower", 160, 160, [(seg(112, 60, 148, 150, 11), steel2), (circle(86, 58, 44), steel),
                                    (circle(86, 58, 34), (0.9, 0.94, 1, 1)),
                                    *[(circle(86 + 20 * dx, 58 + 20 * dy, 4.5), pin)
                                      for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1))],
                                    (drops, (0.45, 0.72, 1, 1))])
    mesh = (0.42, 0.44, 0.52, 1)
    draw(OUT + "microphone", 96, 192, [(rrect(36, 74, 60, 184, 11), (0.22, 0.22, 0.28, 1)),
                                       (rrect(28, 70, 68, 86, 6), mesh),
                                       (circle(48, 42, 34), (0.6, 0.63, 0.7, 1)),
                                       *[(intersect(seg(14, y, 82, y, 1.8), circle(48, 42, 33)), mesh)
                                         for y in (24, 36, 48, 60)],
                                       (circle(36, 30, 7), (1, 1, 1, 0.5))])
    keys = union(*[rrect(12 + 24 * i, 20, 34 + 24 * i, 110, 5) for i in range(7)])
    draw(OUT + "piano", 192, 128, [(keys, WHITE),
                                   *[(rrect(28 + 24 * i, 20, 42 + 24 * i, 72, 3), INK) for i in (0, 1, 3, 4, 5)]])
    # The music maker's instruments: white, with dark lines, for coloured buttons.
    draw(OUT + "drum", 160, 144, [(seg(40, 16, 70, 46, 4), INK), (seg(120, 16, 90, 46, 4), INK),
                                  (union(rrect(22, 56, 138, 126, 12), ellipse(80, 126, 58, 14)), WHITE),
                                  (ellipse(80, 56, 58, 16), (0.88, 0.9, 0.95, 1)),
                                  *[(seg(x0, 70, x1, 128, 2.5), INK) for x0, x1 in ((30, 62), (62, 98), (98, 130))]])
    draw(OUT + "horn", 192, 128, [(union(rrect(20, 56, 126, 74, 8), poly([(120, 64), (180, 22), (180, 106)]),
                                         rrect(60, 40, 100, 58, 6)), WHITE),
                                  (ellipse(180, 64, 8, 42), (0.88, 0.9, 0.95, 1)),
                                  *[(rrect(x, 42, x + 8, 56, 3), INK) for x in (66, 78, 90)]])
    draw(OUT + "bell", 144, 160, [(union(poly([(40, 112), (52, 44), (92, 44), (104, 112)]), circle(72, 48, 24),
                                         rrect(24, 106, 120, 126, 10)), WHITE),
                                  (circle(72, 136, 12), INK), (seg(72, 12, 72, 28, 5), INK)])
    gust = union(*[seg(16 + o, y, 140 + o, y, 5) for y, o in ((26, 20), (54, 0), (82, 20))])
    head = union(*[poly([(146 + o, y - 16), (176 + o, y), (146 + o, y + 16)]) for y, o in ((26, 10), (54, 0), (82, 10))])
    draw(OUT + "wind", 192, 108, [(union(gust, head), WHITE)])
    straw = (0.93, 0.76, 0.38, 1)
    draw(OUT + "broom", 128, 192, [(seg(64, 8, 64, 112, 7), (0.62, 0.42, 0.26, 1)),
                                   (poly([(40, 108), (88, 108), (114, 184), (14, 184)]), straw),
                                   (rrect(36, 102, 92, 118, 5), (0.85, 0.35, 0.35, 1)),
                                   *[(seg(x, 126, x + (x - 64) * 0.35, 178, 1.5), (0.8, 0.6, 0.28, 1))
                                     for x in (40, 52, 64, 76, 88)]])
    draw(OUT + "bone", 192, 96, [(union(rrect(40, 36, 152, 60, 10), circle(34, 32, 17), circle(34, 64, 17),
                                        circle(158, 32, 17), circle(158, 64, 17)), WHITE)])
    draw(OUT + "fish", 192, 112, [(union(ellipse(82, 56, 64, 36), poly([(134, 56), (184, 18), (184, 94)])), WHITE),
                                  (circle(46, 48, 7), INK), (arc(92, 56, 26, 4, True), (1, 1, 1, 0.6))])
    crumbs = [(circle(x, y, 6), (0.62, 0.4, 0.22, 1)) for x, y in ((44, 50), (78, 36), (86, 76), (52, 86), (66, 62))]
    draw(OUT + "biscuit", 128, 128, [(circle(64, 64, 56), (0.93, 0.72, 0.42, 1)),
                                     (circle(64, 64, 46), (0.97, 0.8, 0.52, 1)), *crumbs])
    draw(OUT + "close", 96, 96, [(circle(48, 48, 44), (0.93, 0.35, 0.35, 1)),
                                 (union(seg(30, 30, 66, 66, 7), seg(66, 30, 30, 66, 7)), WHITE)])

    rooms()


def fan(shirt, hair):
    """One of the stage's cheering crowd: arms up, mouth open."""
    skin = (1, 0.84, 0.7, 1)
    return [(union(seg(34, 92, 14, 30, 9), seg(94, 92, 114, 30, 9)), shirt),
            (circle(14, 26, 10), skin), (circle(114, 26, 10), skin),
            (union(ellipse(64, 128, 44, 36)), shirt),
            (circle(64, 60, 30), skin),
            (intersect(circle(64, 56, 32), above(52)), hair),
            (circle(53, 62, 4), INK), (circle(75, 62, 4), INK),
            (intersect(ellipse(64, 76, 9, 8), below(74)), (0.75, 0.25, 0.3, 1))]


def rooms():
    """Things the rooms show that must look like themselves: a mirror, a kitchen cupboard, a glass
    jar, a dustpan, and the stage's crowd."""
    wood, wood2 = (0.72, 0.52, 0.36, 1), (0.85, 0.66, 0.48, 1)
    glass = (0.8, 0.92, 1, 1)
    draw(OUT + "mirror", 200, 300, [(rrect(6, 6, 194, 294, 46), wood), (rrect(22, 22, 178, 278, 34), glass),
                                    (intersect(seg(50, 130, 130, 50, 9), rrect(22, 22, 178, 278, 34)), (1, 1, 1, 0.85)),
                                    (intersect(seg(64, 176, 160, 80, 5), rrect(22, 22, 178, 278, 34)), (1, 1, 1, 0.7)),
                                    (rrect(84, 6, 116, 16, 5), wood2)])
    knob = (0.55, 0.36, 0.22, 1)
    draw(OUT + "cupboard", 260, 200, [(rrect(4, 4, 256, 196, 18), (0.78, 0.55, 0.38, 1)),
                                      (rrect(18, 22, 126, 182, 10), wood2), (rrect(134, 22, 242, 182, 10), wood2),
                                      (rrect(30, 34, 114, 170, 6), (0.9, 0.74, 0.56, 1)),
                                      (rrect(146, 34, 230, 170, 6), (0.9, 0.74, 0.56, 1)),
                                      (circle(110, 102, 8), knob), (circle(150, 102, 8), knob)])
    draw(OUT + "jar", 160, 192, [(rrect(40, 8, 120, 34, 8), (0.85, 0.45, 0.35, 1)),
                                 (rrect(48, 28, 112, 44, 4), (0.75, 0.85, 0.92, 1)),
                                 (rrect(14, 40, 146, 186, 34), (0.82, 0.93, 1, 0.75)),
                                 (rrect(28, 56, 42, 150, 7), (1, 1, 1, 0.8))])
    # One arm of the kitchen's tweezers, the right one (the left is it mirrored): wide at the top where the
    # arms are joined, narrowing down to its tip, with a ridged grip.
    steel, edge = (0.76, 0.79, 0.86, 1), (0.5, 0.53, 0.6, 1)
    draw(OUT + "tweezers_arm", 32, 128, [(poly([(4, 2), (18, 2), (27, 104), (24, 126), (21, 126), (20, 104)]), edge),
                                         (poly([(6, 4), (16, 4), (25, 104), (23, 122), (22, 104)]), steel),
                                         *[(seg(10 + k * 1.6, 40 + 12 * k, 17 + k * 1.6, 40 + 12 * k, 1.4), edge)
                                           for k in range(4)]])
    draw(OUT + "dustpan", 192, 128, [(seg(150, 60, 186, 24, 8), (0.85, 0.35, 0.35, 1)),
                                     (poly([(8, 118), (40, 30), (150, 30), (150, 118)]), (0.35, 0.6, 0.9, 1)),
                                     (poly([(24, 108), (48, 42), (138, 42), (138, 108)]), (0.5, 0.72, 0.96, 1))])
    for i, (shirt, hair) in enumerate([((0.95, 0.45, 0.4, 1), (0.35, 0.22, 0.14, 1)),
                                       ((0.4, 0.65, 0.95, 1), (0.2, 0.15, 0.12, 1)),
                                       ((0.45, 0.8, 0.45, 1), (0.85, 0.6, 0.25, 1))]):
        draw(OUT + "fan%d" % i, 128, 160, fan(shirt, hair))
    draw(OUT + "magnifier", 160, 160, [(seg(100, 100, 146, 146, 11), (0.62, 0.42, 0.26, 1)),
                                       (circle(64, 64, 46), (0.85, 0.95, 1, 0.7)),
                                       (minus(circle(64, 64, 52), circle(64, 64, 40)), (0.4, 0.45, 0.6, 1)),
                                       (seg(44, 48, 56, 36, 4), (1, 1, 1, 0.9))])
    # The garden's games: a letter bubble, a skipping rope, a balloon on its string.
    a = union(seg(44, 96, 64, 38, 7), seg(84, 96, 64, 38, 7), seg(52, 76, 76, 76, 6))
    draw(OUT + "letters", 128, 128, [(circle(64, 64, 58), (0.85, 0.95, 1, 1)),
                                     (minus(circle(64, 64, 58), circle(64, 64, 52)), WHITE),
                                     (ellipse(44, 38, 12, 7), (1, 1, 1, 0.9)), (a, (0.3, 0.35, 0.75, 1))])
    rope = minus(ellipse(64, 56, 46, 62), ellipse(64, 56, 40, 56))
    draw(OUT + "rope", 128, 128, [(intersect(rope, below(56)), (0.95, 0.3, 0.35, 1)),
                                  (rrect(11, 8, 25, 58, 6), (0.98, 0.8, 0.3, 1)),
                                  (rrect(103, 8, 117, 58, 6), (0.98, 0.8, 0.3, 1))])
    draw(OUT + "balloon", 128, 160, [(seg(64, 104, 70, 156, 2), (0.4, 0.35, 0.45, 1)),
                                     (poly([(56, 112), (72, 112), (64, 100)]), (0.9, 0.25, 0.3, 1)),
                                     (ellipse(64, 56, 44, 52), (0.95, 0.3, 0.35, 1)),
                                     (ellipse(48, 36, 10, 14), (1, 1, 1, 0.6))])
    # White, tinted by the scene: a butterfly, and the cover of the shell game, an upturned bowl.
    draw(OUT + "butterfly", 128, 112, [(union(ellipse(38, 38, 30, 30), ellipse(90, 38, 30, 30)), WHITE),
                                       (union(ellipse(44, 80, 22, 20), ellipse(84, 80, 22, 20)), (0.9, 0.9, 0.94, 1)),
                                       (rrect(59, 24, 69, 100, 5), INK),
                                       (union(seg(62, 26, 50, 6, 2), seg(66, 26, 78, 6, 2)), INK)])
    draw(OUT + "cover", 224, 160, [(intersect(ellipse(112, 140, 100, 124), above(140)), WHITE),
                                   (rrect(4, 128, 220, 154, 12), SHADE),
                                   (rrect(94, 6, 130, 26, 8), SHADE),
                                   (ellipse(70, 70, 16, 30), (1, 1, 1, 0.55))])
    draw(OUT + "mute", 128, 128, [(union(rrect(14, 44, 46, 84, 6), poly([(40, 46), (76, 16), (76, 112), (40, 82)])), WHITE),
                                  (union(seg(88, 46, 118, 82, 6), seg(118, 46, 88, 82, 6)), WHITE)])
    # The bathroom's leaf caught in the fur, and its body wash: a pump bottle.
    draw(OUT + "leaf", 128, 128, [(intersect(circle(30, 30, 70), circle(98, 98, 70)), (0.4, 0.72, 0.32, 1)),
                                  (seg(24, 104, 100, 28, 3), (0.28, 0.52, 0.22, 1)),
                                  (seg(14, 114, 28, 100, 4), (0.45, 0.35, 0.2, 1))])
    draw(OUT + "bodywash", 128, 160, [(rrect(58, 8, 96, 20, 5), (0.45, 0.6, 0.85, 1)),
                                      (rrect(58, 8, 70, 44, 5), (0.45, 0.6, 0.85, 1)),
                                      (rrect(50, 40, 78, 60, 5), (0.55, 0.7, 0.9, 1)),
                                      (rrect(24, 56, 104, 154, 22), (0.6, 0.82, 1, 1)),
                                      (rrect(38, 86, 90, 126, 10), WHITE),
                                      (union(circle(56, 104, 7), circle(70, 98, 6), circle(74, 112, 5)), (0.75, 0.88, 1, 1))])
    # The garden's flower (white petals for the scene's tint, a yellow heart) and its picket fence.
    petals = union(*[circle(64 + 30 * math.cos(a), 64 + 30 * math.sin(a), 24)
                     for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]])
    draw(OUT + "flower", 128, 128, [(petals, WHITE), (circle(64, 64, 20), (1, 0.85, 0.3, 1))])
    pickets = union(*[union(rrect(14 + 50 * i, 24, 50 + 50 * i, 124, 6),
                            poly([(14 + 50 * i, 28), (32 + 50 * i, 4), (50 + 50 * i, 28)])) for i in range(10)])
    draw(OUT + "fence", 512, 128, [(union(rrect(4, 48, 508, 66, 4), rrect(4, 92, 508, 110, 4)), (0.93, 0.86, 0.72, 1)),
                                   (pickets, (1, 0.96, 0.88, 1))])
    # A camera's flash: a glow and its four rays.
    draw(OUT + "flash", 128, 128, [(circle(64, 64, 40), (1, 1, 0.9, 0.45)),
                                   (poly(star_points(64, 64, 62, 9, 4)), (1, 1, 0.95, 1)),
                                   (circle(64, 64, 16), WHITE)])
    # A star that shows on a light wall: a gold one with a darker rim.
    draw(OUT + "star_gold", 128, 128, [(poly(star_points(64, 68, 62, 27)), (0.85, 0.5, 0.1, 1)),
                                       (poly(star_points(64, 68, 50, 21)), (1, 0.82, 0.25, 1)),
                                       (poly(star_points(58, 60, 18, 8)), (1, 0.95, 0.7, 1))])


if __name__ == "__main__":
    main()
