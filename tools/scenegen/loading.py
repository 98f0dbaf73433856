#!/usr/bin/env python3
"""Writes "Loading", the scene shown while the game starts: a sky with the sun, drifting clouds and
hills, a parade of toys walking across, flowers that sway, the bear jumping and the caption:

    python3 tools/scenegen/loading.py

Nothing on it is pressed: every picture lets touches through."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, SCENES, at, camera, canvas, image, localized_text, obj, path_ids, ref, stamped, write_json  # noqa: E402
from marks import mark_faces  # noqa: E402

NAME = "Loading"
# The caption's words: (Chinese, English[, English font size]).
WORDS = {"caption": ("加载中…", "Loading…")}
SKY = [0.56, 0.8, 1.0, 1]
CAPTION = [0.15, 0.25, 0.5, 1]
# Along the bottom edge, at the centre.
BOTTOM = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]}


def picture(ids, name, rect, sprite, more=(), color=None):
    """A picture that touches pass through, with its animations."""
    return obj(ids, name, rect, [image(sprite, color, ray=False)] + list(more))


def clouds(ids):
    # (x, y, scale, seconds a crossing takes at least and at most)
    row = [(-250, 290, 1.0, 40, 50), (300, 250, 0.8, 30, 38), (560, 310, 0.7, 55, 65)]
    return [picture(ids, "Cloud%d" % i, {"position": [x, y], "size": [240 * s, 120 * s]}, "Art/cloud",
                    [{"Cloud2DMoveAnim": {"durationMin": low, "durationMax": high}}], [1, 1, 1, 0.95])
            for i, (x, y, s, low, high) in enumerate(row)]


def hills(ids):
    # (x, width, height, colour), standing on the bottom edge
    row = [(-420, 760, 260, [0.45, 0.75, 0.4, 1]), (380, 860, 260, [0.5, 0.8, 0.42, 1]),
           (-60, 1000, 200, [0.4, 0.7, 0.35, 1])]
    return [picture(ids, "Hill%d" % i, dict(BOTTOM, pivot=[0.5, 0], position=[x, 0], size=[w, h]), "Art/hill",
                    color=color)
            for i, (x, w, h, color) in enumerate(row)]


def parade(ids):
    """The toys walk from one side of the screen to the other, over and over."""
    start = obj(ids, "ParadeStart", dict(BOTTOM, position=[-760, 150]))
    end = obj(ids, "ParadeEnd", dict(BOTTOM, position=[760, 150]))
    toys = [picture(ids, name, {"size": [70, 70]}, "Art/" + name.lower())
            for name in ("Duck", "Ball", "Apple", "Carrot", "Honey")]
    walk = obj(ids, "Parade", {"size": [0, 0]}, [{"AnimBG": {
        "items": [ref(t) for t in toys], "startPos": ref(start), "endPos": ref(end), "moveTime": 9}}], toys)
    return [start, end, walk]


def flowers(ids):
    # Each a shade pinker to the left, and moving its own way (or still).
    sway = [{"pingpang": {}},
            {"Scale_Enemy": {"speed": 10, "num": 0.15, "index": 1, "isScaley": True}},
            {"pingpang": {"isWS": True, "index": 1, "speed": 0.6}},
            {"Scale_Enemy": {"speed": 6, "num": 0.2, "index": 1, "isScalex": True}},
            None]
    places = [(-600, 70), (-330, 90), (160, 70), (470, 90), (620, 70)]
    return [picture(ids, "Flower%d" % i, dict(BOTTOM, position=[x, y], size=[44, 44]), "Art/star",
                    [sway[i]] if sway[i] else [], [1, 0.55 + 0.1 * i, 0.7, 1])
            for i, (x, y) in enumerate(places)]


def scene():
    ids = Ids()
    cam = camera(ids, SKY)
    return [cam, canvas(ids, cam, [
        picture(ids, "Sky", {"size": [1334, 750]}, "Art/sky", [{"UIScaleWithScreen2": {}}]),
        picture(ids, "Sun", at(-410, 255, 170, 170), "Art/sun", [{"UILoopRotateAnim": {}}])]
        + clouds(ids) + hills(ids) + parade(ids) + flowers(ids) + [
        mark_faces(picture(ids, "Bear", at(0, 40, 240, 240), "Art/bear", [{"UIJumpAnim": {"jumpPower": 30}}])),
        obj(ids, "Caption", at(0, -130, 600, 70), localized_text(WORDS["caption"], 44, CAPTION))])]


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene())}))


if __name__ == "__main__":
    main()
