#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/story/ContactList.h"


// One building piece of the puzzle level. It is firm while its trigger touches anything (the ground,
// another piece) and shown faded while loose; a press hands it to the operating arm.
class PuzzleItem : public Component, public PressHandler, public ContactHandler {
  // First, beside the handler's own: every enter of a contact reads and writes these, and a pile of
  // pieces tells each piece of every other one.
  Ref<CanvasGroup> group_;  // added when missing
 public:
  bool isFirm = false;
  ContactList collisionGOs;

  // The piece's saved form: its template key and its local placement.
  struct PuzzleItemData {
    std::string key;
    Vec3 position{0, 0, 0};
    Vec3 angle{0, 0, 0};  // local Euler angles in degrees
    Vec3 scale{1, 1, 1};

    // {"key":..,"position":{"x":..,"y":..,"z":..},"angle":{..},"scale":{..}} in that order.
    std::string ToJson() const;
    // None when the text is not such a record.
    static std::optional<PuzzleItemData> FromJson(std::string_view json);
  };

  static constexpr const char* kTemplateFolder = "Lv3/";

  std::string key;  // the resource name of the piece's template under "Lv3/"
  float scaleMax = 2;
  float scaleMin = 0.3f;
  float scaleValue = 0.5f;
  bool isActive = false;  // the arm's working copy
  Ref<ViewItemDisplay> viewItemDisplay;  // set once the piece is being removed

  void ScaleChange(float value);
  void ChangeDisplay(bool firm);
  void DeleteSelf();
  // Removed pieces shrink away for a second; they are no longer part of the building.
  bool IsRemoved() const { return static_cast<bool>(viewItemDisplay); }
  std::string Save();
  // The piece of one record created under parent; none, with one log line, when the record does not
  // read or its template is missing.
  static PuzzleItem* Load(std::string_view json, Transform* parent);
  void CheckAllItem();

  void OnCreated() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPress(PointerEventData& data) override;
  void OnContactEnter(Collider2D* other) override;
  void OnContactEnters(const ContactPartner* others, size_t count, bool allLive) override;
  void OnContactExit(Collider2D* other) override;
  // Its contacts change its own list and look only.
  bool KeepsContactsToItself() const override { return true; }

  static void Register();

 private:
  // Added when missing. Kept: every contact's enter sets its alpha.
  CanvasGroup* Group() {
    CanvasGroup* g = group_.Get();
    return g ? g : AddGroup();
  }
  CanvasGroup* AddGroup();
};
