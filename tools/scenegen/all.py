#!/usr/bin/env python3
"""Runs every scene and play-script generator in the order that reproduces the committed files:

    python3 tools/scenegen/all.py [--check] [path/to/dressup_data]

The wardrobe generator finishes its doll grid with the dress-up data tool (build/tools/dressup_data/
dressup_data, built there first when it is missing, unless a path is given). With --check it fails, naming the files, when the run changed,
added or removed a file under the generated folders, or left one there that git does not track: a
scene edited by hand, or a generator changed without its output committed."""
import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "build", "tools", "dressup_data", "dressup_data")
# What the generators write.
GENERATED = ["assets", os.path.join("tests", "play", "scripts")]

# The levels on the map after the first two, by slot, in the map's order.
MAP_SLOTS = [("Bath", 3), ("Picnic", 4), ("Baking", 5), ("Workshop", 6), ("DressUp", 7), ("Colouring", 8),
             ("FruitCut", 9), ("HulaHoop", 10), ("Wiring", 11), ("Repairs", 12), ("Wardrobe", 13), ("DressUpGrid", 14)]


def steps(tool):
    """(generator, its arguments). Level1, Level2, Start, Map, Loading, PetHouse and 卧室 are kept by hand
    and only edited here; the scene generators after level_layout.py copy pieces of Level1, Level2 or
    卧室, so those are finished first."""
    # The shell's templates first: shell_buttons.py builds from the same pieces.
    yield "publishing_templates.py", []
    # Replaces the shell canvases of Start, Map, Level1 and Level2 that the next steps word and place.
    yield "shell_buttons.py", []
    # Words Start, Map, Loading and the loaders once the shell's buttons are in.
    yield "shell_words.py", []
    # Places Start's and the map's pieces after they are worded: it scales their words' sizes too.
    yield "start_map_layout.py", []
    for scene, slot in MAP_SLOTS:
        yield "map_append.py", [scene, str(slot)]
    # The story sign after the map's levels.
    yield "story_sign.py", []
    # Places and words Level1 and Level2 after shell_buttons.py replaced their shell pack, and before
    # the generators below copy them.
    yield "level_layout.py", []
    yield "baking.py", []
    yield "workshop.py", []
    yield "stepgames.py", []
    yield "story.py", []
    yield "story_lv3.py", []
    yield "story_lv47.py", []
    yield "story_lv5.py", []
    yield "story_lv68.py", []
    yield "make_toolkit_levels.py", []
    yield "make_dressup_scenes.py", []
    yield "make_wardrobe_scenes.py", [tool]
    # Words the bedroom and the house map, kept by hand, before the rooms copy the bedroom's bubble and
    # praise words.
    yield "pethouse_words.py", []
    for room in ["pet_garden.py", "pet_bathroom.py", "pet_kitchen.py", "pet_singing.py", "pet_photo.py",
                 "pet_changing.py"]:
        yield room, []
    # Marks the faces and whole pictures of the files written and edited above, in their layouts.
    yield "layout_marks.py", []
    yield "stepgames_script.py", []
    yield "toolkit_script.py", []
    yield "edition_scripts.py", []
    # Takes each level's steps from the scripts written just above.
    yield "map_levels_script.py", []
    yield "story_row_script.py", []
    yield "pethouse_row_script.py", []
    yield "pethouse_ghosts_script.py", []


def snapshot():
    files = {}
    for top in GENERATED:
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, ROOT)] = hashlib.sha256(f.read()).hexdigest()
    return files


def untracked():
    out = subprocess.run(["git", "-C", ROOT, "ls-files", "--others", "--exclude-standard", "--"] + GENERATED,
                         check=True, capture_output=True, text=True).stdout
    return out.split()


def dressup_tool(given):
    """The dress-up data tool, found before any generator runs so that a missing one stops nothing
    half-way: the path given, or the plain build's, built there (configured as scripts/build does) when
    it is not yet."""
    if given:
        tool = os.path.abspath(given)
        if not os.access(tool, os.X_OK):
            sys.exit("tools/scenegen/all.py: no dress-up data tool at %s" % tool)
        return tool
    if not os.access(TOOL, os.X_OK):
        build = os.path.join(ROOT, "build")
        if not os.path.isfile(os.path.join(build, "build.ninja")):
            subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", build, "--target", "dressup_data"], check=True, stdout=subprocess.DEVNULL)
    return TOOL


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    try:
        tool = dressup_tool(args[0] if args else None)
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit("tools/scenegen/all.py: the dress-up data tool could not be built: %s" % e)
    before = snapshot() if check else None
    for script, argv in steps(tool):
        done = subprocess.run([sys.executable, os.path.normpath(os.path.join(HERE, script))] + argv,
                              stdout=subprocess.DEVNULL)
        if done.returncode != 0:
            sys.exit("tools/scenegen/all.py: %s %s failed; the generators after it did not run"
                     % (script, " ".join(argv)))
    if not check:
        return
    after = snapshot()
    changed = sorted(p for p in before.keys() | after.keys() if before.get(p) != after.get(p))
    stray = sorted(set(untracked()) - set(changed))
    for path in changed:
        print("regenerated differently:", path)
    for path in stray:
        print("not committed:", path)
    if changed or stray:
        sys.exit("the generators do not reproduce the committed files: change the generator, run "
                 "tools/scenegen/all.py and commit what it writes")


if __name__ == "__main__":
    main()
