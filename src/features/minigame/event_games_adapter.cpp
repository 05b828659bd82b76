/*
 * Answers what skills and menus ask about the mini-games by reading the gamble wheel, the whisper
 * event, the seance album and the map rules on each call; nothing is cached here.
 */
#include "features/minigame/event_games_adapter.h"

#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/gamble_system.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "gamedata/event_map_rules.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool EventGamesAdapter::GambleOpen() {
  const GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr && wheel->IsOpen();
}

int32_t EventGamesAdapter::BattleMapState() {
  return GetWhisperOfMonsterEvent().phase;
}

bool EventGamesAdapter::IsWhisperOfMonsterMap(int32_t theme, int32_t stage) {
  // Without the namespace prefix the call would find this method again and never return.
  return vaelmoor::IsWhisperOfMonsterMap(theme, stage);
}

bool EventGamesAdapter::IsFateWarActiveHere() {
  return vaelmoor::IsFateWarActiveHere();
}

int32_t EventGamesAdapter::EquippedCard(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCard(slot);
}

int32_t EventGamesAdapter::EquippedCardExtra(int32_t slot) {
  return GetSeanceCardAlbum().GetEquippedCardExtra(slot);
}

bool EventGamesAdapter::IsBattleMapFriendlyHit(uint8_t attackerSide, uint8_t victimByteA,
                                               uint8_t victimByteB) {
  const StageState& s = GetStageState();
  // Off the battle map no hit counts as friendly, and the event isn't asked. On it, the answer is
  // the reverse of CanHit: a hit that the event refuses is a friendly one.
  if (!IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage)) return false;
  return !GetWhisperOfMonsterEvent().CanHit(6, attackerSide, victimByteA, victimByteB, false);
}

}  // namespace vaelmoor
