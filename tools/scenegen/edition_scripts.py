#!/usr/bin/env python3
"""Writes tests/play/scripts/editions/<row>.json, one play script per row of the edition matrix: from a
fresh first start through the consent, every shell button of the start screen (each list or panel it
opens closed again), the back key's way out, the map with its back key and more-games button, and a
level; beside each, <row>.edition.json with the start scene's ad manager fields and the plug-in's store
parameters. tests/play/edition_script.py runs each in its edition against the fake studio server:

    python3 tools/scenegen/edition_scripts.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCRIPTS, wait, write_json, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "editions")

POLICY = "PrivacyCanvas/PrivacyPolicyView/Page/content"
PERSONAL = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView"
DETAIL = "Canvas/Detail/group_1_Fade/"
OVERSEAS = "Canvas_Start_Honor_overseas/"
DOMESTIC = "Canvas_Start_Honor/"
LISTS = {"overseas": OVERSEAS + "%s/RecommendedGameList_HonorOverseas/Panel/Back",
         "domestic": DOMESTIC + "%s/RecommendedGameList/Panel/Back"}
DIALOGS = {"overseas": OVERSEAS + "ExitWithRecommendedGame_HonorOverseas/Panel",
           "domestic": DOMESTIC + "ExitWithRecommendedGame/Panel"}
PACK = {"google_tavq", "google_brsn", "oppoGame", "honor", "honor_海外"}

# name, ad manager fields, consent page, list kind of the more-games buttons ("overseas", "domestic",
# or None where they hand over to the plug-in or the store), the second slot's list kind (None: the
# slot is hidden), the pack's child, the exit (a dialog kind, or None for the plug-in's own), the
# game-centre button.
ROWS = [
    ("GoogleTavelock", {"aDType": "Google", "companyType": "Tavelock"}, "policy", "overseas", None, "google_tavq", "overseas", False),
    ("GoogleBrisonel", {"aDType": "Google", "companyType": "Brisonel"}, "policy", "overseas", None, "google_brsn", "overseas", False),
    ("GoogleQuorrin", {"aDType": "Google", "companyType": "Quorrin"}, "policy", "overseas", None, None, "overseas", False),
    ("HonorHaiWai0", {"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 0}, "policy", "overseas", "overseas", "honor_海外", "overseas", False),
    ("HonorHaiWai1", {"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 1}, "policy", "overseas", "overseas", "honor_海外", "overseas", False),
    ("TencentBrisonel", {"aDType": "Tencent", "companyType": "Brisonel"}, "policy", None, None, None, None, False),
    ("AllAll", {"aDType": "All", "companyType": "all"}, "policy", None, None, None, None, False),
    ("Honor", {"aDType": "Honor"}, "personal", "domestic", "domestic", "honor", "domestic", False),
    ("OppoGame", {"aDType": "Oppo", "isOppoGame": True}, "policy", None, "domestic", "oppoGame", None, True),
    ("OppoNoGame", {"aDType": "Oppo", "isOppoGame": False}, "policy", "domestic", "domestic", "honor", "domestic", False),
    ("VivoJuHe", {"aDType": "Vivo", "isVivoJuHe": True}, "personal", "domestic", "domestic", "honor", "domestic", False),
    ("VivoStore", {"aDType": "Vivo", "isVivoJuHe": False}, "personal", "domestic", "domestic", "honor", None, False),
]


def tap(path, then=0.6):
    return [{"tap": path}, wait(then)]


def shown(path, on=True):
    return {"expectActive": path, "active": on}


def list_and_back(kind, slot="MoreGameViewSlot"):
    back = LISTS[kind] % slot
    return [wait(1), shown(back), {"screenshot": "list.png"}] + tap(back, 1.5) + [shown(back, False)]


def more_games(button, kind):
    steps = tap(button, 0.6)
    return steps + (list_and_back(kind) if kind else [])


def exit_and_back(kind):
    steps = [{"keyPress": "Escape"}, wait(1.2)]
    if not kind:
        return steps
    return steps + [shown(DIALOGS[kind] + "/Card"), {"screenshot": "exit.png"}] + tap(DIALOGS[kind] + "/Back", 1.2)


def script(row):
    name, fields, consent, kind, more2, pack, exit_kind, game_centre = row
    s = [wait(1), {"expectScene": "Start"}]
    if consent == "policy":
        s += [shown(POLICY), {"screenshot": "consent.png"}]
        # The back key over the policy: the edition's way out, answered over the page.
        s += exit_and_back(exit_kind) + [shown(POLICY)]
        s += tap(POLICY + "/ComitBtn", 3)
    else:
        s += [shown(PERSONAL), {"screenshot": "consent.png"}]
        s += tap(PERSONAL + "/SwitchButton", 0.3) + tap(PERSONAL + "/SwitchButton", 0.3)
        s += tap(PERSONAL + "/StartButton", 3)
    s += [shown("PrivacyCanvas/PrivacyPolicyView/Page", False)]
    if fields["aDType"] == "HonorHaiWai":
        # The studio's own advert came in with the start and waited for the consent; the parent closes it.
        s += [{"screenshot": "studio_ad.png"}] + tap(OVERSEAS + "DHInterAD/Card/Close", 1)
    s += [{"screenshot": "start.png"}]

    # The shell's buttons, each list or panel closed again.
    s += more_games("ShellButtons/MoreGameBtn", kind)
    if more2:
        s += tap("ShellButtons/MoreGameBtn2", 0.6) + list_and_back(more2, "MoreGameViewSlot2")
    else:
        s += [shown("ShellButtons/MoreGameBtn2", False)]
    for p in sorted(PACK):
        s += [shown("ShellButtons/MoreGamePackDisplay/" + p, p == pack)]
    if pack:
        s += more_games("ShellButtons/MoreGamePackDisplay/" + pack, kind)
    s += [shown("ShellButtons/StartViewMoreGameDisplay/oppoGame", game_centre)]
    if game_centre:
        s += tap("ShellButtons/StartViewMoreGameDisplay/oppoGame")
    s += tap("ShellButtons/MyLanguageSelectPack/LanguageBtn", 0.5) + [shown("ShellButtons/MyLanguageSelectPack/LanguageView")]
    s += tap("ShellButtons/MyLanguageSelectPack/LanguageView/Close", 0.5)
    s += tap("ShellButtons/LikeBtn") + tap("ShellButtons/FCMBtn")
    s += tap(DETAIL + "MusicBtn") + tap(DETAIL + "MusicBtn")
    s += tap(DETAIL + "ServiceBtn", 1) + tap("PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn", 0.3)
    s += tap("PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn", 0.3) + tap("PrivacyCanvas/CustomerServiceCtrl/content/Close", 1)
    if kind == "overseas":
        s += tap(DETAIL + "PrivacyTextBtn", 1) + tap("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Close", 1.5)
    else:
        s += [shown(DETAIL + "PrivacyTextBtn", False)]
    s += tap(DETAIL + "PrivacyPageBtn") + tap(DETAIL + "YinSiBtn")
    s += exit_and_back(exit_kind)

    # The map: its back key, its more-games button, then a level.
    s += tap("Canvas/StartBtn", 9) + [{"expectScene": "Map"}, wait(1), {"screenshot": "map.png"}]
    s += exit_and_back(exit_kind)
    # The map's more-games button opens the canvas's list in every store edition, the game centre's too.
    edition = fields["aDType"]
    map_kind = "overseas" if edition in ("Google", "HonorHaiWai") else "domestic" if edition in ("Honor", "Oppo", "Vivo") else None
    s += tap("ShellButtons/MoreGameBtn_huaWeiHaiWai/MoreGameBtn", 0.6)
    if map_kind:
        s += list_and_back(map_kind)
    s += tap("Canvas/MapZoom/Scroll/Content/0", 9) + [{"expectScene": "Level1"}, wait(1), {"screenshot": "level.png"}]
    return name, fields, s


def main():
    os.makedirs(OUT, exist_ok=True)
    for row in ROWS:
        name, fields, steps = script(row)
        write_script(os.path.join(OUT, name + ".json"), steps)
        overseas = fields["aDType"] in ("Google", "HonorHaiWai")
        write_json(os.path.join(OUT, name + ".edition.json"),
                   {"fields": fields, "storeParameters": "C7|com.playbox.game" if overseas else "com.playbox.game"},
                   indent=None, ensure_ascii=True)
    print("wrote", len(ROWS), "scripts to", OUT)


if __name__ == "__main__":
    main()
