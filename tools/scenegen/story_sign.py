#!/usr/bin/env python3
"""Puts the story game's sign on "Map" (again, when it is already there), so a child reaches the
story's opening from the map:

    python3 tools/scenegen/story_sign.py

The sign stands on a canvas of its own at the top left, inside the top bar: right of the more-games
button and the rotating app tile (shell_buttons.py), clear of the level buttons below it, of the
pet-house door at the top right and of the banner band at the bottom, and outside the map's buttons
and marks, so it is never locked; on a notched screen it steps in with them, out of the notch's strip.
Rerun it after map_append.py."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, localized_text, write_json  # noqa: E402

MAP = os.path.join(SCENES, "Map.json")
NAME = "StorySign"
BASE = 9100
# The sign's words: (Chinese, English[, English font size]).
WORDS = {"story": ("故事", "Story")}


def main():
    d = json.load(open(MAP, encoding="utf-8"))
    camera = next(o for o in d["objects"] if o.get("name") == "Main Camera")
    sign_id = BASE + 2
    label = {"id": BASE + 3, "name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [16, 0], "size": [-32, 0]},
             "components": localized_text(WORDS["story"], 30, [0.45, 0.2, 0.4, 1])}
    crown = {"id": BASE + 4, "name": "Crown", "rect": {"position": [-62, 4], "size": [38, 38]},
             "components": [{"Image": {"sprite": "Art/star", "color": [1, 0.8, 0.2, 1], "raycastTarget": False}}]}
    sign = {"id": sign_id, "name": "Sign",
            "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "position": [310, -52], "size": [170, 84]},
            "components": [{"Image": {"sprite": "Art/button", "color": [1, 0.78, 0.88, 1]}},
                           {"Button": {"onClick": [{"target": {"ref": sign_id}, "method": "ToStart"}]}},
                           {"SceneChangeCtrl": {}}, {"UIMargin": {"direction": "Left"}}],
            "children": [label, crown]}
    root = {"id": BASE + 1, "name": NAME, "rect": {},
            "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": camera["id"]}, "sortingOrder": 5}},
                           {"CanvasScaler": {}}, {"PointerReceiver": {}}],
            "children": [sign]}
    names = [o.get("name") for o in d["objects"]]
    if NAME in names:
        d["objects"][names.index(NAME)] = root  # a rerun keeps its place in the file
    else:
        d["objects"].append(root)
    write_json(MAP, d)
    print("story sign on", MAP)


if __name__ == "__main__":
    main()
