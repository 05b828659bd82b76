/*
 * Tells each feature to place its windows again after the screen size changes. Most of the work
 * lies in the features; what is decided here is whether a window is in a condition to be moved at
 * all. No layout is stored, so the calls can be repeated.
 */
#include "features/feature_windows/relayout_feature_adapter.h"

#include "core/screen_size.h"
#include "features/couples/couple_system.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/notice_box/notice_box.h"
#include "features/npc_scene/ie_dialog.h"
#include "objects/musa_window.h"

namespace vaelmoor {

void RelayoutFeatureAdapter::RelayoutAutoHunt() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->CenterMainDialog();
}

void RelayoutFeatureAdapter::RelayoutCardAlbum() {
  GetSeanceCardAlbum().RelayoutWindows();
}

void RelayoutFeatureAdapter::RelayoutWhisperOfMonster() {
  GetWhisperOfMonsterEvent().RelayoutDialogs();
}

void RelayoutFeatureAdapter::BuildIeDialog() {
  IEDialog& window = TheIEDialog();
  // Building again is reserved for a window already created; a resolution change alone does not
  // create one.
  if (window.created) window.Build();
}

void RelayoutFeatureAdapter::RelayoutSoulWarriorWindows() {
  g_MusaWindow.Relayout();
}

void RelayoutFeatureAdapter::RelayoutNoticeBox() {
  NoticeBox& box = GetNoticeBox();
  // The width is read at this moment, so the new screen size must be set before the call. A hidden
  // box is left alone.
  if (box.IsShown()) box.Relayout(GetScreenWidth());
}

void RelayoutFeatureAdapter::RelayoutFateWarBoard() {
  FateWarStatus& war = GetFateWarStatus();
  // In any other state the board keeps its present x.
  if (war.GetState() == 2 || war.GetState() == 9) war.SetBoardX(641);
}

void RelayoutFeatureAdapter::RelayoutStageDialogGroup() {
  GetCoupleSystem().RecenterDialogs();
}

}  // namespace vaelmoor
