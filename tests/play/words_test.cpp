/*
 * Walks the JSON of the scenes and templates in the source tree, without running a scene, and
 * collects findings about the language of their texts. Each file goes from ShippedFiles through
 * the JSON parser into a WordsCheck, which does all its work in its constructor: one pass over the
 * object tree records references, a second judges the texts by them. The findings are then set
 * against the pending files: a file not pending must have none, a pending one must still have
 * some. Exemptions that applied are gathered over all files, so that an entry no text needs fails
 * too. A second test runs the same check on a small scene with known faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/PlaySupport.h"
#include "tests/play/SceneManifest.h"
#include "tests/play/WordsSupport.h"

// Every text a child or a parent reads shows one language, the current one: in the shipped scenes and
// templates each such text carries a localized item with its Chinese and English values, or lies under
// one side of a localized pair of objects, and no text holds both languages side by side.
namespace {

using nlohmann::json;
using play::HasChinese;
using play::HasEnglish;
using play::HasWords;
using play::ReadText;

// Texts that keep no localized item, by the component that fills them at run time and its field.
struct FilledAtRunTime {
  const char* component;
  // The component's field that refers to the text object. With the component it forms the key,
  // such as "RecommendedGameDisplayItem.txt", under which a use of the exemption is recorded.
  const char* field;
  // For the reader of the table only; no check reads it.
  const char* reason;
};
const FilledAtRunTime kFilledAtRunTime[] = {
    {"RecommendedGameDisplayItem", "txt", "an app's name, from the studio's servers in their own language"},
    {"YinSiZhengCeView", "txt", "the privacy policy's own text, from the studio's ad server"},
    {"YinSiZhengCe_GuoNeiView", "txt", "the privacy policy's own text, from the studio's app-list server"},
};

// Texts that keep no localized item, by file and path.
struct FixedWords {
  // Relative to assets/ with forward slashes, the form ShippedFiles returns; the comparison is
  // exact.
  const char* file;
  // Object names from the root object down, joined by slashes as Walk builds them. Renaming or
  // moving an object on the way ends the exemption, and the entry is then reported as unused.
  const char* path;
  const char* reason;
};
const FixedWords kFixedWords[] = {
    {"scenes/Start.json", "ShellButtons/MyLanguageSelectPack/LanguageView/Chinese/Label",
     "each language's own name, whatever the current language, so a parent finds theirs"},
    {"scenes/Start.json", "ShellButtons/MyLanguageSelectPack/LanguageView/English/Label",
     "each language's own name, whatever the current language, so a parent finds theirs"},
};

// Templates whose texts are not converted yet (scenes are "pending" in tools/scenegen/scenes.json). A
// file leaves the table once its generator writes every text through tools/scenegen/common.py
// (localized_text or localize) and is rerun: the test then names it as clean and fails until its line
// here (its scene's "words" there) is removed.
const std::set<std::string> kPendingTemplates = {};

// Both sources give names in the form of ShippedFiles, so a manifest scene named Start becomes
// "scenes/Start.json" and can be looked up directly.
std::set<std::string> Pending() {
  std::set<std::string> out = kPendingTemplates;
  for (const play::ManifestScene& s : play::SceneManifest())
    if (s.pending) out.insert("scenes/" + s.name + ".json");
  return out;
}

struct Finding {
  std::string path, kind, text;
  // The text takes no part in the order, so two findings with the same path and kind count as
  // equal and may sort either way round.
  bool operator<(const Finding& o) const { return std::tie(path, kind) < std::tie(o.path, o.kind); }
};

// The first component of that type, or null. The pointer leads into the given document and is good
// only as long as that document lives.
const json* ComponentOf(const json& o, const char* type) {
  if (o.contains("components") && o["components"].is_array())
    for (const json& c : o["components"])
      if (c.is_object() && c.contains(type)) return &c[type];
  return nullptr;
}

// An object's id as a key: a whole number or a path ("" for none).
std::string KeyOf(const json& id) {
  // The "#" keeps number ids apart from path ids: 17 becomes "#17" and cannot meet an id written
  // as the string "17".
  if (id.is_number_integer()) return "#" + std::to_string(id.get<int64_t>());
  if (id.is_string()) return id.get<std::string>();
  return "";
}

// A reference such as {"ref": 17, "type": "Text"} gives "#17", the same key Walk makes from the id
// of object 17. Anything else gives "".
std::string RefOf(const json& field) { return field.is_object() && field.contains("ref") ? KeyOf(field["ref"]) : ""; }

// One scene or template file's findings: "not-localized", "both-languages", "english-in-chinese",
// "chinese-in-english", "half-localized", "item-without-text". used collects the exemptions that applied.
class WordsCheck {
 public:
  // The caller must have made sure that data holds an "objects" array. Gathering has to finish for
  // the whole file before the walk starts, because a component may refer to an object that stands
  // anywhere in the tree, even before its own.
  WordsCheck(const std::string& file, const json& data) : file_(file) {
    for (const json& o : data["objects"]) Gather(o);
    for (const json& o : data["objects"]) Walk(o, "", "");
  }
  std::vector<Finding> findings;
  std::set<std::string> used;

 private:
  void Gather(const json& o) {
    if (o.contains("components"))
      for (const json& c : o["components"])
        for (auto& [type, fields] : c.items()) {
          // In the fixture, object 16 has a txt field with ref 17, so filled_["#17"] becomes
          // "RecommendedGameDisplayItem.txt" and the words in object 17 are excused. An empty
          // reference is not stored, so an object without an id can never match.
          for (const FilledAtRunTime& f : kFilledAtRunTime)
            if (type == f.component && fields.contains(f.field))
              if (std::string id = RefOf(fields[f.field]); !id.empty()) filled_[id] = std::string(f.component) + "." + f.field;
          if (type == "MyLocalizationGOItem") {
            // A field without a reference lands under the key "", which Walk passes over by
            // testing that the id is not empty.
            if (fields.contains("chineseGO")) side_[RefOf(fields["chineseGO"])] = "chinese";
            if (fields.contains("englishGO")) side_[RefOf(fields["englishGO"])] = "english";
          }
        }
    if (o.contains("children"))
      for (const json& c : o["children"]) Gather(c);
  }

  void Add(const std::string& path, const char* kind, const std::string& text) { findings.push_back({path, kind, text}); }

  // The side is passed by value: a side found here reaches this object and those below it, but not
  // its siblings.
  void Walk(const json& o, const std::string& parent, std::string side) {
    const std::string path = parent.empty() ? o.value("name", "?") : parent + "/" + o.value("name", "?");
    const std::string id = o.contains("id") ? KeyOf(o["id"]) : "";
    // A side set on this object replaces one inherited from further up.
    if (auto s = side_.find(id); !id.empty() && s != side_.end()) side = s->second;
    const json* text = ComponentOf(o, "Text");
    const json* item = ComponentOf(o, "MyLocalizationTextItem");
    if (item && !text) Add(path, "item-without-text", "");
    if (text) Check(path, id, text->value("text", ""), item, side);
    if (o.contains("children"))
      for (const json& c : o["children"]) Walk(c, path, side);
  }

  // The cases run from strongest to weakest: a localized item, a side of a pair, a run-time
  // filler, a fixed text, then the plain rule. The first that fits ends the check, so an exemption
  // counts as used only where neither an item nor a side covers the text.
  void Check(const std::string& path, const std::string& id, const std::string& shown, const json* item, const std::string& side) {
    // Tested ahead of every case, so neither an item nor an exemption excuses a text that mixes
    // the languages.
    const bool both = HasChinese(shown) && HasEnglish(shown);
    if (both) Add(path, "both-languages", shown);
    if (item) {
      const std::string chinese = item->value("chineseValue", ""), english = item->value("englishValue", "");
      // A missing value reads as empty, so an item with only a Chinese value is reported here.
      if (chinese.empty() || english.empty()) Add(path, "half-localized", chinese + " | " + english);
      if (HasEnglish(chinese)) Add(path, "english-in-chinese", chinese);
      if (HasChinese(english)) Add(path, "chinese-in-english", english);
      return;
    }
    if (!side.empty()) {
      // Already reported as mixed; one side's rule would only report the same text again.
      if (both) return;
      if (side == "chinese" && HasEnglish(shown)) Add(path, "english-in-chinese", shown);
      if (side == "english" && HasChinese(shown)) Add(path, "chinese-in-english", shown);
      return;
    }
    if (auto f = filled_.find(id); f != filled_.end()) {
      used.insert(f->second);
      return;
    }
    for (const FixedWords& w : kFixedWords)
      if (file_ == w.file && path == w.path) {
        used.insert(file_ + ":" + path);
        return;
      }
    // Digits and signs alone need no translation: the fixture expects "12", "0%" and even "X" and
    // "8+" to pass.
    if (!both && HasWords(shown)) Add(path, "not-localized", shown);
  }

  std::string file_;
  std::map<std::string, std::string> filled_;
  std::map<std::string, std::string> side_;
};

// The shipped scenes and templates by their name under assets/, in a stable order.
std::vector<std::string> ShippedFiles() {
  namespace fs = std::filesystem;
  // PLAYBOX_SOURCE_DIR is joined to a string literal, so the build must define it as one.
  const fs::path assets = fs::path(PLAYBOX_SOURCE_DIR) / "assets";
  std::vector<std::string> out;
  for (const char* dir : {"scenes", "resources"})
    for (const auto& e : fs::recursive_directory_iterator(assets / dir))
      if (e.is_regular_file() && e.path().extension() == ".json")
        out.push_back(fs::relative(e.path(), assets).generic_string());
  // Directory iteration has no fixed order; sorting keeps the failure messages the same from run
  // to run.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Shown(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += "    " + f.path + "  " + f.kind + "  \"" + f.text + "\"\n";
  return out;
}

}  // namespace

TEST(Words, EveryShippedTextShowsOneLanguage) {
  const std::set<std::string> pendingFiles = Pending();
  std::set<std::string> used, files;
  std::string unexpected, clean;
  for (const std::string& file : ShippedFiles()) {
    // With exceptions off, broken JSON comes back as a discarded value, and the next line can name
    // the file.
    const json data = json::parse(ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/" + file), nullptr, false);
    ASSERT_FALSE(data.is_discarded()) << file;
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) continue;  // data, not a scene
    // Only files with an object list are entered, so a pending name that points to plain data
    // fails below just like a missing file.
    files.insert(file);
    WordsCheck check(file, data);
    // Pending files count here too: an exemption used only in one of them is still in use.
    used.insert(check.used.begin(), check.used.end());
    const bool pending = pendingFiles.count(file) > 0;
    // Collected rather than asserted at once, so that one run lists the faults of all files.
    if (!pending && !check.findings.empty()) unexpected += "  " + file + ":\n" + Shown(check.findings);
    if (pending && check.findings.empty()) clean += "  \"" + file + "\",\n";
  }
  EXPECT_TRUE(unexpected.empty()) << "texts a player reads in one language only through a localized item, and never "
                                     "two languages in one text:\n"
                                  << unexpected;
  EXPECT_TRUE(clean.empty()) << "files now clean, no longer pending:\n" << clean;
  for (const std::string& file : pendingFiles) EXPECT_TRUE(files.count(file)) << "no scene or template " << file;
  for (const FilledAtRunTime& f : kFilledAtRunTime)
    EXPECT_TRUE(used.count(std::string(f.component) + "." + f.field)) << "no text filled by " << f.component;
  for (const FixedWords& w : kFixedWords)
    EXPECT_TRUE(used.count(std::string(w.file) + ":" + w.path)) << "no text " << w.file << ":" << w.path;
}

// One text of each kind in a small scene, and what must not count.
TEST(Words, TheCheckFindsEachFault) {
  // Contact holds an e-mail address in its Chinese value and must still bring no finding. Pair has
  // the same Chinese word on both sides, so only the English side is at fault.
  const json scene = json::parse(R"({"objects": [{"id": 1, "name": "Canvas", "children": [
    {"id": 2, "name": "Mixed", "components": [{"Text": {"text": "下一步 Next"}}]},
    {"id": 3, "name": "Chinese", "components": [{"Text": {"text": "厨房"}}]},
    {"id": 4, "name": "English", "components": [{"Text": {"text": "Kitchen"}}]},
    {"id": 5, "name": "Good", "components": [{"Text": {"text": "厨房"}},
        {"MyLocalizationTextItem": {"chineseValue": "厨房", "englishValue": "Kitchen"}}]},
    {"id": 6, "name": "MixedDefault", "components": [{"Text": {"text": "小兔 Bunny"}},
        {"MyLocalizationTextItem": {"chineseValue": "小兔", "englishValue": "Bunny"}}]},
    {"id": 7, "name": "Half", "components": [{"Text": {"text": "厨房"}},
        {"MyLocalizationTextItem": {"chineseValue": "厨房"}}]},
    {"id": 8, "name": "Swapped", "components": [{"Text": {"text": "Kitchen"}},
        {"MyLocalizationTextItem": {"chineseValue": "Kitchen", "englishValue": "厨房"}}]},
    {"id": 9, "name": "NoText", "components": [{"MyLocalizationTextItem": {"chineseValue": "厨房", "englishValue": "Kitchen"}}]},
    {"id": 10, "name": "Counters", "children": [
      {"id": 11, "name": "Digits", "components": [{"Text": {"text": "12"}}]},
      {"id": 12, "name": "Percent", "components": [{"Text": {"text": "0%"}}]},
      {"id": 13, "name": "Close", "components": [{"Text": {"text": "X"}}]},
      {"id": 14, "name": "Empty", "components": [{"Text": {"text": ""}}]},
      {"id": 15, "name": "Age", "components": [{"Text": {"text": "8+"}}]}]},
    {"id": 16, "name": "Tile", "components": [{"RecommendedGameDisplayItem": {"txt": {"ref": 17, "type": "Text"}}}], "children": [
      {"id": 17, "name": "Name", "components": [{"Text": {"text": "Some App"}}]}]},
    {"id": 18, "name": "Pair", "components": [{"MyLocalizationGOItem": {"chineseGO": {"ref": 19}, "englishGO": {"ref": 20}}}], "children": [
      {"id": 19, "name": "Chinese", "children": [{"id": 21, "name": "Word", "components": [{"Text": {"text": "继续"}}]}]},
      {"id": 20, "name": "English", "children": [{"id": 22, "name": "Word", "components": [{"Text": {"text": "继续"}}]}]}]},
    {"id": 23, "name": "Contact", "components": [{"Text": {"text": "联系我们：service@studio.example"}},
        {"MyLocalizationTextItem": {"chineseValue": "联系我们：service@studio.example", "englishValue": "Contact us"}}]}
  ]}]})");
  // The file name is in no kFixedWords entry, so no fixed text can excuse a fault here.
  WordsCheck check("scenes/Fixture.json", scene);
  std::vector<Finding> found = check.findings;
  std::sort(found.begin(), found.end());
  std::vector<std::string> kinds;
  for (const Finding& f : found) kinds.push_back(f.path + " " + f.kind);
  // In the order of Finding: by path, then kind, which puts Swapped's two findings side by side.
  // MixedDefault is listed although its item is complete, because its own text mixes the
  // languages.
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "Canvas/Chinese not-localized",
                       "Canvas/English not-localized",
                       "Canvas/Half half-localized",
                       "Canvas/Mixed both-languages",
                       "Canvas/MixedDefault both-languages",
                       "Canvas/NoText item-without-text",
                       "Canvas/Pair/English/Word chinese-in-english",
                       "Canvas/Swapped chinese-in-english",
                       "Canvas/Swapped english-in-chinese",
                   }))
      << Shown(found);
  // Only Tile's text needs an exemption; the faulty texts must not mark one as used.
  EXPECT_EQ(check.used, (std::set<std::string>{"RecommendedGameDisplayItem.txt"}));
}
