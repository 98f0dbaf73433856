/*
 * Reveals a UTF-8 string a code point at a time by giving a growing prefix to the Text on the same
 * object. OnFrame turns clock time into ticks and ticks into letters, and Show writes the result
 * when it differs from the last.
 */
#include "engine/ui/Typewriter.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a code point.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte length of the first `letters` code points of s.
size_t PrefixBytes(const std::string& s, int letters) {
  size_t i = 0;
  int seen = 0;
  for (; i < s.size(); ++i) {
    if (IsLeadByte(s[i])) {
      // Stopping at the next lead byte keeps a multi-byte letter whole.
      if (seen == letters) return i;
      ++seen;
    }
  }
  return s.size();
}

}  // namespace

void Typewriter::Play(const std::string& newText, int newPace) {
  text = newText;
  pace = newPace;
  letterIndex = 0;
  tickCount = 0;
  started = true;
  Show();
}

int Typewriter::LetterCount() const {
  return static_cast<int>(std::count_if(text.begin(), text.end(), IsLeadByte));
}

bool Typewriter::IsFinished() const { return letterIndex >= LetterCount(); }

void Typewriter::OnFrame() {
  if (!started) return;
  double now = Clock::Time();
  if (now - lastTick_ >= kTickSeconds) {
    // Set to now rather than advanced by one step, so a long frame counts as one tick and is not
    // caught up.
    lastTick_ = now;
    if (pace > 0 && letterIndex < LetterCount() && ++tickCount >= pace) {
      tickCount = 0;
      ++letterIndex;
    }
  }
  // Runs without a tick too, so outside changes to text or letterIndex appear.
  Show();
}

void Typewriter::Show() {
  Text* target = GetObject()->GetComponent<Text>();
  if (!target) return;
  // letterIndex is public and may lie outside the text.
  int letters = std::clamp(letterIndex, 0, LetterCount());
  if (letters == shownLetters_ && text == shownSource_) return;
  shownLetters_ = letters;
  shownSource_ = text;
  target->SetText(std::string_view(text).substr(0, PrefixBytes(text, letters)));
}

void Typewriter::Register() {
  TypeRegistry::Get()
      .ComponentType<Typewriter>("Typewriter")
      .Field("text", &Typewriter::text)
      .Field("pace", &Typewriter::pace)
      .Field("started", &Typewriter::started)
      .Field("letterIndex", &Typewriter::letterIndex)
      .Field("tickCount", &Typewriter::tickCount);
}

}  // namespace engine
