#!/usr/bin/env python3
"""Dumps the object tree of a scene or template file, one line an object: its path, its entries and
its components' fields, with every reference written as the path of the object it names. Two versions
of a file that dump alike load to the same objects, whatever their ids and their text's layout:

    python3 tools/scenegen/tree_dump.py assets/scenes/Bath.json      # the dump
    python3 tools/scenegen/tree_dump.py --against main [FILE...]     # every file (or these) against a revision

With --against it names each file whose tree differs from the revision's, with its first differing
lines, and fails if any does."""
import difflib
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Entries of an object the dump leaves out: how the file names it, not what it is.
IDENTITY = ("id", "children", "name")


def paths_of(roots):
    """Each object of the tree with its path; a name its siblings share takes its place among them."""
    out = []

    def walk(siblings, prefix):
        seen = {}
        for o in siblings:
            name = o.get("name", "")
            n = seen.get(name, 0)
            seen[name] = n + 1
            path = prefix + name + ("[%d]" % n if n else "")
            out.append((path, o))
            walk(o.get("children", []), path + "/")

    walk(roots, "")
    return out


def resolve(node, by_id):
    if isinstance(node, dict):
        if "ref" in node and not isinstance(node["ref"], (dict, list)):
            target = by_id.get(node["ref"], "<no object %r>" % (node["ref"],))
            return {k: ("@" + target if k == "ref" else resolve(v, by_id)) for k, v in node.items()}
        return {k: resolve(v, by_id) for k, v in node.items()}
    if isinstance(node, list):
        return [resolve(v, by_id) for v in node]
    return node


def dump(doc):
    objects = paths_of(doc.get("objects", []))
    by_id = {o["id"]: path for path, o in objects if "id" in o}
    lines = []
    for path, o in objects:
        rest = {k: v for k, v in o.items() if k not in IDENTITY}
        lines.append(path + " " + json.dumps(resolve(rest, by_id), ensure_ascii=False, sort_keys=True))
    return lines


def is_tree(doc):
    return isinstance(doc, dict) and isinstance(doc.get("objects"), list)


def tracked_files(rev):
    # -z: git quotes a name that is not plain ASCII (卧室.json) in its lines.
    out = subprocess.run(["git", "-C", ROOT, "ls-tree", "-r", "-z", "--name-only", rev, "--", "assets"],
                         check=True, capture_output=True, text=True).stdout
    return [p for p in out.split("\0") if p.endswith(".json")]


def at_revision(rev, path):
    r = subprocess.run(["git", "-C", ROOT, "show", "%s:%s" % (rev, path)], capture_output=True)
    return json.loads(r.stdout.decode("utf-8")) if r.returncode == 0 else None


def against(rev, files):
    differ = 0
    for path in files or tracked_files(rev):
        full = os.path.join(ROOT, path)
        old = at_revision(rev, path)
        new = json.load(open(full, encoding="utf-8")) if os.path.exists(full) else None
        if not is_tree(old) and not is_tree(new):
            continue
        a, b = dump(old or {}), dump(new or {})
        if a == b:
            continue
        differ += 1
        print("differs:", path)
        for line in list(difflib.unified_diff(a, b, rev, "now", n=0, lineterm=""))[2:8]:
            print("   ", line[:300])
    return differ


def main():
    args = sys.argv[1:]
    if args[:1] == ["--against"] and len(args) >= 2:
        sys.exit(1 if against(args[1], [os.path.relpath(os.path.abspath(p), ROOT) for p in args[2:]]) else 0)
    if len(args) != 1:
        sys.exit(__doc__)
    print("\n".join(dump(json.load(open(args[0], encoding="utf-8")))))


if __name__ == "__main__":
    main()
