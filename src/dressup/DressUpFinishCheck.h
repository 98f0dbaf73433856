#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// Beside the dress-up system: shows its finish button once enough listed types were changed; each
// listed type counts once by default, and may advance the crown bar.
class DressUpFinishCheck : public Component {
 public:
  int changeCount = 3;
  std::vector<std::string> targetTypeNames;
  bool oneTypeOneTime = true;
  bool isPlay = false;
  int count = 0;

  void OnFirstFrame() override;
  void OnChange(const std::string& type, const std::string& item);
  // Both finish checks.
  static void Register();
};

// Every change of a listed type counts, repeats included.
class DressUpFinishCheck2 : public Component {
 public:
  int changeCount = 3;
  std::vector<std::string> targetTypeNames;
  int count = 0;

  void OnFirstFrame() override;
  void OnChange(const std::string& type, const std::string& item);
};
