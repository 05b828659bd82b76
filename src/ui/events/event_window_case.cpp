#include "ui/events/event_window_case.h"

#include "gui/event_notice_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "scripting/npc_dialog_buttons.h"
#include "tables/string_tbl.h"
#include "ui/daily_mission_reward_port.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/event_panel_buttons.h"
#include "ui/events/list_row_radios.h"

namespace vaelmoor {
namespace {

bool InEventIdRange(uint32_t id, uint32_t first, uint32_t last) {
  return id >= first && id <= last;
}

void CloseEventWindowDialog() {
  CGUIDialog& d = EventsDialog();
  if (d.visible == 0) return;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
}

void CheckEventWindowRadio(uint32_t id) {
  if (auto* radio = dynamic_cast<CGUIRadioButton*>(EventsDialog().GetControlById(id)))
    radio->SetChecked(1, 1, 0);
}

// 24162: the NPC's text buttons go and its text becomes the reward notice.
void ReplaceNpcRewardText(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& npc = *control->dialog;
  npc.RemoveNonFixedControls();
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(StringText(1140204));
}

void ClearWishTexts(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  for (uint32_t id : {24205u, 24204u})
    if (CGUIIMEEditBox* edit = control->dialog->GetIMEEditBox(id)) edit->buffer.Clear();
  CGUIDialog* wish = FindDialog(kWishEventDialogId);
  CGUIIMEEditBox* title = wish != nullptr ? wish->GetIMEEditBox(kWishEventTitleEdit) : nullptr;
  if (title == nullptr) return;
  wish->RequestFocus(title);
  title->OnFocusIn();
}

void ClosePremiumWindowDialog() {
  GUIHoverControl = nullptr;
  if (CGUIDialog* premium = FindDialog(kPremiumDialogId);
      premium != nullptr && premium->visible != 0) {
    CGUIDialog::ClearFocus();
    premium->SetVisible(0);
  }
  GetEventPanelState().PremiumWindowDismissed = 1;
}

}  // namespace

bool EventWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  DailyMissionRewardPort& reward = GetDailyMissionRewardPort();
  if (InEventIdRange(id, 24104, 24109)) {
    CheckEventWindowRadio(id);
  } else if (InEventIdRange(id, 24116, 24119)) {
    OnRowRadio24116(id);
  } else if (InEventIdRange(id, 24146, 24149)) {
    OnRowRadio24146(id);
  } else if (InEventIdRange(id, 24165, 24168)) {
    OnRowRadio24165(id);
  } else if (InEventIdRange(id, 24172, 24175)) {
    OnRowRadio24172(id);
  } else if (InEventIdRange(id, 24179, 24182)) {
    OnRowRadio24179(id);
  } else if (InEventIdRange(id, 24227, 24230)) {
    reward.SetRewardChoice(static_cast<int32_t>(id) - 24226);
  } else {
    switch (id) {
      case kEventCancelButton:
        CloseEventWindowDialog();
        break;
      case 24121:
      case 24170:
      case 24177:
      case 24184:
        OnEventShortageButton();
        break;
      case 24150:
        OnEventGradeExchangeConfirm();
        break;
      case 24311:
        HideOwnerDialogResetHover(event.control);
        OnEncyclopediaToggleConfirm();
        break;
      case 24312:
        OnEventListOk();
        break;
      case 24350:
        HideOwnerDialogResetHover(event.control);
        OnGuidePocketOk1();
        break;
      case 24353:
        HideOwnerDialogResetHover(event.control);
        OnGuidePocketOk2();
        break;
      case 24161:
        if (event.control != nullptr && event.control->dialog != nullptr) OnEventBagRewardButton();
        break;
      case 24162:
        ReplaceNpcRewardText(event.control);
        return false;
      case 24225:
        reward.RequestReward();
        break;
      case 24226:
      case 24232:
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
      default:
        OnEventExchangeConfirm(id);
        break;
    }
  }
  return true;
}

}  // namespace vaelmoor
