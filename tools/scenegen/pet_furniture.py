"""The furniture every pet room shares, first made for the bedroom (tools/scenegen/pet_bedroom.py) and
built the same in each room (tools/scenegen/pet_rooms_common.py): the progress bar and the place its
stars fly to, the next and home buttons, the room-finish bubble, the praise words, the mark effect, the
particles and the guide; with the pets' looks and the rooms' names they all show."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import at, call, full, image, localized_text, obj, ref  # noqa: E402
from marks import guide_mark  # noqa: E402

# The rooms' names, on the house map's buttons, the bubbles' offers and the rooms' titles: (Chinese,
# English). Each room's generator keeps its own words in a table of its own.
ROOMS = {
    "bedroom": ("卧室", "Bedroom"),
    "garden": ("花园", "Garden"),
    "bathroom": ("浴室", "Bathroom"),
    "kitchen": ("厨房", "Kitchen"),
    "singing": ("练歌", "Singing"),
    "photo": ("照相", "Photo"),
    "dressUp": ("换装", "Dress up"),
}
# The furniture's own words.
WORDS = {
    "home": ("小屋", "Home"),
    "praise1": ("真棒！", "Great!"),
    "praise2": ("好厉害！", "Well done!"),
    "oops1": ("哎呀！", "Oops!"),
    "oops2": ("再试试！", "Try again!"),
}

# The three pets, in the order every pet array names them: (picture, tint).
PET_TINTS = [("dog", [0.86, 0.62, 0.38, 1]), ("dog", [0.96, 0.94, 0.9, 1]), ("cat", [1.0, 0.72, 0.38, 1])]
INK = [0.4, 0.3, 0.55, 1]
WHITE = [1, 1, 1, 1]


def quiet(sprite=None, color=None):
    """A picture that takes no touches."""
    return image(sprite, color, ray=False)


def point(ids, name, x, y):
    """A place named for a script: a rectangle with a position only."""
    return obj(ids, name, {"position": [x, y]})


def burst(color="#FFF2A0FF", count=40, radius=1.2):
    """A burst of sparkles that rises and fades, played once."""
    return {"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [0.8, 1.4],
                               "startSpeed": [1, 2.5], "startSize": [0.15, 0.35], "startColor": color,
                               "gravityModifier": -0.1, "maxParticles": 80, "rateOverTime": 0,
                               "bursts": [{"time": 0, "count": count}], "shape": "Circle", "shapeRadius": radius,
                               "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]],
                                                     "alphas": [[0, 1], [0.7, 1], [1, 0]]},
                               "sprite": "Particle/sparkle", "sortingOrder": 20}}


def progress_bar(ids):
    fill = obj(ids, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
               [quiet("Art/button", [0.55, 0.75, 1, 1])])
    bar = obj(ids, "ProgressBar", at(0, 318, 540, 40), [
        quiet("Art/button", [0.2, 0.2, 0.35, 0.8]), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"Slider": {"fillRect": ref(fill), "interactable": False}}], [
        obj(ids, "Fill Area", full(), children=[fill]),
        obj(ids, "Moon", at(290, 0, 70, 70), [quiet("Art/PetHouse/moon")]),
        obj(ids, "Sparkles", at(250, 0, 10, 10), [{"ParticleSystem": {
            "rateOverTime": 12, "startLifetime": 0.6, "startSpeed": 0.6, "startSize": [0.1, 0.2], "maxParticles": 20,
            "sprite": "Particle/sparkle", "startColor": "#FFF6C0FF", "playOnAwake": False, "sortingOrder": 20}}])])
    bar["components"].append({"ProgressBar": {"slider": ref(bar), "IsInstance": True}})
    return bar


def star_target(ids):
    """Where the mark effect's stars fly to: the end of the progress bar."""
    return point(ids, "StarTarget", 290, 318)


def next_button(ids):
    """The next part's button in the lower right corner, shown once a part is done."""
    return obj(ids, "NextPartBtn", {"anchorMin": [1, 0], "anchorMax": [1, 0], **at(-92, 85, 120, 120)},
               [image("Art/circle", [0.4, 0.8, 0.45, 1]), {"Button": {"onClick": []}},
                {"ViewItemDisplay": {"displayAnimType": "Scale"}}],
               [obj(ids, "Arrow", at(4, 0, 72, 54), [quiet("Art/PetHouse/next")])])


def home_button(ids):
    home = obj(ids, "HomeBtn", {"anchorMin": [0, 1], "anchorMax": [0, 1], **at(67, -75, 100, 100)},
               [image("Art/circle", [0.35, 0.7, 0.95, 1])], [
                   obj(ids, "House", at(0, 4, 76, 76), [quiet("Art/PetHouse/house")])])
    home["components"] += [{"Button": {"onClick": [{**call(home, "ToScence"), "arg": "PetHouse"}]}},
                           {"SceneChangeCtrl": {}}]
    return home


def offer(ids, name, icon, words, tint=None):
    """A room offered on the room-finish bubble: a cloud with the room's picture (tinted, when given)
    and name."""
    picture = quiet(icon)
    if tint:
        picture["Image"]["color"] = tint
    return obj(ids, name, at(0, 0, 230, 170), [image("Art/cloud", WHITE), {"Button": {"onClick": []}},
                                               {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj(ids, "Icon", at(0, 10, 110, 96), [picture]),
        obj(ids, "Label", at(0, -50, 220, 40), localized_text(words, 24, INK))])


def finish_bubble(ids):
    """The room-finish bubble: home first, then the rooms it offers, two of them shown at once."""
    offers = [offer(ids, "HouseOffer", "Art/PetHouse/house", WORDS["home"]),
              offer(ids, "BedroomOffer", "Art/PetHouse/bedroom", ROOMS["bedroom"]),
              offer(ids, "GardenOffer", "Art/sun", ROOMS["garden"]),
              offer(ids, "ChangeOffer", "Art/DressUp/hat1", ROOMS["dressUp"])]
    slots = [point(ids, "Slot0", -150, 190), point(ids, "Slot1", 150, 190)]
    li_zi = obj(ids, "LiZi", at(0, 150, 10, 10), [burst("#FFD27AFF", 60, 2)], active=False)
    return obj(ids, "XiangFaKuang", full(), [{"XiangFaKuangCtrl": {
        "btns": [ref(o) for o in offers], "sceneNames": ["PetHouse", "卧室", "花园", "换装"], "liZi": ref(li_zi),
        "showNames": ["换装", "花园"], "showSlots": [ref(s) for s in slots]}}], [*offers, *slots, li_zi])


# The praise and the oops words: dark on their plates, and dark enough to read over a room's lawn or sky
# when the plate is not behind them.
FLYING_WORDS = [("Praise1", "praise1", [0.62, 0.27, 0, 1]), ("Praise2", "praise2", [0.1, 0.5, 0.2, 1]),
                ("Oops1", "oops1", [0.75, 0.2, 0.15, 1]), ("Oops2", "oops2", [0.55, 0.3, 0.7, 1])]
WORD_PLATE = [1, 0.98, 0.94, 0.95]


def flying_word(ids, name, words, colour):
    """A word that flies up from From to To: a moving holder (its fade is the holder's) with the word on
    a light plate of its own, so that it reads over whatever it flies past."""
    word = obj(ids, "Word", at(0, 0, 460, 90), [{"CanvasGroup": {"alpha": 0}}], [
        obj(ids, "Plate", at(0, 0, 310, 84), [quiet("Art/panel", WORD_PLATE)]),
        obj(ids, "Text", full(), localized_text(words, 52, colour))])
    start, end = point(ids, "From", 0, 40), point(ids, "To", 0, 140)
    return obj(ids, name, full(), [{"WordFlowEffect": {
        "MoveItem": ref(word), "startPos": ref(start), "endPos": ref(end), "soundName": "good"}}], [word, start, end])


def flying_words(ids):
    templates = [flying_word(ids, name, WORDS[key], colour) for name, key, colour in FLYING_WORDS]
    return obj(ids, "Words", full(), [{"WordFlowEffectManager": {"successItems": [ref(t) for t in templates[:2]],
                                                                 "failItems": [ref(t) for t in templates[2:]]}}], [
        obj(ids, "Templates", full(), children=templates, active=False)])


def mark_effect(ids):
    star = obj(ids, "FlyingStar", {"size": [60, 60]}, [quiet("Art/star", [1, 0.85, 0.2, 1])])
    centre = obj(ids, "Centre", {})
    return obj(ids, "MarkEffect", full(),
               [{"MarkDisplayEffect": {"prefab": ref(star), "screenCenterPos": ref(centre)}}], [
        obj(ids, "Templates", full(), children=[star], active=False), centre])


def particles(ids):
    return obj(ids, "Particles", full(), [{"ParticleManager": {
        "particlePathArray": ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"],
        "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
        "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}])


def guide(ids):
    # The press area of the step shown, where the hand, the ring and the arrows point.
    click = obj(ids, "ClickPosition", {"size": [120, 120]})
    circle = obj(ids, "Circle", {"size": [90, 90]}, [quiet("Art/ring", [1, 1, 1, 0.7]), guide_mark(click)])
    arrow = obj(ids, "Arrow", {"pivot": [0.5, 0], "size": [60, 90]}, [quiet("Art/arrow", [0.95, 0.3, 0.2, 1]), guide_mark(click)])
    arrow_left = obj(ids, "ArrowLeft", {"size": [90, 60]},
                     [quiet("Art/arrow", [0.95, 0.5, 0.2, 1]), {"CanvasGroup": {"alpha": 0}}, guide_mark(click)])
    ring = obj(ids, "ParticleCircle", {"size": [100, 100]}, [quiet("Art/ring", [1, 0.9, 0.2, 0.5])], active=False)
    finger = obj(ids, "Finger", {"pivot": [0.5, 0], "position": [0, 40], "size": [20, 50]})
    hand = obj(ids, "Hand", {"pivot": [0.3, 0.9], "size": [80, 100]}, [quiet("Art/hand"), guide_mark(click)], [finger])
    return obj(ids, "Guide", full(), [{"Guide": {
        "hand": ref(hand), "finger": ref(finger), "circle": ref(circle), "ClickPosition": ref(click),
        "arrow": ref(arrow), "arrowLeft": ref(arrow_left), "particleCircle": ref(ring)}}],
               [circle, click, arrow, arrow_left, ring, hand])


# The pieces by name, in the order the canvas of a room holds them.
FURNITURE = {"ProgressBar": progress_bar, "StarTarget": star_target, "NextPartBtn": next_button,
             "HomeBtn": home_button, "XiangFaKuang": finish_bubble, "Words": flying_words,
             "MarkEffect": mark_effect, "Particles": particles, "Guide": guide}
