#!/usr/bin/env python3
"""The README's recipe for a new level, followed in a scratch repository: a generator of one tap and
its line at the end of scenes.json, then all.py. The level is last in the build list, on the map at
slot 15, past the map's old end, and plays from the map: the swipes to the map's end show its button,
a tap opens it, its victory view leads back to the map with the token on its mark. all.py --check,
once that is committed, finds nothing to change.

    python3 tools/scenegen/recipe_test.py path/to/dressup_data path/to/playbox
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from check_test import git, scratch_repository

GENERATOR = '''import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, ref, obj, at, full, image, msg, on_level, write, localized_text
from pieces import shared, particle_manager, victory_of

ids = Ids(2000)
camera, canvas, pieces = shared()
balloon = obj(ids, "Balloon", at(0, 40, 200, 240), [image("Art/circle", [0.95, 0.4, 0.45, 1])])
mark = obj(ids, "Mark", at(440, 320, 70, 70), [image("Art/tick", ray=False)], active=False)
steps = [obj(ids, "Pop", {}, [{"ClickOneTime": {"InteractiveItem": ref(balloon),
                                                "guideInfo": {"guideType": "Click", "clickTran": ref(balloon)}}}]),
         obj(ids, "Win", {}, [{"SendMessageOneTime": {"myMessage": msg(victory_of(pieces), "Victory")}}])]
# On the level's canvas each y is lifted clear of the banner band (the title's 320 stands at 331).
on_level(canvas, [obj(ids, "Floor", full(), [image(None, [0.8, 0.92, 1, 1], ray=False)]),
                  obj(ids, "Title", at(0, 320, 420, 64), localized_text(("点气球", "Tap the balloon"), 44)),
                  balloon, mark,
                  obj(ids, "Steps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "MarkWhenFinish": True,
                                                                  "mark": ref(mark)}}], steps)]
         + pieces + [particle_manager(ids)])
write("Balloons", [camera, canvas])
'''
ENTRY = {"name": "Balloons", "by": "balloons.py", "slot": 15, "stop": "load"}
NEXT = "Canvas/Victory/group_1_Scale/Panel/NextBtn"
SWIPE = [{"press": [1250, 600]}, {"drag": [50, 600], "steps": 12}, {"release": None}, {"wait": 1}]
PLAY = [{"wait": 1}, {"tap": "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn"}, {"wait": 2},
        {"tap": "Canvas/StartBtn"}, {"wait": 9}, {"expectScene": "Map"}] + SWIPE * 4 + [
        {"expectVisible": "Canvas/MapZoom/Scroll/Content/14"}, {"tap": "Canvas/MapZoom/Scroll/Content/14"},
        {"wait": 9}, {"expectScene": "Balloons"}, {"expectKey": "LastLevel", "value": 14},
        {"tap": "Canvas/Balloon"}, {"wait": 4}, {"expectActive": NEXT}, {"tap": NEXT}, {"wait": 9},
        {"expectScene": "Map"}, {"expectActive": "14/Token"}]


def main():
    tool, playbox = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    repo = tempfile.mkdtemp(prefix="playbox-recipe-test-")
    try:
        all_py = scratch_repository(repo, tool)
        with open(os.path.join(repo, "tools", "scenegen", "balloons.py"), "w", encoding="utf-8") as f:
            f.write(GENERATOR)
        manifest = os.path.join(repo, "tools", "scenegen", "scenes.json")
        with open(manifest, encoding="utf-8") as f:
            text = f.read()
        end = text.rindex("}\n ]}")
        with open(manifest, "w", encoding="utf-8") as f:
            f.write(text[:end + 1] + ",\n  " + json.dumps(ENTRY) + text[end + 1:])
        subprocess.run(all_py + [tool], check=True, stdout=subprocess.DEVNULL)

        with open(os.path.join(repo, "assets", "scenes", "build_list.json"), encoding="utf-8") as f:
            if json.load(f)["scenes"][-1] != "Balloons":
                sys.exit("Balloons is not last in the build list")
        git(repo, "add", "-A")
        git(repo, "commit", "-q", "-m", "Balloons")
        again = subprocess.run(all_py + ["--check", tool], capture_output=True, text=True)
        if again.returncode != 0:
            sys.exit("a second run changes what the first wrote:\n" + again.stdout + again.stderr)

        script = os.path.join(repo, "play.json")
        with open(script, "w", encoding="utf-8") as f:
            json.dump(PLAY, f)
        env = dict(os.environ, PLAYBOX_ASSETS=os.path.join(repo, "assets"), SDL_VIDEODRIVER="offscreen",
                   SDL_AUDIODRIVER="dummy", LC_ALL="C.UTF-8", PLAYBOX_APPLIST_SERVER="http://127.0.0.1:9",
                   PLAYBOX_ADAPI_SERVER="http://127.0.0.1:9")
        run = subprocess.run([playbox, "--headless", "--settle-net", "--seed", "5", "--data-dir", os.path.join(repo, "data"),
                              "--script", script], env=env, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("the new level does not play from the map:\n" +
                     "\n".join(l for l in (run.stdout + run.stderr).splitlines() if "script" in l or "[error]" in l))
    finally:
        shutil.rmtree(repo, ignore_errors=True)


if __name__ == "__main__":
    main()
