/*
 * Joins two data assets, the id lists per kind and the items those ids name, into the contents of
 * one grid.
 */
#pragma once
#include "src/dressup/DressUpManagerBase.h"
#include "src/dressup/DataAsset.h"
#include "src/dressup/DressClass2Data.h"
#include "src/dressup/DressData.h"
#include "src/dressup/DressType.h"

class BasicGridAdapter;

// Shows the chosen kind's items in the item grid; the grid appears at the first category choice.
class DressClass2Manager : public DressUpManagerBase {
 public:
  DataAsset<DressClass2Data> dressClass2Data;
  DataAsset<DressData> dressData;
  Ref<SceneObject> btnPrefab;
  Ref<Transform> Content;
  // The kind last chosen. Starting at Error makes the first choice of a real kind count as a
  // change.
  DressType dressType = DressType::Error;
  bool Horizontal = false;
  bool Vertical = true;
  // Set in OnCreated, so there is no manager to get from Instance() before that.
  static inline Ref<DressClass2Manager> instance;
  Ref<BasicGridAdapter> gridAdapter;
  // Records the last Show or Hide rather than asking the display. It is also a registered field:
  // starting it as true makes the first Show do nothing.
  bool isShow = false;

  static DressClass2Manager* Instance() { return instance.Get(); }

  static constexpr float kTopDelay = 0.1f;
  static constexpr float kTopDuration = 0.8f;
  static constexpr float kTestTopDuration = 6;

  void Display(DressType type);
  void ShowAllItem();
  void ToBottom();
  void ToTopShow();
  void TestShowAllItem();
  void TestToTopShow();
  void Fun1();
  void Fun2();
  void Show();
  void Hide();
  void OnDressUpEvent(const DressUpEvent& e) override;

  void OnCreated() override;
  static void Register();
};
