#!/usr/bin/env python3
"""Writes tests/play/scripts/pethouse_row.json: the pet house in one sitting from a fresh first start,
the consent, Start, the map's door and the pet choice, then room after room, each played to its end
and left by its room-finish bubble where the bubble leads on, else by the house button back to the
house map. The steps are those of the pet-house scripts (pethouse_screens.json plays the door, the
choice and the bedroom's sheep; garden_bathroom_screens.json the garden's jigsaw and the bathroom's
chain; pethouse_rooms_screens.json the kitchen, the singing room, the photo room and the changing
room); the music maker is played here. Rerun this after changing one of them:

    python3 tools/scenegen/pethouse_row_script.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPTS = os.path.join(ROOT, "tests", "play", "scripts")
OUT = os.path.join(SCRIPTS, "pethouse_row.json")


def load(name):
    with open(os.path.join(SCRIPTS, name), encoding="utf-8") as f:
        return json.load(f)


def between(name, first, last=None):
    """The steps of a script from its step first (included) to its step last (excluded, or its end)."""
    steps = load(name)
    if first not in steps or (last is not None and last not in steps):
        raise SystemExit("pethouse_row_script: %s lacks %s or %s" % (name, first, last))
    start = steps.index(first)
    return steps[start:steps.index(last, start) if last is not None else len(steps)]


def wait(s):
    return {"wait": s}


def music_maker():
    """A take with every instrument and a track change, ended, replayed to its end, then next."""
    inst = "Canvas/Buttons/Instruments/"
    out = [wait(1.2), {"tap": "Canvas/Buttons/PlayBtn"}, wait(1)]
    for b in ("DrumBtn", "PianoBtn", "TrumpetBtn", "BellBtn", "TrackBtn"):
        out += [{"tap": inst + b}, wait(0.5)]
    out += [{"screenshot": "music_take.png"}, {"tap": "Canvas/Buttons/PlayBtn"}, wait(0.5),
            {"tap": "Canvas/Buttons/ReplayBtn"}, wait(31),
            {"tap": "Canvas/NextBtn"}, wait(2), {"screenshot": "music_bubble.png"},
            {"expectActive": "Canvas/XiangFaKuang"}]
    return out


def main():
    # The door, the cat chosen, the bedroom's sheep and its bubble on to the garden.
    steps = load("pethouse_screens.json")
    # The garden's jigsaw, its bubble on to the bathroom and the bathroom's chain to its bubble.
    steps += between("garden_bathroom_screens.json", {"wait": 1.5}, None)
    # Its bubble on to the changing room, whose bubble leads on to the singing room, and that one's
    # to the photo room, whose bubble leads on to the kitchen.
    rooms = "pethouse_rooms_screens.json"
    steps += [wait(1), {"tap": "Canvas/XiangFaKuang/ChangeOffer"}, wait(9), {"expectScene": "换装"}]
    steps += between(rooms, {"tap": "Canvas/Menu/Cat_Hats"})
    steps += [{"tap": "Canvas/XiangFaKuang/LianGeOffer"}, wait(9), {"expectScene": "练歌"}, wait(1)]
    steps += between(rooms, {"tap": "Canvas/Buttons/StartBtn"}, {"tap": "Canvas/XiangFaKuang/ChangeOffer"})
    steps += [{"tap": "Canvas/XiangFaKuang/KitchenOffer"}, wait(9), {"expectScene": "厨房"}, wait(1)]
    # The kitchen's meal, home by the house button, then the music maker from the house map.
    steps += between(rooms, {"screenshot": "kitchen_opening.png"}, {"tap": "Canvas/Rooms/SingingBtn"})
    steps += [{"tap": "Canvas/Rooms/MusicBtn"}, wait(9), {"expectScene": "练歌2"}] + music_maker()
    # Frames of their own, so the row does not overwrite those of the room scripts beside it.
    names = set()
    for step in steps:
        if "screenshot" in step:
            step["screenshot"] = "row_" + step["screenshot"]
            if step["screenshot"] in names:
                raise SystemExit("pethouse_row_script: two frames named " + step["screenshot"])
            names.add(step["screenshot"])
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in steps) + "\n]\n")
    print("wrote %s (%d steps)" % (os.path.relpath(OUT, ROOT), len(steps)))


if __name__ == "__main__":
    main()
