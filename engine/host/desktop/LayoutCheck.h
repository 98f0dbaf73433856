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
inline constexpr const char* kOffScreen = "off-screen";
// Its centre lies in the banner's strip while the banner shows.
inline constexpr const char* kUnderBanner = "under-banner";
// The text's letters run past its rectangle (drawn past it, or lines cut off).
inline constexpr const char* kTextPastBox = "text-past-box";
inline constexpr const char* kTextPastScreen = "text-past-screen";
// The text's letters are drawn over the letters of another text (detail), nothing between them.
inline constexpr const char* kTextOverText = "text-over-text";
// A picture drawn as the placeholder box of a sprite that has no image.
inline constexpr const char* kPlaceholder = "placeholder";
}  // namespace LayoutKind

// What is broken on the screen now. Every active, visible object that takes presses (a button, a
// toggle, a drag item, a touch area) must take a tap at its centre itself or through its children (a
// catcher of taps over the whole screen holds them on purpose), must not lie a fifth or more under
// another, and must lie on the screen and clear of the banner; no text runs past its rectangle or the
// screen or over another text; no picture is a placeholder. What lies under a drawn panel over the
// whole screen (a dialog's dim) is out of sight and left alone, as is what a scroll view has scrolled
// away. Findings come in the order of the scene.
std::vector<LayoutFinding> CheckLayout();

// The object's names from its root, joined by "/".
std::string ObjectPath(const SceneObject* object);

// How a scene is brought on the screen as a child meets it (the game's loader, from the first scene).
using SceneArrival = std::function<bool(PlayHarness& h, const std::string& scene)>;

// The walk of one scene: it arrives, settles and is checked; then, while it stays the active scene,
// a few stretches of random play from the seed (taps and drags at what can be pressed, taps anywhere,
// the back key), each followed by a rest and a check. A finding counts once, with the moment it was
// first seen in its detail.
struct LayoutWalk {
  uint64_t seed = 0;  // of the random play
  int stretches = 6;
  int actionsPerStretch = 12;
  double settleSeconds = 1.5;
  // After each check, with the findings first seen then (a tool saves the frame).
  std::function<void(const std::string& moment, const std::vector<LayoutFinding>& fresh)> onMoment;
};
// A seed for a scene's walk and its engine's random source: one stream per scene name.
uint64_t LayoutSeedOf(const std::string& scene);
// False, with the reason, when the scene does not arrive.
bool WalkLayout(PlayHarness& h, const std::string& scene, const SceneArrival& arrive, const LayoutWalk& walk,
                std::vector<LayoutFinding>& out, std::string& error);

// "kind path: detail"
std::string FormatFinding(const LayoutFinding& f);

struct DesktopOptions;
// playbox --check-layout: walks the scene given (the build list's first without one) at the size
// given, from a fresh store, and prints every finding; with a screenshot file, saves the frame of
// each moment that found something, beside it ("shot.png" gives "shot-arrival.png", "shot-play2.png").
// Returns 0, or 1 when the scene does not arrive.
int RunLayoutCheck(const DesktopOptions& options, const SceneArrival& arrive);

}  // namespace engine
