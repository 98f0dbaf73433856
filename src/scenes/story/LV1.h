#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"
#include "src/dressup/StoryLevel1.h"

namespace engine {
class Button;
}

// Story level 1, the letter: the child picks a paper, decorates it, picks a colour, signs, picks and
// folds an envelope, seals it with a sticker and sends it with the carrier pigeon. Each stage ends
// with the crown's progress step before the next one opens; most stage buttons are ignored while a
// stage change runs (isClick). The level's static instance is set when it is created and reads absent
// once the level is gone.
class LV1 : public Component, public StoryLevel1 {
 public:
  static inline Ref<LV1> instance;

  std::string clickSoundName = "click_btn";
  std::string xiaochenggong = "小成功";
  std::string tongguan = "ok";
  std::string huanxingzhunag = "换形状";
  std::string kaixin = "开心女1 (2)";

  bool isfinish = false;
  // The chosen colour card, among its siblings.
  int currentColorIndex = 0;
  int currentXinFengIndex = 0;
  int currentZhuangShiIndex = 0;
  Ref<SceneObject> oldXinFeng;
  // The decoration whose adjustment frame is open, set by the dress-up model.
  Ref<SceneObject> zhuangshi_go;
  bool isClick = false;
  // The object of the latest drag and where it started.
  Ref<SceneObject> go;
  Vec3 vector3_go;
  CallbackList<> finEvent;

  Ref<SceneObject> ren;
  Ref<SceneObject> duihuakuang;
  Ref<SceneObject> blackView_1;
  Ref<SceneObject> blackView_2;
  Ref<SceneObject> kaizhi_ui;
  Ref<SceneObject> kazhi;
  Ref<SceneObject> class1_view;
  Ref<SceneObject> zhuangshiguanbi;
  Ref<SceneObject> FinishBtn;
  Ref<SceneObject> zhuomianfushi;
  Ref<SceneObject> huabi;
  Ref<SceneObject> ziti;
  Ref<SceneObject> huabi_duihao;
  Ref<SceneObject> jiantou;
  // The signing pop-up: "ziti" one font per colour card, "guanbi" its close button, "画布Mask/画布" the canvas.
  Ref<SceneObject> tanchukuang;
  Ref<SceneObject> tanchuangMask;
  Ref<SceneObject> huabiqianming;
  Ref<SceneObject> xiaoshou;
  Ref<SceneObject> texture_load;
  Ref<SceneObject> xinfeng_class1;
  Ref<SceneObject> xinfeng;
  Ref<SceneObject> ok_xinfeng;
  Ref<SceneObject> ArrowOrbitBtn;
  Ref<SceneObject> kazhiall;
  Ref<SceneObject> fenhkoutiekou_ui;
  Ref<SceneObject> ok;
  Ref<SceneObject> xinfeng_litichangjing;
  // The carrier pigeon (its child 0 is where the letter lands), the drag hint, the next-level button.
  Ref<SceneObject> xinge;
  Ref<SceneObject> xiaoshoumove;
  Ref<SceneObject> xiayiguan;

  // The crown's progress step, then action; at once when the scene has no crown.
  static void ShowJinDu(std::function<void()> action);

  void OnCreated() override;
  void OnFirstFrame() override;

  void Next();
  void Paper(int index);
  void PaperOk();
  void CloseFrame();
  void DecorationDone();
  void ColourShown();
  void ColourOk();
  void Arrow();
  void SignDone();
  void Envelope(int index);
  void EnvelopeOk();
  void Folded();
  void Sticker(int index);
  void SealOk();
  void NextLevel();
  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  bool& ColourChosen() override { return isfinish; }
  int& ColourIndex() override { return currentColorIndex; }
  void DecorationPlaced(SceneObject* part) override;
  SceneObject* SigningPopup() override { return tanchukuang.Get(); }

  static void Register();

 private:
  Routine Introduction();
  void Wire(SceneObject* o, std::function<void()> action);
  SceneObject* ChosenEnvelope() const;
};
