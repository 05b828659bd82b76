#include "ui/events/messenger_mentor_controls.h"

#include <cstdint>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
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

void ShowMentorControl(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

CGUIListControl* MentorList(CGUIDialog& d, uint32_t id) {
  return d.GetListControl(id);
}

// The master window is shown with the focus taken from the topmost dialog.
void ShowMasterInfo(CGUIDialog& d) {
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &d) top->OnFocusOut();
  d.SetVisible(1);
  d.focus = 1;
  d.Refresh();
}

bool KeptMasterNamed() {
  return GetMessengerServer().Records().masterDetail[2] != 0;
}

}  // namespace

void OnMentorFollowerTab() {
  CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  for (uint32_t id : {71560u, 71567u, 71568u, 71573u, 71576u}) ShowMentorControl(d, id, 0);
  for (uint32_t id = 71561; id <= 71565; ++id) ShowMentorControl(d, id, 0);
  if (CGUIListControl* graduates = MentorList(d, 71567)) graduates->RemoveAllRows();
  auto m = NewMessengerRequest<3923>();
  PutLe32(m.data() + 2, 1);
  SendMessengerRequest<3923>(m);
  const CGUIListControl* followers = MentorList(d, 71560);
  const uint8_t room = followers == nullptr || followers->GetRowCount() < kMostFollowers ? 1 : 0;
  switch (GetMessengerServer().followerRole) {
    case 0:
      ShowMentorControl(d, 71568, room);
      break;
    case 1:
      if (d.GetControlById(71579) == nullptr)
        d.AddButton(71579, 357, 153, GuiSprite(u"btn_ChangeFee.spr"), 0, 0, nullptr);
      ShowMentorControl(d, 71568, room);
      ShowMentorControl(d, 71573, 1);
      break;
    case 2:
      ShowMentorControl(d, 71576, 1);
      break;
    default:
      break;
  }
  GetMessengerServer().UpdateDialogA(GetMessengerServer().Records().masterInfo.data());
  ShowMentorControl(d, 71560, 1);
}

void OnMasterInfoButton() {
  CGUIDialog& info = GetMessengerDialogs().MasterInfoDialog;
  if (info.visible != 0) return;
  CMessengerServer& link = GetMessengerServer();
  if (!KeptMasterNamed()) {
    link.SendMsg3933(1);
    link.SendMsg3933(2);
    AddTextNotice(1050982, 255, 50, 50, 1600);
    return;
  }
  if (info.GetControlById(71590) == nullptr)
    info.AddRadioButton(71590, 1, 26, 134, &GlobalSpriteTable()[kFollowerTabSlot], 0, 0, 0,
                        nullptr);
  if (info.GetControlById(71592) == nullptr)
    info.AddRadioButton(71592, 1, 80, 134, &GlobalSpriteTable()[kGraduateTabSlot], 0, 0, 0,
                        nullptr);
  if (CGUIRadioButton* followers = info.GetRadioButton(71590)) followers->SetChecked(1, 1, 0);
  link.UpdateDialogB(link.Records().masterDetail.data());
  if (CGUIListControl* graduates = MentorList(info, 71593)) graduates->RemoveAllRows();
  ShowMentorControl(info, 71591, 1);
  ShowMasterInfo(info);
}

void OnMasterInfoGraduateTab() {
  CMessengerServer& link = GetMessengerServer();
  link.SendMsg3933(2);
  if (!KeptMasterNamed()) return;
  CGUIDialog& info = GetMessengerDialogs().MasterInfoDialog;
  link.OnMasterNames(link.masterNames.data());
  if (CGUIListControl* followers = MentorList(info, 71591)) {
    followers->RemoveAllRows();
    followers->visible = 0;
  }
  ShowMentorControl(info, 71593, 1);
  ShowMasterInfo(info);
}

}  // namespace vaelmoor
