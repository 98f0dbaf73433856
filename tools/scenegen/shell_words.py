#!/usr/bin/env python3
"""Gives the loader's templates their captions in one language at a time, the current one:

    python3 tools/scenegen/shell_words.py

The loader is kept across scenes and its loading screen is switched off between loads, so a text item
there would miss a language change; its words are instead a Chinese and an English object each,
switched by object items on the loader's root, which is always on. Run it again after the templates
change: it replaces what it wrote before and touches nothing else."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import RESOURCES, at_path, child, ids_of, write_json  # noqa: E402

LOADER_TEMPLATES = ["MySceneLoader_横屏", "MySceneLoader_竖屏"]
# Paths below the loader's root.
LOADER_WORDS = {
    "LoadingScreen/tongYong/Caption": ("加载中…", "Loading…"),
    "LoadingScreen/yuanSheng/AdFrame/Label": ("广告", "Ad"),
    "LoadingScreen/yuanSheng/Pack/Caption": ("加载中", "Loading"),
    "LoadingScreen/yuanSheng/JiXu/Label": ("继续", "Continue"),
}
ENGLISH = "_en"  # the English object's name: the Chinese one's, then this


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def parent_of(roots, path):
    return at_path(roots, path.rsplit("/", 1)[0])


def loader(name):
    """Each worded text of the loader becomes a Chinese object and an English sibling, off until the
    root's object item switches it on."""
    path = os.path.join(RESOURCES, name + ".json")
    data = load(path)
    root = data["objects"][0]
    comps = root["components"]
    comps[:] = [c for c in comps if "MyLocalizationGOItem" not in c]
    free = max(ids_of(data, set())) + 1
    for p, words in LOADER_WORDS.items():
        chinese = at_path([root], root["name"] + "/" + p)
        chinese["components"] = [c for c in chinese["components"] if "MyLocalizationTextItem" not in c]
        next(c["Text"] for c in chinese["components"] if "Text" in c)["text"] = words[0]
        siblings = parent_of([root], root["name"] + "/" + p)["children"]
        english_name = chinese["name"] + ENGLISH
        old = child({"children": siblings}, english_name)
        english = copy.deepcopy(chinese)
        english["name"] = english_name
        english["active"] = False
        english.pop("children", None)
        if old:
            english["id"] = old["id"]
            siblings[siblings.index(old)] = english
        else:
            english["id"] = free
            free += 1
            siblings.insert(siblings.index(chinese) + 1, english)
        text = next(c["Text"] for c in english["components"] if "Text" in c)
        text["text"] = words[1]
        if len(words) == 3:
            text["fontSize"] = words[2]
        comps.append({"MyLocalizationGOItem": {"chineseGO": {"ref": chinese["id"]}, "englishGO": {"ref": english["id"]}}})
    write_json(path, data)


def main():
    for name in LOADER_TEMPLATES:
        loader(name)


if __name__ == "__main__":
    main()
