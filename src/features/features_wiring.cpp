/*
 * Connects the features to the rest of the game at start-up. Lower layers know only port
 * interfaces, and each Install line creates a feature's adapter and hands its address to the
 * setter of one port; from then on calls through that port reach the feature. Larger features
 * bring their own install function, called from here in turn. Handlers for clicks and static
 * controls go into tables instead of ports, keyed by control id.
 */
#include "features/features_wiring.h"
#include "features/features_install.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "features/ad_raid/ad_raid_statics.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "features/couples/couple_window_adapter.h"
#include "features/courier/courier_wiring.h"
#include "features/cw_att/cw_att_ranking.h"
#include "features/elements/elements_wiring.h"
#include "features/encyclopedia/encyclopedia_wiring.h"
#include "features/events/events_wiring.h"
#include "features/faction_zone/faction_zone_event_adapter.h"
#include "features/faction_zone/faction_zone_reply_case.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/feature_windows/feature_dialog_rows.h"
#include "features/feature_windows/feature_replies_adapter.h"
#include "features/feature_windows/feature_window_adapter.h"
#include "features/feature_windows/realm_war_adapter.h"
#include "features/feature_windows/relayout_feature_adapter.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/field_handlers/appear_aura_states.h"
#include "features/field_handlers/field_handlers_wiring.h"
#include "features/field_handlers/field_item_objects.h"
#include "features/field_handlers/own_state_level_up.h"
#include "features/field_handlers/party_relay_members.h"
#include "features/field_handlers/stage_event_rewards.h"
#include "features/field_handlers/stage_frame_dialogs.h"
#include "features/field_handlers/stage_leave.h"
#include "features/field_handlers/stage_messages_with_features.h"
#include "features/field_handlers/stage_return_to_select.h"
#include "features/field_handlers/stage_skill_tests.h"
#include "features/guild_war/guild_war_wiring.h"
#include "features/keys/keys_wiring.h"
#include "features/messenger/messenger_windows_adapter.h"
#include "features/minigame/minigame_wiring.h"
#include "features/minigame/qwkeeper/qwkeeper_wiring.h"
#include "features/notice_box/notice_box_adapter.h"
#include "features/shops/shops_wiring.h"
#include "field/event_windows_port.h"
#include "field/map_objects_port.h"
#include "field/notice_box_port.h"
#include "field/own_state_stage_port.h"
#include "field/party_port.h"
#include "field/realm_war_port.h"
#include "field/stage_messages_port.h"
#include "field/timed_events_port.h"
#include "gui/relayout_feature_port.h"
#include "skills/combat/couple_window_port.h"
#include "skills/dialog_rules_port.h"
#include "stage/aura_state_port.h"
#include "stage/letter_window_port.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/feature_replies_port.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// Runs on the main thread at start-up, before the ports and tables are put to use. The adapters
// are function-local statics built as their lines are reached, so the order below is also the
// order of their construction.
void InstallFeatures() {
  // Takes the ground items over from the stage's map-object handling and hands it the rest.
  Install<FieldItemObjects>(&SetMapObjectsPort);
  // The level-up, best-times, acknowledgement and battle-value handlers over the stage's own.
  Install<OwnStateLevelUp>(&SetOwnStateStagePort);
  // Only the adapter is named; the port type is deduced from the setter's parameter. The adapter
  // must therefore derive from that port, or the line does not compile.
  Install<StageMessagesWithFeatures>(&SetStageMessagesPort);
  Install<StageFrameDialogs>(&SetStageFrameDialogPort);
  Install<StageReturnToSelect>(&SetReturnToSelectPort);
  Install<StageLeave>(&SetLeaveStagePort);

  Install<PartyRelayMembers>(&SetPartyPort);
  InstallGuildWar();
  Install<MessengerWindowsAdapter>(&SetMessengerWindowsPort);
  // The same class serves a second port. Install keeps one static object for each pairing of
  // adapter and port type, so setters with different port types get separate objects that share no
  // members.
  Install<MessengerWindowsAdapter>(&SetLetterWindowPort);
  // This can be installed before the windows it reports on exist, because it looks up each feature
  // when asked and not when constructed.
  Install<FeatureWindowAdapter>(&SetFeatureWindowPort);
  // The feature windows' rows of the dialog table, their messages and their buttons.
  InstallFeatureDialogRows();
  Install<EventWindowsAdapter>(&SetEventWindowsPort);
  Install<FeatureRepliesAdapter>(&SetFeatureRepliesPort);
  // From here on war messages reach the features. The adapter looks up the CW_ATT window for each
  // message, so it may be installed ahead of the window's creation just below.
  Install<RealmWarAdapter>(&SetRealmWarPort);
  // The window objects of the graphics start-up; their dialogs come with the game dialogs.
  CreateAdRaidRankWindow();
  // Until this window exists, the realm war adapter drops the answers 857, 859 and 861 and reports
  // that there is no rank dialog.
  CreateCwAttRanking();
  // Static for the same reason as the adapters: it registers itself in a table that is consulted
  // long after this function ends.
  static AdRaidStatics ad_raid_statics;
  ad_raid_statics.Register(GetStaticCaseTable());
  InstallFeatureWindowCases();
  // The aura and stance handlers, for the server's messages and the appear paths' own.
  Install<AppearAuraStates>(&SetAuraStatePort);
  // The result messages and the two skill tests.
  Install<StageEventRewards>(&SetTimedEventsPort);
  // The skill tests answer the dialog rules through a port of their own, apart from the result
  // messages installed just before.
  Install<StageSkillTests>(&SetDialogRulesPort);
  InstallElements();
  Install<NoticeBoxAdapter>(&SetNoticeBoxPort);
  InstallCashShop();
  InstallFieldHandlers();
  InstallMinigames();
  InstallQWKeeper();
  InstallEncyclopedia();
  InstallEvents();
  Install<FactionZoneEventAdapter>(&SetFactionZoneEventPort);
  // The couple system's dialogs, for the couple page and the resolution change.
  Install<CoupleWindowAdapter>(&SetCoupleWindowPort);
  // This adapter has no members; its methods fetch the features' windows when the resolution
  // changes, so it does not depend on which of them have been opened.
  Install<RelayoutFeatureAdapter>(&SetRelayoutFeaturePort);
  InstallKeys();
  InstallCourier();
  // This handler answers a single id, so it is registered directly instead of through a loop over
  // kIds. It goes into the same event table that InstallFeatureWindowCases fills, and control ids
  // must stay distinct across both places.
  static FactionZoneReplyCase faction_zone_reply;
  GetGuiEventTable().cases.Register(FactionZoneReplyCase::kId, faction_zone_reply);
  InstallShops();
}

}  // namespace vaelmoor
