#!/usr/bin/env python3
"""Marks, for the layout check, the faces and whole pictures that the shell's generators and Level1's
and Level2's pieces draw, which do not mark them yet (every other generator marks what it draws, with
tools/scenegen/marks.py):

    python3 tools/scenegen/layout_marks.py

It runs after every other generator (tools/scenegen/all.py) and edits the files they wrote, in the
layout each file has, so a second run changes nothing; each entry here goes, as a mark call, into the
builder that draws its object, and this file with the last of them. An object it names that is not
there stops it with one line."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, root_per_line, write_json  # noqa: E402
from marks import is_face, walk  # noqa: E402

VICTORY_BEAR = "Canvas/Victory/group_1_Scale/Panel/Bear"
# The map's levels (those with a slot in scenes.json) end in Level1's victory view and show its guide.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes.json"), encoding="utf-8") as f:
    LEVELS_WITH_VICTORY = [s["name"] for s in json.load(f)["scenes"] if "slot" in s]

# By file under assets/: (character, face). The character is the object that holds the character's own
# parts; the face is its picture named, or, with None, every face picture under the character.
CHARACTERS = {
    "resources/MySceneLoader_横屏.json": [("MySceneLoader/LoadingScreen/tongYong/Bear", None)],
    "resources/MySceneLoader_竖屏.json": [("MySceneLoader/LoadingScreen/tongYong/Bear", None)],
    "scenes/Start.json": [("Canvas/Bear", None), ("Canvas/Bunny", None)],
    "scenes/Loading.json": [("Canvas/Bear", None)],
    "scenes/Map.json": [("Canvas/MapZoom/Scroll/Content/Token", None)],
    "scenes/Level1.json": [("Canvas/Room/Bear", None), ("Canvas/Dialogue/CBear", None),
                           ("Canvas/Dialogue/CBunny", None), ("Canvas/Comic/Picture/Bear", None),
                           ("Canvas/ReportCard/group_1_Scale/Card/Row5/Icon", None)],
    "scenes/Level2.json": [("Canvas/Projector/Strip/Slide1/Bear", None)],
}
for level in LEVELS_WITH_VICTORY:
    CHARACTERS.setdefault("scenes/%s.json" % level, []).append((VICTORY_BEAR, None))

# Pictures meant to be seen whole, by file under assets/: Level2's preview goes into the scenes that
# take its end.
PREVIEW = "Canvas/Preview/Frame"
WHOLE = {
    "scenes/Level1.json": ["Canvas/Room/Window"],
    "scenes/Level2.json": ["Canvas/Window", PREVIEW],
    "scenes/Colouring.json": [PREVIEW],
    "scenes/DressUp.json": [PREVIEW],
    "scenes/DressUpGrid.json": [PREVIEW],
    "scenes/Wardrobe.json": [PREVIEW],
    "scenes/照相.json": [PREVIEW],
}

# Level1's guide, by file: its pictures point where its step acts.
GUIDES = ["scenes/%s.json" % level for level in LEVELS_WITH_VICTORY]
# A Guide's pictures: its fields naming them.
GUIDE_PICTURES = ("hand", "circle", "arrow", "arrowLeft")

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
    for o in [o for r in roots for o in walk(r)] if rel in GUIDES else []:
        for c in o.get("components") or []:
            guide = c.get("Guide")
            if guide is None:
                continue
            for field in GUIDE_PICTURES:
                picture = by_id.get((guide.get(field) or {}).get("ref"))
                if picture is None:
                    sys.exit("tools/scenegen/layout_marks.py: %s: the guide's %s is not there" % (rel, field))
                mark(picture, {"kind": "Guide", "target": guide["ClickPosition"]})
    if NOTE not in doc.get("comment", ""):
        doc["comment"] = (doc.get("comment", "") + " " + NOTE).strip()
    write_json(path, doc, layout=layout)


def main():
    for rel in sorted(set(CHARACTERS) | set(WHOLE) | set(GUIDES)):
        edit(rel)


if __name__ == "__main__":
    main()
