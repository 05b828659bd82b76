/*
 * Carries the stage's mouse input and state questions to the mini-games, events and dialogs. Each
 * method fetches its target through an accessor at the moment of the call and this class adds no
 * fields, so it keeps no pointer from one call to the next. The bool questions tell the stage
 * whether a target is shown or active; the mouse methods forward the input, some repeating that
 * test and others relying on it. Where several windows can be visible, the order of the tests
 * decides which one takes the message.
 */
#include "features/minigame/stage_click_adapter.h"

#include "features/minigame/wedding/wedding_system.h"
#include "objects/player_object.h"

#include "features/cash_shop/cash_shop.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/features_state.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/rankings/faction_rank_dialog.h"
#include "gamedata/event_map_rules.h"
#include "gui/auction_ids.h"
#include "gui/gui_manager.h"
#include "stage/four_choice_dialog.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool StageClickAdapter::LotteryShown() {
  const LotteryDialog& lottery = TheLotteryDialog();
  return lottery.active != 0 && lottery.mainDialog.visible != 0;
}

void StageClickAdapter::LotteryMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
  TheLotteryDialog().OnMouse(0, message, wparam, static_cast<int32_t>(lparam));
}

bool StageClickAdapter::FactionRankingOpen() {
  return TheFactionRankDialog().IsOpen();
}

void StageClickAdapter::FactionRankingMouseDown(uint32_t message, uint32_t wparam,
                                                uint32_t lparam) {
  TheFactionRankDialog().OnMouseDown(message, wparam, static_cast<int32_t>(lparam), 0);
}

void StageClickAdapter::FactionRankingMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
  TheFactionRankDialog().OnMouseUp(message, wparam, static_cast<int32_t>(lparam), 0);
}

bool StageClickAdapter::IEDialogShown() {
  return TheIEDialog().dialog.visible != 0;
}

void StageClickAdapter::IEDialogMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
  TheIEDialog().dialog.MsgProc(nullptr, message, wparam, static_cast<int32_t>(lparam));
}

bool StageClickAdapter::GambleRunning() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->active != 0;
}

bool StageClickAdapter::GambleOpen() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->IsOpen();
}

namespace {

// Each visible game window takes the message: 2P, ranking, then 1P.
bool PassToQWKeeperWindows(uint32_t message, uint32_t wparam, uint32_t lparam) {
  QWKeeperGame* game = GetQWKeeperGame();
  if (game == nullptr) return false;
  bool took = false;
  for (CGUIDialog* window :
       {&game->TwoPlayerWindow, &game->RankingWindow, &game->OnePlayerWindow}) {
    if (window->visible == 0) continue;
    window->MsgProc(nullptr, message, wparam, lparam);
    took = true;
  }
  return took;
}

}  // namespace

bool StageClickAdapter::QWKeeperWindowsMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
  return PassToQWKeeperWindows(message, wparam, lparam);
}

bool StageClickAdapter::QWKeeperWindowsMouseDown(uint32_t message, uint32_t wparam,
                                                 uint32_t lparam) {
  return PassToQWKeeperWindows(message, wparam, lparam);
}

bool StageClickAdapter::GtEventInputOn() {
  return GetGtEvent().Enabled != 0;
}

bool StageClickAdapter::TraGrActive() {
  const TraGrEvent* tragr = GetTraGrEvent();
  return tragr != nullptr && tragr->IsJoinIconShown() != 0;
}

void StageClickAdapter::TraGrMouseUp(uint32_t message, uint32_t, uint32_t, int32_t x, int32_t y) {
  // Valid only while GetTraGrEvent() returns an object, which a true TraGrActive() establishes, so
  // ask that first.
  GetTraGrEvent()->OnJoinIconMouse(message, static_cast<float>(x), static_cast<float>(y));
}

void StageClickAdapter::PvpLeagueMouseUp(uint32_t message, uint32_t, uint32_t) {
  GetPvpLeagueMatch().OnIconMouse(message);
}

void StageClickAdapter::GtEventMouseUp(uint32_t message, uint32_t, uint32_t) {
  GetGtEvent().HandleMouse(message);
}

bool StageClickAdapter::PvpLeagueActive() {
  return GetPvpLeagueMatch().active != 0;
}

void StageClickAdapter::EventIconsMouseMove(int32_t, int32_t) {
  // The port passes no message for a move, so WM_MOUSEMOVE (0x0200) is supplied here. The league
  // is gated on created, not on the active flag that PvpLeagueActive() reports, so its icon can
  // get moves while the match is not active.
  if (GetPvpLeagueMatch().created == 1) GetPvpLeagueMatch().OnIconMouse(0x0200);
  if (GetGtEvent().Enabled != 0) GetGtEvent().HandleMouse(0x0200);
}

void StageClickAdapter::EventBoardsMouseMove(int32_t x, int32_t y) {
  // Each war board gets the move only in a state above 0. The tests are independent, so one move
  // can reach several boards.
  if (GetFateWarStatus().GetState() > 0) GetFateWarStatus().OnMouseMove(x, y);
  if (GetChaosWarStatus().GetState() > 0) GetChaosWarStatus().UpdateIconHover(x, y);
  if (GetChaosServerWarStatus().GetState() > 0) GetChaosServerWarStatus().UpdateIconHover(x, y);
  if (TraGrActive())
    GetTraGrEvent()->OnJoinIconMouse(0x0200, static_cast<float>(x), static_cast<float>(y));
}

bool StageClickAdapter::SeanceAlbumMouseMove(uint32_t message, uint32_t wparam, uint32_t lparam) {
  if (!GetSeanceCardAlbum().IsShown()) return false;
  // The press handler only picks the topmost window and forwards the message it is given, so a
  // move passes through it still as a move.
  SeanceAlbumMouseDown(message, wparam, lparam);
  return true;
}

bool StageClickAdapter::QWKeeperGameExists() {
  return GetQWKeeperGame() != nullptr;
}

bool StageClickAdapter::QWKeeperWindowsMouseMove(uint32_t message, uint32_t wparam,
                                                 uint32_t lparam) {
  QWKeeperGame* game = GetQWKeeperGame();
  if (game == nullptr) return false;
  // Unlike the press and release path, the first visible window ends the search. With 2P and
  // ranking both visible, a move reaches 2P alone while a press reaches both.
  for (CGUIDialog* window :
       {&game->TwoPlayerWindow, &game->RankingWindow, &game->OnePlayerWindow}) {
    if (window->visible == 0) continue;
    window->MsgProc(nullptr, message, wparam, lparam);
    return true;
  }
  return false;
}

void StageClickAdapter::EventBoardsLButtonDown(int32_t x, int32_t y) {
  // The boards take no press on theme 100 or stage 41 (their icons are not drawn there) nor
  // while an auction window is open.
  const StageState& stage = GetStageState();
  if (stage.CurrentTheme == 100 || stage.CurrentStage == 41) return;
  // One visible auction window drops the press for the boards below, the cross-server one
  // included, since the return comes before they are asked. A dialog that FindDialog does not
  // return counts as closed.
  for (uint32_t id : {kAuctionBuyDialogId, kAuctionSellDialogId, kAuctionSearchDialogId})
    if (const CGUIDialog* dialog = FindDialog(id); dialog != nullptr && dialog->visible != 0)
      return;
  FateWarStatus& fate = GetFateWarStatus();
  // Fate and Chaos war clicks go by the hover flag alone; x and y are not tested here, so the flag
  // must be current when the press arrives.
  if (fate.GetState() > 0 && fate.pointerOverEntryIcon) fate.OnEntryIconClick();
  ChaosWarStatus& war = GetChaosWarStatus();
  if (war.GetState() > 0 && war.iconHovered != 0) war.OnIconClick();
  GetChaosServerWarStatus().OnStageClick(x, y);
}

void StageClickAdapter::EventIconsLButtonDown(int32_t, int32_t) {
  GtEvent& gt = GetGtEvent();
  // A press needs Running as well as Enabled, while a move needs Enabled alone, so an enabled
  // event that is not running still gets moves but no presses.
  if (gt.Enabled != 0 && gt.Running != 0) gt.HandleMouse(0x0201);
  if (GetPvpLeagueMatch().created == 1) GetPvpLeagueMatch().OnIconMouse(0x0201);
}

bool StageClickAdapter::DivinationActive() {
  return GetDivinationEvent().IsActive();
}

void StageClickAdapter::DivinationMouseUp(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  // The release has no IsActive() test of its own, unlike move and press; the caller can ask
  // DivinationActive() for it.
  GetDivinationEvent().OnLButtonUp(x, y);
}

void StageClickAdapter::DivinationMouseMove(int32_t x, int32_t y) {
  if (GetDivinationEvent().IsActive()) GetDivinationEvent().OnMouseMove(x, y);
}

void StageClickAdapter::DivinationMouseDown(int32_t x, int32_t y) {
  if (GetDivinationEvent().IsActive()) GetDivinationEvent().OnLButtonDown(x, y);
}

void StageClickAdapter::CashShopMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam,
                                        int32_t x, int32_t y) {
  if (CashShop* shop = GetCashShop()) shop->OnLButtonUp(nullptr, message, wparam, lparam, x, y);
}

bool StageClickAdapter::WhisperEventActive() {
  return GetWhisperOfMonsterEvent().phase == 1;
}

bool StageClickAdapter::WhisperInputBlocked() {
  return GetWhisperOfMonsterEvent().IsStageInputBlocked();
}

void StageClickAdapter::WhisperGuardianKey() {
  WhisperOfMonsterEvent& whisper = GetWhisperOfMonsterEvent();
  // The action starts only in phase 3, for a local player who is the guardian, with both
  // actionCooling and actionStart at zero. A key press while either is nonzero is ignored, not
  // queued.
  if (whisper.phase == 3 && IsLocalPlayerGuardian() && whisper.actionCooling == 0 &&
      whisper.actionStart == 0)
    whisper.StartGuardianAction();
}

void StageClickAdapter::WhisperEventMouseMove(int32_t x, int32_t y) {
  GetWhisperOfMonsterEvent().OnMouseMove(x, y);
}

void StageClickAdapter::WhisperEventMouseUp(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  GetWhisperOfMonsterEvent().OnLButtonUp(x, y);
}

bool StageClickAdapter::SeanceAlbumShown() {
  return GetSeanceCardAlbum().IsShown();
}

namespace {

FourChoiceDialog* SkillPopup() {
  // The panel stays owned by the stage's window data, so this raw pointer is for use within the
  // call and must not be kept. Null means no stage or no attached panel.
  return g_pMyStage != nullptr ? g_pMyStage->WindowsData().AttachedPanel.get() : nullptr;
}

}  // namespace

void StageClickAdapter::ApplyChatTabFilter(int32_t preset, int32_t tab, int32_t extra) {
  GetGuiDispatchPort().ApplyChatTabFilter(preset, tab, extra);
}

bool StageClickAdapter::FactionZoneBlocksClicks() {
  return IsFactionZoneEventMap(0) && GetFeaturesState().FactionZone.State == 2;
}

bool StageClickAdapter::SkillPopupShown() {
  const FourChoiceDialog* popup = SkillPopup();
  return popup != nullptr && popup->dialog.visible != 0;
}

void StageClickAdapter::SkillPopupMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
  // SkillPopupShown() has just ruled out a null popup, so the second SkillPopup() call can be
  // dereferenced.
  if (SkillPopupShown()) SkillPopup()->dialog.MsgProc(nullptr, message, wparam, lparam);
}

void StageClickAdapter::ToggleSeanceAlbum(int32_t id, int32_t mode) {
  GetSeanceCardAlbum().ToggleExchangeWindow(static_cast<uint32_t>(id), mode != 0);
}

void StageClickAdapter::SeanceAlbumMouseUp(uint32_t message, uint32_t, uint32_t) {
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  // Only WM_LBUTTONUP (0x202) goes on, and not while MixStarted is set.
  if (message != 0x202 || album.MixStarted != 0) return;
  // Mix outranks help, and help outranks the album: with mix and help both visible the release
  // goes to mix. The album is the fallback without a visibility test. The position is passed on as
  // 0, 0, so where the pointer is plays no part.
  uint32_t top = kSeanceAlbumWindow;
  if (album.mixWindow.visible != 0)
    top = kSeanceMixWindow;
  else if (album.helpWindow.visible != 0)
    top = kSeanceHelpWindow;
  album.HandleMouse(top, message, 0, 0);
}

bool StageClickAdapter::WeddingTargetHit(int32_t partner, float x, float y) {
  const WeddingSystem* wedding = GetWeddingSystem();
  return wedding != nullptr && wedding->TargetHit(partner, x, y);
}

void StageClickAdapter::SeanceAlbumMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) {
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  // Same precedence as SeanceAlbumMouseUp(): mix, then help, then album. MixStarted is not tested
  // here, and the message reaches the window's own MsgProc with its real parameters.
  CGUIDialog* window = &album.albumWindow;
  if (album.mixWindow.visible != 0)
    window = &album.mixWindow;
  else if (album.helpWindow.visible != 0)
    window = &album.helpWindow;
  window->MsgProc(nullptr, message, wparam, lparam);
}

void StageClickAdapter::WeddingTargetPress(int32_t partner, float x, float y, bool pressed) {
  WeddingSystem* wedding = GetWeddingSystem();
  // The range test must come before the array index below: a partner of -1 would turn into a huge
  // size_t.
  if (wedding == nullptr || partner < 0 || partner > 1) return;
  const jObject_Player* marker = wedding->Partner(partner);
  jObject* button = wedding->targetButtons[static_cast<size_t>(partner)].get();
  if (marker == nullptr || button == nullptr || button->visible == 0) return;
  // A release, or a press off the target, falls through to action 0. A press on the target gives
  // action 2 only from motion 1; with any other motion the button is left alone.
  if (pressed && wedding->TargetHit(partner, x, y)) {
    if (button->GetMotion() == 1) button->SetAction(2);
    return;
  }
  button->SetAction(0);
}

bool StageClickAdapter::WeddingTargetHover(int32_t partner, float x, float y, bool armed) {
  WeddingSystem* wedding = GetWeddingSystem();
  if (wedding == nullptr || partner < 0 || partner > 1) return false;
  const jObject_Player* marker = wedding->Partner(partner);
  jObject* button = wedding->targetButtons[static_cast<size_t>(partner)].get();
  if (marker == nullptr || button == nullptr || button->visible == 0) return false;
  // Action 1 needs both armed and a hit; every other combination sets 0. The true returned below
  // means that the button is shown, not that it was hit: with armed false the action is 0 and the
  // result is still true.
  button->SetAction(armed && wedding->TargetHit(partner, x, y) ? 1 : 0);
  return true;
}

std::u16string StageClickAdapter::WeddingPartnerName(int32_t partner) {
  const WeddingSystem* wedding = GetWeddingSystem();
  const jObject_Player* p = wedding != nullptr ? wedding->Partner(partner) : nullptr;
  // A copy is returned, so the text stays valid after the player object is gone.
  return p != nullptr ? std::u16string(p->name.view()) : std::u16string();
}

}  // namespace vaelmoor
