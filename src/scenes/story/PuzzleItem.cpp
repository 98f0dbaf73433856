#include "src/scenes/story/PuzzleItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/net/Json.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"

namespace {

// The shortest decimal that reads back as the same float.
double Short(float f) { return std::strtod(FloatToString(f).c_str(), nullptr); }

// Angles come back from the rotation with a last-digit wobble; a thousandth of a degree is far
// below what the eye sees, and keeps a saved building's text the same after it is loaded again.
double Angle(float f) {
  double d = std::round(static_cast<double>(f) * 1000.0) / 1000.0;
  return d == 0 ? 0.0 : d;
}

nlohmann::ordered_json VecJson(Vec3 v, double (*fmt)(float)) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["x"] = fmt(v.x);
  j["y"] = fmt(v.y);
  j["z"] = fmt(v.z);
  return j;
}

bool ReadVec(const nlohmann::json& record, const char* name, Vec3& out) {
  auto it = record.find(name);
  if (it == record.end() || !it->is_object()) return false;
  float* parts[3] = {&out.x, &out.y, &out.z};
  const char* names[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    auto p = it->find(names[i]);
    if (p == it->end() || !p->is_number()) return false;
    float f = p->get<float>();
    if (!std::isfinite(f)) return false;
    *parts[i] = f;
  }
  return true;
}

// A template key is one plain name: it must not reach outside the pieces' folder.
bool PlainName(const std::string& key) {
  return !key.empty() && key.find('/') == std::string::npos && key.find('\\') == std::string::npos &&
         key.front() != '.';
}

}  // namespace

std::string PuzzleItem::PuzzleItemData::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["key"] = key;
  j["position"] = VecJson(position, Short);
  j["angle"] = VecJson(angle, Angle);
  j["scale"] = VecJson(scale, Short);
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<PuzzleItem::PuzzleItemData> PuzzleItem::PuzzleItemData::FromJson(std::string_view json) {
  auto parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  PuzzleItemData d;
  auto k = parsed->find("key");
  if (k == parsed->end() || !k->is_string()) return std::nullopt;
  d.key = k->get<std::string>();
  if (!ReadVec(*parsed, "position", d.position) || !ReadVec(*parsed, "angle", d.angle) ||
      !ReadVec(*parsed, "scale", d.scale))
    return std::nullopt;
  return d;
}

void PuzzleItem::OnCreated() {
  Group();
  // A copy starts touching nothing; its contacts arrive with the next contact pass.
  collisionGOs.Clear();
  ScaleChange(scaleValue);
}

// A hidden piece touches nothing; its contacts start afresh when it is shown again.
void PuzzleItem::OnDisabled() { collisionGOs.Clear(); }

CanvasGroup* PuzzleItem::AddGroup() {
  CanvasGroup* g = GetObject()->GetOrAddComponent<CanvasGroup>();
  group_.Reset(g);
  return g;
}

void PuzzleItem::ScaleChange(float value) {
  scaleValue = value;
  float v = std::clamp(value, 0.0f, 1.0f);
  float s = scaleMin + (scaleMax - scaleMin) * v;
  GetTransform()->SetLocalScale({s, s, 1});
}

void PuzzleItem::ChangeDisplay(bool firm) {
  isFirm = firm;
  CanvasGroup* g = Group();
  const float alpha = firm ? 1.0f : 0.4f;
  if (g->Alpha() != alpha) g->SetAlpha(alpha);
}

void PuzzleItem::DeleteSelf() {
  if (IsRemoved()) return;
  Group()->SetAlpha(1);
  auto* display = GetObject()->AddComponent<ViewItemDisplay>();
  display->HideAtStart = false;
  viewItemDisplay.Reset(display);
  display->ShowImmediately();
  display->Hide();
  // After the show, which switches the colliders under it on: a vanishing piece touches nothing.
  if (auto* c = GetObject()->GetComponent<PolygonCollider>()) c->SetEnabled(false);
  Destroy(GetObject(), 1);
  ParticleManager::Instance()->Show(GetTransform()->Position(), "Star", GetTransform()->Parent());
  MyPlaySound::Play("daojuchuxian");
}

std::string PuzzleItem::Save() {
  const Transform* t = GetTransform();
  PuzzleItemData d{key, t->LocalPosition(), t->LocalEulerAngles(), t->LocalScale()};
  std::string json = d.ToJson();
  Log::Info(json);
  return json;
}

PuzzleItem* PuzzleItem::Load(std::string_view json, Transform* parent) {
  auto d = PuzzleItemData::FromJson(json);
  if (!d) {
    Log::Warning("PuzzleItem: a saved piece does not read and is skipped: " + std::string(json.substr(0, 200)));
    return nullptr;
  }
  if (!PlainName(d->key)) {
    Log::Warning("PuzzleItem: a saved piece has no usable key and is skipped: \"" + d->key + "\"");
    return nullptr;
  }
  SceneObject* go = GameObjectTools::CreateEntity(std::string(kTemplateFolder) + d->key, parent);
  if (!go) return nullptr;
  auto* item = go->GetComponent<PuzzleItem>();
  if (!item) {
    Log::Warning("PuzzleItem: the template " + d->key + " is not a piece");
    Destroy(go);
    return nullptr;
  }
  Transform* t = go->GetTransform();
  t->SetLocalPosition(d->position);
  t->SetLocalEulerAngles(d->angle);
  t->SetLocalScale(d->scale);
  return item;
}

void PuzzleItem::CheckAllItem() {
  if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->CheckAllItem();
}

void PuzzleItem::OnPress(PointerEventData&) {
  if (IsRemoved()) return;
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  if (!ctrl) return;
  if (!isActive) {
    ctrl->OperateStart(GetObject());
    return;
  }
  // The working copy covers the middle of the arm's hand: a press on it takes the hand.
  if (OperatingArmCtrl* arm = ctrl->operatingArmCtrl.Get()) {
    MyPlaySound::Play("click_btn");
    arm->ClickHand();
  }
}

// The pass tells none for a side that is gone, and it names the other side's object.
void PuzzleItem::OnContactEnter(Collider2D* other) {
  if (!other) return;
  collisionGOs.Add(ContactList::IdOf(other));
  ChangeDisplay(true);
}

// A pile's first frame tells each piece of every other one: listed in one go, firm once.
void PuzzleItem::OnContactEnters(const ContactPartner* others, size_t count, bool allLive) {
  const size_t before = collisionGOs.size();
  collisionGOs.Add(others, count, allLive);
  if (collisionGOs.size() != before) ChangeDisplay(true);
}

// Told none when the other side is gone: the pass still names its object.
void PuzzleItem::OnContactExit(Collider2D* other) {
  collisionGOs.Remove(ContactList::IdOf(other));
  if (collisionGOs.empty()) ChangeDisplay(false);
}

void PuzzleItem::OnFrame() {
  if (!isActive) return;
  Transform* t = GetTransform();
  auto rescale = [&](float d) {
    Vec3 s = t->LocalScale();
    t->SetLocalScale({std::clamp(s.x + d, scaleMin, scaleMax), std::clamp(s.y + d, scaleMin, scaleMax), 1});
  };
  if (Input::GetKey(KeyCode::W)) rescale(0.1f);
  if (Input::GetKey(KeyCode::S)) rescale(-0.1f);
  if (Input::GetKey(KeyCode::A)) t->Rotate({0, 0, 10});
  if (Input::GetKey(KeyCode::D)) t->Rotate({0, 0, -10});
}

void PuzzleItem::Register() {
  using C = PuzzleItem;
  TypeRegistry::Get()
      .ComponentType<C>("PuzzleItem")
      .Field("key", &C::key)
      .Field("scaleMax", &C::scaleMax)
      .Field("scaleMin", &C::scaleMin)
      .Field("scaleValue", &C::scaleValue)
      .Field("isActive", &C::isActive)
      .Field("isFirm", &C::isFirm)
      .Field("collisionGOs", &C::collisionGOs)
      .Method("ScaleChange", &C::ScaleChange)
      .Method("ChangeDisplay", &C::ChangeDisplay)
      .Method("DeleteSelf", &C::DeleteSelf)
      .Method("CheckAllItem", &C::CheckAllItem);
}
