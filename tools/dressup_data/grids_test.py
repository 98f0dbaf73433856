#!/usr/bin/env python3
"""Runs the dress-up data tool over a doll without grids, in a copy of its folder:

    grids_test.py TOOL FIXTURE_FOLDER SHIPPED_ASSETS

with --create-list1 the doll gets both grids from the shipped templates, their references inside
them and their managers given the data; without it only the item grid; each category icon carries its
kind's category button unless --no-all-button1; a second run changes nothing."""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def objects(o):
    yield o
    for c in o.get("children", []):
        yield from objects(c)


def component(o, kind):
    for c in o.get("components", []):
        if kind in c:
            return c[kind]
    return None


def run(tool, folder, shipped, flags):
    work = tempfile.mkdtemp()
    try:
        shutil.copytree(folder, work, dirs_exist_ok=True)
        shutil.copytree(os.path.join(shipped, "resources", "Prefab", "List"),
                        os.path.join(work, "resources", "Prefab", "List"))
        scene = os.path.join(work, "Bare.json")
        subprocess.run([tool] + flags + [scene, "Doll", work], check=True, stdout=subprocess.DEVNULL)
        again = subprocess.run([tool, "--check"] + flags + [scene, "Doll", work], stdout=subprocess.PIPE, text=True)
        if again.returncode != 0:
            raise SystemExit("a second run would change files:\n" + again.stdout)
        with open(scene, encoding="utf-8") as f:
            return json.load(f)["objects"][0]
    finally:
        shutil.rmtree(work)


def check(doll, list1, buttons):
    everything = list(objects(doll))
    ids = {o["id"]: o for o in everything}
    if len(ids) != len(everything):
        raise SystemExit("two objects share an id")
    grids = {c["name"]: c for c in doll.get("children", []) if c["name"] in ("Class1Grid", "Class2Grid")}
    if set(grids) != ({"Class1Grid", "Class2Grid"} if list1 else {"Class2Grid"}):
        raise SystemExit("grids under the doll: %s" % sorted(grids))
    for name, grid in grids.items():
        scroll = component(grid, "ScrollRect")
        if ids.get(scroll["content"]["ref"], {}).get("name") != "Content":
            raise SystemExit(name + ": its scroll view's content is not its own")
        manager = component(grid, "DressClass1Manager" if name == "Class1Grid" else "DressClass2Manager")
        if ids.get(manager["gridAdapter"]["ref"]) is not grid or "btnPrefab" not in manager:
            raise SystemExit(name + ": its manager is not set up")
    for icon, kind in (("Class1_裤子", "Pants"), ("Class1_头发", "Hair")):
        btn = component(next(o for o in everything if o["name"] == icon), "Class1Btn")
        if buttons != (btn is not None) or (btn and btn["data"]["type"] != kind):
            raise SystemExit("%s: category button %s" % (icon, btn))


def main():
    tool, folder, shipped = sys.argv[1:4]
    check(run(tool, folder, shipped, ["--create-list1"]), list1=True, buttons=True)
    check(run(tool, folder, shipped, ["--no-all-button1"]), list1=False, buttons=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
