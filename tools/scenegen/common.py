"""Helpers of the scene generators: objects, references, texts in both languages, the one text(),
button(), camera() and canvas() they all build with, and the writing of their files."""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")
RESOURCES = os.path.join(ROOT, "assets", "resources")
SCRIPTS = os.path.join(ROOT, "tests", "play", "scripts")


def generated_by(then=None):
    """The top-level "comment" of a file a generator writes, naming the generator (the one run), so a
    change goes there and not into the file, which the next run would undo."""
    script = os.path.relpath(os.path.abspath(sys.modules["__main__"].__file__), ROOT)
    return "Written by %s%s: change that and run tools/scenegen/all.py, not this file." % (
        script, ", then " + then if then else "")


def path_ids(objects):
    """Gives every object that has an id one from its path ("Canvas/Room/Sponge"; the second of a name
    among its siblings "Sponge#2"), and every reference the new id, so adding an object moves no other
    object's id. Objects are numbered by counters while building: their paths are known only here. The
    objects given stay as they are (a generator may write them into another scene too)."""
    objects = json.loads(json.dumps(objects))
    new, used = {}, set()

    def walk(siblings, prefix):
        seen = {}
        for o in siblings:
            name = o.get("name", "")
            seen[name] = seen.get(name, 0) + 1
            key = prefix + name + ("#%d" % seen[name] if seen[name] > 1 else "")
            while key in used:  # a name that holds "/" or "#"
                key += "#"
            used.add(key)
            if "id" in o:
                new[o["id"]] = key
                o["id"] = key
            walk(o.get("children", []), key + "/")

    walk(objects, "")
    renumber_refs(objects, new)
    return objects


def renumber_refs(objects, new, outside=None):
    """Points every reference in the objects' components (and their children's) at new[old id].
    A whole-number reference not in new stays, or with outside(node) given, is passed to it."""

    def refs(node):
        if isinstance(node, dict):
            if set(node) <= {"ref", "type", "index"} and isinstance(node.get("ref"), int):
                if node["ref"] in new:
                    node["ref"] = new[node["ref"]]
                elif outside:
                    outside(node)
            for k, v in node.items():
                if k != "children":
                    refs(v)
        elif isinstance(node, list):
            for v in node:
                refs(v)

    def objects_of(siblings):
        for o in siblings:
            yield o
            yield from objects_of(o.get("children", []))

    for o in objects_of(objects):
        refs(o.get("components", []))


def stamped(doc, then=None):
    """The document with its generator named first."""
    return {"comment": generated_by(then), **{k: v for k, v in doc.items() if k != "comment"}}


class Ids:
    def __init__(self, start=1000):
        self.next = start

    def __call__(self):
        self.next += 1
        return self.next


def ref(o):
    """A reference to an object, or to the id given."""
    return {"ref": o["id"] if isinstance(o, dict) else o}


def typed(o, kind):
    """A reference to the object's component of that kind."""
    return {**ref(o), "type": kind}


def obj(ids, name, rect=None, comps=None, children=None, active=True):
    o = {"id": ids(), "name": name}
    if not active:
        o["active"] = False
    o["rect"] = rect if rect is not None else {}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def node(ids, name, comps):
    """An object with components only, off the canvas: a manager, a controller, the scene's start."""
    return {"id": ids(), "name": name, "components": comps}


def at(x, y, w=100, h=100, **more):
    r = {"position": [x, y], "size": [w, h]}
    r.update(more)
    return r


def pinned(ax, ay, x, y, w=100, h=100, **more):
    """A rectangle placed at (x, y) from the point (ax, ay) of its parent (shares of its width and height:
    (1, 1) is its upper right corner), so that it keeps to that side on any screen."""
    return anchored((ax, ay), None, x, y, w, h, **more)


def anchored(low, high=None, x=None, y=None, w=0, h=0, pivot=None, **more):
    """A rectangle anchored to a point of its parent (low: a share of its width and height), or stretched
    from low to high; w and h are its size, or what it adds to the stretch (negative: short of it)."""
    r = {"anchorMin": list(low), "anchorMax": list(high or low)}
    if pivot:
        r["pivot"] = list(pivot)
    if x is not None:
        r["position"] = [x, y]
    r["size"] = [w, h]
    r.update(more)
    return r


def full(w=0, h=0, x=None, y=None, **more):
    """A rectangle over the whole of its parent (w and h added to its size, moved by x and y)."""
    return anchored((0, 0), (1, 1), x, y, w, h, **more)


# The strips along a parent's edges: their anchors and the pivot on the edge.
EDGES = {"bottom": ((0, 0), (1, 0), (0.5, 0)), "top": ((0, 1), (1, 1), (0.5, 1)),
         "left": ((0, 0), (0, 1), (0, 0.5)), "right": ((1, 0), (1, 1), (1, 0.5))}


def band(edge, thick, length=0, x=None, y=None):
    """A strip thick across along an edge of the parent ("top", "left", ...), as long as the edge
    (with length added), moved by x and y."""
    low, high, pivot = EDGES[edge]
    w, h = (length, thick) if edge in ("top", "bottom") else (thick, length)
    return anchored(low, high, x, y, w, h, pivot)


def image(sprite=None, color=None, ray=True, **more):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not ray:
        f["raycastTarget"] = False
    f.update(more)
    return {"Image": f}


# A text a player reads is written once per language: (chinese, english), or (chinese, english,
# english_size) where the English needs a smaller font to fit the same box. A generator keeps its words
# in one table of such entries, so a translation is a change of that table alone:
#
#     WORDS = {"next": ("下一步", "Next"), "kitchen": ("厨房", "Kitchen", 22)}
#     obj(ids, "Label", full(), localized_text(WORDS["next"], 30, color))  # a new text
#     localize(title, WORDS["kitchen"])   # title: an object of the scene that already has its Text
#
# Never both languages in one string. Texts from the studio's servers or the plug-in keep a plain Text.
# Once a scene has no text left without its item, take its "words": "pending" out of
# tools/scenegen/scenes.json: the words, layout and language tests then hold it to both languages.
def _check_words(words):
    if len(words) not in (2, 3) or not words[0] or not words[1]:
        raise SystemExit("words need a Chinese and an English value: %r" % (words,))
    if re.search("[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]", words[1]):
        raise SystemExit("Chinese in the English value: %r" % (words,))


def words_item(words, size=None):
    """The localized item that shows words in the current language. With an English size the
    Chinese size (the text's own, size) is set too, so switching back restores it."""
    _check_words(words)
    item = {"chineseValue": words[0], "englishValue": words[1]}
    if len(words) == 3 and words[2]:
        if size is None:
            raise SystemExit("an English size needs the text's own size: %r" % (words,))
        item["englishFontSize"] = words[2]
        item["chineseFontSize"] = size
    return {"MyLocalizationTextItem": item}


def text(s, size=24, color=None, alignment="MiddleCenter", ray=False, **more):
    """A text component that reads the same in every language: a number, a sign ("X", "+"), a name from
    the studio's servers, or a Chinese text its generator localizes once the scene is built."""
    f = {"text": s, "fontSize": size, "alignment": alignment}
    if color is not None:
        f["color"] = list(color)
    if not ray:
        f["raycastTarget"] = False
    f.update(more)
    return {"Text": f}


def localized_text(words, size=24, color=None, alignment="MiddleCenter", ray=False, **more):
    """The components of a text in the current language: the text (showing the Chinese until the item
    first runs) and its localized item."""
    return [text(words[0], size, color, alignment, ray, **more), words_item(words, size)]


def localize(o, words):
    """Makes the text on the object o show words in the current language (again, when it already
    does): its text becomes the Chinese and its localized item is replaced."""
    comps = o.get("components", [])
    texts = [c["Text"] for c in comps if "Text" in c]
    if not texts:
        raise SystemExit("%s has no text" % o.get("name"))
    texts[0]["text"] = words[0]
    comps[:] = [c for c in comps if "MyLocalizationTextItem" not in c]
    comps.append(words_item(words, texts[0].get("fontSize")))
    return o


WHITE = (1, 1, 1, 1)


def button(ids, name, rect, sprite=None, color=None, label=None, size=30, ink=WHITE, comps=(), children=(),
           clicks=None, active=True):
    """A button: its picture (a sprite, a tint or both), its Button (with the calls a tap makes, when given)
    and comps; with a label, a "Label" over the whole of it in ink: words (chinese, english) in the current
    language, or a text that reads the same in every one ("X", "+"); then the children given."""
    kids = []
    if label:
        words = localized_text(label, size, ink) if isinstance(label, tuple) else [text(label, size, ink)]
        kids.append(obj(ids, "Label", full(), words))
    tap = {} if clicks is None else {"onClick": clicks}
    return obj(ids, name, rect, [image(sprite, color), {"Button": tap}] + list(comps), kids + list(children), active)


def camera(ids, color, **fields):
    """The scene's camera, which its canvases draw with; color fills what nothing covers."""
    return {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"Camera": {"backgroundColor": color, **fields}}]}


def canvas(ids, cam, children=None, name="Canvas", order=0):
    """A canvas drawn by the camera cam (over the lower orders), taking its own taps."""
    fields = {"renderMode": "Camera", "worldCamera": ref(cam)}
    if order:
        fields["sortingOrder"] = order
    return obj(ids, name, {}, [{"Canvas": fields}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], children)


def call(target, method, component=None, arg=False):
    c = {"target": ref(target), "method": method}
    if component:
        c["component"] = component
    if arg:
        c["passArgument"] = True
    return c


def msg(target, name="Play", component=None):
    m = {"TargetGO": ref(target), "MessageName": name}
    if component:
        m["ComponentName"] = component
    return m


def ids_of(node, acc):
    if isinstance(node, dict):
        if isinstance(node.get("id"), int):
            acc.add(node["id"])
        for v in node.values():
            ids_of(v, acc)
    elif isinstance(node, list):
        for v in node:
            ids_of(v, acc)
    return acc


# The banner band at the bottom of the screen (150 of its 750 units) stays clear of play: heights on a
# level's canvas are drawn into the band above it.
def lift(y):
    return round(0.8 * y + 75, 1)


# The pieces that cover the whole screen keep their heights.
FULL_SCREEN = {"Victory", "Guide", "MarkEffect", "TopUI"}


def _is_frame(o):
    r = o.get("rect", {})
    return r.get("anchorMin") == [0, 0] and r.get("anchorMax") == [1, 1] and "position" not in r


def _lift_children(o):
    for c in o.get("children", []):
        if c["name"] in FULL_SCREEN:
            continue
        r = c.get("rect")
        if r is not None and "position" in r:
            r["position"] = [r["position"][0], lift(r["position"][1])]
        if r is not None and ("position" not in r and (_is_frame(c) or not r)):
            _lift_children(c)


def on_level(canvas, children):
    """Puts children on a level's canvas (after what it holds), lifted clear of the banner band: each y
    they are given is placed at lift(y), 0.8·y + 75 (a title given y 320 stands at 331), and so are
    those of what fills a frame among them; the pieces that cover the whole screen keep theirs."""
    _lift_children({"children": children})
    canvas.setdefault("children", []).extend(children)
    return canvas


def root_per_line(doc):
    """A scene's text with each of its root objects on one line."""
    head = '{"comment": %s, ' % json.dumps(doc["comment"], ensure_ascii=False) if "comment" in doc else "{"
    return head + '"objects": [\n' + ",\n".join(" " + json.dumps(o, ensure_ascii=False) for o in doc["objects"]) + \
        "\n]}\n"


def write_json(path, doc, indent=1, ensure_ascii=False, layout=None):
    """A scene, template or record as every generator writes it: one-space indent (None: one line), a
    newline at the end; or in the layout given (a function of the document to its text)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if layout:
            f.write(layout(doc))
            return
        json.dump(doc, f, ensure_ascii=ensure_ascii, indent=indent)
        f.write("\n")


def write(name, objects):
    """Writes the scene NAME with its ids from their paths."""
    path = os.path.join(SCENES, name + ".json")
    write_json(path, stamped({"objects": path_ids(objects)}))
    return path


def cg(alpha=1.0, rays=True):
    f = {}
    if alpha != 1.0:
        f["alpha"] = alpha
    if not rays:
        f["blocksRaycasts"] = False
    return {"CanvasGroup": f}


def component(o, kind):
    """The fields of the object's component of that kind."""
    for c in o.get("components", []):
        if kind in c:
            return c[kind]
    raise SystemExit("%s has no %s" % (o["name"], kind))


def find(o, name):
    """The first object of that name in o's tree, o included, or None."""
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        f = find(c, name)
        if f:
            return f
    return None


# Play scripts (engine/host/desktop/ScriptRunner.h): one step a line.
def child(o, name):
    """The first child of o with that name, or None."""
    return next((c for c in o.get("children", []) if c["name"] == name), None)


def at_path(roots, path):
    """The object at "Root/Child/...", among the roots given."""
    names = path.split("/")
    o = next((r for r in roots if r["name"] == names[0]), None)
    for n in names[1:]:
        o = child(o, n) if o else None
    if o is None:
        raise SystemExit("no object %s" % path)
    return o


def wait(s):
    return {"wait": s}


def screen(x, y):
    """A canvas point as generated (before the lift), in pixels from the lower left of 1334 x 750."""
    return [round(667 + x), round(375 + lift(y))]


def read_script(name):
    with open(os.path.join(SCRIPTS, name), encoding="utf-8") as f:
        return json.load(f)


def write_script(path, steps):
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(x, ensure_ascii=False) for x in steps) + "\n]\n")
