#!/usr/bin/env python3
"""No step of tools/scenegen/all.py writes a file another step wrote (but for what writers.STILL_EDITED
still lets layout_marks.py edit), and the record behind it names a file written twice, however it is
written again:

    python3 tools/scenegen/writers_test.py path/to/dressup_data
"""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from writers import STILL_EDITED, Writers  # noqa: E402


def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def replace(path, text):
    put(path + ".new", text)
    os.replace(path + ".new", path)


# (what the second step does to the first step's a.json, the writers named for it, still edited).
AGAIN = [
    ("other bytes", lambda p: put(p, "{\"b\": 1}\n"), ["one", "two"], {}),
    ("the same bytes", lambda p: put(p, "{}\n"), ["one", "two"], {}),
    ("the same bytes by a rename", lambda p: replace(p, "{}\n"), ["one", "two"], {}),
    ("removed", os.remove, ["one", "two"], {}),
    ("the same bytes, still edited", lambda p: put(p, "{}\n"), None, {"two": {"assets/a.json"}}),
    ("the same bytes, another file still edited", lambda p: put(p, "{}\n"), ["one", "two"], {"two": {"assets/b.json"}}),
]


def record_cases(failures):
    for what, again, expected, still in AGAIN:
        root = tempfile.mkdtemp(prefix="playbox-writers-test-")
        try:
            a = os.path.join(root, "assets", "a.json")
            put(os.path.join(root, "assets", "kept.json"), "{}\n")
            written = Writers(root, ["assets"])
            with written.step("one"):
                put(a, "{}\n")
                put(os.path.join(root, "assets", "b.json"), "{}\n")
            with written.step("two"):
                again(a)
                put(os.path.join(root, "assets", "c.json"), "{}\n")
            with written.step("three"):
                pass
            found = written.twice(still)
            want = {"assets/a.json": expected} if expected else {}
            if found != want:
                failures.append("a.json written again (%s): found %s, not %s" % (what, found, want))
        finally:
            shutil.rmtree(root, ignore_errors=True)


def generators(tool, failures):
    """all.py's steps in a scratch copy of the tree, each one's writes recorded."""
    spec = importlib.util.spec_from_file_location("all_steps", os.path.join(HERE, "all.py"))
    steps = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(steps)
    copy = steps.scratch_copy(steps.tree_files())
    try:
        written = Writers(copy, steps.GENERATED)
        for script, argv in steps.steps(tool, steps.manifest()):
            with written.step(script):
                subprocess.run([sys.executable, os.path.join(copy, "tools", "scenegen", script)] + argv,
                               check=True, stdout=subprocess.DEVNULL)
        for path, by in sorted(written.twice(STILL_EDITED).items()):
            failures.append("%s is written by %s" % (path, ", then ".join(by)))
        for step, files in STILL_EDITED.items():
            for path in sorted(files):
                if written.by.get(path, [])[-1:] != [step]:
                    failures.append("%s no longer writes %s: take it out of writers.STILL_EDITED" % (step, path))
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def main():
    failures = []
    record_cases(failures)
    generators(os.path.abspath(sys.argv[1]), failures)
    if failures:
        sys.exit("\n".join(failures))
    print("each file is written by one step")


if __name__ == "__main__":
    main()
