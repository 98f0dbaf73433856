#!/usr/bin/env python3
"""Writes the placeholder sounds of the start, map, level-end and photo scenes (short tones and two
little tunes for the background music), and the few the scene tests play:

    python3 assets/sounds/make_scene_sounds.py
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_placeholders import tone  # noqa: E402
ROOT = os.path.dirname(os.path.dirname(HERE))


def tune(melody, beat):
    return [(f, beat * n) for f, n in melody]


C, D, E, F, G, A, B, C2, D2, E2 = 523, 587, 659, 698, 784, 880, 988, 1047, 1175, 1319

if __name__ == "__main__":
    s = HERE
    tone(f"{s}/琴.wav", [(C, 0.08), (E, 0.08), (G, 0.08), (C2, 0.25)])
    tone(f"{s}/成功通关.wav", [(G, 0.12), (C2, 0.12), (E2, 0.12), (0, 0.05), (D2, 0.1), (E2, 0.4)])
    tone(f"{s}/拍照.wav", [(2200, 0.03), (0, 0.04), (1600, 0.05)])
    tone(f"{s}/咔.wav", [(1400, 0.03)])
    start = [(C, 1), (E, 1), (G, 1), (E, 1), (F, 1), (A, 1), (G, 2), (E, 1), (G, 1), (C2, 1), (G, 1), (F, 1), (D, 1), (C, 2)]
    tone(f"{s}/music_start.wav", tune(start, 0.3), rate=11025, volume=0.2, bits=8)
    map_ = [(G, 1), (G, 1), (A, 1), (G, 1), (C2, 1), (B, 2), (0, 1), (G, 1), (G, 1), (A, 1), (G, 1), (D2, 1), (C2, 2), (0, 1)]
    tone(f"{s}/music_map.wav", tune(map_, 0.28), rate=11025, volume=0.2, bits=8)
    # Story screens and widgets: countdown, clock tick, coins, a bubble popping up, the projector's whirr.
    tone(f"{s}/3倒数.wav", [(988, 0.12)])
    tone(f"{s}/钟表.wav", [(1800, 0.02), (0, 0.03), (1200, 0.02)])
    tone(f"{s}/金币.wav", [(1568, 0.06), (2093, 0.12)])
    tone(f"{s}/chuxian.wav", [(784, 0.04), (1175, 0.06)])
    tone(f"{s}/放映机.wav", [(f, 0.04) for f in (90, 110) * 150], rate=8000, volume=0.15, bits=8)
    fixtures = os.path.join(ROOT, "tests", "fixtures", "scenes", "assets", "sounds")
    os.makedirs(fixtures, exist_ok=True)
    for name in ("拍照", "daojuchuxian", "click_btn", "琴", "成功通关", "物品入场", "光魔法", "music_start"):
        shutil.copy(f"{s}/{name}.wav", f"{fixtures}/{name}.wav")
