/*
 * Connects the own-state messages with the features that react to them, by filling in the calls
 * that need more than the stage's own side. It gathers the map and event states for a revival and
 * passes records on to the level-up, firework, summoning and board game code. Calls that need the
 * stage or a game object do nothing while that object is absent.
 */
#include "features/field_handlers/own_state_level_up.h"

#include "charselect/my_char_select.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/field_handlers/firework_items.h"
#include "features/field_handlers/level_up_handlers.h"
#include "features/field_handlers/summon_items.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "gamedata/event_map_rules.h"
#include "stage/my_stage.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

ReviveRules OwnStateLevelUp::Revive() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  ReviveRules rules;
  rules.factionZoneSide0 = IsFactionZoneEventMap(0);
  // A war or event counts only when it is running and the current map belongs to it; either one
  // alone leaves the flag false.
  rules.chaosWarOnMap = GetChaosWarStatus().GetState() == 1 && IsChaosWarMap(theme, stage);
  rules.crossServerWarOnStage =
      GetChaosServerWarStatus().GetState() == 1 && IsChaosServerWarStage(theme, stage);
  rules.isGtEventMap = IsGtEventMap();
  // Uses the map flag set just above, so the two lines must stay in this order.
  rules.gtEventOnMap = GetGtEvent().Running != 0 && rules.isGtEventMap;
  rules.pvpLeagueOnMap = GetPvpLeagueMatch().active != 0 && IsGtEventMapCopy();
  // The fate war state and the channel index are handed on as plain values, not judged here.
  rules.fateWarState = GetFateWarStatus().GetState();
  rules.channelIndex = GetMyCharSelect().GetChannelIndex();
  rules.infinityDungeonEnd = InfDunDisplay().GetState() == 3 && IsInfinityDungeonMap();
  return rules;
}

void OwnStateLevelUp::HideAutoHuntSubDialogs() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->HideSubDialogs();
}

void OwnStateLevelUp::OnLevelUp(const FieldMsg93& message) {
  if (g_pMyStage == nullptr) return;
  // The namespace is needed: inside the class the bare name finds this member and hides the free
  // function.
  vaelmoor::OnLevelUp(*g_pMyStage, message);
}

void OwnStateLevelUp::OnTorchLight(const uint8_t* record) {
  // The stage's own handling comes first, then the firework.
  stage_.OnTorchLight(record);
  if (g_pMyStage != nullptr && record != nullptr)
    FireworkItems::OnFireworkItem(*g_pMyStage, record);
}

void OwnStateLevelUp::OnPickupEffect(const uint8_t* record) {
  // The own state hands over its 32-byte local copy.
  if (record != nullptr) SummonItems::OnSummonItemUse(record, 32);
}

void OwnStateLevelUp::OnOwnInfoForBoardGame() {
  // The game is told which of its two windows is showing, as one flag for each.
  if (QWKeeperGame* game = GetQWKeeperGame())
    game->OnOwnStateApplied(game->OnePlayerWindow.visible != 0, game->TwoPlayerWindow.visible != 0);
}

}  // namespace vaelmoor
