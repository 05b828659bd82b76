#pragma once

#include <cstdint>

#include "stage/my_stage_event_window.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The event integration window 73001: its seven tabs, the level-up page's ten reward buttons,
// the attendance question with its yes, the tag page's two replies, and the stone donation
// button. Main thread.
class EventIntegrationCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEventAttendanceTab,
                                      kEventComebackTab,
                                      kEventSpecialAttendanceTab,
                                      kEventLevelUpTab,
                                      kEventBingoTab,
                                      kEventDonationTab,
                                      kEventTagTab,
                                      kEventDonateButton,
                                      kEventAttendButton,
                                      kEventAttendYesButton,
                                      kEventTagUpYesButton,
                                      kEventTagOpenYesButton,
                                      kEventFirstGradeButton,
                                      kEventFirstGradeButton + 1,
                                      kEventFirstGradeButton + 2,
                                      kEventFirstGradeButton + 3,
                                      kEventFirstGradeButton + 4,
                                      kEventSecondRowGradeButton,
                                      kEventSecondRowGradeButton + 1,
                                      kEventSecondRowGradeButton + 2,
                                      kEventSecondRowGradeButton + 3,
                                      kEventLastGradeButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Hides every page control of the event integration window (all but its close button and the tabs)
// and clears the tabs' highlights.
void ClearEventIntegrationPages();
// The window's reset before a page fills: every page control and every tab hidden (the opening
// step shows the active events' tabs again) and the highlights cleared.
void ResetEventIntegrationWindow();

void OnEventTabFirst();
void OnEventTabSecond();
void OnEventTabThird();
void OnEventTabFourth();
void OnEventTabFifth();
void OnEventTabSixth();
void OnEventTabSeventh();
// 73925 to 73934: message 978 with the grade once the own soul level reaches its threshold.
void OnEventGradeRewardButton(uint32_t controlId);
void OnEventQuestionButton();
void OnEventQuestionReply();
void OnEventReplyA();
void OnEventReplyB();
// The helper marker's request for the page of the tab `tab`: its header-only request and the
// page's sent flag; another id asks nothing.
void RequestEventIntegrationPage(uint32_t tab);
// 73922: refused from a full gauge; otherwise the number entry asks for the donation count.
void OnDonateStoneButton();

}  // namespace vaelmoor
