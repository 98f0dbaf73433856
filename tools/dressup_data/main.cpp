// Sets up a grid dress-up from a doll's picture hierarchy, named by convention ("Class1_" category
// icons, "Class2_" item icon groups, "Entity1_" to "Entity3_" wearable slots, each name holding a
// custom name of the name table):
//
//   dressup_data [--check] <scene-or-template.json> <doll object name> <assets folder>
//
// It writes the three data assets (resources/DressUpData/DressData, DressClass1Data, DressClass2Data,
// their icons as templates under resources/DressUpData/Icons), and back into the file the doll's
// DressModelManager slots, each slot child's DataInt id, item 0 shown per kind, and the data of the
// grid managers. --check writes nothing and fails when any file would change.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "src/dressup/GridDressUpData.h"

namespace {

using OJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

const char* const kCorrespondence = "BaseData/DressTypeCorrespondenceBase";
const char* const kDataFolder = "DressUpData";

struct TypePackage {
  DressType dressType;
  OJson* spriteTran;
};

struct ResourcePackage {
  DressType dressType;
  OJson* iconPackage = nullptr;
  OJson* prefab1Package = nullptr;
  OJson* prefab2Package = nullptr;
  OJson* prefab3Package = nullptr;
};

bool ReadJson(const fs::path& path, OJson& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = OJson::parse(in, nullptr, false);
  return !out.is_discarded();
}

std::string Text(const OJson& j) { return j.dump(1) + "\n"; }

std::string Name(const OJson& o) { return o.value("name", std::string()); }

OJson* FindByName(OJson& o, const std::string& name) {
  if (o.is_object() && Name(o) == name) return &o;
  if (o.is_object() && o.contains("children"))
    for (OJson& c : o["children"])
      if (OJson* r = FindByName(c, name)) return r;
  return nullptr;
}

// Depth first, parent before children: every object whose name starts with startName.
void FindAllChildTransform(OJson& parent, const std::string& startName, std::vector<OJson*>& result) {
  if (Name(parent).rfind(startName, 0) == 0) result.push_back(&parent);
  if (parent.contains("children"))
    for (OJson& c : parent["children"]) FindAllChildTransform(c, startName, result);
}

void ForEachObject(OJson& o, const std::function<void(OJson&)>& f) {
  f(o);
  if (o.contains("children"))
    for (OJson& c : o["children"]) ForEachObject(c, f);
}

// The fields of the object's component of that type; added when missing and asked to.
OJson* ComponentOf(OJson& o, const std::string& type, bool add) {
  if (o.contains("components"))
    for (OJson& c : o["components"])
      if (c.contains(type)) return &c[type];
  if (!add) return nullptr;
  if (!o.contains("components")) o["components"] = OJson::array();
  o["components"].push_back(OJson{{type, OJson::object()}});
  return &o["components"].back()[type];
}

class Tool {
 public:
  Tool(fs::path assets, std::vector<std::pair<std::string, DressType>> names)
      : assets_(std::move(assets)), names_(std::move(names)) {}

  DressType TypeOfName(const std::string& objectName) const {
    for (auto& [custom, type] : names_)
      if (objectName.find(custom) != std::string::npos) return type;
    return DressType::Error;
  }

  ResourcePackage* GetDressUpResourcePackage(DressType type) {
    for (auto& p : packages_)
      if (p.dressType == type) return &p;
    return nullptr;
  }

  void SetFilePath(OJson& doll) {
    std::vector<OJson*> found;
    FindAllChildTransform(doll, "Class1_", found);
    for (OJson* o : found)
      if (DressType t = TypeOfName(Name(*o)); t != DressType::Error) typePackages_.push_back({t, o});
    found.clear();
    FindAllChildTransform(doll, "Class2_", found);
    for (OJson* o : found)
      if (DressType t = TypeOfName(Name(*o)); t != DressType::Error) packages_.push_back({t, o});
    for (int n = 1; n <= 3; ++n) {
      found.clear();
      FindAllChildTransform(doll, "Entity" + std::to_string(n) + "_", found);
      for (OJson* o : found) {
        DressType t = TypeOfName(Name(*o));
        if (t == DressType::Error) continue;
        ResourcePackage* p = GetDressUpResourcePackage(t);
        if (!p) {
          engine::Log::Info("dressUpResourcePackage is null:" + DressTypeName(t));
          continue;
        }
        (n == 1 ? p->prefab1Package : n == 2 ? p->prefab2Package : p->prefab3Package) = o;
      }
    }
  }

  // A copy of the object as a template file of its own, active.
  OJson AsTemplate(const std::string& path, const OJson& o) {
    OJson copy = o;
    copy.erase("active");
    OJson doc = {{"objects", OJson::array({copy})}};
    Put(fs::path("resources") / (path + ".json"), doc);
    return OJson{{"asset", path}};
  }

  void CreateData() {
    OJson items = OJson::array(), class1 = OJson::array(), class2 = OJson::array();
    for (auto& p : packages_) {
      const std::string type = DressTypeName(p.dressType);
      OJson list = {{"type", type}, {"dressItems", OJson::array()}};
      OJson ids = OJson::array();
      int i = 0;
      if (p.iconPackage->contains("children"))
        for (const OJson& icon : (*p.iconPackage)["children"]) {
          std::string path = std::string(kDataFolder) + "/Icons/" + type + "_" + std::to_string(i);
          list["dressItems"].push_back(OJson{{"id", i}, {"iconPrefab", AsTemplate(path, icon)}});
          ids.push_back(i++);
        }
      items.push_back(list);
      class2.push_back(OJson{{"type", type}, {"dressItems", ids}});
    }
    for (auto& t : typePackages_) {
      const std::string type = DressTypeName(t.dressType);
      class1.push_back(
          OJson{{"type", type},
                {"iconPrefab", AsTemplate(std::string(kDataFolder) + "/Icons/Class1_" + type, *t.spriteTran)}});
    }
    Put(fs::path("resources") / kDataFolder / "DressData.json", OJson{{"dataList", items}});
    engine::Log::Info("Start CreateDressClass1Data");
    Put(fs::path("resources") / kDataFolder / "DressClass1Data.json", OJson{{"dataList", class1}});
    engine::Log::Info("Start CreateDressClass2Data");
    Put(fs::path("resources") / kDataFolder / "DressClass2Data.json", OJson{{"dataList", class2}});
    engine::Log::Info("Finish");
  }

  OJson RefOf(OJson* o) {
    if (!o) return nullptr;
    if (!o->contains("id")) (*o)["id"] = ++maxId_;
    return OJson{{"ref", (*o)["id"]}};
  }

  void CreateModelManager(OJson& doll) {
    OJson* m = ComponentOf(doll, "DressModelManager", true);
    OJson paths = OJson::array();
    for (auto& p : packages_)
      paths.push_back(OJson{{"dressType", DressTypeName(p.dressType)},
                            {"transform1", RefOf(p.prefab1Package)},
                            {"transform2", RefOf(p.prefab2Package)},
                            {"transform3", RefOf(p.prefab3Package)}});
    (*m)["entityPaths"] = paths;
    (*m)["dressData"] = OJson{{"asset", std::string(kDataFolder) + "/DressData"}};
  }

  void AddList(OJson& file) {
    for (OJson& root : file["objects"])
      ForEachObject(root, [](OJson& o) {
        if (OJson* c1 = ComponentOf(o, "DressClass1Manager", false)) {
          (*c1)["dressClass1Data"] = OJson{{"asset", std::string(kDataFolder) + "/DressClass1Data"}};
          (*c1)["btnPrefab"] = OJson{{"asset", "Prefab/Button/Class1Btn"}};
        }
        if (OJson* c2 = ComponentOf(o, "DressClass2Manager", false)) {
          (*c2)["dressClass2Data"] = OJson{{"asset", std::string(kDataFolder) + "/DressClass2Data"}};
          (*c2)["dressData"] = OJson{{"asset", std::string(kDataFolder) + "/DressData"}};
          (*c2)["btnPrefab"] = OJson{{"asset", "Prefab/Button/Class2Btn"}};
        }
      });
  }

  // Each slot child's id is its index; item 0 shows (a picture rubbed in), plain others are taken off.
  void SetDefaultModel() {
    for (auto& p : packages_) {
      bool hasItems = p.iconPackage->contains("children") && !(*p.iconPackage)["children"].empty();
      for (OJson* slot : {p.prefab1Package, p.prefab2Package, p.prefab3Package}) {
        if (!slot || !slot->contains("children")) continue;
        int i = 0;
        for (OJson& child : (*slot)["children"]) {
          OJson* id = ComponentOf(child, "DataInt", true);
          (*id)["TypeId"] = i;
          OJson* picture = ComponentOf(child, "ImageChange", false);
          if (hasItems && i == 0) {
            if (picture) picture->erase("Hide2Display");
            child.erase("active");
          } else if (hasItems && !picture && child.value("active", true)) {
            child["active"] = false;
          }
          ++i;
        }
      }
    }
  }

  void NoteIds(OJson& file) {
    for (OJson& root : file["objects"])
      ForEachObject(root, [this](OJson& o) {
        if (o.contains("id") && o["id"].is_number_integer()) maxId_ = std::max(maxId_, o["id"].get<long long>());
      });
  }

  // A file to be written, relative to the assets folder (absolute paths kept).
  void Put(const fs::path& path, const OJson& doc) { outputs_[path.is_absolute() ? path : assets_ / path] = Text(doc); }

  // Writes every output, or with check only compares; the number of files that differ.
  int Finish(bool check) {
    int differ = 0;
    for (auto& [path, text] : outputs_) {
      std::ifstream in(path, std::ios::binary);
      std::stringstream old;
      old << in.rdbuf();
      if (in && old.str() == text) continue;
      ++differ;
      if (check) {
        std::printf("dressup_data: %s would change\n", path.string().c_str());
        continue;
      }
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << text;
      std::printf("dressup_data: wrote %s\n", path.string().c_str());
    }
    return differ;
  }

 private:
  fs::path assets_;
  std::vector<std::pair<std::string, DressType>> names_;
  std::vector<TypePackage> typePackages_;
  std::vector<ResourcePackage> packages_;
  std::map<fs::path, std::string> outputs_;
  long long maxId_ = 0;
};

bool LoadCorrespondence(const fs::path& assets, DressTypeCorrespondence& table) {
  OJson doc;
  if (!ReadJson(assets / "resources" / (std::string(kCorrespondence) + ".json"), doc) || !doc.contains("dataList") ||
      !doc["dataList"].is_array())
    return false;
  for (const OJson& e : doc["dataList"]) {
    DressTypeCorrespondenceItem item;
    item.dressType = DressTypeFromName(e.value("dressType", std::string()));
    if (e.contains("customNameList"))
      for (const OJson& n : e["customNameList"])
        if (n.is_string()) item.customNameList.push_back(n.get<std::string>());
    table.dataList.push_back(item);
  }
  table.OnEnable();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetMinimumPrintLevel(engine::LogLevel::Info);
  std::vector<std::string> args(argv + 1, argv + argc);
  bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: dressup_data [--check] <scene-or-template.json> <doll object name> <assets folder>\n");
    return 2;
  }
  const fs::path file = args[0], assets = args[2];
  OJson doc;
  if (!ReadJson(file, doc) || !doc.contains("objects") || !doc["objects"].is_array()) {
    engine::Log::Error("dressup_data: " + file.string() + " is not a scene or template file");
    return 1;
  }
  DressTypeCorrespondence table;
  if (!LoadCorrespondence(assets, table)) {
    engine::Log::Error("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting");
    return 1;
  }
  table.GetAllRelationship();
  OJson* doll = nullptr;
  for (OJson& root : doc["objects"])
    if (!doll) doll = FindByName(root, args[1]);
  if (!doll) {
    engine::Log::Error("dressup_data: no object \"" + args[1] + "\" in " + file.string());
    return 1;
  }
  engine::Log::Info("DressUpSystemCreate on " + args[1]);
  Tool tool(assets, table.OrderedNames());
  tool.NoteIds(doc);
  tool.SetFilePath(*doll);
  tool.CreateData();
  tool.CreateModelManager(*doll);
  tool.AddList(doc);
  tool.SetDefaultModel();
  tool.Put(fs::absolute(file), doc);
  int differ = tool.Finish(check);
  return check && differ > 0 ? 1 : 0;
}
