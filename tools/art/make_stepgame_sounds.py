#!/usr/bin/env python3
"""Placeholder sounds of the step games, short tones until the real ones come:

    python3 tools/art/make_stepgame_sounds.py
"""
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RATE = 22050
# name: (start Hz, end Hz, seconds)
SOUNDS = {"转螺丝": (300, 520, 0.35), "呼啦圈失败": (420, 180, 0.5)}


def tone(path, f0, f1, seconds):
    n = int(RATE * seconds)
    frames = bytearray()
    phase = 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        env = min(1.0, 20 * t) * (1 - t)
        frames += struct.pack("<h", int(9000 * env * math.sin(phase)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


for name, (a, b, s) in SOUNDS.items():
    tone(os.path.join(ROOT, "assets", "sounds", name + ".wav"), a, b, s)
    print("wrote", name)
