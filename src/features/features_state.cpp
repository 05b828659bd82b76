/*
 * Holds the features' shared values and returns the whole feature folder to its starting
 * condition. The reset works through the features one after another, each in the way its object
 * allows: plain values are overwritten with fresh ones, while windows and objects with resources
 * go through their own reset, release or destroy call. A feature that gains lasting state needs a
 * line in this sequence, or its old values stay after a reset.
 */
#include "features/features_state.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/limited_edition.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "features/events/boss_gauge.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/gt_event.h"
#include "features/events/pvp_league_match.h"
#include "features/events/tragr_event.h"
#include "features/guild_war/guild_war_ui.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/keys/key_config.h"
#include "features/link_buff/raroda_link_buff_info.h"
#include "features/lottery/lottery_dialog.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/raid/raid_hooks.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/minigame/worldmap/world_map_view.h"
#include "features/minigame/yangyak/yangyak_direction.h"
#include "features/minigame/yangyak/yangyak_event_icon.h"
#include "features/minigame/yut/yut_game.h"
#include "features/missions/daily_mission.h"
#include "features/npc_scene/ie_dialog.h"
#include "features/quiz/kb_quiz_event.h"
#include "features/rankings/faction_rank_dialog.h"
#include "features/shops/premium_beauty_shop.h"
#include "state/protect_charm.h"

namespace vaelmoor {

// Built on the first call and kept until the program ends. A reset assigns new values into the
// same object, so a reference taken earlier stays valid but then shows the starting values.
FeaturesState& GetFeaturesState() {
  static FeaturesState state;
  return state;
}

void ResetFeaturesState() {
  // Assigning an empty value brings back the member defaults: a LastPickedItemId of 500 becomes 0
  // and the remembered character name becomes all zero.
  GetFeaturesState() = {};
  GetCashShopState() = {};
  ResetCashShopCatalogue();
  GetGuildWarUI().Reset();
  GetLimitedEdition().ReleaseSprites();
  // The key captions stay loaded from the first stage on: a later stage on a new device must
  // load them again rather than draw the old device's pictures.
  GetKeyConfig().ShortcutPrintSprite.reset();
  ResetInfDunDisplay();
  ResetInfDunPartyDisplay();
  ReleaseAdRaidRankWindow();
  ReleaseCwAttRanking();
  ResetMonsterDictionary();
  GetChaosWarStatus().Release();
  GetChaosServerWarStatus().Release();
  ResetRarodaLinkBuffInfo();
  ResetGtEvent();
  ResetPvpLeagueMatch();
  ReleaseLotteryDialog();
  ReleaseFactionRankDialog();
  ReleasePremiumBeautyShop();
  ReleaseIEDialog();
  ResetTraGrEvent();
  ResetKbQuizEvent();
  GetDailyMission().Reset();
  ResetBossGauge();
  raid::ResetRaids();
  // Release has to come before the assignment, which overwrites the fields and with them whatever
  // Release would need to find. The whisper event below keeps the same order.
  GetDivinationEvent().Release();
  GetDivinationEvent() = DivinationEvent{};
  ResetWorldMapView();
  ResetYangyakDirection();
  ResetYutGame();
  DestroyWeddingSystem();
  // Here a plain assignment is the whole reset, with no release call before it.
  GetBattleMatch() = BattleMatch{};
  GetWhisperOfMonsterEvent().Release();
  GetWhisperOfMonsterEvent() = WhisperOfMonsterEvent{};
  ResetFateWarStatus();
  ResetProtectCharm();
  ResetYangyakIcon();
  ResetSeanceCardAlbumState();
  DestroyTutorialGuide();
}

}  // namespace vaelmoor
