#!/usr/bin/env python3
"""Writes the pet house's photo room (照相):

    python3 tools/scenegen/pet_photo.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py, the dress-up
scene's dress-up system and Level2's photo panel from pieces.py (dressup_system_copy(), end())."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pieces import dressup_system_copy, end  # noqa: E402
from pet_rooms_common import (  # noqa: E402
    CHANGE_OFFER, FURNITURE, KITCHEN_OFFER, ROOMS, SCENES, WHITE, Ids, at, burst, icon_button, camera, canvas, child,
    component, contrast, full, furniture, ink_on, localized_text, node, obj, offers, photos, pin, point, quiet, ref,
    tail, typed, write)
from marks import mark_faces  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "light": ("灯光", "Light"),
    "sparkle": ("特效", "Sparkle"),
}


def photo_dressup(ids):
    """The entity dress-up of the dress-up scene, its model the shown pet; the room's buttons lead on."""
    dress = dressup_system_copy(ids)
    system = component(dress, "DressUpSystemCreate2")
    system.pop("finEvent", None)
    system.pop("finishBtn", None)
    dress["components"] = [{"DressUpSystemCreate2": system}]
    # The story game's crown and the level's finish stay in the dress-up scene.
    dress["children"] = [c for c in dress["children"] if c["name"] not in ("Finish", "Crown")]
    model = child(dress, "Model")
    # The pet's close-up beside its place: the dress-up scene's own brings a bear's head down under its lists.
    component(model, "ScaleController")["zoomPos"] = [-200, -110, 0]
    model["children"] = [photos(ids, 300, (0, 20))] + [c for c in model["children"]
                                                       if c["name"] not in ("Body", "Head")]
    mark_faces(model)
    fit_to_pet(model)
    by = {c["name"]: c for c in dress["children"]}
    for name, side in (("HideAll", "l"), ("Model", "l"), ("Tool_Hair", "l"), ("Class1View", "tr"), ("Class2View", "r"),
                       ("ShowClass", "tr"), ("ListHide", "r"), ("ListShow", "r"), ("ListTogglePos", "r")):
        pin(by[name], side)
    for tool in by["Tools"]["children"]:
        pin(tool, "l")
    readable(dress)
    # The dressing tools go while the photo panel is open: the stage shows the dressed pet only.
    tools = [c for c in dress["children"] if c["name"] in ("HideAll", "Tool_Hair", "Tools", "ShowClass", "ListHide",
                                                            "ListShow", "ListTogglePos", "Class1View", "Class2View")]
    group = obj(ids, "DressTools", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade",
                                                                                      "HideAtStart": False}},
                                            {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}], tools)
    dress["children"] = [c for c in dress["children"] if c not in tools]
    dress["children"].insert(1, group)
    return in_order(dress)


ENTRIES = ("id", "name", "tag", "active", "layer", "transform", "rect", "components", "children")


def in_order(o):
    """The object with its entries in the order this room writes them (the dress-up scene sets its
    sticker frame's "active" after building it)."""
    out = {k: o[k] for k in ENTRIES if k in o}
    if "children" in out:
        out["children"] = [in_order(c) for c in out["children"]]
    return out


# The dress-up's clothes are cut for the bear, a head above a tall body; the pet in its 300 box has its
# head's top 128 above the model's middle, its smile down to -19 and its paws at -126. Each group of
# clothes moves (and the body's clothes shrink) onto the pet: a hat's brim on the top of its head, hair
# down to its brow, the body's clothes from under its smile to a little past its paws, the sticker on
# its body. (scale, x, y) of the group's rectangle about the model's middle.
PET_FIT = {"Group_Hat": (1, 0, -77), "Group_Hair": (1, 0, -50), "Group_Dress": (0.6, 0, -4),
           "Group_Top": (0.6, 0, -4), "Group_Pants": (0.6, 0, 33), "Group_Sticker": (1, -30, 40)}


def fit_to_pet(model):
    """Moves the bear's clothes onto the pet (PET_FIT), with the sticker's frame and the hair's sparkle
    points."""
    for c in model["children"]:
        if c["name"] in PET_FIT:
            scale, x, y = PET_FIT[c["name"]]
            c["rect"].update({"position": [x, y], "scale": [scale, scale, 1]})
        elif c["name"] == "StickerFrame":
            _, x, y = PET_FIT["Group_Sticker"]
            c["rect"]["position"] = [c["rect"]["position"][0] + x, c["rect"]["position"][1] + y]
        elif c["name"] in ("Point1", "Point2"):
            c["rect"]["position"] = [c["rect"]["position"][0], c["rect"]["position"][1] + PET_FIT["Group_Hair"][2]]


def readable(o):
    """Each button's word in the colour that reads on the button: the dress-up's white words stay on
    its dark buttons only."""
    fill = next((c["Image"].get("color") for c in o.get("components", []) if "Image" in c), None)
    for c in o.get("children", []):
        text = next((k["Text"] for k in c.get("components", []) if "Text" in k), None)
        if fill and text and c["name"] == "Label" and contrast(text.get("color", [0, 0, 0, 1]), fill) < 3:
            text["color"] = ink_on(fill)
        readable(c)


def photo_panel():
    """Level2's photo panel, preview and capture, which stand where they stand there (their ids and
    references their paths)."""
    panel, preview, capture = end(("Canvas/PhotoPanel", "Canvas/Preview", "Capture"))
    # The room's own next arrow closes the panel and goes on: no tick of its own over it.
    for group in panel["children"]:
        group["children"] = [c for c in group["children"] if c["name"] != "Done"]
        # Light words over the dark stage.
        for c in group["children"]:
            if c["name"] == "Hint":
                component(c, "Text")["color"] = [1, 0.95, 0.85, 1]
    return panel, preview, capture


def inside(o, side):
    """A button inside the photo frame: pinned to its side, and as far in again as the frame moves
    in on a notched screen."""
    pin(o, side)
    o["components"].append({"UIMargin": {"direction": "Left" if "l" in side else "Right"}})
    return o


def photo_stage(ids):
    lights = [obj(ids, "Spot%d" % i, at(x, 120, 220, 560, rotation=[0, 0, r]),
                  [quiet("Art/PetHouse/glow", [1, 0.95, 0.6, 0.45])])
              for i, (x, r) in enumerate([(-320, -18), (0, 0), (320, 18)])]
    effects = [obj(ids, "Effect%d" % i, at(0, 150, 10, 10), [burst(c, 40, 3)])
               for i, c in enumerate(["#FFE9A0FF", "#FFB0D0FF", "#A0E0FFFF"])]
    # In the stage's lower right, where no button stands at any width: between the shutter and the
    # next arrow, above the photo frame's lower strip, and as far in again as the frame moves in on a
    # notched screen. The pet stands on the left.
    crowd = obj(ids, "Crowd", full(), children=[
        obj(ids, "Fan%d" % i, {"anchorMin": [1, 0], "anchorMax": [1, 0], "position": [-x, 90], "size": [72, 90]},
            [quiet("Art/PetHouse/fan%d" % i), {"UIMargin": {"direction": "Right"}}])
        for i, x in enumerate((358, 286, 214))])
    # On the right: the photo panel's frame buttons take the left edge.
    light = inside(icon_button(ids, "LightBtn", (547, 130), 100, [1, 0.85, 0.3, 1], "Art/sun", None, WORDS["light"]), "r")
    effect = inside(icon_button(ids, "EffectBtn", (547, -30), 100, [0.6, 0.75, 1, 1], "Art/star", None, WORDS["sparkle"]),
                    "r")
    return obj(ids, "Stage", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                      {"Lv5BiaoYanCtrl": {"guangGOArray": [ref(o) for o in lights],
                                                          "liZiArray": [ref(o) for o in effects],
                                                          "guangBtn": typed(light, "Button"),
                                                          "liZiBtn": typed(effect, "Button")}}],
               [*lights, *effects, crowd, photo_flashes(ids), light, effect])


def photo_flashes(ids):
    """The camera flashes: they pop from the scene's start, seen on the stage only (they are part of
    it), in its open places: clear of the pet, the crowd and the buttons on a 4:3 screen too."""
    spots = [(170, 190), (230, -130), (380, 280)]
    slots = [point(ids, "Slot%d" % i, x, y) for i, (x, y) in enumerate(spots)]
    flash = obj(ids, "Flash", at(0, 0, 120, 120), [quiet("Art/PetHouse/flash"), {"CanvasGroup": {}}])
    return obj(ids, "Flashes", full(), [{"Lv5FlashCtrl": {"flashImage": ref(flash),
                                                          "slots": [ref(o) for o in slots]}}], [*slots, flash])


def photo():
    ids = Ids(0)
    fur = furniture(ids, FURNITURE)
    bubble = offers(ids, fur, [CHANGE_OFFER, KITCHEN_OFFER, ("BedroomOffer", "卧室", "Art/PetHouse/bedroom",
                                                               ROOMS["bedroom"])],
                    row=["换装", "厨房", "卧室"], slots_at=[(50, 230), (50, 50), (50, -130)])
    # A column beside the pet, which stands at a fixed way from the left edge: clear of its hat at
    # every screen.
    for c in bubble["children"]:
        if c["name"].startswith("Slot"):
            pin(c, "l")
    home = next(o for o in fur if o["name"] == "HomeBtn")
    # Inside the photo frame, which the photo mode draws along the edges.
    home["rect"]["position"] = [110, -105]
    home["components"].append({"UIMargin": {"direction": "Left"}})
    dress = photo_dressup(ids)
    panel, preview, capture = photo_panel()
    bg = obj(ids, "Backdrop", full(), [quiet(None, [0.3, 0.22, 0.4, 1])])
    # In the top right corner, clear of the category row; it gives way to the photo panel's own words
    # in photo mode.
    title = pin(obj(ids, "Title", at(562, 330, 150, 50), [
        *localized_text(ROOMS["photo"], 28, WHITE), {"CanvasGroup": {}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
        {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]), "tr")
    nxt = inside(icon_button(ids, "NextBtn", (552, -262), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None), "br")
    back = inside(icon_button(ids, "BackBtn", (-552, -262), 110, [0.95, 0.6, 0.4, 1], "Art/PetHouse/back", None), "bl")
    nxt2 = inside(icon_button(ids, "NextBtn2", (552, -262), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None), "br")
    stage = photo_stage(ids)
    manager = node(ids, "PaiZhao", [{"PaiZhaoGameManager": {
        "dressUpSystem": typed(dress, "DressUpSystemCreate2"), "nextBtn": typed(nxt, "Button"),
        "screenShotManager": typed(panel, "ScreenShotManager"), "backBtn": typed(back, "Button"),
        "nextBtn2": typed(nxt2, "Button"), "biaoYanCtrl": typed(stage, "Lv5BiaoYanCtrl"),
        "scaleController": typed(child(dress, "Model"), "ScaleController")}}])
    cam = camera(ids, [0.3, 0.22, 0.4, 1])
    roots = [cam, canvas(ids, cam, [bg, stage, title, dress, nxt, back, nxt2, panel, preview, *fur]), manager,
             capture, *tail(ids, manager)]
    write(os.path.join(SCENES, "照相.json"), roots)


if __name__ == "__main__":
    photo()
