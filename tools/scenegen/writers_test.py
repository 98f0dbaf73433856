#!/usr/bin/env python3
"""No step of tools/scenegen/all.py writes a file another step wrote, and the record behind it names a
file written twice, however it is written again:

    python3 tools/scenegen/writers_test.py path/to/dressup_data
"""
import importlib.util
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from writers import Writers  # noqa: E402


def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def replace(path, text):
    put(path + ".new", text)
    os.replace(path + ".new", path)


# (what the second step does to the first step's a.json).
AGAIN = [
    ("other bytes", lambda p: put(p, "{\"b\": 1}\n")),
    ("the same bytes", lambda p: put(p, "{}\n")),
    ("the same bytes by a rename", lambda p: replace(p, "{}\n")),
    ("removed", os.remove),
]


def record_cases(failures):
    for what, again in AGAIN:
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
            found = written.twice()
            want = {"assets/a.json": ["one", "two"]}
            if found != want:
                failures.append("a.json written again (%s): found %s, not %s" % (what, found, want))
        finally:
            shutil.rmtree(root, ignore_errors=True)


def generators(tool, failures):
    """all.py's run in a scratch copy of the tree, which refuses a file written by two steps."""
    spec = importlib.util.spec_from_file_location("all_steps", os.path.join(HERE, "all.py"))
    steps = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(steps)
    copy = steps.scratch_copy(steps.tree_files())
    try:
        steps.generate(copy, tool)
    except SystemExit as refused:
        failures.append(str(refused))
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
