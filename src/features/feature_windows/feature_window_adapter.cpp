/*
 * Answers the toolkit's questions about feature windows by asking the feature object concerned at
 * the moment of the call. Nothing is cached here, so an answer follows the feature's present
 * state. Where a lookup can return null, the method tests it and gives a neutral answer such as
 * false, 0 or -1, or draws nothing. Objects that come as references are used directly.
 */
#include "features/feature_windows/feature_window_adapter.h"

#include <algorithm>

#include "features/cash_shop/limited_edition.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/pvp_league_match.h"
#include "features/events/screen_effect_holder.h"
#include "features/events/tragr_event.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/yut/yut_game.h"
#include "features/shops/premium_beauty_shop.h"
#include "features/timers/runtime_quest_dialog.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_box_contents.h"
#include "objects/musa_window.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/static/musa_window_drawing.h"

namespace vaelmoor {

// Running has to be exactly 1; any other value, nonzero or not, counts as inactive, and so does a
// missing dialog.
bool FeatureWindowAdapter::RuntimeQuestActive() {
  const RuntimeQuestDialog* quest = GetRuntimeQuestDialog();
  return quest != nullptr && quest->Running == 1;
}

// Counts filled records rather than the length of the table: item ids 0, 5, 0 and 7 give 2.
int32_t FeatureWindowAdapter::PocketItemCount50526() {
  const ItemBoxRecords& records = PocketItemRecords50526();
  return static_cast<int32_t>(std::count_if(records.begin(), records.end(),
                                            [](const ItemData& r) { return r.itemId > 0; }));
}

void FeatureWindowAdapter::DrawEventPageMarks() {
  DrawLevelUpEventMarks();
}

CGUIDialog* FeatureWindowAdapter::SeanceSummonDialog() {
  return PremiumBeautyShopWindow();
}

void FeatureWindowAdapter::DrawSeanceSummonEffect(int32_t x, int32_t y) {
  if (PremiumBeautyShop* shop = PremiumBeautyShopWindow()) shop->DrawSummonEffect(x, y);
}

void FeatureWindowAdapter::DrawCombo70142Extra() {
  GetLimitedEdition().DrawEmptyRows();
}

void FeatureWindowAdapter::DrawRarodaLinkBuffInfo(int32_t x, int32_t y) {
  GetRarodaLinkBuffInfo().Draw(x, y);
}

int32_t FeatureWindowAdapter::ChaosServerWarState() {
  return GetChaosServerWarStatus().GetState();
}

// The namespace qualifier is needed: inside this method the bare name finds the method itself,
// which would call itself without end.
CGUIDialog* FeatureWindowAdapter::ChaosServerWarWindow(int32_t which) {
  return vaelmoor::ChaosServerWarWindow(which);
}

// The map rule is asked only once the event exists. The qualifier again selects the free function
// over this method.
bool FeatureWindowAdapter::IsTraGrMap() {
  return GetTraGrEvent() != nullptr && vaelmoor::IsTraGrMap();
}

// A caller interested in one value passes null for the other. The answer is true on every call,
// whatever the game's state.
bool FeatureWindowAdapter::BoardGamePositions(int32_t* gauge, int32_t* target) {
  const YutGame& yut = GetYutGame();
  if (gauge != nullptr) *gauge = yut.gauge;
  if (target != nullptr) *target = yut.target;
  return true;
}

void FeatureWindowAdapter::SetBoardGameThrowHeld() {
  GetYutGame().SetGaugeRunning(true);
}

// Ends what SetBoardGameThrowHeld began: the gauge stops and the outcome is kept. Any nonzero hit
// counts as on target, so 1 and 200 store the same.
void FeatureWindowAdapter::ReleaseBoardGameThrow(uint8_t hit) {
  YutGame& yut = GetYutGame();
  yut.gaugeRunning = 0;
  yut.onTarget = hit != 0;
}

void FeatureWindowAdapter::ReleaseBoardGameSprites() {
  GetYutGame().Close();
}

void FeatureWindowAdapter::DrawSoulWindowContent() {
  MusaWindowDrawing::DrawSoulWindow();
}

// HandleMouse is given 32-bit values, so only the low halves of wParam and lParam get through: an
// lParam of 0x100000005 arrives as 5.
void FeatureWindowAdapter::RefreshMusaWindow(int32_t id, uint32_t message, uint64_t wParam,
                                             int64_t lParam) {
  g_MusaWindow.HandleMouse(id, message, static_cast<uint32_t>(wParam),
                           static_cast<uint32_t>(lParam));
}

// On false selectedId is left unwritten, so the caller must test the result before reading it. The
// set mark, not the id, decides whether there is a selection.
bool FeatureWindowAdapter::HellDungeonSelection(int32_t* selectedId) {
  if (g_pMyStage == nullptr || g_pMyStage->WindowsData().PressedButtonSet == 0) return false;
  if (selectedId != nullptr) *selectedId = g_pMyStage->WindowsData().PressedButtonId;
  return true;
}

void FeatureWindowAdapter::CreateScreenEffect() {
  if (ScreenEffectHolder* holder = GetScreenEffectHolder()) holder->Create();
}

// Builds a new list on each call. The two league dialogs are in it whether shown or not, the TraGr
// result only while visible, and the auto-hunt dialog whenever that object exists. The pointers
// are borrowed from the features, so the list should not be kept beyond their lifetime.
std::vector<const CGUIDialog*> FeatureWindowAdapter::KeptFeatureDialogs() {
  PvpLeagueMatch& league = GetPvpLeagueMatch();
  std::vector<const CGUIDialog*> kept = {&league.waitingDialog, &league.scoreBoard};
  if (const TraGrEvent* event = GetTraGrEvent();
      event != nullptr && event->ResultDialog != nullptr && event->ResultDialog->visible != 0)
    kept.push_back(event->ResultDialog);
  if (AutoHunt* hunt = GetAutoHunt()) kept.push_back(&hunt->GetMainDialog());
  return kept;
}

bool FeatureWindowAdapter::ScreenEffectPlaying() {
  const ScreenEffectHolder* holder = GetScreenEffectHolder();
  return holder != nullptr && holder->IsPlaying();
}

// The -1 for a missing object keeps that case apart from a state of 0.
int32_t FeatureWindowAdapter::GambleWindowState() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr ? wheel->state : -1;
}

int32_t FeatureWindowAdapter::AutoHuntRunFrame() {
  const AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? hunt->GetBlinkFrame() : 0;
}

uint8_t FeatureWindowAdapter::AutoHuntOptionFlag() {
  const AutoHunt* hunt = GetAutoHunt();
  return hunt != nullptr ? hunt->IsAutoCharge() : 0;
}

uint32_t FeatureWindowAdapter::EventPageId() {
  return GetEventExchangeState().EventMenuCode;
}

}  // namespace vaelmoor
