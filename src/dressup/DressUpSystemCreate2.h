#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/dressup/MutuallyExclusiveDressUpItem.h"

namespace engine {
class Button;
}
class DressUpDataItem;
class SampleScrollView2;
class ScaleController;
class ScrollRectTable;
class ViewItemDisplay;

// Raised after every item choice with (type name, item name).
using DressUpChangeEvent = CallbackList<std::string, std::string>;

// The dress-up activity built from scene objects: a model whose wearable parts are children, a
// category list, an item list, drag tools that rub reveal parts in, and a finish button. The worn
// outfit is kept in the store between runs.
class DressUpSystemCreate2 : public Component {
 public:
  bool ShowAllClass1 = false;
  Ref<ViewItemDisplay> Class1View;
  Ref<SampleScrollView2> class2View;
  Ref<Transform> classAllHideBtn;
  Ref<ViewItemDisplay> class1ShowBtnView;
  Ref<engine::Button> class1ShowBtn;
  Ref<ScaleController> scaleController1;
  std::vector<std::string> scale1TypeNames;
  Ref<ScaleController> scaleController2;
  std::vector<std::string> scale2TypeNames;
  std::vector<MutuallyExclusiveDressUpItem> MEList;
  std::vector<Ref<DressUpDataItem>> DefItemList;
  std::vector<Ref<Transform>> DefTypeList;
  Ref<SceneObject> liZiPrefab;
  std::string huanZhuangSoundName = "换装小件";
  std::string huazhuangSoundName = "瞳孔";
  Ref<Transform> finishBtn;
  DressUpChangeEvent dressUpChangeEvent;
  bool isDisplayModel = false;
  MyMessage finMsg;
  CallbackList<> finEvent;
  bool isShowParticle = true;
  std::string DataKey = "DressUpData";
  std::string LoadDataKey = "DressUpData";
  std::vector<std::string> saveTypes;
  std::vector<std::string> loadTypes;
  bool autoLoad = false;
  std::vector<std::string> specialTypeNames;
  Ref<Transform> dragItemParent;
  std::vector<Ref<Transform>> dragImageChangeTypes;
  std::vector<Ref<DressUpDataItem>> class1DataList;
  std::vector<Ref<DressUpDataItem>> class2DataList;
  std::vector<Ref<DressUpDataItem>> entityDataList;
  std::vector<Ref<Transform>> entityParentList;
  std::vector<Ref<Transform>> displayParentList;
  Ref<Transform> canvas;
  float lastClickTime = 0;
  std::string currentTypeName;
  Ref<DressUpDataItem> currentItemName;
  Ref<DressUpDataItem> currentSelectItem;
  bool isfinishBtnShow = false;

  // The size above which a wearable part's change counts as large.
  static constexpr float kLargeWidth = 190;
  static constexpr float kLargeHeight = 200;

  // The type a name stands for: the text after its first "_", the whole name when it has none.
  static std::string TypeOfName(const std::string& name);

  void OnFirstFrame() override;

  void Play();
  void ChangeClass1(DressUpDataItem* dataItem);
  void ChangeItem(DressUpDataItem* dataItem, bool displayAnim);
  void ClearType(DressUpDataItem* dataItem);
  void TiaoYiTiao();
  void ShowClass1();
  void HideClass2();
  void HideClassAll();
  void ShowFinishBtn();
  void PlayEnd();
  void Finish();

  void SaveData();
  void LoadData();

  void ShowItemImmediate(DressUpDataItem* dataItem);
  void ShowItemImmediate(const std::string& type, const std::string& item);
  void SetDefModel();
  void MutuallyExclusiveCheck(DressUpDataItem* dataItem);
  void MutuallyExclusiveCheck(const std::string& type);
  void ShowParticle(Transform* targetTran);
  void ShowDisplay();
  void DressUpItemActive(Transform* childTran, bool value);

  static void Register();

 private:
  void Jump(Transform* button, float startY, float moveY);
  void HideLists(bool checkShowBtn);
  ScrollRectTable* Table() const;
  void GiveToolsTargets();
  // Under a group parent that the exclusion or the default outfit faded out: not on screen, so
  // not saved (a reload would bring it back over what the child left).
  bool FadedOut(const DressUpDataItem& part) const;
  bool HasPart(const std::string& type, const std::string& item) const;
  bool changingItem_ = false;
  // Set by the first Finish of a Play: a second wiring of the finish button does nothing.
  bool finished_ = false;
};
