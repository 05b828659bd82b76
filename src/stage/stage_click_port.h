#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the stage's left-button release and NPC keys ask of the stage dialogs, feature windows,
// mini-games and the cash shop (their folders implement it): whether a feature holds the
// release, its mouse-up handling, and the few states the release tests. The mouse-up calls take
// the release's message as the window procedure gave it. Main thread, inside the release or the
// key pass.
// Implemented by: features/
class StageClickPort {
 public:
  virtual ~StageClickPort() = default;
  // Gates: the gamble mini-game runs; the current map is a faction-zone event map in mode 2.
  virtual bool GambleRunning() = 0;
  // GambleSystem::IsOpen: the gamble window shows; it keeps the keys and the portals.
  virtual bool GambleOpen() = 0;
  virtual bool FactionZoneBlocksClicks() = 0;
  // The IE dialog window.
  virtual bool IEDialogShown() = 0;
  virtual void IEDialogMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual bool DivinationActive() = 0;
  virtual void DivinationMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                                 int32_t y) = 0;
  // The stage's mouse move and left press at (x, y); nothing while the divination is not active.
  virtual void DivinationMouseMove(int32_t x, int32_t y) = 0;
  virtual void DivinationMouseDown(int32_t x, int32_t y) = 0;
  virtual bool WhisperEventActive() = 0;
  // The stage's mouse move over the event's start icon (it hovers the icon).
  virtual void WhisperEventMouseMove(int32_t x, int32_t y) = 0;
  virtual void WhisperEventMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                                   int32_t y) = 0;
  // WhisperOfMonsterEvent::IsStageInputBlocked: the battle's start holds Enter and movement.
  virtual bool WhisperInputBlocked() = 0;
  // The guardian action key on the battle map: WhisperOfMonsterEvent::StartGuardianAction when
  // the own guardian may act now.
  virtual void WhisperGuardianKey() = 0;
  // The seance card album: shown, its visible sub-window's (or its own) mouse-up, and its
  // toggle (id, mode).
  virtual bool SeanceAlbumShown() = 0;
  virtual void SeanceAlbumMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual void ToggleSeanceAlbum(int32_t id, int32_t mode) = 0;
  // A left press while the album shows: its mix window when visible, else its help window when
  // visible, else the album itself.
  virtual void SeanceAlbumMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The cash shop inside the stage.
  virtual void CashShopMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                               int32_t y) = 0;
  // The skill's pop-up dialog: shown, and its mouse-up.
  virtual bool SkillPopupShown() = 0;
  virtual void SkillPopupMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The QWKeeper game's visible windows (result, ranking, main) each take the release; true
  // when one did.
  virtual bool QWKeeperWindowsMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The same windows take a left press; true when one did.
  virtual bool QWKeeperWindowsMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The event hooks at the end of the release, each only while its object is active.
  virtual bool PvpLeagueActive() = 0;
  virtual void PvpLeagueMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual bool GtEventInputOn() = 0;
  virtual void GtEventMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual bool TraGrActive() = 0;
  virtual void TraGrMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam, int32_t x,
                            int32_t y) = 0;
  // The wedding display: partner 0 or 1's target button is shown and under (x, y); its name.
  virtual bool WeddingTargetHit(int32_t partner, float x, float y) = 0;
  virtual std::u16string WeddingPartnerName(int32_t partner) = 0;
  // A left press at (x, y) while partner 0 or 1 exists and its target button is shown: the
  // button shows pressed (motion 2, from hover) when the press hits it while `pressed` is set,
  // else normal (motion 0).
  virtual void WeddingTargetPress(int32_t partner, float x, float y, bool pressed) = 0;
  // A mouse move at (x, y) while partner 0 or 1 exists and its target button is shown: the
  // button shows its hover face (motion 1) when the point hits it while `armed` is set, else
  // normal (motion 0); false when there is no such button.
  virtual bool WeddingTargetHover(int32_t partner, float x, float y, bool armed) = 0;
  // The chat window's filter preset (ApplyChatTabFilter).
  virtual void ApplyChatTabFilter(int32_t preset, int32_t tab, int32_t extra) = 0;
  // The lottery's pick grid takes the release while its main window is shown.
  virtual bool LotteryShown() = 0;
  virtual void LotteryMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The faction ranking screen holds the mouse while open.
  virtual bool FactionRankingOpen() = 0;
  virtual void FactionRankingMouseDown(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual void FactionRankingMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  // The PvP league's and the gt_ event's icons: the stage's mouse move and, after its screen
  // buttons, its left press. The war boards (and TraGr's icon for the move) take theirs first,
  // before the stage's windows; the press goes on after them.
  virtual void EventIconsMouseMove(int32_t x, int32_t y) = 0;
  virtual void EventIconsLButtonDown(int32_t x, int32_t y) = 0;
  virtual void EventBoardsMouseMove(int32_t x, int32_t y) = 0;
  virtual void EventBoardsLButtonDown(int32_t x, int32_t y) = 0;
  // The mouse move for the seance album (its mix window, else its help window, else itself)
  // while it shows, and for the first visible window of the QWKeeper game while the game
  // exists; true when one took it.
  virtual bool SeanceAlbumMouseMove(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
  virtual bool QWKeeperGameExists() = 0;
  virtual bool QWKeeperWindowsMouseMove(uint32_t message, uint32_t wparam, uint32_t lparam) = 0;
};

// No features yet: nothing runs or takes a release, no album, no popup, no partner.
class NullStageClickPort final : public StageClickPort {
 public:
  bool GambleRunning() override { return false; }
  bool GambleOpen() override { return false; }
  bool FactionZoneBlocksClicks() override { return false; }
  bool IEDialogShown() override { return false; }
  void IEDialogMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool DivinationActive() override { return false; }
  void DivinationMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void DivinationMouseMove(int32_t, int32_t) override {}
  void DivinationMouseDown(int32_t, int32_t) override {}
  bool WhisperEventActive() override { return false; }
  void WhisperEventMouseMove(int32_t, int32_t) override {}
  void WhisperEventMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  bool WhisperInputBlocked() override { return false; }
  void WhisperGuardianKey() override {}
  bool SeanceAlbumShown() override { return false; }
  void SeanceAlbumMouseUp(uint32_t, uint32_t, uint32_t) override {}
  void ToggleSeanceAlbum(int32_t, int32_t) override {}
  void SeanceAlbumMouseDown(uint32_t, uint32_t, uint32_t) override {}
  void CashShopMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  bool SkillPopupShown() override { return false; }
  void SkillPopupMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool QWKeeperWindowsMouseUp(uint32_t, uint32_t, uint32_t) override { return false; }
  bool QWKeeperWindowsMouseDown(uint32_t, uint32_t, uint32_t) override { return false; }
  bool PvpLeagueActive() override { return false; }
  void PvpLeagueMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool GtEventInputOn() override { return false; }
  void GtEventMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool TraGrActive() override { return false; }
  void TraGrMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  bool WeddingTargetHit(int32_t, float, float) override { return false; }
  std::u16string WeddingPartnerName(int32_t) override { return {}; }
  void WeddingTargetPress(int32_t, float, float, bool) override {}
  bool WeddingTargetHover(int32_t, float, float, bool) override { return false; }
  void ApplyChatTabFilter(int32_t, int32_t, int32_t) override {}
  bool LotteryShown() override { return false; }
  void LotteryMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool FactionRankingOpen() override { return false; }
  void FactionRankingMouseDown(uint32_t, uint32_t, uint32_t) override {}
  void FactionRankingMouseUp(uint32_t, uint32_t, uint32_t) override {}
  void EventIconsMouseMove(int32_t, int32_t) override {}
  void EventIconsLButtonDown(int32_t, int32_t) override {}
  void EventBoardsLButtonDown(int32_t, int32_t) override {}
  void EventBoardsMouseMove(int32_t, int32_t) override {}
  bool SeanceAlbumMouseMove(uint32_t, uint32_t, uint32_t) override { return false; }
  bool QWKeeperGameExists() override { return false; }
  bool QWKeeperWindowsMouseMove(uint32_t, uint32_t, uint32_t) override { return false; }
};

// Not owned; null restores the null port.
void SetStageClickPort(StageClickPort* port);
StageClickPort& GetStageClickPort();

}  // namespace vaelmoor
