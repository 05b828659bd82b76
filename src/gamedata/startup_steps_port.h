#pragma once

#include <string>

namespace vaelmoor {

// The data start-up's steps that later subsystems own, in the order start-up runs them. Each
// owner overrides its steps once it exists; until then a step does nothing. Main thread,
// during start-up.
class StartupStepsPort {
 public:
  virtual ~StartupStepsPort() = default;
  // Mon_Data, WorldMapData, indun_text and npc_text with their own failure boxes.
  virtual void LoadFeatureTexts(const std::u16string& tableFolder) = 0;
  // The pocket item table and the theme values, from the pocket-info and theme tables.
  virtual void LoadPocketAndThemeTables() = 0;
  virtual void CreatePreviewPlayers() = 0;
  // rating.spr, o_brin.spr
  virtual void LoadUiSprites() = 0;
  virtual void LoadLearnSkillTable() = 0;
  // The monster sprite preload list, which fills MonsterSpriteFolders; it runs before the
  // other sprite path lists.
  virtual void FillMonsterSpriteList() = 0;
};

class NullStartupStepsPort final : public StartupStepsPort {
 public:
  void LoadFeatureTexts(const std::u16string& /*tableFolder*/) override {}
  void LoadPocketAndThemeTables() override {}
  void CreatePreviewPlayers() override {}
  void LoadUiSprites() override {}
  void LoadLearnSkillTable() override {}
  void FillMonsterSpriteList() override {}
};

// The installed port (main thread); null restores NullStartupStepsPort.
void SetStartupStepsPort(StartupStepsPort* port);
StartupStepsPort& GetStartupStepsPort();

}  // namespace vaelmoor
