#!/usr/bin/env python3
"""Writes tests/play/scripts/pethouse_ghosts.json (and its edition beside it, the build's own): from a
fresh first start through the consent, Start, the map's door and the pet choice into the bedroom,
where the ghost game is left alone until its teaching freeze, the hammer is thrown off the screen
past its right edge and is back in its place a second later, and the game is then played to its
win by hammer sweeps. tests/play/edition_script.py runs it and fails on any error line:

    python3 tools/scenegen/pethouse_ghosts_script.py

The door and the choice are the steps of pethouse_screens.json; the sweeps are those of the pet
house's row (pethouse_row_script.py). The run is fixed by its seed: SWEEPS ends the game just after
its win, so rerun this after changing the ghost game."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, SCRIPTS, wait, write_json, write_script  # noqa: E402
from pethouse_row_script import ROOM, between, won  # noqa: E402

OUT = os.path.join(SCRIPTS, "pethouse_ghosts.json")
SWEEPS = 14
GAME = ROOM + "GhostGame/"
# Screen points at 1334 x 750: along the bottom, below the ghosts' way to the pet, and out.
BESIDE_EDGE = [1234, 60]
PAST_EDGE = [1484, 60]


def ghosts():
    # The freeze comes 5 s after the game starts, 0.7 s after the button.
    out = [{"tap": "Canvas/GamePanel/GhostBtn"}, wait(6.5), {"screenshot": "freeze.png"},
           {"press": GAME + "Hammer/Icon"}, {"drag": BESIDE_EDGE, "steps": 6}, {"drag": PAST_EDGE, "steps": 6},
           {"release": None}, wait(1), {"screenshot": "hammer_back.png"}]
    sweep = ["Start0", "End", "Start1", "Start3", "End", "Start2"]
    for k in range(SWEEPS):
        out.append({"press": GAME + "Hammer/Icon"})
        out += [{"drag": GAME + to, "steps": 8} for to in sweep]
        out += [wait(0.45), {"release": None}, wait(1.5)]
        if k == 3:
            out.append({"screenshot": "sweep.png"})
    return out + [wait(12)] + won(["GhostGame/Ghosts/Ghost1", "GhostGame/Ghosts/Ghost2"], "ghosts")


def main():
    steps = between("pethouse_screens.json", {"wait": 1}, {"tap": "Canvas/GamePanel/SheepBtn"}) + ghosts()
    # Frames of their own, beside those of the other pet-house scripts.
    for step in steps:
        if "screenshot" in step:
            step["screenshot"] = "ghosts_" + step["screenshot"]
    write_script(OUT, steps)
    write_json(OUT[:-len(".json")] + ".edition.json", {"fields": {}}, indent=None)
    print("wrote %s (%d steps)" % (os.path.relpath(OUT, ROOT), len(steps)))


if __name__ == "__main__":
    main()
