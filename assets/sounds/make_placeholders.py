#!/usr/bin/env python3
"""Writes the placeholder sounds (short tones) until the real ones arrive, and the audio test fixtures.

    python3 assets/sounds/make_placeholders.py            # assets/sounds/*.wav
    python3 assets/sounds/make_placeholders.py --fixtures # tests/fixtures/audio/sounds/**
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def tone(path, notes, rate=22050, volume=0.4, bits=16):
    """notes: list of (frequency Hz or 0 for a rest, seconds)."""
    samples = []
    for freq, seconds in notes:
        n = int(rate * seconds)
        for i in range(n):
            fade = min(1.0, i / (rate * 0.005), (n - i) / (rate * 0.02))
            v = math.sin(2 * math.pi * freq * i / rate) if freq else 0.0
            samples.append(v * volume * fade)
    if bits == 8:
        data = bytes(int(128 + max(-1, min(1, s)) * 127) for s in samples)
    else:
        data = b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples)
    block = bits // 8
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * block, block, bits)
    header += b"data" + struct.pack("<I", len(data))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + data)


def placeholders():
    s = HERE
    tone(f"{s}/click_btn.wav", [(880, 0.06)])
    tone(f"{s}/ok.wav", [(1175, 0.05), (1568, 0.05)])
    tone(f"{s}/dianji.wav", [(660, 0.08)])
    tone(f"{s}/小成功.wav", [(660, 0.1), (880, 0.15)])
    tone(f"{s}/hecai.wav", [(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.3)])
    tone(f"{s}/换装小件.wav", [(988, 0.08), (1319, 0.1)])
    tone(f"{s}/瞳孔.wav", [(1568, 0.05), (1319, 0.07)])
    tone(f"{s}/错误音.wav", [(220, 0.15), (196, 0.2)])
    tone(f"{s}/失败.wav", [(392, 0.2), (330, 0.2), (262, 0.35)])
    tone(f"{s}/daojuchuxian.wav", [(1175, 0.06), (1568, 0.08)])
    tone(f"{s}/一关完成.wav", [(784, 0.1), (988, 0.1), (1175, 0.25)])
    tone(f"{s}/吃东西.wav", [(330, 0.05), (0, 0.05), (330, 0.05)])
    tone(f"{s}/物品入场.wav", [(784, 0.05), (1047, 0.07)])
    tone(f"{s}/变身音效.wav", [(523, 0.06), (784, 0.06), (1047, 0.06), (1568, 0.1)])
    tone(f"{s}/18换物品.wav", [(880, 0.06), (1175, 0.06), (1397, 0.08)])
    tone(f"{s}/呼啦圈成功.wav", [(659, 0.1), (784, 0.1), (1319, 0.2)])
    tone(f"{s}/good.wav", [(880, 0.08), (1175, 0.12)])
    tone(f"{s}/光魔法.wav", [(1319, 0.05), (1760, 0.05), (2093, 0.1)])
    tone(f"{s}/小升级.wav", [(523, 0.08), (659, 0.08), (784, 0.16)])
    tone(f"{s}/xiaochenggong.wav", [(784, 0.1), (988, 0.1), (1319, 0.12), (1568, 0.3)])


def fixtures():
    s = os.path.join(ROOT, "tests", "fixtures", "audio", "sounds")
    tone(f"{s}/beep.wav", [(1000, 0.5)], rate=8000, bits=8)
    for i, f in enumerate((400, 500, 600)):
        tone(f"{s}/cheer/cheer{i + 1}.wav", [(f, 0.25)], rate=8000, bits=8)
    tone(f"{s}/soft.wav", [(300, 1.0)], rate=8000, bits=8)
    with open(f"{s}/soft.json", "w") as f:
        f.write('{"volume": 0.5, "pitch": 2}\n')
    tone(f"{s}/rub.wav", [(700, 0.3)], rate=8000, bits=8)
    tone(f"{s}/hum.wav", [(200, 0.4)], rate=8000, bits=8)
    tone(f"{s}/music.wav", [(262, 0.5), (330, 0.5)], rate=8000, bits=8)
    with open(f"{s}/broken.wav", "wb") as f:
        f.write(b"RIFF\x10\x00\x00\x00WAVEjunk")


if __name__ == "__main__":
    fixtures() if "--fixtures" in sys.argv else placeholders()
