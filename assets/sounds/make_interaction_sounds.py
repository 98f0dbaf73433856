#!/usr/bin/env python3
"""Writes the placeholder sounds of the bath and picnic levels (a pop-in, a wobble, a rub):

    python3 assets/sounds/make_interaction_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_placeholders import tone  # noqa: E402

if __name__ == "__main__":
    s = HERE
    tone(f"{s}/huanyifu.wav", [(659, 0.05), (988, 0.05), (1319, 0.1)])
    tone(f"{s}/doudou.wav", [(440, 0.04), (0, 0.02), (523, 0.04)])
    # A rub long enough to be stopped while it sounds.
    tone(f"{s}/shua.wav", [(f, 0.05) for f in (300, 360) * 10], rate=8000, volume=0.15, bits=8)
