#!/usr/bin/env python3
"""Runs every scene and play-script generator in the order that reproduces the committed files:

    python3 tools/scenegen/all.py [--check] [path/to/dressup_data]

The scenes, their generators and their slots on the map are those of tools/scenegen/scenes.json; the
build list (assets/scenes/build_list.json) is written from it. The wardrobe generator finishes its doll
grid with the dress-up data tool (build/tools/dressup_data/dressup_data, built there first when it is
missing, unless a path is given). With --check the run is made in a scratch copy of the working tree,
which it leaves as it is, and fails, naming the files, when the copy's generated folders differ from
the tree's (a file changed, added or removed) or hold one that git does not track: a scene edited by
hand, or a generator changed without its output committed."""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "build", "tools", "dressup_data", "dressup_data")
MANIFEST = os.path.join(HERE, "scenes.json")
# What the generators write.
GENERATED = ["assets", os.path.join("tests", "play", "scripts")]
# Generators that take more than their own name.
WITH_TOOL = {"make_wardrobe_scenes.py"}


def manifest():
    """The scenes of scenes.json, in the build list's order."""
    with open(MANIFEST, encoding="utf-8") as f:
        return json.load(f)["scenes"]


def steps(tool, scenes):
    """(generator, its arguments). The scene generators build on pieces.py (the pet rooms on
    pet_rooms_common.py and pet_furniture.py too) and read no scene another wrote; map.py puts each
    scene with a slot on the map."""
    # The shell's and the loader's templates first.
    yield "publishing_templates.py", []
    yield "loader_templates.py", []
    seen = set()
    for s in scenes:
        if s["by"] != "hand" and s["by"] not in seen:
            seen.add(s["by"])
            yield s["by"], [tool] if s["by"] in WITH_TOOL else []
    yield "stepgames_script.py", []
    yield "toolkit_script.py", []
    yield "edition_scripts.py", []
    # Takes each level's steps from the scripts written just above.
    yield "map_levels_script.py", []
    yield "story_row_script.py", []
    yield "pethouse_row_script.py", []
    yield "pethouse_ghosts_script.py", []


def git(*args, stdin=None):
    return subprocess.run(["git", "-C", ROOT] + list(args), check=True, capture_output=True, text=True,
                          input=stdin).stdout


def tree_files():
    """The working tree's files that git tracks or would (ignored ones aside), as they stand."""
    names = git("ls-files", "-z", "--cached", "--others", "--exclude-standard").split("\0")
    return sorted({n for n in names if n and os.path.lexists(os.path.join(ROOT, n))})


def snapshot(root, names):
    """The hash of each of those files under the generated folders of root."""
    files = {}
    for name in names:
        if any(name.startswith(top + os.sep) for top in GENERATED):
            with open(os.path.join(root, name), "rb") as f:
                files[name] = hashlib.sha256(f.read()).hexdigest()
    return files


def written(root):
    """The files under root's generated folders that git would not ignore in the working tree."""
    names = []
    for top in GENERATED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            names += [os.path.relpath(os.path.join(folder, n), root) for n in files]
    ignored = set(subprocess.run(["git", "-C", ROOT, "check-ignore", "-z", "--no-index", "--stdin"],
                                 capture_output=True, text=True, input="\0".join(names)).stdout.split("\0"))
    return [n for n in names if n not in ignored]


def scratch_copy(names):
    """A copy of the working tree's files in a new folder under the system's temporary one."""
    copy = tempfile.mkdtemp(prefix="playbox-scenegen-")
    for name in names:
        source, target = os.path.join(ROOT, name), os.path.join(copy, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(source, target, follow_symlinks=False)
    return copy


def generate(root, tool):
    """Runs the generators of the tree at root, the build list first."""
    sys.path.insert(0, os.path.join(root, "tools", "scenegen"))
    from common import write_json
    from writers import Writers
    sys.path.pop(0)
    scenes = manifest()
    # Each file has one writer: a step that edits what another wrote is refused.
    written = Writers(root, GENERATED)
    with written.step("all.py"):
        write_json(os.path.join(root, "assets", "scenes", "build_list.json"), {"scenes": [s["name"] for s in scenes]},
                   indent=None)
    for script, argv in steps(tool, scenes):
        with written.step(script):
            done = subprocess.run([sys.executable, os.path.join(root, "tools", "scenegen", script)] + argv,
                                  stdout=subprocess.DEVNULL)
        if done.returncode != 0:
            sys.exit("tools/scenegen/all.py: %s %s failed; the generators after it did not run"
                     % (script, " ".join(argv)))
    written.refuse()


def check(tool):
    """Regenerates in a scratch copy and names what differs from the working tree, which stays as it is."""
    names = tree_files()
    copy = scratch_copy(names)
    try:
        generate(copy, tool)
        before = snapshot(ROOT, names)
        after = snapshot(copy, written(copy))
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    changed = sorted(p for p in before.keys() | after.keys() if before.get(p) != after.get(p))
    tracked = set(git("ls-files", "-z", "--", *GENERATED).split("\0"))
    stray = sorted(p for p in after if p not in tracked and p not in changed)
    for path in changed:
        print("regenerated differently:", path)
    for path in stray:
        print("not committed:", path)
    if changed or stray:
        sys.exit("the generators do not reproduce the files of the working tree: change the generator, run "
                 "tools/scenegen/all.py and commit what it writes")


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
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    try:
        tool = dressup_tool(args[0] if args else None)
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit("tools/scenegen/all.py: the dress-up data tool could not be built: %s" % e)
    if checking:
        check(tool)
    else:
        generate(ROOT, tool)


if __name__ == "__main__":
    main()
