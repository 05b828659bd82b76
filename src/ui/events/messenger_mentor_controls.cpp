/*
 * Opens the mentor pages of the messenger window and of the separate master window, drawing them
 * from records the messenger server link keeps. A page is filled at once from the last kept
 * record; requests sent on the way only bring newer data later. Both master window handlers need a
 * kept master name before they show anything, and both end in ShowMasterInfo.
 */
#include "ui/events/messenger_mentor_controls.h"

#include <cstdint>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMostFollowers = 5;
// The shared slots of the mentor tabs' radio art ("radio_follower.spr", "radio_graduate.spr").
constexpr size_t kFollowerTabSlot = 104;
constexpr size_t kGraduateTabSlot = 105;

// An id with no control in the dialog is skipped, so callers can pass whole id ranges.
void ShowMentorControl(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

CGUIListControl* MentorList(CGUIDialog& d, uint32_t id) {
  return d.GetListControl(id);
}

// The master window is shown with the focus taken from the topmost dialog.
void ShowMasterInfo(CGUIDialog& d) {
  // The focus-out is skipped when this dialog is already the topmost one, as it is about to
  // receive the focus itself.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &d) top->OnFocusOut();
  d.SetVisible(1);
  d.focus = 1;
  d.Refresh();
}

// The byte at offset 2 of the kept detail record decides: zero there counts as no master.
bool KeptMasterNamed() {
  return GetMessengerServer().Records().masterDetail[2] != 0;
}

}  // namespace

void OnMentorFollowerTab() {
  CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  // These controls are hidden before the role is looked at, so the switch below only has to show
  // some of them. A role outside 0 to 2 leaves them hidden.
  for (uint32_t id :
       {kMessengerFollowerList, kMessengerGraduateList, kMessengerFollowerInviteButton,
        kMessengerFollowerConfirmButton, kMessengerFollowerLeaveButton})
    ShowMentorControl(d, id, 0);
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    ShowMentorControl(d, id, 0);
  if (CGUIListControl* graduates = MentorList(d, kMessengerGraduateList))
    graduates->RemoveAllRows();
  auto m = NewMessengerRequest<3923>();
  PutLe32(m.data() + 2, 1);
  SendMessengerRequest<3923>(m);
  const CGUIListControl* followers = MentorList(d, kMessengerFollowerList);
  // Counted before UpdateDialogA runs below. Four rows give 1 and show the invite button, five
  // give 0 and keep it hidden; a missing list counts as having room.
  const uint8_t room = followers == nullptr || followers->GetRowCount() < kMostFollowers ? 1 : 0;
  switch (GetMessengerServer().followerRole) {
    case 0:
      ShowMentorControl(d, kMessengerFollowerInviteButton, room);
      break;
    case 1:
      // Created the first time role 1 opens the page; later clicks find it by id and add no second
      // one.
      if (d.GetControlById(kMessengerChangeFeeButton) == nullptr)
        d.AddButton(kMessengerChangeFeeButton, 357, 153, GuiSprite(u"btn_ChangeFee.spr"), 0, 0,
                    nullptr);
      ShowMentorControl(d, kMessengerFollowerInviteButton, room);
      ShowMentorControl(d, kMessengerFollowerConfirmButton, 1);
      break;
    case 2:
      ShowMentorControl(d, kMessengerFollowerLeaveButton, 1);
      break;
    default:
      break;
  }
  GetMessengerServer().UpdateDialogA(GetMessengerServer().Records().masterInfo.data());
  ShowMentorControl(d, kMessengerFollowerList, 1);
}

void OnMasterInfoButton() {
  CGUIDialog& info = GetMessengerDialogs().MasterInfoDialog;
  if (info.visible != 0) return;
  CMessengerServer& link = GetMessengerServer();
  // Both kinds of information are requested, and this call leaves the window closed.
  if (!KeptMasterNamed()) {
    link.SendMsg3933(1);
    link.SendMsg3933(2);
    AddTextNotice(1050982, 255, 50, 50, 1600);
    return;
  }
  // The tabs are added only while missing, so reopening the window does not duplicate them.
  if (info.GetControlById(kMasterInfoFollowerTab) == nullptr)
    info.AddRadioButton(kMasterInfoFollowerTab, 1, 26, 134, &GlobalSpriteTable()[kFollowerTabSlot],
                        0, 0, 0, nullptr);
  if (info.GetControlById(kMasterInfoGraduateTab) == nullptr)
    info.AddRadioButton(kMasterInfoGraduateTab, 1, 80, 134, &GlobalSpriteTable()[kGraduateTabSlot],
                        0, 0, 0, nullptr);
  if (CGUIRadioButton* followers = info.GetRadioButton(kMasterInfoFollowerTab))
    followers->SetChecked(1, 1, 0);
  link.UpdateDialogB(link.Records().masterDetail.data());
  if (CGUIListControl* graduates = MentorList(info, kMasterInfoGraduateList))
    graduates->RemoveAllRows();
  ShowMentorControl(info, kMasterInfoFollowerList, 1);
  ShowMasterInfo(info);
}

void OnMasterInfoGraduateTab() {
  CMessengerServer& link = GetMessengerServer();
  // Sent before the name check, so the request goes out even when the tab then shows nothing.
  link.SendMsg3933(2);
  if (!KeptMasterNamed()) return;
  CGUIDialog& info = GetMessengerDialogs().MasterInfoDialog;
  link.OnMasterNames(link.masterNames.data());
  if (CGUIListControl* followers = MentorList(info, kMasterInfoFollowerList)) {
    followers->RemoveAllRows();
    followers->visible = 0;
  }
  ShowMentorControl(info, kMasterInfoGraduateList, 1);
  ShowMasterInfo(info);
}

}  // namespace vaelmoor
