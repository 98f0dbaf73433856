#!/usr/bin/env python3
"""Writes tests/play/scripts/story_row.json: the story game in one sitting from a fresh first start, the
consent, Start, the story sign, the opening and the story map, then levels 1 to 8 in a row, each played
to its end and back on the story map with the next level due. The steps are those of the story's level
scripts (story_screens.json plays levels 1 and 2; story_lv<N>_screens.json each later level from a
fresh start), so rerun this after changing one of them:

    python3 tools/scenegen/story_row_script.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, SCRIPTS, read_script as load, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "story_row.json")
LATER_LEVELS = range(3, 9)


def level_steps(n):
    """Level n's steps from its tap on the story map on: its own way there starts afresh and scrolls
    the map by hand, where in a row the map has already scrolled to the level due."""
    steps = load("story_lv%d_screens.json" % n)
    tap = {"tap": "Canvas/Scroll View/Content/guanqia/%d" % n}
    if tap not in steps:
        raise SystemExit("story_row_script: story_lv%d_screens.json never taps level %d" % (n, n))
    return steps[steps.index(tap):]


def main():
    steps = load("story_screens.json")
    for n in LATER_LEVELS:
        if {"expectScene": "DiTu"} not in steps[-3:]:
            raise SystemExit("story_row_script: the row does not end on the story map before level %d" % n)
        # The map's buttons answer once its scroll to the level due has ended.
        steps.append({"wait": 1})
        steps += level_steps(n)
    # Frames of their own, so the row does not overwrite those of the level scripts beside it.
    names = set()
    for step in steps:
        if "screenshot" in step:
            step["screenshot"] = "story_row_" + step["screenshot"][len("story_"):]
            if step["screenshot"] in names:
                raise SystemExit("story_row_script: two frames named " + step["screenshot"])
            names.add(step["screenshot"])
    write_script(OUT, steps)
    print("wrote %s (%d steps)" % (os.path.relpath(OUT, ROOT), len(steps)))


if __name__ == "__main__":
    main()
