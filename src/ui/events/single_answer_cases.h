#pragma once

#include <cstdint>

#include "gui/remote_npc_service_ids.h"
#include "gui/system_message_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Single buttons of small windows and boxes: the remote NPC service button (30026), the whisper
// name box's OK (37066) and the yes of the item-use question 37607 (37609). Main thread.
class SingleAnswerCases final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kRemoteNpcServiceWarperButton,
                                      kSystemMessageWhisperNameOkButton, 37609};
  bool OnGuiEvent(GuiEvent& event) override;
};

// 30026: asks whether to call the NPC's service from afar, unless a request of the item service
// window waits or the map keeps it shut.
void OnRemoteNpcServiceButton();
// 37066: the whisper tab takes the typed name; false when it is shorter than 2 characters.
bool OnWhisperNameConfirm();

}  // namespace vaelmoor
