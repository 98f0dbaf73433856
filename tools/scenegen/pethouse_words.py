#!/usr/bin/env python3
"""Gives the words of the two pet-house scenes kept by hand, the house map and the bedroom, one language
at a time, the current one, places the pieces of theirs that a narrow (4:3) screen would cut and deepens
the room buttons too light for their white labels:

    python3 tools/scenegen/pethouse_words.py

Run it before the rooms' generators (tools/scenegen/pet_*.py): the other rooms take the bedroom's
room-finish bubble and praise words from its file. Each text shows its Chinese and gets a localized item
with both values; each praise word stands on a light plate of its own, so that it reads over whatever it
flies past; the files are written indented, as every generator writes, and a second run changes nothing."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, at_path, localize, write_json  # noqa: E402

# The words by scene and object path: (Chinese, English[, English font size]).
WORDS = {
    "PetHouse": {
        "Canvas/Title": ("宠物小屋", "Pet House"),
        "Canvas/Rooms/BedroomBtn/Label": ("卧室", "Bedroom"),
        "Canvas/Rooms/GardenBtn/Label": ("花园", "Garden"),
        "Canvas/Rooms/BathroomBtn/Label": ("浴室", "Bathroom"),
        "Canvas/Rooms/KitchenBtn/Label": ("厨房", "Kitchen"),
        "Canvas/Rooms/SingingBtn/Label": ("练歌", "Singing"),
        "Canvas/Rooms/MusicBtn/Label": ("音乐", "Music"),
        "Canvas/Rooms/PhotoBtn/Label": ("照相", "Photo"),
        "Canvas/Rooms/ChangingBtn/Label": ("换装", "Dress up"),
        "Canvas/PetSelect/Panel/Title": ("选一只宠物", "Choose your pet"),
    },
    "卧室": {
        "Canvas/RoomView/SmokeGame/TeachView/Text": ("拖动吹风机，把烟吹走", "Drag the dryer to blow the smoke away"),
        "Canvas/RoomView/SmokeGame/TeachView/Go/Label": ("点一下开始", "Tap to start"),
        "Canvas/XiangFaKuang/HouseOffer/Label": ("小屋", "Home"),
        "Canvas/XiangFaKuang/BedroomOffer/Label": ("卧室", "Bedroom"),
        "Canvas/XiangFaKuang/GardenOffer/Label": ("花园", "Garden"),
        "Canvas/XiangFaKuang/ChangeOffer/Label": ("换装", "Dress up"),
        "Canvas/Words/Templates/Praise1/Word/Text": ("真棒！", "Great!"),
        "Canvas/Words/Templates/Praise2/Word/Text": ("好厉害！", "Well done!"),
        "Canvas/Words/Templates/Oops1/Word/Text": ("哎呀！", "Oops!"),
        "Canvas/Words/Templates/Oops2/Word/Text": ("再试试！", "Try again!"),
    },
}

# Where pieces stand, by scene and object path (the rectangle's entries given replace the file's): on a
# 4:3 screen the canvas is 1000 wide, so nothing whole may reach past 500 from the middle unless it is
# pinned to its edge; the bedroom's pictures hang below its game panel, and a game's zoom (1.1) keeps
# them whole.
PLACES = {
    "PetHouse": {
        "Canvas/Sun": {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-107, -85]},
        "Canvas/Cloud0": {"position": [-250, 310]},
        "Canvas/Cloud2": {"position": [-380, 190]},
        "Canvas/Roof": {"size": [990, 190]},
    },
    "卧室": {
        "Canvas/RoomView/Window": {"position": [-360, 30], "size": [160, 160]},
        "Canvas/RoomView/Portrait": {"position": [360, 30]},
        # The notes' mark nearer the middle, clear of the window.
        "Canvas/RoomView/MusicGame/CentreMark": {"position": [-150, 70]},
        "Canvas/RoomView/MusicGame/Templates/Note/CenterPos": {"position": [-150, 70]},
        # A band across the screen, whatever its width.
        "Canvas/RoomView/MusicGame/Lane": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, 70],
                                           "size": [0, 150]},
        "Canvas/RoomView/YangGame/Points/Wait": {"position": [-380, -250]},
        "Canvas/RoomView/YangGame/Hint": {"position": [-370, -100]},
        "Canvas/RoomView/SmokeGame/Dryer": {"position": [-380, -250]},
    },
}

# The house map's room buttons that carry white labels on colours too light for them: each deepened to
# read at 3.4:1 or better, keeping its hue.
COLOURS = {
    "PetHouse": {
        "Canvas/Rooms/GardenBtn": [0.3, 0.58, 0.33, 1],
        "Canvas/Rooms/BathroomBtn": [0.28, 0.53, 0.8, 1],
        "Canvas/Rooms/KitchenBtn": [0.82, 0.44, 0.24, 1],
        "Canvas/Rooms/ChangingBtn": [0.78, 0.36, 0.66, 1],
    },
}

# The praise and the oops words: dark on their plates, and dark enough to read over a room's lawn or sky
# when the plate is not behind them.
WORD_COLOURS = {"Praise1": [0.62, 0.27, 0, 1], "Praise2": [0.1, 0.5, 0.2, 1], "Oops1": [0.75, 0.2, 0.15, 1],
                "Oops2": [0.55, 0.3, 0.7, 1]}
WORD_PLATE = {"Image": {"sprite": "Art/panel", "color": [1, 0.98, 0.94, 0.95], "raycastTarget": False}}


def plated_words(data):
    """Each praise word becomes a moving holder (its fade is the holder's) with the plate and the
    text inside; the text gets the word's colour."""
    templates = at_path(data["objects"], "Canvas/Words/Templates")
    ids = []

    def collect(o):
        if isinstance(o.get("id"), int):
            ids.append(o["id"])
        for c in o.get("children", []):
            collect(c)

    for o in data["objects"]:
        collect(o)
    for template in templates["children"]:
        word = next(c for c in template["children"] if c["name"] == "Word")
        if any(c["name"] == "Text" for c in word.get("children", [])):
            text = next(c for c in word["children"] if c["name"] == "Text")
        else:
            moved = [c for c in word["components"] if "Text" in c or "MyLocalizationTextItem" in c]
            word["components"] = [c for c in word["components"] if c not in moved]
            text = {"id": max(ids) + 1, "name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                    "components": moved}
            ids.append(text["id"])
            plate = {"id": max(ids) + 1, "name": "Plate", "rect": {"position": [0, 0], "size": [310, 84]},
                     "components": [dict(WORD_PLATE)]}
            ids.append(plate["id"])
            word["children"] = [plate, text]
        next(c for c in text["components"] if "Text" in c)["Text"]["color"] = WORD_COLOURS[template["name"]]


def emit(o, indent):
    """One object in the files' layout: its own fields on one line, then one line per component, then
    its children one step further in."""
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    comps, kids = o.get("components"), o.get("children")
    out = " " * indent + json.dumps(head, ensure_ascii=False)[:-1]
    if not comps and not kids:
        return out + "}"
    out += ",\n"
    if comps is not None:
        out += " " * (indent + 1) + '"components": [\n'
        out += ",\n".join(" " * (indent + 2) + json.dumps(c, ensure_ascii=False) for c in comps) + "\n"
        out += " " * (indent + 1) + "]" + (",\n" if kids is not None else "}")
    if kids is not None:
        out += " " * (indent + 1) + '"children": [\n'
        out += ",\n".join(emit(c, indent + 2) for c in kids) + "\n"
        out += " " * (indent + 1) + "]}"
    return out


def object_per_line(doc):
    head = '{"comment": %s, ' % json.dumps(doc["comment"], ensure_ascii=False) if "comment" in doc else "{"
    return head + '"objects": [\n' + ",\n".join(emit(o, 1) for o in doc["objects"]) + "\n]}\n"


def scene(name):
    path = os.path.join(SCENES, name + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if name == "卧室":
        plated_words(data)
    for p, words in WORDS[name].items():
        localize(at_path(data["objects"], p), words)
    for p, rect in PLACES[name].items():
        at_path(data["objects"], p)["rect"].update(rect)
    for p, colour in COLOURS.get(name, {}).items():
        next(c for c in at_path(data["objects"], p)["components"] if "Image" in c)["Image"]["color"] = colour
    write_json(path, data)


def main():
    for name in WORDS:
        scene(name)


if __name__ == "__main__":
    main()
