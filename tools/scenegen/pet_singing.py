#!/usr/bin/env python3
"""Writes the pet house's singing room in its two forms, the recording form (练歌) and the music
maker (练歌2):

    python3 tools/scenegen/pet_singing.py

Run tools/scenegen/pet_bedroom.py first: the room takes the bedroom's furniture and its words."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_keyed import (  # noqa: E402
    FULL, FURNITURE, KITCHEN_OFFER, PHOTO_OFFER, R, ROOMS, SCENES, at, button, camera, canvas, furniture, img, obj,
    offers, photos, pin, say, sparkle, tail, text, write)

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


def stage_room(label):
    # Above the buttons' rows, whole on a 4:3 screen.
    speakers = [obj("Speaker%d" % i, at(x, 40, 130, 200), [img("Art/panel", [0.25, 0.22, 0.3, 1])], [
        obj("Cone", at(0, 30, 90), [img("Art/ring", [0.6, 0.6, 0.7, 1])]),
        obj("Cone2", at(0, -55, 60), [img("Art/ring", [0.6, 0.6, 0.7, 1])])], key="speaker%d" % i)
        for i, x in enumerate((-390, 390))]
    return obj("Stage", FULL, [{"LianGeBG": {"yinXiangArray": [R("speaker0"), R("speaker1")]}}], [
        obj("Wall", FULL, [img(None, [0.35, 0.25, 0.45, 1])]),
        # Hung from the screen's sides, whole at every width.
        obj("Curtain0", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "position": [0, 60],
                         "size": [150, 640]}, [img("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj("Curtain1", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "position": [0, 60],
                         "size": [150, 640]}, [img("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj("Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 200]},
            [img(None, [0.55, 0.38, 0.28, 1])]),
        obj("Label", at(0, 262, 400, 40), say(label, 30, [1, 1, 1, 1])),  # below the progress bar
        *speakers,
    ], key="stage")


def singing_furniture():
    """The bubble comes when the room's buttons have gone: its offers stand where they were."""
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [PHOTO_OFFER, KITCHEN_OFFER], row=["照相", "厨房"], slots_at=[(-150, -262), (150, -262)])
    return fur


def singing():
    fur = singing_furniture()
    singer = obj("Singer", at(0, -60, 260), [{"LianGePetCtrl": {"zuiGO": R("zui"), "liZi": R("singLiZi")}}], [
        photos("sing", 260),
        obj("Mouth", at(0, -20, 60, 40), [img("Art/circle", [0.8, 0.2, 0.3, 1]), {"CanvasGroup": {}}], key="zui"),
        obj("LiZi", at(0, 60, 10), [sparkle()], key="singLiZi", active=False),
        obj("Microphone", at(118, -58, 50, 100), [img("Art/PetHouse/microphone")]),  # by the paw, off the face
    ], key="singer")
    # The microphone's status and level go with the buttons when the room ends.
    buttons = obj("Buttons", FULL, [], [
        obj("Status", at(0, 215, 700, 40), [text("", 26, [1, 1, 1, 1])], key="status"),
        # Empty until a microphone gives a level.
        obj("Level", at(0, 178, 300, 36), [text("", 24, [1, 0.9, 0.6, 1])], key="level"),
        button("StartBtn", (-180, -280), 120, [0.9, 0.35, 0.35, 1], "Art/circle", [1, 1, 1, 1], WORDS["record"],
               key="startBtn"),
        button("EndBtn", (0, -280), 120, [0.4, 0.4, 0.5, 1], "Art/panel", [1, 1, 1, 1], WORDS["stop"], key="endBtn"),
        button("PlayBtn", (180, -280), 120, [0.35, 0.75, 0.45, 1], "Art/PetHouse/play", None, WORDS["play"],
               key="playBtn"),
    ], key="singButtons")
    nxt = pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="singNext"), "br")
    roots = [camera([0.35, 0.25, 0.45, 1]),
             canvas([stage_room(ROOMS["singing"]), singer, buttons, nxt, *fur])]
    roots.append(obj("LianGe", None, [{"AudioSource": {}}, {"BGSoundPlay": {"BGMusic": "music_singing"}},
                                      {"LianGeFangGameManager": {
        "lianGePetCtrl": R("singer", "LianGePetCtrl"), "txt": R("status", "Text"), "Startbtn": R("startBtn", "Button"),
        "Endbtn": R("endBtn", "Button"), "Playbtn": R("playBtn", "Button"), "soundPowerTxt": R("level", "Text"),
        "bGSoundPlay": R("lianGe", "BGSoundPlay"), "btnPack": R("singButtons"), "nextBtn": R("singNext", "Button")}}],
                     key="lianGe"))
    # No game start: the manager's Play does nothing, and the message would reach the take's audio
    # source on the same object, which has nothing to play yet.
    roots += tail("lianGe", "练歌")[1:2]
    write(os.path.join(SCENES, "练歌.json"), roots)


# White pictures on buttons dark enough to show them and their white words.
INSTRUMENTS = [("Drum", "乐器鼓", "Art/PetHouse/drum", [0.9, 0.4, 0.25, 1], WORDS["drum"]),
               ("Piano", "乐器钢琴", "Art/PetHouse/piano", [0.45, 0.4, 0.8, 1], WORDS["piano"]),
               ("Trumpet", "乐器小号", "Art/PetHouse/horn", [0.85, 0.55, 0.1, 1], WORDS["horn"]),
               ("Bell", "乐器铃铛", "Art/PetHouse/bell", [0.3, 0.55, 0.9, 1], WORDS["bell"])]


def music_maker():
    fur = singing_furniture()
    performer = obj("Performer", at(0, 40, 220), [], [photos("maker", 220)], key="performer")
    fx = [obj("LiZi%d" % i, at(x, 200, 10), [sparkle()], key="makerLiZi%d" % i, active=False)
          for i, x in enumerate((-300, 300))]
    # Two rows, each clear of the other's words: the instruments and the track, then play and replay.
    instruments = [button(name + "Btn", (-300 + 150 * i, 0), 120, color, icon, None, label, key="inst%d" % i)
                   for i, (name, _, icon, color, label) in enumerate(INSTRUMENTS)]
    track = button("TrackBtn", (300, 0), 110, [0.6, 0.45, 0.85, 1], "Art/PetHouse/note", [1, 1, 1, 1], WORDS["track"],
                   key="trackBtn")
    pack2 = obj("Instruments", at(0, -150, 760, 130), [], [*instruments, track], key="instruments")
    pack = obj("Buttons", FULL, [], [
        button("PlayBtn", (-90, -300), 100, [0.9, 0.35, 0.35, 1], "Art/PetHouse/play", None, WORDS["start"], key="makerPlay"),
        button("ReplayBtn", (90, -300), 100, [0.35, 0.75, 0.45, 1], "Art/ring", [1, 1, 1, 1], WORDS["replay"],
               key="makerReplay"),
        pack2,
    ], key="makerButtons")
    effect = obj("Lights", at(0, 120, 700, 300), [img("Art/PetHouse/glow", [1, 0.95, 0.6, 0.5])], key="makerEffect")
    nxt = pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="makerNext"), "br")
    roots = [camera([0.35, 0.25, 0.45, 1]),
             canvas([stage_room(WORDS["musicMaker"]), effect, performer, *fx, pack, nxt, *fur])]
    roots.append(obj("LianGe2", None, [{"LianGeFangGameManager2": {
        "pet": R("performer"), "liZiArray": [R("makerLiZi0", "ParticleSystem"), R("makerLiZi1", "ParticleSystem")],
        "yinXiangArray": [R("speaker0"), R("speaker1")], "btnPack": R("makerButtons"), "playBtn": R("makerPlay", "Button"),
        "replayBtn": R("makerReplay", "Button"), "btnPack2": R("instruments"),
        "btnArray": [R("inst%d" % i, "Button") for i in range(len(INSTRUMENTS))],
        "soundNameArray": [i[1] for i in INSTRUMENTS], "bgChangeBtn": R("trackBtn", "Button"),
        "bgSoundArray": ["backing_1", "backing_2", "backing_3"], "bgSoundOld": "music_singing",
        "nextBtn": R("makerNext", "Button"), "effect": R("makerEffect")}}], key="lianGe2"))
    roots += tail("lianGe2", "练歌2")[1:]  # its Play is the take's button: nothing starts it by itself
    roots[-1]["components"][0]["PlayBGMusic"]["BGMusic"] = "music_singing"
    write(os.path.join(SCENES, "练歌2.json"), roots)


if __name__ == "__main__":
    singing()
    music_maker()
