"""The marks of the layout check (engine/ui/LayoutMark.h, engine/host/desktop/LayoutCheck.h), set by the
builder on the picture it draws:

    obj(ids, "Window", at(0, 120, 300, 200), [image("Art/window"), whole_mark()])
    bear = mark_faces(obj(ids, "Bear", at(0, 0, 300, 400), None, [body, head, hat]), head)

A face lies clear of everything but its character's own parts (clothes, hair, props, the dirt of a
care game), which lie under the character's object; a face and a whole picture (a window, a portrait, a
mirror, a photo's preview) are not cut by the screen's edge. A guide's pictures point at a face from
beside; a lit tab's list shows while it is lit."""
from common import ref

# The pictures of a face: a picture with one of these sprites is a face.
FACE_SPRITES = {"Art/bear", "Art/bunny", "Art/Story/princess", "Art/PetHouse/face_happy", "Art/PetHouse/face_upset"}


def face_mark(character=None):
    """A face; character: the object that holds the character's own parts, when the face is one of
    them (else the face is the character, and its children are its parts)."""
    return {"LayoutMark": {"character": ref(character)} if character is not None else {}}


def whole_mark():
    return {"LayoutMark": {"kind": "Whole"}}


def guide_mark(target):
    """A picture of a guide, whose step acts at target (its press area)."""
    return {"LayoutMark": {"kind": "Guide", "target": ref(target)}}


def tab_mark(shows):
    """A tab's lit look; shows: the list it opens."""
    return {"LayoutMark": {"kind": "Tab", "target": ref(shows)}}


def walk(o):
    yield o
    for c in o.get("children") or []:
        yield from walk(c)


def is_face(o):
    return any(isinstance(fields, dict) and fields.get("sprite") in FACE_SPRITES
               for c in o.get("components") or [] for fields in c.values())


def mark_faces(character, *faces):
    """Marks the faces of a character once its object is built (its faces are made first, as its
    children): the faces given, else every face picture in its tree, as drawn by a piece that does not
    know the character it goes into (a pet's photos, its puppets). Returns the character."""
    found = list(faces) or [o for o in walk(character) if is_face(o)]
    if not found:
        raise SystemExit("%s has no face to mark" % character["name"])
    for o in found:
        comps = o.setdefault("components", [])
        if any("LayoutMark" in c for c in comps):
            raise SystemExit("%s is marked twice" % o["name"])
        comps.append(face_mark(None if o is character else character))
    return character
