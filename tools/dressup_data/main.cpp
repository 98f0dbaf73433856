// Sets up a grid dress-up from a doll's picture hierarchy, named by convention ("Class1_" category
// icons, "Class2_" item icon groups, "Entity1_" to "Entity3_" wearable slots, each name holding a
// custom name of the name table):
//
//   dressup_data [--check] [--create-list1] [--no-all-button1] <scene-or-template.json> <doll object name>
//                <assets folder>
//
// It writes the three data assets (resources/DressUpData/DressData, DressClass1Data, DressClass2Data,
// their icons as templates under resources/DressUpData/Icons), and back into the file the doll's
// DressModelManager slots, each slot child's DataInt id, item 0 shown per kind, a Class1Btn of its kind
// on each category icon (unless --no-all-button1), and the data of the grid managers. A file without an
// item grid gets one from "Prefab/List/Class2Grid" under the doll, and with --create-list1 one without
// a category grid gets one from "Prefab/List/Class1Grid". --check writes nothing and fails when any
// file would change.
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
#include "src/dressup/DressClass1Data.h"
#include "src/dressup/DressClass2Data.h"
#include "src/dressup/DressData.h"
#include "src/dressup/DressType.h"
#include "src/dressup/DressTypeCorrespondence.h"
#include "src/dressup/DressTypeCorrespondenceItem.h"

namespace {

using OJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

const char* const kCorrespondence = "BaseData/DressTypeCorrespondenceBase";
const char* const kDataFolder = "DressUpData";
const char* const kClass1Grid = "Prefab/List/Class1Grid";
const char* const kClass2Grid = "Prefab/List/Class2Grid";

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

// Every value of the tree, objects and arrays included, depth first.
void ForEachValue(OJson& v, const std::function<void(OJson&)>& f) {
  f(v);
  if (v.is_structured())
    for (OJson& c : v) ForEachValue(c, f);
}

bool HasComponent(OJson& file, const std::string& type) {
  bool found = false;
  for (OJson& root : file["objects"])
    ForEachObject(root, [&](OJson& o) {
      if (o.contains("components"))
        for (OJson& c : o["components"]) found = found || c.contains(type);
    });
  return found;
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
    // Added before the scan: adding a component later moves the children the packages point at.
    ComponentOf(doll, "DressModelManager", true);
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
  // The icon's picture only: its category button belongs to the doll's file.
  OJson AsTemplate(const std::string& path, const OJson& o) {
    OJson copy = o;
    copy.erase("active");
    if (copy.contains("components")) {
      OJson& comps = copy["components"];
      for (auto it = comps.begin(); it != comps.end();)
        it = it->contains("Class1Btn") ? comps.erase(it) : it + 1;
    }
    OJson doc = {{"comment", "Written by tools/dressup_data: change that and run tools/scenegen/all.py, not this file."},
                 {"objects", OJson::array({copy})}};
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

  // The grid template's objects, their ids and references moved past the file's, to go under the doll.
  bool AddGrid(const char* path) {
    OJson doc;
    if (!ReadJson(assets_ / "resources" / (std::string(path) + ".json"), doc) || !doc.contains("objects") ||
        !doc["objects"].is_array() || doc["objects"].empty()) {
      engine::Log::Error(std::string("dressup_data: no grid template ") + path + "; the grid is left out");
      return false;
    }
    const long long base = maxId_;
    ForEachValue(doc, [&](OJson& v) {
      if (!v.is_object()) return;
      for (const char* key : {"id", "ref"})
        if (v.contains(key) && v[key].is_number_integer()) {
          v[key] = v[key].get<long long>() + base;
          maxId_ = std::max(maxId_, v[key].get<long long>());
        }
    });
    for (OJson& o : doc["objects"]) grids_.push_back(o);
    return true;
  }

  // Last, as adding children moves the doll's other children that the packages point at.
  void PlaceGrids(OJson& doll) {
    if (grids_.empty()) return;
    if (!doll.contains("children")) doll["children"] = OJson::array();
    for (OJson& o : grids_) doll["children"].push_back(o);
  }

  void AddList(OJson& file, bool createList1, bool createAllButton1) {
    if (createList1 && !HasComponent(file, "DressClass1Manager")) AddGrid(kClass1Grid);
    if (createAllButton1)
      for (auto& t : typePackages_) {
        OJson* btn = ComponentOf(*t.spriteTran, "Class1Btn", true);
        (*btn)["data"] = OJson{{"type", DressTypeName(t.dressType)}};
      }
    if (!HasComponent(file, "DressClass2Manager")) AddGrid(kClass2Grid);
    std::vector<OJson*> roots;
    for (OJson& root : file["objects"]) roots.push_back(&root);
    for (OJson& grid : grids_) roots.push_back(&grid);
    for (OJson* root : roots)
      ForEachObject(*root, [](OJson& o) {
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
  std::vector<OJson> grids_;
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
  std::vector<std::string> args;
  bool check = false, createList1 = false, createAllButton1 = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check")
      check = true;
    else if (a == "--create-list1")
      createList1 = true;
    else if (a == "--no-all-button1")
      createAllButton1 = false;
    else
      args.push_back(a);
  }
  if (args.size() != 3) {
    std::fprintf(stderr,
                 "usage: dressup_data [--check] [--create-list1] [--no-all-button1] <scene-or-template.json> "
                 "<doll object name> <assets folder>\n");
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
  tool.AddList(doc, createList1, createAllButton1);
  tool.SetDefaultModel();
  tool.PlaceGrids(*doll);
  tool.Put(fs::absolute(file), doc);
  int differ = tool.Finish(check);
  return check && differ > 0 ? 1 : 0;
}
