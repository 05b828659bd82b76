#pragma once

#include <string>
#include <vector>

#include "gamedata/startup_steps_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime and records the steps in the order start-up runs them.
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
  void BuildPocketItemTable() override { steps.push_back("pocket item table"); }
  void CreatePreviewPlayers() override { steps.push_back("preview players"); }

  std::vector<std::string> steps;
  std::u16string feature_text_folder;
};

}  // namespace vaelmoor::test
