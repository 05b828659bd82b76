#pragma once

#include <cstdint>
#include <string>

#include "gui/event_notice_ids.h"
#include "gui/system_message_ids.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The character-deletion check and its cancel, the guide and help windows' close buttons, and
// the message-box answers that move to the event map, confirm message 823, reset the emoticon
// shortcuts or use the pocket-3 item the inventory asked about (19041, 29309); the second event
// window's row radios (29302, 29303) and the party request by the chosen name (29513). Main
// thread.
class SmallWindowCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {18607,
                                      18608,
                                      kChainEffectGuideOkButton,
                                      kHelperCloseButton,
                                      kSystemMessageEmoticonResetYesButton,
                                      kSystemMessageEventMapButton,
                                      kSystemMessageServerQuestionYesButton,
                                      18046,
                                      18048,
                                      30028,
                                      kLearnSkillLearnButton,
                                      kLearnSkillCloseButton,
                                      kSystemMessageStartGameYesButton,
                                      kChoiceOkButton,
                                      19041,
                                      29309,
                                      kEvent2FirstRadio,
                                      kEvent2SecondRadio,
                                      29513};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The login id the character-deletion check compares with: the launcher's when it gave one,
// else the one typed at the login.
std::u16string RememberedLoginId();

}  // namespace vaelmoor
