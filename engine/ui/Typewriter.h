#pragma once
#include <cstddef>
#include <string>

#include "engine/object/Component.h"

namespace engine {

class Text;

// Types a text into the Text on its object, letter by letter. It counts ticks on the game clock, at
// most one every 0.01 s (one a frame at 60 frames a second), and adds a letter each time it has
// counted `pace` ticks; a pace of 0 never advances. Set letterIndex and tickCount to 0 to start over.
class Typewriter : public Component {
 public:
  static constexpr double kTickSeconds = 0.01;

  std::string text;
  int pace = 1;
  bool started = false;  // the start switch: ticks run only while it is on
  int letterIndex = 0;   // letters shown so far (UTF-8 code points)
  int tickCount = 0;     // ticks counted towards the next letter

  // Starts typing text from its first letter.
  void Play(const std::string& newText, int newPace);
  // Every letter of the text is shown.
  bool IsFinished() const;
  int LetterCount() const;

  void OnFrame() override;

  static void Register();

 private:
  void Show();
  double lastTick_ = -1e300;
  // What the Text was last given, so it is written only when that changes.
  std::string shownSource_;
  int shownLetters_ = -1;
};

}  // namespace engine
