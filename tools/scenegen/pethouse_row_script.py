#!/usr/bin/env python3
"""Writes tests/play/scripts/pethouse_row.json: the pet house in one sitting from a fresh first start,
the consent, Start, the map's door and the pet choice, then room after room, left by its room-finish
bubble where the bubble leads on to a room not yet played, else by the house button back to the
house map. The steps of the door, the bedroom's sheep, the garden's jigsaw, the bathroom's chain and
the kitchen, singing, photo and changing rooms are those of the pet-house scripts
(pethouse_screens.json, garden_bathroom_screens.json, pethouse_rooms_screens.json); the bedroom's
notes, dryer and ghosts, the garden's rope, letters, balloons and biscuits and the music maker are
played here, each to its win. The run is fixed by its seed: the counts below end each game just
after its win, so rerun the row after changing a script it takes steps from, or a game:

    python3 tools/scenegen/pethouse_row_script.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, SCRIPTS, read_script as load, wait, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "pethouse_row.json")
MUSIC_TAPS = 400
SMOKE_SWINGS = 50
GHOST_SWEEPS = 14
ROPE_HOLD = 40
LETTER_SWEEPS = 19
BALLOON_SWEEPS = 11
BALLOON_HOLD = 2
# The fifth right guess falls on tap 388 or so, as the seed falls; the covers go some taps later.
BISCUIT_TAPS = 392


def between(name, first, last=None):
    """The steps of a script from its step first (included) to its step last (excluded, or its end)."""
    steps = load(name)
    if first not in steps or (last is not None and last not in steps):
        raise SystemExit("pethouse_row_script: %s lacks %s or %s" % (name, first, last))
    start = steps.index(first)
    return steps[start:steps.index(last, start) if last is not None else len(steps)]


ROOM = "Canvas/RoomView/"


def won(gone, name):
    """After a won game its pieces are gone, the pet sleeps 5 s and the panel comes back a second later."""
    return [wait(7)] + [{"expectActive": ROOM + g, "active": False} for g in gone] + [
        {"expectActive": "Canvas/GamePanel"}, {"screenshot": "bedroom_%s_won.png" % name}]


def bedroom_music():
    """Notes run in along the lane and stop on its mark, where they can be hit only in their window: a
    finger tapping the mark hits each one there, the taught first note in its freeze too."""
    out = [{"tap": "Canvas/GamePanel/MusicBtn"}, wait(0.8)]
    for k in range(MUSIC_TAPS):
        out += [{"tap": ROOM + "MusicGame/CentreMark"}, wait(0.1)]
        if k == 100:
            out.append({"screenshot": "bedroom_music.png"})
    return out + won(["MusicGame/ShanYangPack/Notes/Note"], "music")


def bedroom_smoke():
    """The dryer swung from one side of the pet to the other, as a child who does not watch the
    wind: half of the time it blows on the wind's side, and the bar only fills."""
    out = [{"tap": "Canvas/GamePanel/SmokeBtn"}, wait(2), {"tap": ROOM + "SmokeGame/TeachView"}, wait(0.5),
           {"press": ROOM + "SmokeGame/Dryer/Icon"}]
    for k in range(SMOKE_SWINGS):
        out += [{"drag": ROOM + "SmokeGame/" + ("LeftArea" if k % 2 == 0 else "RightArea"), "steps": 6},
                wait(0.6)]
        if k == 10:
            out.append({"screenshot": "bedroom_smoke.png"})
    return out + [{"release": None}] + won(["SmokeGame/Dryer"], "smoke")


def bedroom_ghosts():
    """The ghosts float in a line from their four starts to the pet: the hammer swept along all four
    lines knocks out the first ghost on its way, once a sweep, until the goal."""
    game = ROOM + "GhostGame/"
    sweep = ["Start0", "End", "Start1", "Start3", "End", "Start2"]
    out = [{"tap": "Canvas/GamePanel/GhostBtn"}, wait(1.5)]
    for k in range(GHOST_SWEEPS):
        out.append({"press": game + "Hammer/Icon"})
        out += [{"drag": game + to, "steps": 8} for to in sweep]
        out += [wait(0.45), {"release": None}, wait(1.5)]
        if k == 3:
            out.append({"screenshot": "bedroom_ghosts.png"})
    return out + [wait(12)] + won(["GhostGame/Ghosts/Ghost1", "GhostGame/Ghosts/Ghost2"], "ghosts")


def garden_rope():
    """A finger held on the rope jumps the pet about once a second, whatever the rope does: most
    passes find it in the air, a few trip it, and ten good jumps win."""
    return [{"tap": "Canvas/GamePanel/RopeBtn"}, wait(5), {"press": "Canvas/Games/TiaoShengGame/Success"},
            wait(10), {"screenshot": "garden_rope.png"}, wait(ROPE_HOLD - 10), {"release": None}, wait(3),
            {"expectActive": "Canvas/Garden"}, {"expectActive": "Canvas/GamePanel"},
            {"screenshot": "garden_rope_won.png"}]


def garden_letters():
    """Every key tapped in turn, over and over, as a child who does not read the bubbles: a wrong key
    does nothing, the right one pops its bubble. The last sweep comes just after the tenth pop, before
    the keys go."""
    keys = "Canvas/Games/PaoPaoGame/Keys/Key"
    out = [{"tap": "Canvas/GamePanel/LettersBtn"}, wait(1.75)]
    for k in range(LETTER_SWEEPS):
        out += [{"tap": keys + chr(ord("A") + i)} for i in range(26)]
        if k == 12:
            out.append({"screenshot": "garden_letters.png"})
    return out + [wait(3), {"expectActive": "Canvas/Garden"}, {"expectActive": "Canvas/GamePanel"},
                  {"screenshot": "garden_letters_won.png"}]


def garden_balloons():
    """The pet, bouncing, steered from one end to the other and back with the two buttons, bursts the
    balloons it passes under until the goal."""
    game = "Canvas/Games/TanTiaoGame/"
    out = [{"tap": "Canvas/GamePanel/BalloonsBtn"}, wait(1.75)]
    for k in range(BALLOON_SWEEPS):
        for b in ("LeftBtn", "RightBtn"):
            out += [{"press": game + b}, wait(BALLOON_HOLD), {"release": None}]
        if k == 2:
            out.append({"screenshot": "garden_balloons.png"})
    return out + [wait(3), {"expectActive": "Canvas/Garden"}, {"expectActive": "Canvas/GamePanel"},
                  {"screenshot": "garden_balloons_won.png"}]


def garden_biscuits():
    """The first cover tapped over and over, as a child who does not follow the shuffle: it answers
    once the covers stop, right about one turn in three, and a wrong guess costs nothing."""
    cover = "Canvas/Games/BingGanGame/Cover0"
    out = [{"tap": "Canvas/GamePanel/BiscuitsBtn"}, wait(1.75)]
    for k in range(BISCUIT_TAPS):
        out += [{"tap": cover}, wait(0.25)]
        if k == 20:
            out.append({"screenshot": "garden_biscuits.png"})
    # The garden's panel answers a while after the garden is back.
    return out + [wait(4), {"expectActive": "Canvas/Garden"}, {"expectActive": "Canvas/GamePanel"},
                  {"screenshot": "garden_biscuits_won.png"}]


def music_maker():
    """A take with every instrument and a track change, ended, replayed to its end, then next."""
    inst = "Canvas/Buttons/Instruments/"
    out = [wait(1.2), {"tap": "Canvas/Buttons/PlayBtn"}, wait(1)]
    for b in ("DrumBtn", "PianoBtn", "TrumpetBtn", "BellBtn", "TrackBtn"):
        out += [{"tap": inst + b}, wait(0.5)]
    out += [{"screenshot": "music_take.png"}, {"tap": "Canvas/Buttons/PlayBtn"}, wait(0.5),
            {"tap": "Canvas/Buttons/ReplayBtn"}, wait(31),
            {"tap": "Canvas/NextBtn"}, wait(2), {"screenshot": "music_bubble.png"},
            {"expectActive": "Canvas/XiangFaKuang"}]
    return out


def main():
    garden = "garden_bathroom_screens.json"
    rooms = "pethouse_rooms_screens.json"
    # The door, the cat chosen, the bedroom's four games to their wins (its sheep last) and its bubble.
    steps = between("pethouse_screens.json", {"wait": 1}, {"tap": "Canvas/XiangFaKuang/GardenOffer"})
    sheep = steps.index({"tap": "Canvas/GamePanel/SheepBtn"})
    steps[sheep:sheep] = bedroom_music() + bedroom_smoke() + bedroom_ghosts()
    # The bubbles of the bedroom, the garden and the bathroom offer one room of two, as the seed
    # falls: a change before one of them can change its offer (the row then stops there, on the
    # scene it expected). The others offer every room of theirs. The bedroom's bubble on to the
    # changing room, whose bubble leads on to the singing room, and that one's to the photo room,
    # whose bubble leads on to the kitchen.
    steps += [{"tap": "Canvas/XiangFaKuang/ChangeOffer"}, wait(9), {"expectScene": "换装"}, wait(1)]
    steps += between(rooms, {"tap": "Canvas/Menu/Cat_Hats"})
    steps += [{"tap": "Canvas/XiangFaKuang/LianGeOffer"}, wait(9), {"expectScene": "练歌"}, wait(1)]
    steps += between(rooms, {"tap": "Canvas/Buttons/StartBtn"}, {"tap": "Canvas/XiangFaKuang/ChangeOffer"})
    steps += [{"tap": "Canvas/XiangFaKuang/KitchenOffer"}, wait(9), {"expectScene": "厨房"}, wait(1)]
    # The kitchen's meal and home by the house button, then the garden from the house map and its
    # jigsaw. Its bubble offers a room already played: home, and the bathroom's chain.
    steps += between(rooms, {"screenshot": "kitchen_opening.png"}, {"tap": "Canvas/Rooms/SingingBtn"})
    road = between(garden, {"tap": "Canvas/Rooms/GardenBtn"}, {"tap": "Canvas/XiangFaKuang/BathroomOffer"})
    jigsaw = road.index({"tap": "Canvas/GamePanel/JigsawBtn"})
    road[jigsaw:jigsaw] = garden_rope() + garden_letters() + garden_balloons() + garden_biscuits()
    steps += road
    steps += [{"expectActive": "Canvas/XiangFaKuang"}, {"tap": "Canvas/HomeBtn"}, wait(9),
              {"expectScene": "PetHouse"}, {"tap": "Canvas/Rooms/BathroomBtn"}, wait(9)]
    steps += between(garden, {"expectScene": "浴室"})
    # Its bubble offers rooms already played: home, and the music maker from the house map.
    steps += [wait(1), {"tap": "Canvas/HomeBtn"}, wait(9), {"expectScene": "PetHouse"}]
    steps += [{"tap": "Canvas/Rooms/MusicBtn"}, wait(9), {"expectScene": "练歌2"}] + music_maker()
    # Frames of their own, so the row does not overwrite those of the room scripts beside it.
    names = set()
    for step in steps:
        if "screenshot" in step:
            step["screenshot"] = "row_" + step["screenshot"]
            if step["screenshot"] in names:
                raise SystemExit("pethouse_row_script: two frames named " + step["screenshot"])
            names.add(step["screenshot"])
    write_script(OUT, steps)
    print("wrote %s (%d steps)" % (os.path.relpath(OUT, ROOT), len(steps)))


if __name__ == "__main__":
    main()
