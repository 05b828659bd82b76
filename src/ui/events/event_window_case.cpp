/*
 * Handles clicks of the shared events dialog and of several windows around it. Ids are tested
 * against the radio ranges first, then against single buttons, and what is left goes with its id
 * to OnEventExchangeConfirm. The mission reward buttons work through the daily mission port, while
 * the wish and premium windows leave their state in EventPanelState.
 */
#include "ui/events/event_window_case.h"

#include "gui/daily_mission_port.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "scripting/npc_dialog_buttons.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/list_row_radios.h"

namespace vaelmoor {
namespace {

// Both ends belong to the range.
bool InEventIdRange(uint32_t id, uint32_t first, uint32_t last) {
  return id >= first && id <= last;
}

void CloseEventWindowDialog() {
  CGUIDialog& d = EventsDialog();
  // A dialog that is already hidden is left alone, so the focus is not taken from another window.
  if (d.visible == 0) return;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
}

void CheckEventWindowRadio(uint32_t id) {
  // The dynamic cast gives null for a missing control or one of another class, and the click is
  // then ignored.
  if (auto* radio = dynamic_cast<CGUIRadioButton*>(EventsDialog().GetControlById(id)))
    radio->SetChecked(1, 1, 0);
}

// kMobileEventNoticeButton: the NPC's text buttons go and its text becomes the reward notice.
void ReplaceNpcRewardText(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& npc = *control->dialog;
  npc.RemoveNonFixedControls();
  // The static is looked up after the removal, so the notice appears only if the text control is a
  // fixed one that stays in the dialog.
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(StringText(1140204));
}

void ClearWishTexts(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  for (uint32_t id : {24205u, 24204u})
    if (CGUIIMEEditBox* edit = control->dialog->GetIMEEditBox(id)) edit->buffer.Clear();
  // The edits are cleared in the clicked button's own dialog, but the focus goes to the title
  // found through the wish dialog's id. A title that was found implies that dialog exists, so wish
  // needs no further null check.
  CGUIDialog* wish = FindDialog(kWishEventDialogId);
  CGUIIMEEditBox* title = wish != nullptr ? wish->GetIMEEditBox(kWishEventTitleEdit) : nullptr;
  if (title == nullptr) return;
  wish->RequestFocus(title);
  title->OnFocusIn();
}

void ClosePremiumWindowDialog() {
  // The hover pointer is dropped even if the window is already hidden, so it cannot keep pointing
  // at one of its controls.
  GUIHoverControl = nullptr;
  if (CGUIDialog* premium = FindDialog(kPremiumDialogId);
      premium != nullptr && premium->visible != 0) {
    CGUIDialog::ClearFocus();
    premium->SetVisible(0);
  }
  // The flag is set whether or not the window was visible or even found.
  GetEventPanelState().PremiumWindowDismissed = 1;
}

}  // namespace

bool EventWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  DailyMissionPort& reward = GetDailyMissionPort();
  // The range tests need the ids of each radio group to be consecutive; another button's id placed
  // inside a range would never reach the switch.
  if (InEventIdRange(id, kEventPageARadio1, kEventPageARadio6)) {
    CheckEventWindowRadio(id);
  } else if (InEventIdRange(id, kEventListRadio1, kEventListRadio4)) {
    OnRowRadio24116(id);
  } else if (InEventIdRange(id, kEventPageHRadio1, kEventPageHRadio4)) {
    OnRowRadio24146(id);
  } else if (InEventIdRange(id, kEventPageJRadio1, kEventPageJRadio4)) {
    OnRowRadio24165(id);
  } else if (InEventIdRange(id, kEventPageTRadio1, kEventPageTRadio4)) {
    OnRowRadio24172(id);
  } else if (InEventIdRange(id, kExchangePageRadio1, kExchangePageRadio4)) {
    OnRowRadio24179(id);
  } else if (InEventIdRange(id, kMissionRewardRadio1, kMissionRewardRadio4)) {
    // Reward choices count from 1: the group's first radio gives 0 + 1 = 1, the second 1 + 1 = 2.
    reward.SetRewardChoice(static_cast<int32_t>(id - kMissionRewardRadio1) + 1);
  } else {
    switch (id) {
      case kEventCancelButton:
        CloseEventWindowDialog();
        break;
      case kEventListShortageButton:
      case kEventPageJShortageButton:
      case kEventPageTShortageButton:
      case kExchangePageShortageButton:
        OnEventShortageButton();
        break;
      case kEventPageHApplyButton:
        OnEventGradeExchangeConfirm();
        break;
      case kEncyclopediaToggleYesButton:
        // The box is hidden before its action runs, so anything the action opens is not covered by
        // the old question. The guide pocket buttons keep the same order.
        HideOwnerDialogResetHover(event.control);
        OnEncyclopediaToggleConfirm();
        break;
      case kReturningGiftOkButton:
        OnEventListOk();
        break;
      case kGuidePocketAOkButton:
        HideOwnerDialogResetHover(event.control);
        OnGuidePocketOk1();
        break;
      case kGuidePocketBOkButton:
        HideOwnerDialogResetHover(event.control);
        OnGuidePocketOk2();
        break;
      case kMobileEventBagRewardButton:
        // A click without an owning dialog is ignored, so the pockets are not checked and no
        // request is sent.
        if (event.control != nullptr && event.control->dialog != nullptr) OnEventBagRewardButton();
        break;
      case kMobileEventNoticeButton:
        ReplaceNpcRewardText(event.control);
        // Leaves at once with false, unlike the other buttons, which all reach the true at the
        // end.
        return false;
      case kMissionRewardRequestButton:
        reward.RequestReward();
        break;
      case kMissionRewardCloseButton:
      case kMissionRewardSecondCloseButton:
        // The open flag is lowered before the window closes, the same order OnEventPanelToggle
        // uses; left raised, it would make the next toggle close instead of open.
        reward.SetRewardDlgOpen(false);
        reward.CloseRewardDlg();
        HideOwnerDialogResetHover(event.control);
        break;
      case kQuestJournalMissionRewardButton:
        OnEventPanelToggle(event.control);
        break;
      case kWishEventSendButton:
        OnWishMessageSend(event.control);
        break;
      case kWishEventClearButton:
        ClearWishTexts(event.control);
        break;
      case kPremiumCloseButton:
        ClosePremiumWindowDialog();
        break;
      // Several buttons share this path, so the id goes along to tell them apart.
      default:
        OnEventExchangeConfirm(id);
        break;
    }
  }
  return true;
}

}  // namespace vaelmoor
