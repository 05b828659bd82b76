#include "features/feature_windows/feature_dialog_rows.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/events/tragr_event.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/pocket/pocket_item_table.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/npc_scene/ie_dialog.h"
#include "gui/auto_hunt_ids.h"
#include "gui/item_work_ids.h"
#include "gui/npc_scene_ids.h"
#include "gui/seance_album_ids.h"

namespace vaelmoor {
namespace {

using enum DialogPass;

CGUIDialog* InfDunEnterRank() {
  return &InfDunDisplay().enterRankDialog;
}
CGUIDialog* InfDunUseCash() {
  return &InfDunDisplay().useCashDialog;
}
CGUIDialog* InfDunEndRank() {
  return &InfDunDisplay().endRankDialog;
}
CGUIDialog* TraGrStore() {
  TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? &event->StoreWindow : nullptr;
}
CGUIDialog* TraGrResult() {
  TraGrEvent* event = GetTraGrEvent();
  return event != nullptr ? &event->ResultWindow : nullptr;
}
CGUIDialog* AdRaidRank() {
  AdRaidRankDialog* window = AdRaidRankWindow();
  return window != nullptr ? &window->dialog : nullptr;
}
CGUIDialog* CwAttRankingWindow() {
  CwAttRanking* window = TheCwAttRanking();
  return window != nullptr ? &window->dialog : nullptr;
}
CGUIDialog* NpcScene() {
  return &TheIEDialog().dialog;
}
CGUIDialog* AutoHuntMain() {
  AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? &hunt->mainDialog : nullptr;
}
CGUIDialog* AutoHuntMini() {
  AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? &hunt->miniDialog : nullptr;
}
CGUIDialog* SeanceAlbum() {
  return &GetSeanceCardAlbum().albumWindow;
}
CGUIDialog* SeanceMix() {
  return &GetSeanceCardAlbum().mixWindow;
}
CGUIDialog* SeanceHelp() {
  return &GetSeanceCardAlbum().helpWindow;
}
CGUIDialog* SeanceExchange() {
  return &GetSeanceCardAlbum().exchangeWindow;
}

constexpr FeatureDialogRow kRows[] = {
    {InfinityDungeon1PUI::kEnterRankDialogId, kLookChangeDialogId, &BuildInfinityDungeonDialogs,
     &InfDunEnterRank, kGame},
    {InfinityDungeon1PUI::kUseCashDialogId, kLookChangeDialogId, nullptr, &InfDunUseCash, kGame},
    {InfinityDungeon1PUI::kEndRankDialogId, kLookChangeDialogId, nullptr, &InfDunEndRank, kGame},
    {TraGrEvent::kStoreDialogId, kEquipRefineDialogId, &BuildTraGrEventDialogs, &TraGrStore, kGame},
    {TraGrEvent::kResultDialogId, kEquipRefineDialogId, nullptr, &TraGrResult, kGame},
    {AdRaidRankDialog::kDialogId, kUpgradeItemDialogId, &BuildAdRaidRankDialog, &AdRaidRank, kGame},
    {CwAttRanking::kDialogId, kUpgradeItemDialogId, &BuildCwAttRankingDialog, &CwAttRankingWindow,
     kGame},
    {kIEDialog, kUpgradeItemDialogId, &BuildNpcSceneDialog, &NpcScene, kGame},
    {kAutoHuntMainDialog, kUpgradeItemDialogId, &BuildAutoHuntDialogs, &AutoHuntMain, kGame},
    {kAutoHuntMiniDialog, kUpgradeItemDialogId, nullptr, &AutoHuntMini, kGame},
    {kSeanceAlbumWindow, kUpgradeItemDialogId, &BuildSeanceCardAlbum, &SeanceAlbum, kGame},
    {kSeanceMixWindow, kUpgradeItemDialogId, nullptr, &SeanceMix, kGame},
    {kSeanceHelpWindow, kUpgradeItemDialogId, nullptr, &SeanceHelp, kGame},
    {kSeanceExchangeWindow, kUpgradeItemDialogId, nullptr, &SeanceExchange, kGame},
};

}  // namespace

std::span<const FeatureDialogRow> FeatureWindowDialogRows() {
  return kRows;
}

void InstallFeatureDialogRows() {
  SetFeatureDialogRows(kRows);
}

std::vector<GuiSpriteFile> FeatureWindowSpriteFiles() {
  std::vector<GuiSpriteFile> files;
  for (const auto list : {InfinityDungeon1PUI::SpriteFiles(), AdRaidRankDialog::SpriteFiles(),
                          CwAttRanking::SpriteFiles(), QWKeeperGame::WindowSpriteFiles(),
                          SeanceCardAlbum::SpriteFiles(), GPorketItemTable::SpriteFiles()})
    files.insert(files.end(), list.begin(), list.end());
  return files;
}

}  // namespace vaelmoor
