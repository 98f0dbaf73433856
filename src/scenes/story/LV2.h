#pragma once
#include <functional>
#include <string>

#include "src/scenes/story/SpaLevel.h"

// Story level 2, the prince's face care. Holds the sounds, the face objects and care flags that the
// drop targets read and write, the eye patches, and the next-level button that the 13th tool brings out.
class LV2 : public SpaLevel<LV2> {
 public:
  static constexpr const char* kName = "LV2";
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

  static constexpr int kTools = 13;

  void OnFirstFrame() override;
  void NewShowBtn();
  void ShowBtn() {}
  void NextLevel();

  static void Register();

 private:
  void Patch(SceneObject* patch, SceneObject* tip, SceneObject* circle, Vec3 home);
};
