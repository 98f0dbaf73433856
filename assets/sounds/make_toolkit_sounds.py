#!/usr/bin/env python3
"""Writes the placeholder sounds of the arrow, stirring, pouring and tracing steps:

    python3 assets/sounds/make_toolkit_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_placeholders import tone  # noqa: E402

if __name__ == "__main__":
    s = HERE
    tone(f"{s}/箭头音效.wav", [(1320, 0.04), (1760, 0.05)])
    tone(f"{s}/搅拌.wav", [(300, 0.05), (360, 0.05), (300, 0.05)])
    tone(f"{s}/物品离场.wav", [(880, 0.06), (660, 0.06), (440, 0.08)])
    tone(f"{s}/倒面粉.wav", [(200, 0.1), (180, 0.1), (160, 0.1)])
    tone(f"{s}/倒牛奶.wav", [(500, 0.08), (450, 0.08), (400, 0.12)])
    tone(f"{s}/电流.wav", [(2400, 0.02), (0, 0.01), (2600, 0.02), (0, 0.01), (2200, 0.03)])
