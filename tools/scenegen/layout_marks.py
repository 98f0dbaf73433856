#!/usr/bin/env python3
"""Names, for the layout check (engine/host/desktop/LayoutCheck.h), each character's face and each
picture meant to be seen whole, with a LayoutMark on the object:

    python3 tools/scenegen/layout_marks.py

A face must lie clear of everything but its character's own parts (clothes, hair, props, the dirt of a
care game), which lie under the character's object; a face and a whole picture (a window, a portrait,
a mirror, a photo's preview) must not be cut by the screen's edge. The pictures of a scene's guide (the
hand, its ring and the arrows of each Guide, with the press area where the step shown acts, and the
guide arrows named here) must point at a face from beside; a lit tab names the list it opens, which
must show while it is lit. It runs after every other generator
(tools/scenegen/all.py) and edits the files they wrote and those kept by hand in the layout each file
has, so a second run changes nothing. An object it names that is not there stops it with one line."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, root_per_line, write_json  # noqa: E402

# The pictures of a face: a picture with one of these sprites is a face.
FACE_SPRITES = {"Art/bear", "Art/bunny", "Art/Story/princess", "Art/PetHouse/face_happy", "Art/PetHouse/face_upset"}

VICTORY_BEAR = "Canvas/Victory/group_1_Scale/Panel/Bear"
# The map's levels (those with a slot in scenes.json) end in the victory view.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes.json"), encoding="utf-8") as f:
    LEVELS_WITH_VICTORY = [s["name"] for s in json.load(f)["scenes"] if "slot" in s]

# By file under assets/: (character, face). The character is the object that holds the character's own
# parts; the face is its picture named, or, with None, every face picture under the character.
CHARACTERS = {
    "resources/MySceneLoader_横屏.json": [("MySceneLoader/LoadingScreen/tongYong/Bear", None)],
    "resources/MySceneLoader_竖屏.json": [("MySceneLoader/LoadingScreen/tongYong/Bear", None)],
    "resources/HuaYuan/TanTiaoGame.json": [("TanTiaoGame/Carrier/Bouncer", None)],
    "scenes/Start.json": [("Canvas/Bear", None), ("Canvas/Bunny", None)],
    "scenes/Loading.json": [("Canvas/Bear", None)],
    "scenes/Map.json": [("Canvas/MapZoom/Scroll/Content/Token", None)],
    "scenes/Level1.json": [("Canvas/Room/Bear", None), ("Canvas/Dialogue/CBear", None),
                           ("Canvas/Dialogue/CBunny", None), ("Canvas/Comic/Picture/Bear", None),
                           ("Canvas/ReportCard/group_1_Scale/Card/Row5/Icon", None)],
    "scenes/Level2.json": [("Canvas/Projector/Strip/Slide1/Bear", None)],
    "scenes/Picnic.json": [("Canvas/Room/Bear", None)],
    "scenes/HulaHoop.json": [("Canvas/WangGame/Character", None)],
    "scenes/DressUp.json": [("Canvas/DressUp/Model", None)],
    "scenes/Wardrobe.json": [("Canvas/Bear", None), ("Canvas/Mirror/Reflection", None)],
    "scenes/DressUpGrid.json": [("Canvas/Doll", None)],
    "scenes/DiTu.json": [("Canvas/Scroll View/Content/Bunny", None)],
    "scenes/LV1.json": [("Canvas/Intro/ren", None)],
    "scenes/LV2.json": [("Canvas/wangzi", "Canvas/wangzi/lianbu")],
    "scenes/LV4.json": [("Canvas/DressUp/Model", "Canvas/DressUp/Model/Head")],
    "scenes/LV5.json": [("LV5/changjing/ren", None), ("Canvas/fangjian/gongzhu", "Canvas/fangjian/gongzhu/tou")],
    "scenes/LV6.json": [("Canvas/Intro/ren", None), ("Canvas/Stage/DressUp/Model", "Canvas/Stage/DressUp/Model/lian")],
    "scenes/LV7.json": [("Canvas/DressUp/Model", "Canvas/DressUp/Model/Head")],
    "scenes/LV8.json": [("Canvas/xiawucha/wangzi", "Canvas/xiawucha/wangzi/Head"),
                        ("Canvas/xiawucha/gongzhu", "Canvas/xiawucha/gongzhu/Head")],
    "scenes/PetHouse.json": [("Canvas/Pets/Dog0", None), ("Canvas/Pets/Dog1", None), ("Canvas/Pets/Cat", None),
                             ("Canvas/PetSelect/Panel/Pet0Btn", None), ("Canvas/PetSelect/Panel/Pet1Btn", None),
                             ("Canvas/PetSelect/Panel/Pet2Btn", None)],
    "scenes/卧室.json": [("Canvas/RoomView/Pets/Dog0", None), ("Canvas/RoomView/Pets/Dog1", None),
                        ("Canvas/RoomView/Pets/Cat", None), ("Canvas/RoomView/Portrait", None)],
    "scenes/厨房.json": [("Canvas/Pets/Pet0", None), ("Canvas/Pets/Pet1", None), ("Canvas/Pets/Pet2", None)],
    "scenes/换装.json": [("Canvas/Dressed", None), ("Canvas/Room/Mirror/Reflection", None)],
    "scenes/浴室.json": [("Canvas/Room/Pet", None)],
    "scenes/照相.json": [("Canvas/DressUp/Model", None)],
    "scenes/练歌.json": [("Canvas/Singer", None)],
    "scenes/练歌2.json": [("Canvas/Spot/Performer", None)],
    "scenes/花园.json": [("Canvas/Garden/Pet", None), ("Canvas/Games/PaoPaoGame/Pet", None),
                        ("Canvas/Games/BingGanGame/Pets/Pet0", None), ("Canvas/Games/BingGanGame/Pets/Pet1", None),
                        ("Canvas/Games/BingGanGame/Pets/Pet2", None),
                        ("Canvas/Games/TiaoShengGame/Jumper", None)],
}
for level in LEVELS_WITH_VICTORY:
    CHARACTERS.setdefault("scenes/%s.json" % level, []).append((VICTORY_BEAR, None))

# Pictures meant to be seen whole, by file under assets/.
PREVIEW = "Canvas/Preview/Frame"
WHOLE = {
    "scenes/Level1.json": ["Canvas/Room/Window"],
    "scenes/Level2.json": ["Canvas/Window", PREVIEW],
    "scenes/LV6.json": ["Canvas/Window"],
    "scenes/LV8.json": ["Canvas_public_相机/View/Preview/Frame"],
    "scenes/Colouring.json": ["Canvas/WindowFrame", PREVIEW],
    "scenes/DressUp.json": [PREVIEW],
    "scenes/DressUpGrid.json": [PREVIEW],
    "scenes/Wardrobe.json": ["Canvas/Mirror", PREVIEW],
    "scenes/卧室.json": ["Canvas/RoomView/Window", "Canvas/RoomView/Portrait"],
    "scenes/厨房.json": ["Canvas/Room/Window"],
    "scenes/换装.json": ["Canvas/Room/Mirror"],
    "scenes/浴室.json": ["Canvas/Room/Mirror"],
    "scenes/照相.json": [PREVIEW],
}

# Guide arrows of a scene's own, by file: (the arrows' object, what their step acts on).
GUIDES = {
    "scenes/LV5.json": [("Canvas/fangjian/gongzhu/jiantou", "Canvas/fangjian/gongzhu/tou")],
}
# A Guide's pictures: its fields naming them.
GUIDE_PICTURES = ("hand", "circle", "arrow", "arrowLeft")

# Tabs, by file: (the tab's lit look, the list it opens).
TABS = {
    "scenes/换装.json": [("Canvas/Menu/Cat_Hats/On", "Canvas/Menu/Panels/Panel_Hats"),
                       ("Canvas/Menu/Cat_Collars/On", "Canvas/Menu/Panels/Panel_Collars")],
}

NOTE = "tools/scenegen/layout_marks.py marks its faces and whole pictures for the layout check."


# The layouts the files are written in: each generator's, and those kept by hand.
def indented(doc):
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


LAYOUTS = [indented, root_per_line]


def find(roots, path, where):
    names = path.split("/")
    o = next((r for r in roots if r.get("name") == names[0]), None)
    for n in names[1:]:
        o = next((c for c in (o.get("children") or []) if c.get("name") == n), None) if o else None
    if o is None:
        sys.exit("tools/scenegen/layout_marks.py: %s has no object %s" % (where, path))
    return o


def walk(o):
    yield o
    for c in o.get("children") or []:
        yield from walk(c)


def is_face(o):
    for c in o.get("components") or []:
        for fields in c.values():
            if isinstance(fields, dict) and fields.get("sprite") in FACE_SPRITES:
                return True
    return False


def object_id(o, where):
    if "id" not in o:
        sys.exit("tools/scenegen/layout_marks.py: %s: %s has no id" % (where, o.get("name")))
    return o["id"]


def mark(o, fields):
    comps = [c for c in (o.get("components") or []) if "LayoutMark" not in c]
    comps.append({"LayoutMark": fields})
    o["components"] = comps


def edit(rel):
    path = os.path.join(ROOT, "assets", rel)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    doc = json.loads(text)
    layout = next((w for w in LAYOUTS if w(doc) == text), None)
    if layout is None:
        sys.exit("tools/scenegen/layout_marks.py: %s is in a layout it does not know" % rel)
    roots = doc["objects"]
    for character, face in CHARACTERS.get(rel, []):
        holder = find(roots, character, rel)
        faces = [find(roots, face, rel)] if face else [o for o in walk(holder) if is_face(o)]
        if not faces:
            sys.exit("tools/scenegen/layout_marks.py: %s has no face under %s" % (rel, character))
        for o in faces:
            if o is holder:
                mark(o, {})
            elif "id" in holder:
                mark(o, {"character": {"ref": holder["id"]}})
            else:
                sys.exit("tools/scenegen/layout_marks.py: %s: the character %s has no id" % (rel, character))
    for whole in WHOLE.get(rel, []):
        mark(find(roots, whole, rel), {"kind": "Whole"})
    by_id = {o["id"]: o for r in roots for o in walk(r) if "id" in o}
    for o in [o for r in roots for o in walk(r)]:
        for c in o.get("components") or []:
            guide = c.get("Guide")
            if guide is None:
                continue
            for field in GUIDE_PICTURES:
                picture = by_id.get((guide.get(field) or {}).get("ref"))
                if picture is None:
                    sys.exit("tools/scenegen/layout_marks.py: %s: the guide's %s is not there" % (rel, field))
                mark(picture, {"kind": "Guide", "target": guide["ClickPosition"]})
    for arrows, target in GUIDES.get(rel, []):
        mark(find(roots, arrows, rel), {"kind": "Guide", "target": {"ref": object_id(find(roots, target, rel), rel)}})
    for lit, shows in TABS.get(rel, []):
        mark(find(roots, lit, rel), {"kind": "Tab", "target": {"ref": object_id(find(roots, shows, rel), rel)}})
    if NOTE not in doc.get("comment", ""):
        doc["comment"] = (doc.get("comment", "") + " " + NOTE).strip()
    write_json(path, doc, layout=layout)


def main():
    for rel in sorted(set(CHARACTERS) | set(WHOLE) | set(GUIDES) | set(TABS)):
        edit(rel)


if __name__ == "__main__":
    main()
