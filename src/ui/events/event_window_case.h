#pragma once

#include <cstdint>

#include "gui/event_notice_ids.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event window 24100's pages, apply buttons and status lines, the reward window that the
// daily missions put into it, the NPC dialog's two event-reward text buttons, the wish dialog
// 24201 and the premium window 24211. Main thread.
class EventWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEventOkButton,
                                      kEventCancelButton,
                                      24104,
                                      24105,
                                      24106,
                                      24107,
                                      24108,
                                      24109,
                                      24116,
                                      24117,
                                      24118,
                                      24119,
                                      24120,
                                      24121,
                                      24123,
                                      24124,
                                      24125,
                                      24146,
                                      24147,
                                      24148,
                                      24149,
                                      24150,
                                      24155,
                                      24161,
                                      24162,
                                      24165,
                                      24166,
                                      24167,
                                      24168,
                                      24169,
                                      24170,
                                      24172,
                                      24173,
                                      24174,
                                      24175,
                                      24176,
                                      24177,
                                      24179,
                                      24180,
                                      24181,
                                      24182,
                                      24183,
                                      24184,
                                      kWishEventSendButton,
                                      kWishEventClearButton,
                                      kPremiumCloseButton,
                                      24225,
                                      24226,
                                      24227,
                                      24228,
                                      24229,
                                      24230,
                                      kQuestJournalMissionRewardButton,
                                      24232,
                                      24311,
                                      24312,
                                      24347,
                                      24350,
                                      24353,
                                      24354};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
