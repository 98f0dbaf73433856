#pragma once
#include <functional>
#include <string>

#include "src/core/EngineUse.h"

// Story level 2, the prince's face care. Holds the level's static instance (set when it is created;
// it reads absent once the level is gone), the sounds, the face objects and care flags that the drop
// targets read and write, the eye patches, and the next-level button that the 13th tool brings out.
class LV2 : public Component {
 public:
  static inline Ref<LV2> instance;
  std::string tongguan = "ok";
  std::string clickSoundName = "click_btn";
  std::string xiaochenggong = "小成功";
  std::string xitoufa = "泡泡";
  std::string ouchMan = "ouchMan";
  std::string chongshui = "冲水";
  std::string yantie = "眼贴";
  std::string zhenglianqi = "蒸脸器";
  int newComplete_index = 0;
  int mianbang_num = 0;
  bool isXiMianNai = false;
  bool isDouyin = false;
  bool isGuahuGao = false;
  bool isxifashui = false;
  bool ishufasu = false;
  bool iszhenglianqi = false;
  Ref<SceneObject> go;
  Ref<SceneObject> xiayiguan;
  Ref<SceneObject> shuizhu_tou, shuizhu_tou1, shuizhu_lian, shuizhu_lian1;
  Ref<SceneObject> ximiannaipaopaos, guahugaos, douyin, doudou, hucha;
  Ref<SceneObject> yantie0, yantie1, yantie0_tip, yantie1_tip, heiyanquan0, heiyanquan1;
  Vec3 vector0, vector1;
  CallbackList<> finEvent;

  static constexpr int kTools = 13;

  void OnCreated() override;
  void OnFirstFrame() override;
  void NewShowBtn();
  void ShowBtn() {}
  void NextLevel();
  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Patch(SceneObject* patch, SceneObject* tip, SceneObject* circle, Vec3 home);
  void Wire(SceneObject* o, std::function<void()> action);
};
