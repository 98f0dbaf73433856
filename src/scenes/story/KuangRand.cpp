/*
 * Draws three different pictures from the frame's first children, shows them, and stores their
 * numbers in the level in ascending order. It then enables the tool whose name is the smallest
 * number, found under the sibling named hua.
 */
#include "src/scenes/story/KuangRand.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/time/Random.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/Spa.h"

void KuangRand::ShowRand() {
  LV5* lv = LV5::instance.Get();
  if (!lv) return;
  Transform* frame = GetTransform();
  const int pictures = std::min(frame->ChildCount(), 5);
  // The redraw loops below end only if a third distinct index exists, so fewer than three pictures
  // must return here.
  if (pictures < 3) {
    Log::Warning(Cat("KuangRand: ", Name(), " has ", pictures, " flowers to draw from, fewer than three"));
    return;
  }
  int drawn[3];
  drawn[0] = Random::Range(0, pictures);
  do drawn[1] = Random::Range(0, pictures);
  while (drawn[1] == drawn[0]);
  do drawn[2] = Random::Range(0, pictures);
  while (drawn[2] == drawn[0] || drawn[2] == drawn[1]);
  int nums[3];
  for (int i = 0; i < 3; ++i) {
    SceneObject* flower = frame->GetChild(drawn[i])->GetObject();
    spa::Show(flower);
    const std::string& name = flower->Name();
    // A name without leading digits fails to parse and leaves the 0 set just before.
    nums[i] = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), nums[i]).ec != std::errc{})
      Log::Warning("KuangRand: the flower " + name + " has no number for a name");
  }
  // Flowers 5, 2 and 4 become num1 = 2, num2 = 4 and num3 = 5, and tool 2 is enabled.
  std::sort(nums, nums + 3);
  lv->num1 = nums[0];
  lv->num2 = nums[1];
  lv->num3 = nums[2];
  SceneObject* first = spa::Child(spa::Sibling(GetObject(), "hua"), std::to_string(nums[0]));
  if (auto* drag = first ? first->GetComponent<DragImage_lv5>() : nullptr)
    drag->SetEnabled(true);
  else
    Log::Warning(Cat("KuangRand: no flower tool ", nums[0], " beside the recipe"));
}

void KuangRand::Register() {
  TypeRegistry::Get()
      .ComponentType<KuangRand>("KuangRand")
      .Field("finEvent", &KuangRand::finEvent)
      .Method("ShowRand", &KuangRand::ShowRand)
      .Method("Play", &KuangRand::Play)
      .Method("Finish", &KuangRand::Finish);
}
