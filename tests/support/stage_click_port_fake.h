/*
 * Lets a test steer mouse handling through feature flags and then check where the input went. The
 * bool fields decide what the state questions answer, while the handlers append a short text to
 * the shared `calls` list, so its order is the order of the calls. Some methods do neither: they
 * answer a fixed false or ignore the input. Handlers don't change the flags, so a window stays
 * shown after a mouse-up until the test clears it.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/stage_click_port.h"

namespace vaelmoor::test {

// Records which feature states were asked and which mouse-ups were passed, in order, and
// answers the states it is given; installs itself while it lives.
class StageClickPortFake : public StageClickPort {
 public:
  StageClickPortFake() { SetStageClickPort(this); }
  ~StageClickPortFake() override { SetStageClickPort(nullptr); }
  // Leaves no entry in `calls`, so a test sees this question only through what the caller does
  // with the answer.
  bool GambleRunning() override { return gamble; }
  bool GambleOpen() override { return gamble_open; }
  bool FactionZoneBlocksClicks() override { return faction_zone; }
  bool IEDialogShown() override { return ie_dialog; }
  void IEDialogMouseUp(uint32_t, uint32_t, uint32_t) override { calls.push_back("ie"); }
  bool DivinationActive() override {
    // The question itself is logged, with a question mark that sets it apart from the mouse-up
    // entry below, so a test can check when it was asked even if the answer is false.
    calls.push_back("divination?");
    return divination;
  }
  void DivinationMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {
    calls.push_back("divination");
  }
  void DivinationMouseMove(int32_t, int32_t) override {}
  void DivinationMouseDown(int32_t, int32_t) override {}
  // Fixed at false, yet the mouse move below still records if it is called.
  bool WhisperEventActive() override { return false; }
  void WhisperEventMouseMove(int32_t x, int32_t y) override {
    // Coordinates go into the text: a move to 10, 20 is recorded as "whisper move 10,20".
    calls.push_back("whisper move " + std::to_string(x) + "," + std::to_string(y));
  }
  void WhisperEventMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  bool WhisperInputBlocked() override { return whisperBlocked; }
  void WhisperGuardianKey() override { calls.push_back("guardian key"); }
  bool SeanceAlbumShown() override { return album; }
  void SeanceAlbumMouseUp(uint32_t, uint32_t, uint32_t) override { calls.push_back("album"); }
  void SeanceAlbumMouseDown(uint32_t, uint32_t, uint32_t) override {
    calls.push_back("album press");
  }
  void ToggleSeanceAlbum(int32_t id, int32_t mode) override {
    // Id 5 with mode 1 gives "toggle album 5 1".
    calls.push_back("toggle album " + std::to_string(id) + " " + std::to_string(mode));
  }
  void CashShopMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {
    calls.push_back("cash shop");
  }
  bool SkillPopupShown() override { return false; }
  void SkillPopupMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool QWKeeperWindowsMouseUp(uint32_t, uint32_t, uint32_t) override { return false; }
  bool QWKeeperWindowsMouseDown(uint32_t, uint32_t, uint32_t) override {
    // Recorded whether or not a window takes the press; the returned flag alone tells the caller
    // if it was taken.
    calls.push_back("qwkeeper press");
    return qwkeeper_window;
  }
  bool PvpLeagueActive() override { return pvp_league; }
  void PvpLeagueMouseUp(uint32_t, uint32_t, uint32_t) override { calls.push_back("pvp league"); }
  bool GtEventInputOn() override { return false; }
  void GtEventMouseUp(uint32_t, uint32_t, uint32_t) override {}
  bool TraGrActive() override { return false; }
  void TraGrMouseUp(uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  bool WeddingTargetHit(int32_t partner, float, float) override {
    // The bound check comes first, so a partner of 2 or more answers false without reading past
    // the array.
    return partner < 2 && wedding_hits[partner];
  }
  void WeddingTargetPress(int32_t partner, float, float, bool pressed) override {
    // The suffix carries the flag: partner 1 gives "wedding press 1 pressed" when it is true and
    // "wedding press 1" when it is false.
    calls.push_back("wedding press " + std::to_string(partner) + (pressed ? " pressed" : ""));
  }
  bool WeddingTargetHover(int32_t partner, float, float, bool armed) override {
    // Logged before the button is looked up, so a hover over a partner without a shown button is
    // recorded too.
    calls.push_back("wedding hover " + std::to_string(partner) + (armed ? " armed" : ""));
    return partner < 2 && wedding_buttons[partner];
  }
  std::u16string WeddingPartnerName(int32_t partner) override {
    // Partner 0 has one name and any other value gets the second, so no index is out of range
    // here.
    return partner == 0 ? u"Ann" : u"Bo";
  }
  void ApplyChatTabFilter(int32_t preset, int32_t, int32_t) override {
    // Only the preset is recorded; the other two arguments are dropped.
    calls.push_back("chat filter " + std::to_string(preset));
  }
  bool LotteryShown() override { return lottery; }
  void LotteryMouseUp(uint32_t, uint32_t, uint32_t) override { calls.push_back("lottery"); }
  bool FactionRankingOpen() override { return faction_ranking; }
  void FactionRankingMouseDown(uint32_t, uint32_t, uint32_t) override {
    calls.push_back("faction down");
  }
  void FactionRankingMouseUp(uint32_t, uint32_t, uint32_t) override {
    calls.push_back("faction up");
  }

  void EventIconsMouseMove(int32_t, int32_t) override { calls.push_back("event icons move"); }
  void EventBoardsMouseMove(int32_t, int32_t) override { calls.push_back("event boards move"); }
  bool SeanceAlbumMouseMove(uint32_t, uint32_t, uint32_t) override {
    // Unlike the album's press and mouse-up, which record regardless of the flag, a move is
    // recorded only while the album is shown.
    if (album) calls.push_back("album move");
    return album;
  }
  bool QWKeeperGameExists() override { return qwkeeper_game; }
  bool QWKeeperWindowsMouseMove(uint32_t, uint32_t, uint32_t) override {
    // The game must exist for the move to be recorded, and a window must also be set for it to
    // count as taken. The press above looks at qwkeeper_window alone.
    if (qwkeeper_game) calls.push_back("qwkeeper move");
    return qwkeeper_game && qwkeeper_window;
  }
  void EventIconsLButtonDown(int32_t, int32_t) override { calls.push_back("event icons press"); }
  void EventBoardsLButtonDown(int32_t, int32_t) override { calls.push_back("event boards press"); }

  bool gamble = false;
  bool gamble_open = false;
  bool faction_zone = false;
  bool ie_dialog = false;
  bool divination = false;
  bool album = false;
  bool whisperBlocked = false;
  bool pvp_league = false;
  bool lottery = false;
  bool faction_ranking = false;
  // Indexed by partner, 0 or 1. Hits and hover buttons are separate, so a test can set one without
  // the other.
  bool wedding_hits[2] = {false, false};
  // Which partners have a shown target button for the hover.
  bool wedding_buttons[2] = {false, false};
  bool qwkeeper_window = false;
  bool qwkeeper_game = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
