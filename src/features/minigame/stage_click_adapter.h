#pragma once

#include "stage/stage_click_port.h"

namespace vaelmoor {

// The stage release's questions the mini-games answer: the gamble wheel's gate and the QWKeeper
// game's windows. The other dialogs and events have no object yet.
class StageClickAdapter final : public StageClickPort {
 public:
  // The wheel shows its ring.
  bool GambleRunning() override;
  bool GambleOpen() override;
  // A faction-zone event map while the event's state is 2.
  bool FactionZoneBlocksClicks() override;
  // The NPC scene window takes the release while it shows.
  bool IEDialogShown() override;
  void IEDialogMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  bool DivinationActive() override;
  void DivinationMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                         int32_t y) override;
  void DivinationMouseMove(int32_t x, int32_t y) override;
  void DivinationMouseDown(int32_t x, int32_t y) override;
  // The whisper-of-monster event in its lobby phase, whose start icon takes the release.
  bool WhisperEventActive() override;
  bool WhisperInputBlocked() override;
  void WhisperGuardianKey() override;
  void WhisperEventMouseMove(int32_t x, int32_t y) override;
  void WhisperEventMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                           int32_t y) override;
  bool SeanceAlbumShown() override;
  // A left-button-up closes the album's topmost window (not while a mix runs).
  void SeanceAlbumMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // The NPC dialogue's exchange buttons (49215, 49216) open the album's exchange window.
  void ToggleSeanceAlbum(int32_t id, int32_t mode) override;
  void SeanceAlbumMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // The cash shop's left-button release.
  void CashShopMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                       int32_t y) override;
  // The skill's pop-up is the stage's attached panel (the choice dialog a skill opens).
  bool SkillPopupShown() override;
  void SkillPopupMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // Each visible game window takes the release: 2P, ranking, then 1P.
  bool QWKeeperWindowsMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  bool QWKeeperWindowsMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  bool PvpLeagueActive() override;
  // The league's entry icon (a release does nothing there).
  void PvpLeagueMouseUp(uint32_t message, uint32_t, uint32_t) override;
  // The gt_ event takes the mouse once it has been reset for a run.
  bool GtEventInputOn() override;
  // The gt_ event's mouse handling (a release does nothing there).
  void GtEventMouseUp(uint32_t message, uint32_t, uint32_t) override;
  // The TraGr event's join icon, while it shows.
  bool TraGrActive() override;
  void TraGrMouseUp(uint32_t message, uint32_t, uint32_t, int32_t x, int32_t y) override;
  // Whether the point hits the shown target button of the wedding's partner 0 or 1.
  bool WeddingTargetHit(int32_t partner, float x, float y) override;
  // The name of the wedding's display character 0 (groom) or 1 (bride); empty without it.
  std::u16string WeddingPartnerName(int32_t partner) override;
  void WeddingTargetPress(int32_t partner, float x, float y, bool pressed) override;
  bool WeddingTargetHover(int32_t partner, float x, float y, bool armed) override;
  // The chat window's filter presets answer through the stage's GUI dispatch, their one owner.
  void ApplyChatTabFilter(int32_t preset, int32_t tab, int32_t extra) override;
  // The lottery's pick grid, while its main window shows.
  bool LotteryShown() override;
  void LotteryMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // The faction ranking screen, while open.
  bool FactionRankingOpen() override;
  void FactionRankingMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  void FactionRankingMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  // The gt_ event's and the league's icons, the Chaos war's and the cross-server war's entry
  // icons.
  void EventIconsMouseMove(int32_t x, int32_t y) override;
  void EventBoardsMouseMove(int32_t x, int32_t y) override;
  bool SeanceAlbumMouseMove(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  bool QWKeeperGameExists() override;
  bool QWKeeperWindowsMouseMove(uint32_t message, uint32_t wparam, uint32_t lparam) override;
  void EventBoardsLButtonDown(int32_t x, int32_t y) override;
  void EventIconsLButtonDown(int32_t x, int32_t y) override;
};

}  // namespace vaelmoor
