#!/usr/bin/env python3
"""Writes the pet house's singing room in its two forms, the recording form (练歌) and the music
maker (练歌2):

    python3 tools/scenegen/pet_singing.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_common import (  # noqa: E402
    FURNITURE, KITCHEN_OFFER, PHOTO_OFFER, ROOMS, SCENES, WHITE, Ids, at, icon_button, camera, canvas, full, furniture,
    localized_text, node, obj, offers, photos, pin, quiet, ref, sparkle, tail, text, typed, write)
from marks import mark_faces  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "musicMaker": ("音乐", "Music"),  # as the house map's button says
    "record": ("录音", "Sing"),
    "stop": ("停止", "Stop"),
    "play": ("播放", "Play"),
    "start": ("开始", "Play"),
    "replay": ("回放", "Replay"),
    "drum": ("鼓", "Drum"),
    "piano": ("琴", "Piano"),
    "horn": ("号", "Horn"),
    "bell": ("铃", "Bell"),
    "track": ("换曲", "Track"),
}


def stage_room(ids, label):
    # Above the buttons' rows, whole on a 4:3 screen.
    speakers = [obj(ids, "Speaker%d" % i, at(x, 40, 130, 200), [quiet("Art/panel", [0.25, 0.22, 0.3, 1])], [
        obj(ids, "Cone", at(0, 30, 90, 90), [quiet("Art/ring", [0.6, 0.6, 0.7, 1])]),
        obj(ids, "Cone2", at(0, -55, 60, 60), [quiet("Art/ring", [0.6, 0.6, 0.7, 1])])])
        for i, x in enumerate((-390, 390))]
    return obj(ids, "Stage", full(), [{"LianGeBG": {"yinXiangArray": [ref(s) for s in speakers]}}], [
        obj(ids, "Wall", full(), [quiet(None, [0.35, 0.25, 0.45, 1])]),
        # Hung from the screen's sides, whole at every width.
        obj(ids, "Curtain0", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "position": [0, 60],
                              "size": [150, 640]}, [quiet("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj(ids, "Curtain1", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "position": [0, 60],
                              "size": [150, 640]}, [quiet("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 200]},
            [quiet(None, [0.55, 0.38, 0.28, 1])]),
        obj(ids, "Label", at(0, 262, 400, 40), localized_text(label, 30, WHITE)),  # below the progress bar
        *speakers,
    ])


def speakers_of(stage):
    return [c for c in stage["children"] if c["name"].startswith("Speaker")]


def singing_furniture(ids):
    """The bubble comes when the room's buttons have gone: its offers stand where they were."""
    fur = furniture(ids, FURNITURE)
    offers(ids, fur, [PHOTO_OFFER, KITCHEN_OFFER], row=["照相", "厨房"], slots_at=[(-150, -262), (150, -262)])
    return fur


def singing():
    ids = Ids(0)
    fur = singing_furniture(ids)
    mouth = obj(ids, "Mouth", at(0, -20, 60, 40), [quiet("Art/circle", [0.8, 0.2, 0.3, 1]), {"CanvasGroup": {}}])
    li_zi = obj(ids, "LiZi", at(0, 60, 10, 10), [sparkle()], active=False)
    singer = mark_faces(obj(ids, "Singer", at(0, -60, 260, 260), [{"LianGePetCtrl": {"zuiGO": ref(mouth), "liZi": ref(li_zi)}}], [
        photos(ids, 260), mouth, li_zi,
        obj(ids, "Microphone", at(118, -58, 50, 100), [quiet("Art/PetHouse/microphone")]),  # by the paw, off the face
    ]))
    # The microphone's status and level go with the buttons when the room ends.
    status = obj(ids, "Status", at(0, 215, 700, 40), [text("", 26, [1, 1, 1, 1])])
    # Empty until a microphone gives a level.
    level = obj(ids, "Level", at(0, 178, 300, 36), [text("", 24, [1, 0.9, 0.6, 1])])
    start = icon_button(ids, "StartBtn", (-180, -280), 120, [0.9, 0.35, 0.35, 1], "Art/circle", [1, 1, 1, 1],
                   WORDS["record"])
    end = icon_button(ids, "EndBtn", (0, -280), 120, [0.4, 0.4, 0.5, 1], "Art/panel", [1, 1, 1, 1], WORDS["stop"])
    play = icon_button(ids, "PlayBtn", (180, -280), 120, [0.35, 0.75, 0.45, 1], "Art/PetHouse/play", None, WORDS["play"])
    buttons = obj(ids, "Buttons", full(), children=[status, level, start, end, play])
    nxt = pin(icon_button(ids, "NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None), "br")
    cam = camera(ids, [0.35, 0.25, 0.45, 1])
    manager = node(ids, "LianGe", [{"AudioSource": {}}, {"BGSoundPlay": {"BGMusic": "music_singing"}}])
    manager["components"].append({"LianGeFangGameManager": {
        "lianGePetCtrl": typed(singer, "LianGePetCtrl"), "txt": typed(status, "Text"),
        "Startbtn": typed(start, "Button"),
        "Endbtn": typed(end, "Button"), "Playbtn": typed(play, "Button"), "soundPowerTxt": typed(level, "Text"),
        "bGSoundPlay": typed(manager, "BGSoundPlay"), "btnPack": ref(buttons), "nextBtn": typed(nxt, "Button")}})
    roots = [cam, canvas(ids, cam, [stage_room(ids, ROOMS["singing"]), singer, buttons, nxt, *fur]), manager]
    # No game start: the manager's Play does nothing, and the message would reach the take's audio
    # source on the same object, which has nothing to play yet.
    roots += tail(ids, manager)[1:2]
    write(os.path.join(SCENES, "练歌.json"), roots)


# White pictures on buttons dark enough to show them and their white words.
INSTRUMENTS = [("Drum", "乐器鼓", "Art/PetHouse/drum", [0.9, 0.4, 0.25, 1], WORDS["drum"]),
               ("Piano", "乐器钢琴", "Art/PetHouse/piano", [0.45, 0.4, 0.8, 1], WORDS["piano"]),
               ("Trumpet", "乐器小号", "Art/PetHouse/horn", [0.85, 0.55, 0.1, 1], WORDS["horn"]),
               ("Bell", "乐器铃铛", "Art/PetHouse/bell", [0.3, 0.55, 0.9, 1], WORDS["bell"])]


def music_maker():
    ids = Ids(0)
    fur = singing_furniture(ids)
    # The pet dances by jumping about its own origin (and back to it at the end of a take), so it stands
    # at the origin of its spot: it never drops below its place onto the instruments' row.
    performer = mark_faces(obj(ids, "Performer", at(0, 0, 220, 220), children=[photos(ids, 220)]))
    spot = obj(ids, "Spot", at(0, 60, 220, 220), children=[performer])
    fx = [obj(ids, "LiZi%d" % i, at(x, 200, 10, 10), [sparkle()], active=False) for i, x in enumerate((-300, 300))]
    # Two rows, each clear of the other's words: the instruments and the track, then play and replay.
    instruments = [icon_button(ids, name + "Btn", (-300 + 150 * i, 0), 120, color, icon, None, label)
                   for i, (name, _, icon, color, label) in enumerate(INSTRUMENTS)]
    track = icon_button(ids, "TrackBtn", (300, 0), 110, [0.6, 0.45, 0.85, 1], "Art/PetHouse/note", [1, 1, 1, 1],
                   WORDS["track"])
    pack2 = obj(ids, "Instruments", at(0, -150, 760, 130), children=[*instruments, track])
    play = icon_button(ids, "PlayBtn", (-90, -300), 100, [0.9, 0.35, 0.35, 1], "Art/PetHouse/play", None, WORDS["start"])
    replay = icon_button(ids, "ReplayBtn", (90, -300), 100, [0.35, 0.75, 0.45, 1], "Art/ring", [1, 1, 1, 1],
                    WORDS["replay"])
    pack = obj(ids, "Buttons", full(), children=[play, replay, pack2])
    effect = obj(ids, "Lights", at(0, 120, 700, 300), [quiet("Art/PetHouse/glow", [1, 0.95, 0.6, 0.5])])
    nxt = pin(icon_button(ids, "NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None), "br")
    stage = stage_room(ids, WORDS["musicMaker"])
    cam = camera(ids, [0.35, 0.25, 0.45, 1])
    manager = node(ids, "LianGe2", [{"LianGeFangGameManager2": {
        "pet": ref(performer), "liZiArray": [typed(f, "ParticleSystem") for f in fx],
        "yinXiangArray": [ref(s) for s in speakers_of(stage)], "btnPack": ref(pack), "playBtn": typed(play, "Button"),
        "replayBtn": typed(replay, "Button"), "btnPack2": ref(pack2),
        "btnArray": [typed(b, "Button") for b in instruments],
        "soundNameArray": [i[1] for i in INSTRUMENTS], "bgChangeBtn": typed(track, "Button"),
        "bgSoundArray": ["backing_1", "backing_2", "backing_3"], "bgSoundOld": "music_singing",
        "nextBtn": typed(nxt, "Button"), "effect": ref(effect)}}])
    roots = [cam, canvas(ids, cam, [stage, effect, spot, *fx, pack, nxt, *fur]), manager]
    roots += tail(ids, manager, "music_singing")[1:]  # its Play is the take's button: nothing starts it by itself
    write(os.path.join(SCENES, "练歌2.json"), roots)


if __name__ == "__main__":
    singing()
    music_maker()
