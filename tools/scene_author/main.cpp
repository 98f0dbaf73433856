// Runs an authoring step on a scene or template file and writes the file back:
//   scene_author FILE OBJECT METHOD [--assets DIR]
// OBJECT is a path of names from a root ("Canvas/Panel"); METHOD is called without an argument on
// every component of that object that has it. The file is built without running anything.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"
#include "src/AllModules.h"

using namespace engine;

namespace {

SceneObject* FindPath(const std::vector<SceneObject*>& roots, const std::string& path) {
  std::vector<std::string> names = Split(path, "/");
  const std::vector<std::shared_ptr<SceneObject>>* level = nullptr;
  SceneObject* found = nullptr;
  for (SceneObject* r : roots)
    if (r->Name() == names[0]) found = r;
  for (size_t i = 1; found && i < names.size(); ++i) {
    level = &found->Children();
    found = nullptr;
    for (auto& c : *level)
      if (c->Name() == names[i]) found = c.get();
  }
  return found;
}

// The assets folder a file under ".../assets/scenes" or ".../assets/resources" belongs to.
std::string AssetsOf(const std::string& file) {
  for (const char* part : {"/scenes/", "/resources/"}) {
    auto at = file.rfind(part);
    if (at != std::string::npos) return file.substr(0, at);
  }
  return {};
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "scene_author: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string assets;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--assets") {
      assets = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  if (args.size() != 3) return Fail("usage: scene_author FILE OBJECT METHOD [--assets DIR]");
  const std::string& file = args[0];
  const std::string& objectPath = args[1];
  const std::string& method = args[2];

  Log::SetMinimumPrintLevel(LogLevel::Warning);
  InstallEverything();
  EngineOptions o;
  o.seedGiven = true;
  o.assetsRoot = assets.empty() ? AssetsOf(file) : assets;
  Engine engine(o);

  Json doc;
  std::string error;
  if (!ParseJsonFile(file, doc, error)) return Fail(error);
  Scene holder("(authoring) " + file, -1);
  ReadContext ctx;
  ctx.file = file;
  ctx.UseAssets();
  std::vector<SceneObject*> roots;
  if (!SceneReader::Build(doc, &holder, true, ctx, roots)) return Fail(ctx.error);

  SceneObject* target = FindPath(roots, objectPath);
  if (!target) return Fail("no object \"" + objectPath + "\" in " + file);
  int called = 0;
  std::vector<Component*> components;
  for (auto& c : target->Components()) components.push_back(c.get());
  for (Component* c : components) {
    if (c->IsDestroyed() || !c->GetTypeInfo()) continue;
    if (InvokeMethod(c, method, Variant())) ++called;
  }
  if (!called) return Fail("no component of \"" + objectPath + "\" has " + method);

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return Fail(file + ": cannot be written");
  nlohmann::ordered_json written = SceneWriter::Write(roots, SceneWriter::IdsOf(ctx));
  // The note naming the file's generator stays first.
  if (doc.contains("comment")) {
    nlohmann::ordered_json noted = {{"comment", doc["comment"]}};
    noted["objects"] = std::move(written["objects"]);
    written = std::move(noted);
  }
  out << SceneWriter::Text(written);
  std::printf("scene_author: %s.%s on %s, %s written\n", objectPath.c_str(), method.c_str(), file.c_str(), file.c_str());
  return 0;
}
