#include "features/features_wiring.h"

#include "features/faction_zone/faction_zone_reply_case.h"
#include "features/field_handlers/field_handlers_wiring.h"
#include "features/field_handlers/field_item_objects.h"
#include "features/field_handlers/own_state_level_up.h"
#include "features/field_handlers/party_relay_members.h"
#include "features/field_handlers/stage_frame_dialogs.h"
#include "features/field_handlers/stage_leave.h"
#include "features/field_handlers/stage_messages_with_features.h"
#include "features/field_handlers/stage_return_to_select.h"
#include "features/field_handlers/trade_requests.h"
#include "features/guild_war/guild_war_windows.h"
#include "field/map_objects_port.h"
#include "field/own_state_stage_port.h"
#include "field/party_port.h"
#include "field/stage_messages_port.h"
#include "field/trade_port.h"
#include "stage/return_to_select_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "state/war_windows_port.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/leave_stage_port.h"

namespace vaelmoor {

namespace {

template <typename Adapter, typename Port>
void Install(void (*set_port)(Port*)) {
  static Adapter adapter;
  set_port(&adapter);
}

}  // namespace

void InstallFeatures() {
  // Takes the ground items over from the stage's map-object handling and hands it the rest.
  Install<FieldItemObjects>(&SetMapObjectsPort);
  // The level-up, best-times, acknowledgement and battle-value handlers over the stage's own.
  Install<OwnStateLevelUp>(&SetOwnStateStagePort);
  Install<StageMessagesWithFeatures>(&SetStageMessagesPort);
  Install<StageFrameDialogs>(&SetStageFrameDialogPort);
  Install<StageReturnToSelect>(&SetReturnToSelectPort);
  Install<StageLeave>(&SetLeaveStagePort);

  Install<TradeRequests>(&SetTradePort);
  Install<PartyRelayMembers>(&SetPartyPort);
  Install<GuildWarWindows>(&SetWarWindowsPort);
  InstallFieldHandlers();
  static FactionZoneReplyCase faction_zone_reply;
  GetGuiEventTable().cases.Register(FactionZoneReplyCase::kId, faction_zone_reply);
}

}  // namespace vaelmoor
