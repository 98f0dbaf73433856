#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PlayHarness;
class SceneObject;

// One thing a child would find broken on the screen as it stands.
struct LayoutFinding {
  std::string kind;
  std::string path;    // the object, by names from its root
  std::string detail;  // what is in the way, by how much, which picture; when it was seen
};

// The kinds of finding.
namespace LayoutKind {
// Something a child can press, and a tap at its centre reaches another object (detail) or nothing.
inline constexpr const char* kCovered = "covered";
// Something to press with a fifth or more of it under another (detail), though its centre is free.
inline constexpr const char* kPiled = "piled";
// Something to press with a part under a fifth of it under another (detail).
inline constexpr const char* kOverlaps = "overlaps";
inline constexpr const char* kOffScreen = "off-screen";
// Something to press, drag or drop on, a face or a picture meant to be seen whole (LayoutMark), its
// centre on the screen and a part of it past the screen's edge (detail: how much, which edge).
inline constexpr const char* kCut = "cut-by-edge";
// Its centre lies in the banner's strip while the banner shows.
inline constexpr const char* kUnderBanner = "under-banner";
// The text's letters run past its rectangle (drawn past it, or lines cut off).
inline constexpr const char* kTextPastBox = "text-past-box";
inline constexpr const char* kTextPastScreen = "text-past-screen";
// The text's letters are drawn over the letters of another text (detail), nothing between them.
inline constexpr const char* kTextOverText = "text-over-text";
// A picture (of a button, a bar, or any image) drawn over part of the text's letters (detail).
inline constexpr const char* kTextCovered = "text-covered";
// The text's colour against what is drawn behind its letters is below 3:1 (detail: the ratio).
inline constexpr const char* kLowContrast = "low-contrast";
// A picture or a text that is not the character's own drawn over a character's face (LayoutMark).
inline constexpr const char* kFaceCovered = "face-covered";
// The same picture drawn twice in one place: same sprite, same colour, each over most of the other.
inline constexpr const char* kDrawnTwice = "drawn-twice";
// A picture drawn as the placeholder box of a sprite that has no image.
inline constexpr const char* kPlaceholder = "placeholder";
// A picture meant to be seen whole (LayoutMark) with a picture not its own over it (detail).
inline constexpr const char* kWholeCovered = "whole-covered";
// A picture of the guide (LayoutMark) over a face: over its eyes and mouth where its step acts on the
// face, over any of it where its step acts elsewhere.
inline constexpr const char* kGuideOverFace = "guide-over-face";
// A tab lit (LayoutMark) while the list it opens does not show.
inline constexpr const char* kTabWithoutList = "tab-without-list";
// A progress fill drawn with nothing of its bar behind it: a stub of colour without its track.
inline constexpr const char* kFillWithoutTrack = "fill-without-track";
// More than half of a picture (mostly behind), or of a thing to press that answers a tap anything past
// a touch, behind a picture that is not its own (detail: which, how much).
inline constexpr const char* kBehind = "behind-another";
// What the scene draws once arrived, its backgrounds aside, leaves a half of the screen bare (detail:
// which).
inline constexpr const char* kDrawnInPart = "drawn-in-part";
}  // namespace LayoutKind

// What is broken on the screen now. Every active, visible object that takes presses (a button, a
// toggle, a drag item, a touch area) must take a tap at its centre itself or through its children (a
// catcher of taps over the whole screen holds them on purpose), must not lie under another, and must
// lie on the screen, whole, and clear of the banner; what takes drops (a drop handler, a trigger that
// takes no presses) lies whole on the screen too. No text runs past its rectangle or the screen, or
// lies under another text or a picture, and each reads at 3:1 or more against the pixels drawn behind
// its letters (measured on a frame drawn without any text). Nothing but a character's own parts lies
// over its face (a thing to press not even on its way past), nothing but its own parts over a picture
// meant to be seen whole, and neither is cut by the screen's edge (LayoutMark, engine/ui); the guide
// points at a face from beside, and keeps clear of it when its step acts elsewhere; a lit tab's list
// shows. No picture is drawn twice in one place, none is a placeholder, none lies mostly behind
// another not its own (a thing to press: none of it past a touch), and no progress fill is drawn
// without its track; once the scene has arrived, its pictures and words reach into both halves of the
// screen, across and up. What lies under a drawn panel over the whole screen (a dialog's dim) is out
// of sight and left alone, as is what a scroll view has scrolled away. Findings come in the order of
// the scene, by check.
std::vector<LayoutFinding> CheckLayout();

// What a child sees of the object: it is active, something of it is drawn (not faded out, not shrunk
// to nothing), its centre lies on the screen and in sight (not scrolled or masked away), and what is
// drawn on top at its centre is its own; a text is seen where its letters are: half of them or more
// each so at its middle (the centre of "Take a photo!" may fall between two words). False, with the
// reason, otherwise.
bool IsSeen(const SceneObject* object, std::string& why);

// The object's names from its root, joined by "/".
std::string ObjectPath(const SceneObject* object);

// How a scene is brought on the screen as a child meets it (the game's loader, from the first scene).
using SceneArrival = std::function<bool(PlayHarness& h, const std::string& scene)>;

// The walk of one scene: it arrives, settles and is checked; then, while it stays the active scene,
// a few stretches of random play from the seed (taps and drags at what can be pressed, taps anywhere,
// the back key), each followed by a rest and a check. Between the actions of a stretch the texts that
// stand still while shown (praise, hints) are checked as well. A finding counts once, with the moment
// it was first seen in its detail.
struct LayoutWalk {
  uint64_t seed = 0;  // of the random play
  int stretches = 6;
  int actionsPerStretch = 12;
  double settleSeconds = 1.5;
  // False: the same arrival, rests and play, with nothing checked (the walk that makes a later visit).
  bool check = true;
  // After each check at a rest, and after each look at the words shown that found something, with the
  // findings first seen then (a tool saves the frame).
  std::function<void(const std::string& moment, const std::vector<LayoutFinding>& fresh)> onMoment;
};
// A seed for a scene's walk and its engine's random source: one stream per scene name.
uint64_t LayoutSeedOf(const std::string& scene);
// False, with the reason, when the scene does not arrive.
bool WalkLayout(PlayHarness& h, const std::string& scene, const SceneArrival& arrive, const LayoutWalk& walk,
                std::vector<LayoutFinding>& out, std::string& error);

// "kind path: detail"
std::string FormatFinding(const LayoutFinding& f);

// Why a finding of the scene at the size ("1334x750", the window's) is no fault; empty when it is one.
using LayoutAllowance =
    std::function<std::string(const std::string& scene, const std::string& size, const LayoutFinding& f)>;

struct DesktopOptions;
// playbox --check-layout: walks the scene given (the build list's first without one) at the size
// given (the window's: a landscape-only game in a narrower window is letterboxed), over the data
// folder given (a later visit) or a fresh store, and prints every finding, those the allowance
// excuses marked "allowed" with the reason; with a screenshot file, saves the frame of each moment
// that found something, beside it ("shot.png" gives "shot-arrival.png", "shot-play2.png", and
// "shot-shown2.png" for words seen while shown in the second stretch). Returns 0 when every finding
// is allowed, 1 when one is not (a script or CI fails on it), 2 when the scene does not arrive.
int RunLayoutCheck(const DesktopOptions& options, const SceneArrival& arrive, const LayoutAllowance& allowed = {});

}  // namespace engine
