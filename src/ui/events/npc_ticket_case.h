#pragma once

#include <cstdint>

#include "gui/alliance_battle_ids.h"
#include "gui/event_league_ids.h"
#include "gui/npc_scene_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shared_control_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The ticket item of an NPC's dungeon entry; 0 for an NPC without one.
int32_t GetNpcTicketItem(int32_t npcId);

// The NPC dialog's ticket-use buttons, which ask the ticket question about the NPC's ticket in
// pocket 4, and the close buttons and second buttons that share one closing case. Main thread.
class NpcTicketCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kTicketIds[] = {49119, 49167, 49169, 49352, 71984, 494222};
  static constexpr uint32_t kHideIds[] = {14488,
                                          kRemoteNpcServiceCloseButton,
                                          kAllServerBattleCloseButton,
                                          61009,
                                          61012,
                                          61025,
                                          70608,
                                          kSharedBattleCloseButton,
                                          kIEOkButton,
                                          kIECloseButton,
                                          kLeagueBattleRecordCloseButton,
                                          70611};
  static constexpr uint32_t kHideResetHoverIds[] = {kKeeperRankingClose, 30029, 36017, 37015,
                                                    37027};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
