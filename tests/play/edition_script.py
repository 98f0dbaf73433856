#!/usr/bin/env python3
"""Runs a play script in one edition from a fresh first start, against the fake studio server:

    edition_script.py PLAYBOX SERVER SCRIPT WORKDIR [--size WxH]

SCRIPT's edition stands beside it in SCRIPT minus ".json" plus ".edition.json": the start scene's ad
manager fields ({"aDType": "Honor"} and the like) and the plug-in's store parameters. The build's
assets are linked into WORKDIR/assets with those fields; the server listens on a free loopback port;
playbox runs headless from a new data folder, taking in the server's replies before each frame. Fails
when playbox fails or prints an error line."""
import json
import os
import shutil
import subprocess
import sys
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def overlay(dst, fields):
    os.makedirs(os.path.join(dst, "scenes"))
    for name in ("resources", "sounds"):
        os.symlink(os.path.join(ASSETS, name), os.path.join(dst, name))
    for name in os.listdir(os.path.join(ASSETS, "scenes")):
        if name != "Start.json":
            os.symlink(os.path.join(ASSETS, "scenes", name), os.path.join(dst, "scenes", name))
    with open(os.path.join(ASSETS, "scenes", "Start.json"), encoding="utf-8") as f:
        scene = json.load(f)

    def apply(o):
        for c in o.get("components", []):
            if "MyADManager" in c:
                c["MyADManager"].update(fields)
                return True
        return any(apply(child) for child in o.get("children", []))

    if not any(apply(o) for o in scene["objects"]):
        raise SystemExit("edition_script: the start scene holds no MyADManager")
    with open(os.path.join(dst, "scenes", "Start.json"), "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False)


def start_server(server):
    proc = subprocess.Popen([server, "0"], stdout=subprocess.PIPE, text=True)
    found = {}

    def read():
        for line in proc.stdout:
            if "url" not in found and line.startswith("fake_studio_server: "):
                found["url"] = line.split()[1]
                ready.set()
        ready.set()

    ready = threading.Event()
    threading.Thread(target=read, daemon=True).start()
    # A generous bound: the server answers its first line as soon as it listens.
    ready.wait(60)
    if "url" not in found:
        proc.kill()
        raise SystemExit("edition_script: the fake studio server did not start")
    return proc, found["url"]


def main():
    args = sys.argv[1:]
    if len(args) not in (4, 6) or (len(args) == 6 and args[4] != "--size"):
        raise SystemExit(__doc__)
    playbox, server, script, workdir = args[:4]
    size = args[5] if len(args) == 6 else None
    with open(script[:-len(".json")] + ".edition.json", encoding="utf-8") as f:
        edition = json.load(f)
    store = edition.get("storeParameters")
    shutil.rmtree(workdir, ignore_errors=True)
    overlay(os.path.join(workdir, "assets"), edition["fields"])
    data = os.path.join(workdir, "data")
    os.makedirs(data)
    if store:
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump({"desktopPlugin": {"storeParameters": store}}, f)
    proc, url = start_server(server)
    try:
        # One locale on every machine: the system's language and the plug-in's country follow it.
        env = dict(os.environ, PLAYBOX_ASSETS=os.path.join(workdir, "assets"), PLAYBOX_APPLIST_SERVER=url,
                   PLAYBOX_ADAPI_SERVER=url, LC_ALL="C.UTF-8")
        command = [playbox, "--headless", "--seed", "5", "--data-dir", data, "--settle-net", "--script", script]
        if size:
            command[1:1] = ["--size", size]
        run = subprocess.run(command, env=env, cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
    finally:
        proc.terminate()
        proc.wait()
    errors = [line for line in run.stdout.splitlines() if line.startswith("[error]")]
    for line in errors:
        print(line)
    if run.returncode != 0 or errors:
        print("edition_script: playbox exited with %d, %d error lines" % (run.returncode, len(errors)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
