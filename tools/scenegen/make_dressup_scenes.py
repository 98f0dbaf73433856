#!/usr/bin/env python3
"""Writes the "DressUp" and "Colouring" scene files: python3 tools/scenegen/make_dressup_scenes.py

DressUp dresses the bear with the dress-up system of pieces.py, which the pet house's photo room shares.
The victory view, photo mode and star flight are Level2's, built by pieces.end() (with the ids of their
paths there), so both scenes end the way that level does."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, at, full, image, path_ids, stamped, write_json  # noqa: E402
from pieces import (  # noqa: E402
    DONE_INSET, MODEL_X, VICTORY_BESIDE_BEAR, Scene, borrowed, camera_and_canvas, door, dressup_particles, dressup_system,
    home, photo_hidden, place_photo_controls, place_victory_card, victory_ref, words_text)
from marks import mark_faces, whole_mark  # noqa: E402

# --- DressUp ---------------------------------------------------------------------------------------


def dressup():
    sc = Scene()
    R = sc.ref
    root = dressup_system(sc)
    canvas_kids, roots = borrowed()
    for o in canvas_kids:
        if o["name"] == "MarkEffect":
            o["components"][0]["MarkDisplayEffect"]["parent"] = R("Crown")
    place_victory_card(canvas_kids, VICTORY_BESIDE_BEAR)
    bg = sc.obj("Background", full(), [image(None, [0.98, 0.9, 0.93, 1], False)])
    title = sc.obj("Title", at(MODEL_X - 5, 330, 270, 70), words_text("dressup", 40) + photo_hidden())
    # In photo mode the side column goes; the frame buttons stand right, where the lists were.
    wardrobe_door, home_btn = door(sc, "WardrobeDoor", "wardrobe_door", "Wardrobe", -600), home(sc, -600, 310)
    for o in (wardrobe_door, home_btn):
        o["components"] += photo_hidden()
    # The column at the left edge steps in from the notch strip of a notched screen.
    for o in (home_btn, wardrobe_door):
        o.setdefault("components", []).append({"UIMargin": {"direction": "Left"}})
    place_photo_controls(canvas_kids, dict({"FrameBtn%d" % (i + 1): ((1, 0.5), (-110, 120 - 120 * i)) for i in range(3)},
                                           Done=((1, 0), DONE_INSET)))
    cam, canvas = camera_and_canvas(sc, [bg, title, root, dressup_particles(sc), wardrobe_door, home_btn] + canvas_kids)
    start = sc.obj("Opening", transform={}, comps=[{"MyGameStart": {
        "myMessage": {"TargetGO": R("DressUp"), "MessageName": "Play"}, "delayTime": 0.5}}])
    # The dressing and painting fill the screen down to its bottom edge: no banner over them.
    no_banner = sc.obj("NoBannerSceneList", transform={}, comps=[{"NoBannerSceneList": {
        "sceneNameList_NoBanner": ["dressup", "colouring"]}}])
    return {"objects": [cam, canvas, start, no_banner] + roots}


# --- Colouring -------------------------------------------------------------------------------------

CARD_COLOURS = [[0.93, 0.3, 0.3, 1], [0.3, 0.5, 0.95, 1], [0.3, 0.75, 0.35, 1]]
# The window's middle: on a 4:3 screen its left edge stays inside the photo frame; down the left side,
# across both halves of the screen, as the cards and the painting that come share the right.
WINDOW_X, WINDOW_Y = -245, 40
# The painting's middle, below the cards on the right, its paper clear of the window.
PAINTING = (230, -170)


def progress_bar(sc):
    # Under the window being wiped, clear of the title above it.
    return sc.obj("ProgressBar", at(WINDOW_X, WINDOW_Y - 182, 420, 34), [
        image("Art/button", [0.2, 0.2, 0.35, 0.8], False), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"Slider": {"fillRect": None, "interactable": False}}, {"ProgressBar": {"IsInstance": True}}], [
        sc.obj("Fill Area", full(), children=[
            sc.obj("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                   [image("Art/button", [0.55, 0.85, 1, 1], False)], key="BarFill")], key="BarArea")], key="Bar")


def colouring():
    sc = Scene()
    R = sc.ref
    # Within 500 of the middle, so that all of it shows on a 4:3 screen: the window drawn smaller.
    win = dict(scale=[0.85, 0.85, 1])
    # Inside the frame's rounded outer corners, which a picture as large as the mist would pass.
    garden = sc.obj("Garden", at(WINDOW_X, WINDOW_Y, 470, 310, **win), [image("Art/DressUp/garden", None, False)])
    mist = sc.obj("Mist", at(WINDOW_X, WINDOW_Y, 480, 320, **win), [
        image(None, None, False),
        {"ImageChange": {"width": 480, "height": 320, "originTexture": "Art/DressUp/mist", "Hide2Display": False,
                         "finishMessage": {"TargetGO": None, "MessageName": "Show"}}},
        {"ImageChangeCompletion": {}}, {"TriggerActivation": {}}, {"BoxCollider": {"size": [480, 320], "isTrigger": True}}])
    frame = sc.obj("WindowFrame", at(WINDOW_X, WINDOW_Y, 500, 340, **win), [image("Art/DressUp/frame", [0.7, 0.5, 0.35, 1], False),
                                                                            whole_mark()])
    # The sponge waits on the right, across from the window it wipes, between where the cards (and their
    # crayon) and the painting come: the screen is filled from the first moment.
    sponge = sc.obj("Sponge", at(300, 40, 130, 100), [image("Art/DressUp/sponge"), {"UIDragFSM": {
        "isTriggerWithDraging": True}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {
            "displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}}], key="Sponge")

    # The pale swatches and the blank paper wait on the right from the start, where the cards and the
    # painting come: the screen shows what is to come, and is full while the window is wiped.
    swatches = sc.obj("Swatches", at(230, 220, 420, 140), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}}], [
        sc.obj("Swatch%d" % i, at(-140 + 140 * i, 0, 120, 120), [image("Art/DressUp/card", colour[:3] + [0.6], False)])
        for i, colour in enumerate(CARD_COLOURS)], key="Swatches")
    cards = []
    for i in range(3):
        x = -140 + 140 * i
        # Rubbing reveals the card's own picture in its colour over the pale swatch.
        cards.append(sc.obj("Card%d" % i, at(x, 0, 120, 120), [
            image("Art/DressUp/card", CARD_COLOURS[i], False),
            {"ImageChange2": {"width": 120, "height": 120, "drawRange": 18}},
            {"TriggerActivation": {}}, {"BoxCollider": {"size": [120, 120], "isTrigger": True}},
            {"BrushChangeImage": {"ImageTrigger": None}}], key="Card%d" % i))
    crayon = sc.obj("Crayon", at(230, -90, 60, 150), [image("Art/DressUp/crayon"), {"UIDragFSM": {
        "isTriggerWithDraging": True}}], key="Crayon")
    # The hint over the crayon: a crayon let go on it leaves its words whole.
    card_step = sc.obj("CardStep", at(230, 220, 520, 260), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Scale"}}], [
        sc.obj("Cards", at(0, 0, 420, 140), children=cards), crayon,
        sc.obj("Hint", at(0, 100, 460, 50), words_text("pick", 32))], key="CardStep")

    sheet = dict(scale=[0.8, 0.8, 1])
    paper = sc.obj("Paper", at(PAINTING[0] - 50, PAINTING[1], 520, 340, **sheet), [image("Art/DressUp/paper", [1, 1, 1, 1], False)])
    huabu = sc.obj("HuaBu", at(-50, 0, 520, 340, **sheet), [
        {"Image": {"raycastTarget": False}},
        {"HuaBuItem": {"width": 520, "height": 340, "originTexture": "Art/DressUp/paper", "drawRange": 12}},
        {"BoxCollider": {"size": [520, 340], "isTrigger": True}}], key="HuaBu")
    # Within 500 of the screen's middle, whole on a 4:3 screen.
    done = sc.button("Done", at(200, -110, 110, 110), "Art/tick")
    cursor = sc.obj("BrushCursor", at(0, 0, 40, 100), [image("Art/DressUp/crayon", None, False)], key="Cursor")
    # The finger's brush, its tick and cursor, over the painting: its end hides them and leaves the
    # painting for photo mode, the photo and the victory view.
    brush = sc.obj("Brush", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                   {"HuaBiGame": {}}], [done, cursor], key="Brush")
    painting = sc.obj("Painting", at(PAINTING[0], PAINTING[1], 560, 360), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Scale"}}], [huabu, brush], key="Painting")

    mist["components"][1]["ImageChange"]["finishMessage"]["TargetGO"] = R("CardStep")
    for i in range(3):
        card = [c for c in cards if c["name"] == "Card%d" % i][0]
        card["components"][4]["BrushChangeImage"]["ImageTrigger"] = R("Card%d" % i)
        card["components"][4]["BrushChangeImage"]["finEvent"] = [
            {"target": R("Brush"), "method": "SelectColor", "arg": i},
            {"target": R("Painting"), "method": "Show"},
            {"target": R("Brush"), "method": "Play"}]
    brush["components"][2]["HuaBiGame"].update({
        "ColorSelectBtns": [R("Card%d" % i) for i in range(3)], "Colors": CARD_COLOURS, "dragItem": R("Cursor"),
        # The painting done, the sponge, the cards, their hint and the crayon go for good: photo mode and
        # the victory view show the window and the painting.
        "huaBuGO": R("HuaBu"), "finEvent": [{"target": R("Sponge"), "method": "Hide"}, {"target": R("CardStep"), "method": "Hide"},
                                           {"target": R("Swatches"), "method": "Hide"},
                                           {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}]})
    done["components"][1]["Button"]["onClick"] = [{"target": R("Brush"), "method": "Finish"}]

    bar = progress_bar(sc)
    bar["components"][2]["Slider"]["fillRect"] = R("BarFill")
    bar["components"][3]["ProgressBar"]["slider"] = R("Bar")

    canvas_kids, roots = borrowed()
    # Photo mode keeps the window and the painting free: the shutter under the window, the rest on the
    # right where the cards were.
    place_photo_controls(canvas_kids, dict(
        [("Shutter", ((0.5, 0), (-245, 110))), ("Done", ((1, 0.5), (DONE_INSET[0], 90)))]
        + [("FrameBtn%d" % (i + 1), ((1, 0.5), (-350 + 120 * i, 215))) for i in range(3)]))
    bg = sc.obj("Background", full(), [image(None, [0.93, 0.96, 1, 1], False)])
    title = sc.obj("Title", at(0, 330, 420, 70), words_text("colouring", 44) + photo_hidden())
    # The title over the play pieces: the sponge or the crayon let go on it leaves its words whole.
    cam, canvas = camera_and_canvas(sc, [bg, garden, mist, frame, swatches, paper, sponge, card_step, painting, bar, title,
                                         dressup_particles(sc)] + canvas_kids)
    # The dressing and painting fill the screen down to its bottom edge: no banner over them.
    no_banner = sc.obj("NoBannerSceneList", transform={}, comps=[{"NoBannerSceneList": {
        "sceneNameList_NoBanner": ["dressup", "colouring"]}}])
    return {"objects": [cam, canvas, no_banner] + roots}


def main():
    for name, build in (("DressUp", dressup), ("Colouring", colouring)):
        write_json(os.path.join(SCENES, name + ".json"), stamped({"objects": path_ids(build()["objects"])}))


if __name__ == "__main__":
    main()
