#!/usr/bin/env python3
"""Writes the pet house's bedroom (卧室): the sleepy pet on its bed and four games to settle it (a
lullaby's notes, the dryer that blows the smoke away, the ghosts to tap away with the hammer, the sheep
to count over the trampoline), with the furniture every pet room shares (tools/scenegen/pet_furniture.py):

    python3 tools/scenegen/pet_bedroom.py

The positions are those of the 1334x750 reference: on a 4:3 screen the canvas
is 1000 wide, so nothing whole reaches past 500 from the middle unless it is pinned to its edge; the
window and the portrait hang well below the game panel, and a game's zoom (1.1) keeps them whole; the
lullaby's notes pass between them and the top bar, over no face and under no button."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    SCENES, Ids, at, camera, full, image, localized_text, msg, obj, path_ids, ref, stamped, write_json)
from pet_furniture import (  # noqa: E402
    PET_TINTS, WHITE, burst, finish_bubble, flying_words, guide, home_button, mark_effect, next_button, particles,
    point, progress_bar, quiet, star_target)
from marks import mark_faces, whole_mark  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "smokeTeach": ("拖动吹风机，把烟吹走", "Drag the dryer to blow the smoke away"),
    "tapToStart": ("点一下开始", "Tap to start"),
}

STAR = [1, 0.9, 0.3, 1]
PET_NAMES = ["Dog0", "Dog1", "Cat"]


def stars(ids, name, places, size, rect, active=True):
    return obj(ids, name, rect, children=[obj(ids, "Star%d" % i, at(x, y, size, size), [quiet("Art/star", STAR)])
                                          for i, (x, y) in enumerate(places)], active=active)


# The room.

# The height of the window and the portrait on the wall, and of the lullaby's lane above them.
WALL_Y, LANE_Y = -20, 140

def portrait(ids):
    """The stored pet's picture on the wall (PetTotalCtrl shows the one chosen)."""
    photos = [obj(ids, "Photo%d" % i, at(0, -4, 130, 130), [quiet("Art/PetHouse/" + kind, tint)],
                  [obj(ids, "Face", full(), [quiet("Art/PetHouse/face_happy")])])
              for i, (kind, tint) in enumerate(PET_TINTS)]
    return mark_faces(obj(ids, "Portrait", at(360, WALL_Y, 170, 170), [
        quiet("Art/panel", [0.95, 0.78, 0.35, 1]), {"PetTotalCtrl": {"petArray": [ref(p) for p in photos]}}, whole_mark()], [
        obj(ids, "Inside", at(0, 0, 146, 146), [quiet("Art/panel", [0.8, 0.9, 1, 1])]), *photos]))


def sleepy_pet(ids, name, kind, tint):
    """A pet on the bed: rocking, its eyes closing lid by lid, a sleep bubble, stars once it sleeps."""
    happy = obj(ids, "Happy", full(), [quiet("Art/PetHouse/face_happy")])
    unhappy = obj(ids, "Unhappy", full(), [quiet("Art/PetHouse/face_upset")], active=False)
    lids = [obj(ids, "Lids%d" % n, full(), [quiet("Art/PetHouse/lids%d" % n, tint)], active=n == 1) for n in (1, 2, 3)]
    bi_yan = obj(ids, "BiYan", full(), children=lids, active=False)
    bi_pao = obj(ids, "BiPao", at(54, -4, 46, 46), [quiet("Art/PetHouse/bubble"), {"UIScaleAnim": {
        "scaleMin": [0.6, 0.6, 1], "scaleMax": [1.3, 1.3, 1], "durationMin": 1.2, "durationMax": 1.6,
        "autoStart": True}}], active=False)
    rock = obj(ids, "Rock", dict(full(), pivot=[0.5, 0.1]),
               [{"UILoopRotateAnim": {"angle1": [0, 0, 4], "angle2": [0, 0, -4], "AutoStart": False}}], [
                   obj(ids, "Body", full(), [quiet("Art/PetHouse/" + kind, tint)], [happy, unhappy, bi_yan, bi_pao])])
    star = stars(ids, "Stars", [(-90, 110), (0, 140), (90, 110)], 44, full(), active=False)
    return mark_faces(obj(ids, name, at(0, -110, 240, 240), [{"BedRoomPetItemCtrl": {
        "happy": ref(happy), "unhappy": ref(unhappy), "biYanPack": ref(bi_yan), "biYanImgArray": [ref(l) for l in lids],
        "star": ref(star), "biPao": ref(bi_pao), "rotateAnimArray": [ref(rock)]}}], [rock, star], active=False), happy, unhappy)


# The games, each under the room's view (its zoom, scaleController).

def smoke_game(ids, view, wind):
    left, right = point(ids, "LeftArea", -330, -110), point(ids, "RightArea", 330, -110)
    fly = [point(ids, "FlyLeft", -820, 90), point(ids, "FlyRight", 820, 90), point(ids, "FlyCentre", 0, -100)]
    puffs = point(ids, "Puffs", 0, 110)
    smoke = obj(ids, "Smoke", at(0, 0, 120, 105),
                [quiet("Art/PetHouse/smoke"), {"CanvasGroup": {"blocksRaycasts": False}}])
    dryer = obj(ids, "Dryer", at(-380, -250, 150, 125), [{"DragItem": {"AutoPlay": True, "AutoBackWhenCancel": False,
                                                                      "ShakeWhenDisable": False}}], [
        obj(ids, "Icon", full(), [image(color=[1, 1, 1, 0.01])], [
            obj(ids, "Picture", full(), [quiet("Art/PetHouse/dryer")])])])
    teach = obj(ids, "TeachView", at(0, 40, 760, 380), [image("Art/panel", [1, 0.97, 0.9, 1]),
                                                        {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj(ids, "Text", at(0, 50, 680, 140), localized_text(WORDS["smokeTeach"], 32, [0.35, 0.25, 0.5, 1])),
        obj(ids, "Go", at(0, -100, 360, 80), [quiet("Art/button", [0.4, 0.8, 0.45, 1])], [
            obj(ids, "Label", full(), localized_text(WORDS["tapToStart"], 30, WHITE))]),
        obj(ids, "Dryer", at(-240, -100, 110, 92), [quiet("Art/PetHouse/dryer")])])
    return obj(ids, "SmokeGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"SmokeGame": {
        "wind": ref(wind), "leftArea": ref(left), "rightArea": ref(right), "dragItem": ref(dryer),
        "smokePrefab": ref(smoke), "smokeParent": ref(puffs), "flyPosLeft": ref(fly[0]), "flyPosRight": ref(fly[1]),
        "flyPosCenter": ref(fly[2]), "teachView": ref(teach), "scaleController": ref(view)}}], [
        left, right, *fly, puffs, obj(ids, "Templates", full(), children=[smoke], active=False), wind, dryer, teach])


def music_game(ids, view):
    """The lullaby's notes come in along a band across the screen, whatever its width, to the mark nearer
    the middle: above the window and the portrait (the portrait's face stays clear of them, zoomed in as
    in a game) and below the top bar's home button and progress bar."""
    looks = [obj(ids, "Look%d" % i, full(), [quiet(sprite, color)]) for i, (sprite, color) in enumerate(
        [("Art/PetHouse/note", [1, 0.8, 0.3, 1]), ("Art/PetHouse/note2", [0.5, 0.9, 1, 1]),
         ("Art/PetHouse/note", [1, 0.6, 0.85, 1])])]
    display_pack = obj(ids, "Looks", full(), children=looks)
    hint = obj(ids, "Hint", at(0, 0, 116, 116), [quiet("Art/ring", [1, 1, 0.5, 1])])
    move = obj(ids, "MoveItem", at(0, 0, 100, 100), [image("Art/circle", [1, 1, 1, 0.25]), {"CanvasGroup": {}}], [
        obj(ids, "Display", full(), children=[display_pack]), hint])
    start, centre = point(ids, "StartPos", 640, LANE_Y), point(ids, "CenterPos", -150, LANE_Y)
    end = point(ids, "EndPos", -760, LANE_Y)
    note = obj(ids, "Note", full(), [{"MusicItemCtrl": {
        "moveItem": ref(move), "DisplayPack": ref(display_pack), "startPos": ref(start), "centerPos": ref(centre),
        "endPos": ref(end), "guideGO": ref(hint)}}], [move, start, centre, end])
    notes = obj(ids, "Notes", full())
    pack = obj(ids, "ShanYangPack", full(), children=[notes])
    return obj(ids, "MusicGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"MusicGame": {
        "shanYangPack": ref(pack), "prefab": ref(note), "entityParent": ref(notes), "gameBGSound": "music_lullaby",
        "bgSoundOld": "music_pethouse", "scaleController": ref(view)}}], [
        obj(ids, "Lane", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, LANE_Y], "size": [0, 130]},
            [quiet(color=[1, 1, 1, 0.12])]),
        obj(ids, "CentreMark", at(-150, LANE_Y, 130, 130), [quiet("Art/ring", [1, 0.9, 0.4, 0.9])]),
        pack,
        obj(ids, "Templates", full(), children=[note], active=False)])


# How far above the sheep's middle its carrier's place is: the praise or oops of a sheep rises from
# there, above its back, and so clear of the trampoline beside it (on a 4:3 screen the words are held
# in from the left edge, over the trampoline's side). The sheep, its paths and its touch are where
# they were.
SHEEP_LIFT = 100


def sheep_game(ids, view):
    """Sheep run in from the left; a tap as one waits makes it leap the trampoline, else it falls."""
    trampoline = obj(ids, "Trampoline", at(-190, -240, 250, 125), [quiet("Art/PetHouse/trampoline")])

    def place(name, x, y):
        return point(ids, name, x, y + SHEEP_LIFT)

    start, wait, end = place("Start", -820, -250), place("Wait", -380, -250), place("End", 820, -250)
    leaps = [place("Leap%d" % i, x, y) for i, (x, y) in
             enumerate([(-310, -250), (-170, 40), (110, 210), (360, -20), (470, -250)])]
    falls = [place("Fall%d" % i, x, y)
             for i, (x, y) in enumerate([(-310, -250), (-180, -10), (-30, -80), (80, -150)])]
    jump = obj(ids, "JumpItem", at(0, 0, 150, 125), [quiet("Art/PetHouse/sheep")])
    # The carrier's rectangle (its touch) hangs below its place; the sheep's hops are about the body,
    # which sits in the middle of that rectangle.
    move = obj(ids, "MoveItem", at(0, 0, 150, 125, pivot=[0.5, 0.5 + SHEEP_LIFT / 125]),
               [image("Art/circle", [0, 0, 0, 0.001]), {"CanvasGroup": {}}],
               [obj(ids, "Body", full(), children=[jump])])
    sheep = obj(ids, "Sheep", full(), [
        {"UIMovePath": {"moveTran": ref(move), "posArray": [ref(p) for p in leaps],
                        "timeArray": [0, 0.3, 0.3, 0.3, 0.3]}},
        {"UIMovePath": {"moveTran": ref(move), "posArray": [ref(p) for p in falls], "timeArray": [0, 0.4, 0.4, 0.4]}}],
        [move])
    sheep["components"].append({"YangItemCtrl": {
        "moveItem": ref(move), "jumpItem": ref(jump), "startPos": ref(start), "movePos1": ref(wait), "endPos": ref(end),
        "successPath": {**ref(sheep), "type": "UIMovePath", "index": 0},
        "failPath": {**ref(sheep), "type": "UIMovePath", "index": 1}, "bengChuang": ref(trampoline)}})
    flock = obj(ids, "Flock", full())
    hint = obj(ids, "Hint", at(-370, -100, 80, 100), [quiet("Art/hand")])
    return obj(ids, "YangGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"YangGame": {
        "guideGO": ref(hint), "prefab": ref(sheep), "entityParent": ref(flock), "scaleController": ref(view)}}], [
        trampoline,
        obj(ids, "Points", full(), children=[start, wait, end, *leaps, *falls]),
        flock,
        obj(ids, "Templates", full(), children=[sheep], active=False),
        hint])


def ghost(ids, name, looks):
    """A ghost that bobs along its path; the hammer's hit knocks stars off it and it glows away."""
    before = obj(ids, "Before", full(), children=[
        obj(ids, "Look%d" % i, full(), [quiet(sprite, color)]) for i, (sprite, color) in enumerate(looks)])
    after = obj(ids, "After", at(0, 0, 210, 210),
                [quiet("Art/PetHouse/glow", [0.8, 0.85, 1, 1]), {"CanvasGroup": {"alpha": 0}}])
    display = obj(ids, "Display", full(), children=[after, before])
    slot = obj(ids, "Slot", at(70, 50, 10, 10))
    hit_stars = stars(ids, "Stars", [(-50, 0), (0, 26), (50, 0)], 40, at(0, 80, 10, 10))
    move = obj(ids, "moveItem", at(0, 0, 150, 150), children=[
        obj(ids, "Bob", full(), [{"UIMoveAnim": {"OffsetY": 14, "timeMin": 0.6, "timeMax": 0.9, "AutoStart": False}}],
            [display]),
        obj(ids, "Hit", at(0, 0, 10, 10), [{"GhostChuiZiAnim": {"slot": ref(slot), "xingXingGO": ref(hit_stars)}}],
            [slot, hit_stars])])
    away = [point(ids, "Away1", -60, 260), point(ids, "Away2", -260, 560)]
    o = obj(ids, name, full(), [{"CanvasGroup": {"blocksRaycasts": False}}, {"UIMovePath": {
        "moveTran": ref(move), "posArray": [ref(p) for p in away], "timeArray": [1, 1.5], "isMoveToStartPos": True}}],
        [move, *away])
    o["components"].append({"GhostItemCtrl": {"moveItem": ref(move), "display": ref(display), "before": ref(before),
                                              "after": ref(after), "movePath": {**ref(o), "type": "UIMovePath"}}})
    return o


def ghost_game(ids, view, target):
    """Ghosts float in from the sides; the hammer taps them away, and their stars fly to the target."""
    starts = [point(ids, "Start%d" % i, x, y)
              for i, (x, y) in enumerate([(-760, 230), (760, 230), (-760, -40), (760, -40)])]
    end = point(ids, "End", 0, -70)
    ghosts = obj(ids, "Ghosts", full())
    templates = obj(ids, "GhostTemplates", full(), children=[
        ghost(ids, "Ghost1", [("Art/PetHouse/ghost", WHITE), ("Art/PetHouse/ghost2", [0.85, 0.95, 1, 1])]),
        ghost(ids, "Ghost2", [("Art/PetHouse/ghost", [0.92, 0.85, 1, 1]),
                              ("Art/PetHouse/ghost2", [1, 0.92, 0.95, 1])])],
        active=False)
    hammer = obj(ids, "Hammer", at(-380, -225, 120, 144), [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
                                                          {"DragItem": {}}, {"DragItemAnimReceiver": {}}], [
        obj(ids, "Icon", full(), [image("Art/PetHouse/hammer")]),
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"distance": 70}}])])
    return obj(ids, "GhostGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"GhostGame": {
        "startPosArray": [ref(s) for s in starts], "endPos": ref(end), "ghostParent": ref(ghosts),
        "ghostPrefabsTran": ref(templates), "dragItem": ref(hammer), "markEffectEndPos": ref(target),
        "scaleController": ref(view)}}], [*starts, end, ghosts, templates, hammer])


GAMES = [("MusicBtn", "Art/PetHouse/note", [1, 0.8, 0.35, 1], [0.45, 0.3, 0.6, 1]),
         ("SmokeBtn", "Art/PetHouse/dryer", [0.98, 0.6, 0.75, 1], WHITE),
         ("GhostBtn", "Art/PetHouse/ghost", [0.6, 0.65, 0.98, 1], WHITE),
         ("SheepBtn", "Art/PetHouse/sheep", [0.55, 0.85, 0.55, 1], WHITE)]


def game_panel(ids):
    return obj(ids, "GamePanel", at(0, 235, 780, 170), [quiet("Art/panel", [1, 1, 1, 0.35]),
                                                      {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj(ids, name, at(-270 + 180 * i, 0, 160, 160), [image("Art/circle", colour), {"Button": {"onClick": []}}], [
            obj(ids, "Icon", at(0, 0, 104, 104), [quiet(icon, tint)])])
        for i, (name, icon, colour, tint) in enumerate(GAMES)])


def scene():
    ids = Ids(0)
    cam = camera(ids, [0.3, 0.28, 0.5, 1])
    canvas = obj(ids, "Canvas", None, [{"Canvas": {"renderMode": "Camera", "worldCamera": ref(cam)}},
                                       {"CanvasScaler": {}}, {"PointerReceiver": {}}])
    view = obj(ids, "RoomView", full(), [{"ScaleController": {"zoomScale": [1.1, 1.1, 1], "zoomPos": [0, 30, 0],
                                                              "durationTime": 1}}])
    target = star_target(ids)
    pets = obj(ids, "Pets", full(), children=[sleepy_pet(ids, name, kind, tint)
                                              for name, (kind, tint) in zip(PET_NAMES, PET_TINTS)])
    wind = obj(ids, "Wind", at(0, 215, 192, 108), [quiet("Art/PetHouse/wind", [0.55, 0.75, 1, 1])], active=False)
    games = [music_game(ids, view), smoke_game(ids, view, wind), ghost_game(ids, view, target), sheep_game(ids, view)]
    view["children"] = [
        obj(ids, "Wall", full(), [quiet(color=[0.42, 0.38, 0.68, 1])]),
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 190]},
            [quiet(color=[0.62, 0.47, 0.38, 1])]),
        obj(ids, "Rug", at(0, -270, 760, 120), [quiet("Art/circle", [0.95, 0.62, 0.7, 0.8])]),
        obj(ids, "Window", at(-360, WALL_Y, 160, 160), [quiet("Art/PetHouse/window"), whole_mark()]),
        portrait(ids),
        obj(ids, "Bed", at(0, -190, 460, 230), [quiet("Art/PetHouse/bed", [0.55, 0.72, 0.98, 1])]),
        pets,
        obj(ids, "BedFront", at(0, -250, 420, 100), [quiet("Art/button", [0.45, 0.6, 0.92, 1])]),
        games[1], games[0], games[3], games[2],
    ]
    panel = game_panel(ids)
    next_btn = next_button(ids)
    wake = obj(ids, "WakeSparkles", at(0, -100, 10, 10), [burst("#FFF2A0FF", 40, 1.2)], active=False)
    canvas["children"] = [view, progress_bar(ids), target, panel, next_btn, home_button(ids), wake,
                          finish_bubble(ids), flying_words(ids), mark_effect(ids), particles(ids), guide(ids)]
    manager = {"id": ids(), "name": "BedRoom", "components": [{"BedRoomGameManager": {
        "bedRoomPetItemCtrls": [ref(p) for p in pets["children"]], "uiView": ref(panel),
        **{"btn%d" % (i + 1): ref(b) for i, b in enumerate(panel["children"])},
        **{"game%d" % (i + 1): ref(g) for i, g in enumerate(games)},
        "nextPartBtn": ref(next_btn), "liZi": ref(wake)}}]}
    tail = [
        manager,
        {"id": ids(), "name": "GameStart",
         "components": [{"MyGameStart": {"myMessage": msg(manager), "delayTime": 0.5}}]},
        {"id": ids(), "name": "NoBannerSceneList", "components": [{"NoBannerSceneList": {
            "sceneNameList_NoBanner": ["start", "map", "pethouse", "卧室", "花园", "浴室"]}}]},
        {"id": ids(), "name": "Music", "components": [{"PlayBGMusic": {"BGMusic": "music_pethouse"}}]},
    ]
    write_json(os.path.join(SCENES, "卧室.json"), stamped({"objects": path_ids([cam, canvas] + tail)}))


if __name__ == "__main__":
    scene()
