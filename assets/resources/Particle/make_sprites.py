#!/usr/bin/env python3
"""Draws the particle sprites of the shipped effect templates: python3 make_sprites.py"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, size, alpha_at):
    rows = b""
    for y in range(size):
        row = b"\x00"
        for x in range(size):
            a = max(0.0, min(1.0, alpha_at((x + 0.5) / size * 2 - 1, 1 - (y + 0.5) / size * 2)))
            row += bytes((255, 255, 255, int(a * 255 + 0.5)))
        rows += row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def star(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x) - math.pi / 2
    # Five points: the rim swings between 0.45 and 0.95 of the radius.
    rim = 0.45 + 0.5 * (0.5 + 0.5 * math.cos(5 * a)) ** 2
    return (rim - r) * 24


def sparkle(x, y):
    r = math.hypot(x, y)
    glow = max(0.0, 1 - r) ** 2
    cross = max(0.0, 1 - abs(x) * 12) * max(0.0, 1 - abs(y)) + max(0.0, 1 - abs(y) * 12) * max(0.0, 1 - abs(x))
    return glow + cross


png(os.path.join(HERE, "star.png"), 64, star)
png(os.path.join(HERE, "sparkle.png"), 32, sparkle)
