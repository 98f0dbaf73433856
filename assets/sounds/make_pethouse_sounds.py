#!/usr/bin/env python3
"""Writes the placeholder sounds of the pet house (the pets, the bedroom's, garden's and bathroom's
games and the two tunes):

    python3 assets/sounds/make_pethouse_sounds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_placeholders import tone  # noqa: E402
from make_scene_sounds import tune  # noqa: E402

C, D, E, F, G, A, B, C2 = 523, 587, 659, 698, 784, 880, 988, 1047

if __name__ == "__main__":
    s = HERE
    tone(f"{s}/3小狗叫.wav", [(620, 0.07), (0, 0.05), (700, 0.1)])
    tone(f"{s}/4按钮猫.wav", [(900, 0.08), (1100, 0.12), (950, 0.15)])
    tone(f"{s}/4小狗害怕.wav", [(800, 0.08), (650, 0.08), (520, 0.14)])
    tone(f"{s}/猫不高兴.wav", [(700, 0.12), (560, 0.18)])
    tone(f"{s}/呼吸.wav", [(180, 0.6), (0, 0.3), (160, 0.7)], volume=0.25)
    tone(f"{s}/吹风机Loop.wav", [(150, 0.5)], volume=0.2)
    tone(f"{s}/5鬼魂.wav", [(330, 0.2), (311, 0.2), (294, 0.3)])
    tone(f"{s}/打鬼.wav", [(1200, 0.05), (900, 0.08)])
    tone(f"{s}/碰娃娃.wav", [(260, 0.06), (0, 0.02), (520, 0.05)])
    tone(f"{s}/9弹跳.wav", [(400, 0.05), (600, 0.05), (900, 0.08)])
    tone(f"{s}/6被踩到.wav", [(300, 0.08), (200, 0.14)])
    tone(f"{s}/8通关.wav", [(C, 0.1), (E, 0.1), (G, 0.1), (C2, 0.3)])
    tone(f"{s}/17唰.wav", [(1400, 0.04), (1100, 0.05), (800, 0.06)], volume=0.3)
    tone(f"{s}/11扣盘子.wav", [(240, 0.05), (0, 0.02), (200, 0.08)])
    tone(f"{s}/14找到拼图.wav", [(E, 0.08), (G, 0.08), (C2, 0.16)])
    tone(f"{s}/气球.wav", [(1600, 0.03), (400, 0.06)])
    tone(f"{s}/13宠物欢呼.wav", [(C, 0.08), (E, 0.08), (G, 0.08), (E, 0.08), (C2, 0.2)])
    tone(f"{s}/9弹跳器可爱.wav", [(500, 0.05), (750, 0.05), (1000, 0.08)])
    tone(f"{s}/拍虫子.wav", [(180, 0.04), (120, 0.06)])
    tone(f"{s}/虫子惨叫.wav", [(1500, 0.06), (1200, 0.06), (900, 0.1)], volume=0.3)
    tone(f"{s}/剪指甲.wav", [(2000, 0.03), (0, 0.03), (1800, 0.03)])
    tone(f"{s}/10指甲.wav", [(A, 0.06), (C2, 0.1)])
    tone(f"{s}/剪子.wav", [(2400, 0.02), (0, 0.02), (2200, 0.03)])
    house = [(E, 1), (G, 1), (A, 1), (G, 1), (E, 1), (D, 1), (C, 2), (D, 1), (E, 1), (G, 1), (E, 1), (D, 2), (0, 2)]
    tone(f"{s}/music_pethouse.wav", tune(house, 0.32), rate=11025, volume=0.2, bits=8)
    # The kitchen, the singing room and the stage.
    tone(f"{s}/7宠物开心.wav", [(G, 0.08), (C2, 0.08), (E, 0.08), (C2, 0.18)])
    tone(f"{s}/6食物入碗.wav", [(300, 0.04), (0, 0.02), (260, 0.04), (0, 0.02), (220, 0.06)])
    tone(f"{s}/2欢呼音效.wav", [(C, 0.1), (E, 0.1), (G, 0.1), (C2, 0.1), (G, 0.1), (C2, 0.3)], volume=0.4)
    tone(f"{s}/蚊子啊.wav", [(1800, 0.05), (1400, 0.08)], volume=0.3)
    for name, notes in (("乐器鼓", [(110, 0.12)]), ("乐器钢琴", [(C, 0.25)]), ("乐器小号", [(G, 0.2), (A, 0.1)]),
                        ("乐器铃铛", [(C2 * 2, 0.15), (0, 0.02), (C2 * 2, 0.1)])):
        tone(f"{s}/{name}.wav", notes)
    kitchen = [(C, 1), (E, 1), (G, 1), (E, 1), (F, 1), (A, 1), (G, 2), (E, 1), (D, 1), (C, 2), (0, 2)]
    tone(f"{s}/music_kitchen.wav", tune(kitchen, 0.3), rate=11025, volume=0.2, bits=8)
    singing = [(G, 1), (G, 1), (A, 1), (G, 1), (C2, 1), (B, 2), (0, 1), (G, 1), (A, 1), (G, 1), (D, 1), (C2, 2), (0, 2)]
    tone(f"{s}/music_singing.wav", tune(singing, 0.3), rate=11025, volume=0.2, bits=8)
    beat1 = [(C, 1), (0, 1), (G, 1), (0, 1), (A, 1), (0, 1), (G, 1), (0, 1)] * 2
    tone(f"{s}/backing_1.wav", tune(beat1, 0.25), rate=11025, volume=0.18, bits=8)
    beat2 = [(E, 1), (G, 1), (C2, 1), (G, 1), (F, 1), (A, 1), (C2, 1), (A, 1)] * 2
    tone(f"{s}/backing_2.wav", tune(beat2, 0.25), rate=11025, volume=0.18, bits=8)
    beat3 = [(D, 2), (F, 2), (A, 2), (F, 2)] * 2
    tone(f"{s}/backing_3.wav", tune(beat3, 0.25), rate=11025, volume=0.18, bits=8)
    lullaby = [(G, 2), (E, 1), (G, 2), (E, 1), (F, 1), (E, 1), (D, 1), (C, 3), (0, 1), (D, 2), (E, 1), (F, 2), (D, 1), (C, 4), (0, 2)]
    tone(f"{s}/music_lullaby.wav", tune(lullaby, 0.4), rate=11025, volume=0.18, bits=8)
