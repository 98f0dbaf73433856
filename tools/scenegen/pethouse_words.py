#!/usr/bin/env python3
"""Gives the words of the two pet-house scenes kept by hand, the house map and the bedroom, one language
at a time, the current one:

    python3 tools/scenegen/pethouse_words.py

Run it before the rooms' generators (tools/scenegen/pet_*.py): the other rooms take the bedroom's
room-finish bubble and praise words from its file. Each text shows its Chinese and gets a localized item
with both values; the files keep their hand-kept layout, and a second run changes nothing."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, at_path, localize  # noqa: E402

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
        "Canvas/Words/Templates/Praise1/Word": ("真棒！", "Great!"),
        "Canvas/Words/Templates/Praise2/Word": ("好厉害！", "Well done!"),
        "Canvas/Words/Templates/Oops1/Word": ("哎呀！", "Oops!"),
        "Canvas/Words/Templates/Oops2/Word": ("再试试！", "Try again!"),
    },
}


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


def scene(name):
    path = os.path.join(SCENES, name + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    for p, words in WORDS[name].items():
        localize(at_path(data["objects"], p), words)
    with open(path, "w", encoding="utf-8") as f:
        head = '{"comment": %s, ' % json.dumps(data["comment"], ensure_ascii=False) if "comment" in data else "{"
        f.write(head + '"objects": [\n' + ",\n".join(emit(o, 1) for o in data["objects"]) + "\n]}\n")


def main():
    for name in WORDS:
        scene(name)


if __name__ == "__main__":
    main()
