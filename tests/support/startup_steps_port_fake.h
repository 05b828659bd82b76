#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamedata/startup_steps_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and records the steps in the order start-up runs them;
// `monster_list` runs in the monster sprite list step.
class StartupStepsPortFake final : public StartupStepsPort {
 public:
  StartupStepsPortFake() { SetStartupStepsPort(this); }
  ~StartupStepsPortFake() override { SetStartupStepsPort(nullptr); }
  StartupStepsPortFake(const StartupStepsPortFake&) = delete;
  StartupStepsPortFake& operator=(const StartupStepsPortFake&) = delete;

  void LoadFeatureTexts(const std::u16string& tableFolder) override {
    steps.push_back("feature texts");
    feature_text_folder = tableFolder;
  }
  void LoadPocketAndThemeTables() override { steps.push_back("pocket and theme tables"); }
  void CreatePreviewPlayers() override { steps.push_back("preview players"); }
  void LoadUiSprites() override { steps.push_back("ui sprites"); }
  void LoadLearnSkillTable() override { steps.push_back("learn skill table"); }
  void FillMonsterSpriteList() override {
    steps.push_back("monster sprite list");
    if (monster_list) monster_list();
  }

  std::vector<std::string> steps;
  std::u16string feature_text_folder;
  std::function<void()> monster_list;
};

}  // namespace vaelmoor::test
