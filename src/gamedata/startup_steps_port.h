#pragma once

#include <string>

namespace vaelmoor {

class jSprite;
class jMotionSet;

// The data start-up's steps that later subsystems own, in the order start-up runs them. Each
// owner overrides its steps once it exists; until then a step does nothing. Main thread,
// during start-up.
// Implemented by: stage/, features/
class StartupStepsPort {
 public:
  virtual ~StartupStepsPort() = default;
  // Mon_Data, WorldMapData, indun_text and npc_text with their own failure boxes.
  virtual void LoadFeatureTexts(const std::u16string& tableFolder) = 0;
  // The pocket item table's entries, from the pocket-info table.
  virtual void BuildPocketItemTable() = 0;
  virtual void CreatePreviewPlayers() = 0;
  // The sprite cursor's object on the loaded sprite and motion set (borrowed); false when none
  // was created.
  virtual bool CreateCursorObject(jSprite* sprite, jMotionSet* motions) = 0;
};

class NullStartupStepsPort final : public StartupStepsPort {
 public:
  void LoadFeatureTexts(const std::u16string& /*tableFolder*/) override {}
  void BuildPocketItemTable() override {}
  void CreatePreviewPlayers() override {}
  bool CreateCursorObject(jSprite*, jMotionSet*) override { return false; }
};

// The installed port (main thread); null restores NullStartupStepsPort.
void SetStartupStepsPort(StartupStepsPort* port);
StartupStepsPort& GetStartupStepsPort();

}  // namespace vaelmoor
