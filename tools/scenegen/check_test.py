#!/usr/bin/env python3
"""all.py --check on a scratch repository made from the source's generators and generated files: a hand
edit of a scene, a deleted play script and a stray template are each named, and all three stay as they
were (the check regenerates elsewhere):

    python3 tools/scenegen/check_test.py path/to/dressup_data
"""
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TREES = ["tools", "assets", "tests/play/scripts"]


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, "-c", "user.name=check", "-c", "user.email=check@localhost"] + list(args),
                          check=True, capture_output=True, text=True).stdout


def scratch_repository(repo, tool):
    """The source's generators and generated files in repo, as the generators write them, committed: a
    test starts clean whatever the source holds. Returns the command that runs repo's all.py."""
    for name in git(SOURCE, "ls-files", "-z", "-co", "--exclude-standard", "--", *TREES).split("\0"):
        if name and os.path.exists(os.path.join(SOURCE, name)):
            os.makedirs(os.path.dirname(os.path.join(repo, name)), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, name), os.path.join(repo, name))
    all_py = [sys.executable, os.path.join(repo, "tools", "scenegen", "all.py")]
    subprocess.run(all_py + [tool], check=True, stdout=subprocess.DEVNULL)
    git(repo, "init", "-q")
    git(repo, "add", "-A")
    git(repo, "commit", "-q", "-m", "generated")
    return all_py


def main():
    tool = os.path.abspath(sys.argv[1])
    repo = tempfile.mkdtemp(prefix="playbox-check-test-")
    try:
        all_py = scratch_repository(repo, tool)
        clean = subprocess.run(all_py + ["--check", tool], capture_output=True, text=True)
        if clean.returncode != 0:
            sys.exit("the check fails on a tree its generators just wrote:\n" + clean.stdout + clean.stderr)

        scene = os.path.join(repo, "assets", "scenes", "Bath.json")
        with open(scene, encoding="utf-8") as f:
            text = f.read()
        edited = text.replace('"name": "Canvas"', '"name": "Canvas by hand"', 1)
        assert edited != text
        with open(scene, "w", encoding="utf-8") as f:
            f.write(edited)
        os.remove(os.path.join(repo, "tests", "play", "scripts", "map_levels.json"))
        with open(os.path.join(repo, "assets", "resources", "Stray.json"), "w", encoding="utf-8") as f:
            f.write('{"objects": []}\n')
        status = git(repo, "status", "--porcelain")

        run = subprocess.run(all_py + ["--check", tool], capture_output=True, text=True)
        out = run.stdout + run.stderr
        failures = []
        if run.returncode == 0:
            failures.append("the check passed")
        for line in ("regenerated differently: assets/scenes/Bath.json",
                     "regenerated differently: tests/play/scripts/map_levels.json",
                     "not committed: assets/resources/Stray.json"):
            if line not in out.splitlines():
                failures.append("no line %r" % line)
        with open(scene, encoding="utf-8") as f:
            if f.read() != edited:
                failures.append("the hand edit of Bath.json was undone")
        if os.path.exists(os.path.join(repo, "tests", "play", "scripts", "map_levels.json")):
            failures.append("the deleted script was written again")
        if git(repo, "status", "--porcelain") != status:
            failures.append("the tree changed:\n" + git(repo, "status", "--porcelain"))
        if failures:
            sys.exit("\n".join(failures) + "\n--- the check printed:\n" + out)
    finally:
        shutil.rmtree(repo, ignore_errors=True)


if __name__ == "__main__":
    main()
