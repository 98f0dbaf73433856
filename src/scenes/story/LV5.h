#pragma once
#include <functional>
#include <string>

#include "src/scenes/story/SpaLevel.h"

// Story level 5, the princess's spa. Holds the sounds, scene objects, counters and flags that the
// spa's drop targets read and write, the introduction, and the next-level button that comes out once
// every tool of the panel is used up.
class LV5 : public SpaLevel<LV5> {
 public:
  static constexpr const char* kName = "LV5";
  std::string nvsheng_ouch = "ouch";
  std::string xiangxun = "香薰";
  std::string yaogaoSound = "6梳头发";
  std::string daoshui = "daoshui";
  std::string sangnaishi = "桑拿石";
  std::string dainjidiao = "点击掉";
  std::string shua = "shua";
  std::string chongshui = "冲水";
  Ref<SceneObject> ren, duihuakuang, blackView_1;
  Ref<SceneObject> xiayiguan;
  Ref<SceneObject> xiangxuntanchukuang, xiangxuntanchukuang_kuang, xiangxundeng, xiangxundengfushiyu, hua;
  Ref<SceneObject> doudoutanchukuang, doudouchuli, fencizhen, mianbang, yaogao;
  Ref<SceneObject> mask;
  Ref<SceneObject> go;
  Ref<SceneObject> jingyou, huaban, shuizhu, fangxiangyaolei;
  Ref<SceneObject> shitou, shitou_biaozhudian, shizhong;
  Ref<SceneObject> huaban_ui;
  Ref<SceneObject> Class1View;
  int num1 = 0, num2 = 0, num3 = 0;
  int shitou_num = 0;
  int yaogao_num = 0;
  bool isXiangXun = false;
  bool isShiTou = false;
  bool isHuaban = false;
  bool isfangxiangyou = false;

  void OnFirstFrame() override;
  // Every tool of the panel used up (true for a panel without tools).
  bool GetOK() const;
  void ShowXiayiGuan();
  void JinduTiao() {}
  void NextLevel();

  static void Register();

 private:
  Routine Introduction();
};
