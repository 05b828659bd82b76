/*
 * Declares a single handler for the clicks of several event windows and keeps the ids it answers
 * in a compile-time table beside it. The table has the form that the install functions of the
 * other cases loop over: an id is registered together with a handler object, and an event for that
 * id then arrives at OnGuiEvent. The class adds no data members, so whatever a page remembers
 * between two clicks has to live in the dialogs or in shared state, not in the handler.
 */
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
  // The array has no written size, so a range loop picks up a new entry without a count to adjust.
  // It is static, which lets registration read it without an object. The ids are named one by one
  // instead of as a first and last value, because the list mixes radio buttons, apply buttons and
  // close buttons of different windows. A new control needs its id here as well as its handling in
  // OnGuiEvent; either one alone leaves the click without effect through this class.
  static constexpr uint32_t kIds[] = {kEventOkButton,
                                      kEventCancelButton,
                                      kEventPageARadio1,
                                      kEventPageARadio2,
                                      kEventPageARadio3,
                                      kEventPageARadio4,
                                      kEventPageARadio5,
                                      kEventPageARadio6,
                                      kEventListRadio1,
                                      kEventListRadio2,
                                      kEventListRadio3,
                                      kEventListRadio4,
                                      kEventPageDApplyButton,
                                      kEventListShortageButton,
                                      kEventPageEApplyButton,
                                      kEventPageFApplyButton,
                                      kEventPageGApplyButton,
                                      kEventPageHRadio1,
                                      kEventPageHRadio2,
                                      kEventPageHRadio3,
                                      kEventPageHRadio4,
                                      kEventPageHApplyButton,
                                      kShoesPageApplyButton,
                                      kMobileEventBagRewardButton,
                                      kMobileEventNoticeButton,
                                      kEventPageJRadio1,
                                      kEventPageJRadio2,
                                      kEventPageJRadio3,
                                      kEventPageJRadio4,
                                      kEventPageJApplyButton,
                                      kEventPageJShortageButton,
                                      kEventPageTRadio1,
                                      kEventPageTRadio2,
                                      kEventPageTRadio3,
                                      kEventPageTRadio4,
                                      kEventPageTApplyButton,
                                      kEventPageTShortageButton,
                                      kExchangePageRadio1,
                                      kExchangePageRadio2,
                                      kExchangePageRadio3,
                                      kExchangePageRadio4,
                                      kExchangePageApplyButton,
                                      kExchangePageShortageButton,
                                      kWishEventSendButton,
                                      kWishEventClearButton,
                                      kPremiumCloseButton,
                                      kMissionRewardRequestButton,
                                      kMissionRewardCloseButton,
                                      kMissionRewardRadio1,
                                      kMissionRewardRadio2,
                                      kMissionRewardRadio3,
                                      kMissionRewardRadio4,
                                      kQuestJournalMissionRewardButton,
                                      kMissionRewardSecondCloseButton,
                                      kEncyclopediaToggleYesButton,
                                      kReturningGiftOkButton,
                                      kExchangePage49283ApplyButton,
                                      kGuidePocketAOkButton,
                                      kGuidePocketBOkButton,
                                      kExchangePage49316ApplyButton};
  // One override serves the whole id table, so the event itself has to tell which control was
  // used. The event comes in by non-const reference, so the handler can write to it as well as
  // read it.
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
