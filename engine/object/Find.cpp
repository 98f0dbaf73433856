/*
 * Looks scene objects up by walking the trees of the loaded scenes. ForEachObject passes the roots
 * to Walk, which visits a parent before its children and carries a false answer from fn all the
 * way up. FindPath uses that answer to stop at the first match.
 */
#include "engine/object/Find.h"

#include "engine/object/Transform.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {
namespace {

bool Walk(SceneObject* o, const std::function<bool(SceneObject*)>& fn, bool includeInactive) {
  // A skipped object takes its whole branch with it, yet the answer is true: false would end the
  // walk for its siblings and the other scenes too.
  if (o->IsDestroyed()) return true;
  if (!includeInactive && !o->ActiveInHierarchy()) return true;
  if (!fn(o)) return false;
  for (size_t i = 0; i < o->Children().size(); ++i)
    if (!Walk(o->Children()[i].get(), fn, includeInactive)) return false;
  return true;
}

SceneObject* FindPath(std::string_view path, bool includeInactive) {
  if (path.empty()) return nullptr;
  bool rootOnly = path[0] == '/';
  if (rootOnly) path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject* o) {
        if (rootOnly && o->Parent()) return true;
        if (o->Name() != first) return true;
        // A path of one name ends here, and so does one with a trailing slash, such as "Canvas/".
        if (rest.empty()) {
          found = o;
          return false;
        }
        // Each step of the rest of the path is a child of the step before.
        SceneObject* cur = o;
        size_t start = 0;
        // For "Canvas/Panel/Button", rest is "Panel/Button": the first pass moves cur from Canvas
        // to Panel, the second to Button, and with no slash left the loop ends there. A step with
        // no match makes cur null.
        while (cur) {
          size_t s = rest.find('/', start);
          std::string_view part = rest.substr(start, s == std::string_view::npos ? std::string_view::npos : s - start);
          SceneObject* next = nullptr;
          for (auto& ch : cur->Children())
            if (!ch->IsDestroyed() && ch->Name() == part && (includeInactive || ch->ActiveInHierarchy())) {
              next = ch.get();
              break;
            }
          cur = next;
          if (s == std::string_view::npos) break;
          start = s + 1;
        }
        if (cur) {
          found = cur;
          return false;
        }
        // The path broke off below this object, but another one with the same first name may still
        // lead to its end.
        return true;
      },
      includeInactive);
  return found;
}

}  // namespace

void ForEachObject(const std::function<bool(SceneObject*)>& fn, bool includeInactive) {
  for (Scene* s : World::Get().Links().LoadedScenes()) {
    // A copy, so the loop keeps its footing if fn adds or removes roots.
    auto roots = s->roots_;
    for (auto& r : roots)
      if (!Walk(r.get(), fn, includeInactive)) return;
  }
}

SceneObject* FindObject(std::string_view nameOrPath) { return FindPath(nameOrPath, false); }
SceneObject* FindObjectIncludingInactive(std::string_view nameOrPath) { return FindPath(nameOrPath, true); }

}  // namespace engine
