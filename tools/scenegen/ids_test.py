#!/usr/bin/env python3
"""Every object of the scenes and templates under assets/ that has an id has a text one, and every
reference names one, so that adding an object moves no other object's id:

    python3 tools/scenegen/ids_test.py [path/to/assets]

It names each file with a whole-number id or reference, and fails."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def whole(v):
    return isinstance(v, int) and not isinstance(v, bool)


def refs(node, found):
    """The whole-number references in a component's fields ({"ref": 3}, with its "type" and "index")."""
    if isinstance(node, dict):
        if set(node) <= {"ref", "type", "index"} and whole(node.get("ref")):
            found.append("ref %d" % node["ref"])
        for v in node.values():
            refs(v, found)
    elif isinstance(node, list):
        for v in node:
            refs(v, found)


def numbers(objects, found):
    """The whole-number ids and references of the objects and their children, as "id 3" and "ref 3"."""
    for o in objects:
        if whole(o.get("id")):
            found.append("id %d" % o["id"])
        refs(o.get("components", []), found)
        numbers(o.get("children", []), found)
    return found


def trees(assets):
    """(file under assets, its objects) for each scene and template."""
    for folder, _, files in os.walk(assets):
        for name in sorted(files):
            if name.endswith(".json"):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    doc = json.load(f)
                if isinstance(doc, dict) and isinstance(doc.get("objects"), list):
                    yield os.path.relpath(path, assets).replace(os.sep, "/"), doc["objects"]


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    failed = []
    for rel, objects in trees(assets):
        found = numbers(objects, [])
        if found:
            failed.append("%s: whole-number ids (%s): give it path ids (tools/scenegen/common.py path_ids)"
                          % (rel, ", ".join(found[:4]) + (", ..." if len(found) > 4 else "")))
    if failed:
        sys.exit("\n".join(failed))


if __name__ == "__main__":
    main()
