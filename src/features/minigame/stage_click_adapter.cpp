#include "features/minigame/stage_click_adapter.h"

#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/npc_scene/ie_dialog.h"

namespace vaelmoor {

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

bool StageClickAdapter::QWKeeperWindowsMouseUp(uint32_t message, uint32_t wparam, uint32_t lparam) {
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

bool StageClickAdapter::GtEventInputOn() {
  return GetGtEvent().Enabled != 0;
}

bool StageClickAdapter::PvpLeagueActive() {
  return GetPvpLeagueMatch().active != 0;
}

bool StageClickAdapter::DivinationActive() {
  return GetDivinationEvent().IsActive();
}

void StageClickAdapter::DivinationMouseUp(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  GetDivinationEvent().OnLButtonUp(x, y);
}

void StageClickAdapter::DivinationMouseMove(int32_t x, int32_t y) {
  if (GetDivinationEvent().IsActive()) GetDivinationEvent().OnMouseMove(x, y);
}

void StageClickAdapter::DivinationMouseDown(int32_t x, int32_t y) {
  if (GetDivinationEvent().IsActive()) GetDivinationEvent().OnLButtonDown(x, y);
}

bool StageClickAdapter::WhisperEventActive() {
  return GetWhisperOfMonsterEvent().phase == 1;
}

void StageClickAdapter::WhisperEventMouseUp(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  GetWhisperOfMonsterEvent().OnLButtonUp(x, y);
}

}  // namespace vaelmoor
