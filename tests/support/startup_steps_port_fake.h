#pragma once

#include <string>
#include <vector>

#include "gamedata/startup_steps_port.h"
#include "tables/table_catalogue.h"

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
  void BuildPocketItemTable() override {
    steps.push_back("pocket item table");
    pocket_info_table_present = g_pPocketInfoTbl != nullptr;
  }
  void CreatePreviewPlayers() override { steps.push_back("preview players"); }
  bool CreateCursorObject(jSprite*, jMotionSet*) override {
    steps.push_back("cursor object");
    return creates_cursor;
  }

  std::vector<std::string> steps;
  std::u16string feature_text_folder;
  // Whether the pocket-info table the pocket items are built from existed at that step.
  bool pocket_info_table_present = false;
  bool creates_cursor = false;
};

}  // namespace vaelmoor::test
