/*
 * Runs the stage's share of the data start-up: text tables, preview players and the sprite
 * cursor's object. The texts go into the current stage, so it has to exist before they are loaded;
 * without one that step is skipped silently.
 */
#include "stage/stage_startup_steps.h"

#include <memory>

#include "gamedata/startup_data.h"
#include "objects/game_object.h"
#include "objects/objects_state.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"
#include "stage/preview_players.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCursorObjectType = 101;

}  // namespace

// The paths are relative to the working directory: folder "data" gives "./data/indun_text.etb" and
// then "./data/npc_text.etb".
void StageStartupSteps::LoadFeatureTexts(const std::u16string& tableFolder) {
  if (g_pMyStage == nullptr) return;
  LoadInDunData(*g_pMyStage, FormatW(u"./%s/%s", tableFolder, u"indun_text.etb"));
  LoadNpcTexts(*g_pMyStage, FormatW(u"./%s/%s", tableFolder, u"npc_text.etb"));
}

// Constant: the installed WorldMapStartupSteps loads the pocket item table.
void StageStartupSteps::BuildPocketItemTable() {}

void StageStartupSteps::CreatePreviewPlayers() {
  vaelmoor::CreatePreviewPlayers();
}

// The object is filled completely before it is handed to the global, which then owns it in place
// of any earlier cursor. It has no failure path and returns true.
bool StageStartupSteps::CreateCursorObject(jSprite* sprite, jMotionSet* motions) {
  auto cursor = std::make_unique<jObject>();
  cursor->sprite = sprite;
  cursor->motionSet = motions;
  cursor->SetMotion(0);
  cursor->SetFrame(0);
  cursor->typeId = kCursorObjectType;
  cursor->inUse = 1;
  cursor->active = 1;
  cursor->SetVisible(1);
  cursor->SetPos(400.0, 300.0);
  CursorObject = std::move(cursor);
  return true;
}

}  // namespace vaelmoor
