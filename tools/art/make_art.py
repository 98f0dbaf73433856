#!/usr/bin/env python3
"""Draws the placeholder art of the start, map, loading and level scenes: python3 tools/art/make_art.py

Each picture is a stack of filled shapes (discs, ellipses, rounded boxes, polygons, thick lines)
drawn with soft edges. White shapes are tinted by the scene's image colours."""
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Art")


def write_png(path, w, h, pixels):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b, a = pixels[y * w + x]
            rows += bytes((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


# Signed distances (negative inside), in pixels, y downwards.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    def d(x, y):
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return (k - 1) * min(rx, ry)
    return d


def rrect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def seg(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0, min(1, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def poly(points):
    n = len(points)

    def d(x, y):
        best, inside = 1e9, False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0, min(1, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def star_points(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw(name, w, h, layers):
    """layers: (distance function, (r, g, b, a)) from the back to the front."""
    pixels = []
    for y in range(h):
        for x in range(w):
            r = g = b = a = 0.0
            for d, (cr, cg, cb, ca) in layers:
                cover = max(0.0, min(1.0, 0.5 - d(x + 0.5, y + 0.5))) * ca
                if cover <= 0:
                    continue
                na = cover + a * (1 - cover)
                r = (cr * cover + r * a * (1 - cover)) / na
                g = (cg * cover + g * a * (1 - cover)) / na
                b = (cb * cover + b * a * (1 - cover)) / na
                a = na
            pixels.append((r, g, b, a))
    write_png(os.path.join(HERE, name + ".png"), w, h, pixels)


WHITE = (1, 1, 1, 1)
SHADE = (0.82, 0.82, 0.86, 1)
INK = (0.22, 0.16, 0.14, 1)
BROWN = (0.67, 0.45, 0.28, 1)
TAN = (0.93, 0.80, 0.62, 1)
PINK = (0.98, 0.62, 0.68, 1)


def bear(size=256):
    s = size / 256
    c = lambda *v: [p * s for p in v]
    return [
        (circle(*c(60, 62, 38)), BROWN), (circle(*c(196, 62, 38)), BROWN),
        (circle(*c(60, 62, 20)), TAN), (circle(*c(196, 62, 20)), TAN),
        (ellipse(*c(128, 140, 100, 92)), BROWN),
        (ellipse(*c(128, 172, 48, 38)), TAN),
        (circle(*c(92, 124, 12)), INK), (circle(*c(164, 124, 12)), INK),
        (circle(*c(96, 120, 4)), WHITE), (circle(*c(168, 120, 4)), WHITE),
        (ellipse(*c(128, 156, 16, 11)), INK),
        (minus(circle(*c(128, 172, 20)), rrect(*c(100, 140, 156, 178, 1))), INK),
        (circle(*c(72, 162, 12)), (0.95, 0.55, 0.5, 0.6)), (circle(*c(184, 162, 12)), (0.95, 0.55, 0.5, 0.6)),
    ]


def sky(w=320, h=180):
    """A vertical gradient, light at the horizon."""
    top, low = (0.45, 0.74, 0.98), (0.80, 0.93, 1.0)
    pixels = []
    for y in range(h):
        k = y / (h - 1)
        pixels += [tuple(a + (b - a) * k for a, b in zip(top, low)) + (1,)] * w
    write_png(os.path.join(HERE, "sky.png"), w, h, pixels)


def bird():
    draw("bird", 128, 96, [
        (ellipse(40, 40, 30, 14), (0.25, 0.45, 0.85, 1)), (ellipse(88, 40, 30, 14), (0.25, 0.45, 0.85, 1)),
        (ellipse(64, 56, 26, 20), (0.3, 0.55, 0.95, 1)), (circle(80, 44, 12), (0.3, 0.55, 0.95, 1)),
        (circle(84, 42, 3), INK), (poly([(90, 44), (104, 48), (90, 52)]), (1, 0.7, 0.2, 1))])


def main():
    sky()
    bird()
    draw("circle", 128, 128, [(circle(64, 64, 62), WHITE)])
    draw("ring", 128, 128, [(minus(circle(64, 64, 62), circle(64, 64, 48)), WHITE)])
    draw("button", 256, 128, [(rrect(2, 2, 254, 126, 50), SHADE), (rrect(2, 2, 254, 114, 50), WHITE)])
    draw("panel", 256, 256, [(rrect(2, 2, 254, 254, 44), WHITE)])
    draw("cloud", 256, 128, [(union(circle(70, 80, 44), circle(130, 58, 54), circle(190, 82, 40),
                                    rrect(30, 70, 226, 124, 26)), WHITE)])
    draw("hill", 512, 192, [(ellipse(256, 200, 260, 180), WHITE)])
    draw("sun", 192, 192, [(circle(96, 96, 92), (1, 0.85, 0.3, 0.35)), (circle(96, 96, 70), (1, 0.82, 0.2, 1)),
                           (circle(72, 84, 8), INK), (circle(120, 84, 8), INK),
                           (minus(circle(96, 110, 24), rrect(60, 70, 132, 112, 1)), INK)])
    # The start screen's sun, without a face: buttons stand over it on the narrower screens.
    draw("sun_plain", 192, 192, [(circle(96, 96, 92), (1, 0.85, 0.3, 0.35)), (circle(96, 96, 70), (1, 0.82, 0.2, 1)),
                                 (circle(78, 78, 18), (1, 0.93, 0.55, 0.8))])
    draw("star", 128, 128, [(poly(star_points(64, 68, 62, 26)), WHITE)])
    draw("bear", 256, 256, bear())
    draw("bunny", 256, 256, [
        (ellipse(92, 60, 22, 58), WHITE), (ellipse(164, 60, 22, 58), WHITE),
        (ellipse(92, 66, 10, 42), PINK), (ellipse(164, 66, 10, 42), PINK),
        (ellipse(128, 160, 92, 84), WHITE), (ellipse(128, 160, 92, 84), (0.9, 0.9, 0.95, 0.25)),
        (circle(96, 150, 11), INK), (circle(160, 150, 11), INK),
        (ellipse(128, 178, 12, 8), PINK), (seg(128, 184, 128, 196, 3), INK),
        (circle(76, 186, 12), (0.98, 0.6, 0.6, 0.5)), (circle(180, 186, 12), (0.98, 0.6, 0.6, 0.5))])
    draw("apple", 160, 160, [
        (union(circle(58, 94, 52), circle(102, 94, 52)), (0.9, 0.18, 0.2, 1)),
        (circle(58, 80, 16), (1, 0.6, 0.6, 0.6)),
        (seg(80, 46, 88, 16, 5), (0.45, 0.3, 0.15, 1)),
        (ellipse(108, 30, 22, 10), (0.3, 0.7, 0.25, 1))])
    draw("carrot", 160, 160, [
        (poly([(48, 48), (112, 48), (82, 154)]), (0.97, 0.55, 0.12, 1)),
        (seg(62, 80, 78, 80, 2), (0.8, 0.4, 0.1, 1)), (seg(70, 108, 86, 108, 2), (0.8, 0.4, 0.1, 1)),
        (ellipse(66, 28, 10, 24), (0.3, 0.72, 0.25, 1)), (ellipse(94, 26, 10, 26), (0.35, 0.78, 0.3, 1)),
        (ellipse(80, 22, 8, 22), (0.25, 0.62, 0.2, 1))])
    draw("honey", 160, 160, [
        (ellipse(80, 100, 62, 54), (0.95, 0.68, 0.15, 1)),
        (rrect(34, 26, 126, 58, 12), (0.8, 0.5, 0.12, 1)),
        (rrect(40, 86, 120, 118, 10), (1, 0.95, 0.8, 1)),
        (ellipse(80, 60, 40, 10), (1, 0.8, 0.3, 1))])
    draw("ball", 160, 160, [
        (circle(80, 80, 74), (0.95, 0.25, 0.25, 1)),
        (minus(circle(80, 80, 74), union(ellipse(80, 80, 26, 76), rrect(0, 0, 160, 0, 0))), (0.95, 0.25, 0.25, 1)),
        (ellipse(80, 80, 26, 74), (1, 1, 1, 1)), (ellipse(80, 80, 10, 74), (0.2, 0.5, 0.95, 1)),
        (circle(56, 52, 12), (1, 1, 1, 0.5))])
    draw("duck", 160, 160, [
        (ellipse(84, 112, 64, 40), (1, 0.85, 0.15, 1)), (circle(60, 62, 34), (1, 0.85, 0.15, 1)),
        (ellipse(26, 68, 20, 10), (0.98, 0.5, 0.1, 1)), (circle(56, 54, 7), INK),
        (ellipse(100, 104, 30, 16), (1, 0.92, 0.45, 1))])
    draw("blocks", 160, 160, [
        (rrect(14, 80, 78, 144, 8), (0.3, 0.65, 0.95, 1)), (rrect(82, 80, 146, 144, 8), (0.4, 0.8, 0.35, 1)),
        (rrect(48, 14, 112, 78, 8), (0.95, 0.45, 0.3, 1)),
        (poly(star_points(80, 48, 20, 9)), (1, 1, 1, 0.9)),
        (circle(46, 112, 14), (1, 1, 1, 0.9)), (poly([(114, 96), (130, 128), (98, 128)]), (1, 1, 1, 0.9))])
    draw("toybox", 256, 224, [
        (rrect(16, 70, 240, 220, 18), (0.62, 0.4, 0.85, 1)),
        (rrect(8, 56, 248, 96, 14), (0.75, 0.55, 0.95, 1)),
        (poly(star_points(128, 154, 40, 17)), (1, 0.85, 0.3, 1))])
    draw("basket", 256, 192, [
        (poly([(20, 70), (236, 70), (206, 186), (50, 186)]), (0.78, 0.52, 0.3, 1)),
        (seg(40, 110, 216, 110, 4), (0.6, 0.38, 0.2, 1)), (seg(48, 148, 208, 148, 4), (0.6, 0.38, 0.2, 1)),
        (rrect(10, 56, 246, 82, 12), (0.7, 0.45, 0.25, 1))])
    draw("lock", 128, 128, [
        (minus(rrect(30, 10, 98, 80, 34), rrect(44, 24, 84, 80, 20)), (0.55, 0.55, 0.6, 1)),
        (rrect(18, 52, 110, 122, 16), (0.98, 0.78, 0.2, 1)), (circle(64, 82, 10), INK), (seg(64, 86, 64, 104, 5), INK)])
    # A pointing hand: the forefinger up at the fist's side, the other three curled beside it, the thumb
    # across the front; the fingertip stays where the guide aims.
    skin, crease = (1, 0.86, 0.74, 1), (0.9, 0.7, 0.58, 1)
    draw("hand", 128, 160, [
        (rrect(48, 8, 76, 96, 14), skin),
        (rrect(40, 70, 120, 152, 26), skin),
        (union(circle(86, 74, 12), circle(104, 78, 11)), skin),
        (union(seg(78, 82, 78, 100, 2), seg(96, 84, 96, 100, 2)), crease),
        (rrect(22, 96, 84, 124, 14), crease),
        (rrect(24, 94, 82, 120, 13), skin),
        (rrect(52, 12, 72, 30, 8), (1, 1, 1, 0.8))])
    draw("arrow", 96, 128, [(poly([(48, 124), (4, 64), (30, 64), (30, 4), (66, 4), (66, 64), (92, 64)]), WHITE)])
    draw("camera", 160, 128, [
        (rrect(8, 28, 152, 120, 20), (0.25, 0.28, 0.35, 1)), (rrect(52, 12, 108, 40, 8), (0.25, 0.28, 0.35, 1)),
        (circle(80, 74, 34), WHITE), (circle(80, 74, 24), (0.3, 0.55, 0.9, 1)), (circle(72, 66, 7), (1, 1, 1, 0.8)),
        (circle(132, 46, 7), (1, 0.8, 0.3, 1))])
    draw("tick", 128, 128, [(circle(64, 64, 62), (0.3, 0.78, 0.35, 1)),
                            (union(seg(34, 66, 56, 88, 9), seg(56, 88, 96, 42, 9)), WHITE)])
    draw("bubble", 256, 192, [(union(rrect(4, 4, 252, 150, 44), poly([(60, 140), (110, 140), (40, 188)])), WHITE)])
    draw("coin", 128, 128, [(circle(64, 64, 62), (0.93, 0.65, 0.1, 1)), (circle(64, 64, 50), (1, 0.82, 0.25, 1)),
                            (poly(star_points(64, 67, 30, 13)), (0.95, 0.68, 0.12, 1))])
    marks = [seg(128 + 96 * math.sin(a), 128 - 96 * math.cos(a), 128 + 108 * math.sin(a), 128 - 108 * math.cos(a), 5)
             for a in [i * math.pi / 6 for i in range(12)]]
    draw("clock", 256, 256, [(circle(128, 128, 126), (0.55, 0.35, 0.22, 1)), (circle(128, 128, 114), WHITE),
                             (union(*marks), INK), (circle(128, 128, 10), INK)])
    draw("clockhand", 32, 128, [(rrect(10, 4, 22, 124, 6), WHITE)])


if __name__ == "__main__":
    main()
