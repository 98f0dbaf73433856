#!/usr/bin/env python3
"""Writes the placeholder sounds of the story game's opening, map and first level:

    python3 assets/sounds/make_story_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_placeholders import tone  # noqa: E402

if __name__ == "__main__":
    s = HERE
    tone(f"{s}/关卡.wav", [(784, 0.06), (1047, 0.1)])
    tone(f"{s}/换形状.wav", [(660, 0.05), (880, 0.05), (1100, 0.08)])
    tone(f"{s}/开心女1 (2).wav", [(880, 0.08), (1175, 0.08), (988, 0.08), (1319, 0.16)])
    # The face-care and spa levels' running water and facial steamer.
    tone(f"{s}/冲水.wav", [(f, 0.03) for f in (300, 420, 360, 480) * 8], volume=0.2)
    tone(f"{s}/蒸脸器.wav", [(f, 0.04) for f in (200, 240) * 10], volume=0.2)
    # The face-care level's foam, the prince's "ouch" at the pimple needle and the eye patch.
    tone(f"{s}/泡泡.wav", [(f, 0.03) for f in (900, 1200, 1000, 1400, 1100)], volume=0.25)
    tone(f"{s}/ouchMan.wav", [(330, 0.08), (220, 0.16)])
    tone(f"{s}/眼贴.wav", [(700, 0.04), (520, 0.06)])
    # The tea party's zoom slider: a rising slide.
    tone(f"{s}/拉伸镜头.wav", [(f, 0.03) for f in (400, 480, 560, 640, 720, 800)], volume=0.3)
    # The spa level: the princess's "ouch" at the needle, the aroma lamp, rubbing cream, pouring oil,
    # the hot stones laid and tapped away.
    tone(f"{s}/ouch.wav", [(520, 0.08), (390, 0.16)])
    tone(f"{s}/香薰.wav", [(660, 0.1), (784, 0.1), (988, 0.2)], volume=0.3)
    tone(f"{s}/6梳头发.wav", [(f, 0.03) for f in (500, 620, 560)], volume=0.25)
    tone(f"{s}/daoshui.wav", [(f, 0.03) for f in (800, 700, 600, 500, 450, 400)], volume=0.25)
    tone(f"{s}/桑拿石.wav", [(180, 0.06), (140, 0.1)])
    tone(f"{s}/点击掉.wav", [(900, 0.04), (600, 0.06)])
