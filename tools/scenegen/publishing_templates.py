"""Writes the publishing shell's templates: the recommended-game tiles, the "new" badge, the two
more-games lists, the reward lock overlay, the exit and game-over dialogs and the animated more-games
buttons (the tile, the dialogs and the buttons are the scenes' too: pieces.py builds them). Placeholder art:

    python3 tools/scenegen/publishing_templates.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, RESOURCES, at, full, image, localized_text, obj, path_ids, ref, stamped, typed, write_json  # noqa: E402
from pieces import (  # noqa: E402
    CLOSE_RED, SHELL_WORDS, WHITE, anim_button, dialog, dialog_button, display_view, overlay_canvas, tile)

TILE = "publishing/RecommendedGameItem"
# The overseas list's grid tile: six to a row of 900 units (the list's rows are 178 apart).
GRID_TILE = "publishing/RecommendedGameItemSmall"
BADGE = "publishing/MarkNew"

# The lists fit the narrowest landscape screen (1000 of 750 units), their close buttons in its corner.
def list_grid(ids, width, scroll_rect, color, grid_rect):
    """A list's scrolled grid, which the list fills with the studio's apps: the grid, its content and the
    scroll view over them."""
    grid = obj(ids, "Grid", grid_rect)
    content = obj(ids, "Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [width, 0]},
                  None, [grid])
    scroll = obj(ids, "Scroll", scroll_rect, [image(color=color), {"RectMask": {}},
                                              {"ScrollRect": {"content": ref(content), "horizontal": False}}], [content])
    return grid, content, scroll


def list_fields(back, tops, tile_asset, grid, content):
    return {"backBtn": typed(back, "Button"), "topViewItems": [typed(t, "RecommendedGameDisplayItem") for t in tops],
            "itemPrefab": {"asset": tile_asset}, "subViewContent": ref(grid), "ScrollViewContent": ref(content),
            "markNew": {"asset": BADGE}}


def domestic_list(ids):
    tops = [tile(ids, "Top%d" % (i + 1), -300 + 300 * i, 180) for i in range(3)]
    grid, content, scroll = list_grid(ids, 920, at(0, -160, 960, 420), [0.95, 0.95, 1, 1],
                                      {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5], "size": [920, 0]})
    back = dialog_button(ids, "Back", 440, 300, 90, 90, "X", CLOSE_RED)
    panel = display_view(ids, "Panel", tops + [scroll, back], [1, 0.97, 0.9, 1], fade=False)
    bg = display_view(ids, "BG", [], [0, 0, 0, 0.55])
    return obj(ids, "RecommendedGameList", full(), [
        overlay_canvas(), {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"RecommendedGameListCtrl": {
            "BGView": typed(bg, "ViewItemDisplay"), "scaleView": typed(panel, "ViewItemDisplay"),
            **list_fields(back, tops, TILE, grid, content)}}], [bg, panel])


def overseas_list(ids):
    # Five top tiles in a row under the close button's corner; the grid's rows of six in smaller tiles.
    tops = [tile(ids, "Top%d" % (i + 1), -370 + 185 * i, 140, 170, 210) for i in range(5)]
    grid, content, scroll = list_grid(ids, 900, at(0, -175, 940, 330), [0.93, 0.97, 1, 1], {
        "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [900, 0], "position": [0, -10]})
    back = dialog_button(ids, "Back", 430, 300, 90, 90, "X", CLOSE_RED)
    center = obj(ids, "Center", {})
    out = obj(ids, "Out", at(0, -1400, 10, 10))
    panel = obj(ids, "Panel", at(0, -1400, 980, 700), [image(color=[1, 1, 1, 1]), {"CanvasGroup": {}}], tops + [scroll, back])
    bg = obj(ids, "BG", full(), [image(color=[0, 0, 0, 0.55])], active=False)
    fields = list_fields(back, tops, GRID_TILE, grid, content)
    return obj(ids, "RecommendedGameList_HonorOverseas", full(), [
        overlay_canvas(), {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"RecommendedGameListCtrl_HonorOverseas": {
            "backBtn": fields.pop("backBtn"), "BG": ref(bg), "moveItem": ref(panel), "centerPos": ref(center),
            "outScreenPos": ref(out), **fields}}], [bg, center, out, panel])


def reward_overlay(ids):
    return obj(ids, "RewardAdBtnPrefab", at(0, 0, 160, 160), [image(color=[0.1, 0.1, 0.2, 0.55]), {"Button": {}}], [
        obj(ids, "VideoIcon", at(0, 0, 120, 90), [image("Art/publishing/reward_video", color=[1, 0.85, 0.2, 1], ray=False)])])


def badge(ids):
    return obj(ids, "MarkNew", at(70, 70, 64, 36), [image(color=[0.95, 0.2, 0.2, 1], ray=False)],
               [obj(ids, "Label", full(), localized_text(SHELL_WORDS["new"], 18, WHITE))])


def write(path, root):
    write_json(os.path.join(RESOURCES, path + ".json"), stamped({"objects": path_ids([root])}))


def main():
    write(TILE, tile(Ids(0)))
    write(GRID_TILE, tile(Ids(0), w=140, h=170))
    write(BADGE, badge(Ids(0)))
    write("publishing/RecommendedGameList", domestic_list(Ids(0)))
    write("publishing/RecommendedGameList_HonorOverseas", overseas_list(Ids(0)))
    write("RewardAdBtnPrefab", reward_overlay(Ids(0)))
    write("publishing/MoreGameBtnAnim", anim_button(Ids(0), "MoreGameBtnAnim", "MoreGameBtnAnim", 0, 0))
    write("publishing/MoreGameBtnAnim_guoNei", anim_button(Ids(0), "MoreGameBtnAnim_guoNei", "MoreGameBtnAnim_guoNei", 0, 0))
    for kind in ("GameOverWithRecommendedGame", "ExitWithRecommendedGame", "ExitWithRecommendedGame_HonorOverseas"):
        write("publishing/" + kind, dialog(Ids(0), kind, kind))


if __name__ == "__main__":
    main()
