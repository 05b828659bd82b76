/*
 * Builds the feature windows when the game dialogs' build asks for them. Each method finds or
 * creates the owning object and then loads sprites and lays out the dialogs, or leaves the layout
 * to that object. Optional features without an object are skipped quietly.
 */
#include "features/feature_windows/feature_dialogs_adapter.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/screen_effect_holder.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/pocket/pocket_item_table.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/npc_scene/ie_dialog.h"
#include "gamedata/startup_data.h"

namespace vaelmoor {

// An existing assistant is kept, along with its state, and just its dialogs are built. There is no
// built flag tested here, so each call reaches BuildDialogs.
void FeatureDialogsAdapter::BuildAutoHuntDialogs() {
  AutoHunt* hunt = GetAutoHunt();
  if (hunt == nullptr) hunt = &CreateAutoHunt();
  hunt->BuildDialogs();
}

void FeatureDialogsAdapter::BuildSeanceCardAlbum() {
  SeanceCardAlbum::LoadSprites();
  GetSeanceCardAlbum().Init(TableFolder());
}

void FeatureDialogsAdapter::BuildInfinityDungeonDialogs() {
  InfDunDisplay().BuildDialogs();
}

void FeatureDialogsAdapter::BuildTraGrEventDialogs() {
  if (TraGrEvent* event = GetTraGrEvent()) event->BuildDialogs();
}

// The built flag makes a repeated call harmless: the second one returns before the sprites and
// layout are made again.
void FeatureDialogsAdapter::BuildAdRaidRankDialog() {
  AdRaidRankDialog& window = CreateAdRaidRankWindow();
  if (window.built) return;
  window.LoadSprites();
  window.Build();
}

bool FeatureDialogsAdapter::CwAttRankingExists() {
  return TheCwAttRanking() != nullptr;
}

// The null test has to come first, because the built flag is read through the pointer. Unlike the
// AD raid window, a missing ranking object is not created here.
void FeatureDialogsAdapter::BuildCwAttRankingDialog() {
  CwAttRanking* window = TheCwAttRanking();
  if (window == nullptr || window->built) return;
  window->LoadSprites();
  window->BuildDialog();
}

void FeatureDialogsAdapter::BuildNpcSceneDialog() {
  IEDialog& window = TheIEDialog();
  if (window.created) return;
  window.LoadSprites();
  window.Create();
}

std::vector<GuiSpriteFile> FeatureWindowSpriteFiles() {
  std::vector<GuiSpriteFile> files;
  for (const auto list : {InfinityDungeon1PUI::SpriteFiles(), AdRaidRankDialog::SpriteFiles(),
                          CwAttRanking::SpriteFiles(), QWKeeperGame::WindowSpriteFiles(),
                          SeanceCardAlbum::SpriteFiles(), GPorketItemTable::SpriteFiles()})
    files.insert(files.end(), list.begin(), list.end());
  return files;
}

// Does nothing without a holder, so the caller needs no check of its own.
void FeatureDialogsAdapter::CreateScreenEffect() {
  if (ScreenEffectHolder* holder = GetScreenEffectHolder()) holder->Create();
}

}  // namespace vaelmoor
