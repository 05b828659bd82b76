/*
 * Switches the messenger window from its follower view to the graduate view and fills it from a
 * stored record. All checks on the record, the window and the tab come before the first change, so
 * a refused call leaves the window as it was.
 */
#include "net/messenger_mentor_lists.h"

#include <string_view>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

void ShowKeptGraduateList(const uint8_t* record, int32_t followerRole) {
  if (record == nullptr || GetLe32(record + 1002) != 0) return;
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  if (window == nullptr) return;
  const auto* tab =
      dynamic_cast<CGUIRadioButton*>(window->GetControl(kMessengerGraduateTab, kGuiRadioButton));
  if (tab == nullptr || tab->checked == 0) return;
  auto* followers =
      static_cast<CGUIListControl*>(window->GetControl(kMessengerFollowerList, kGuiListControl));
  auto* graduates =
      static_cast<CGUIListControl*>(window->GetControl(kMessengerGraduateList, kGuiListControl));
  // Counted before the follower list is emptied below; afterwards it would always find room. A
  // missing list also counts as room.
  const bool room = followers == nullptr || followers->GetRowCount() < 5;
  if (CGUIControl* invite = window->GetControlById(kMessengerFollowerInviteButton))
    invite->visible = followerRole == 0 || (followerRole == 1 && room) ? 1 : 0;
  for (uint32_t id : {kMessengerFollowerConfirmButton, kMessengerFollowerLeaveButton})
    if (CGUIControl* c = window->GetControlById(id)) c->visible = 0;
  if (followers != nullptr) {
    followers->RemoveAllRows();
    followers->visible = 0;
  }
  // The buttons and the follower list have already changed by now, even if there is no graduate
  // list to fill.
  if (graduates == nullptr) return;
  graduates->RemoveAllRows();
  // Fifty names of 20 bytes each from offset 2, up to the first empty one.
  for (size_t n = 0; n < 50; ++n) {
    const uint8_t* field = record + 2 + 20 * n;
    size_t length = 0;
    while (length < 20 && field[length] != 0) ++length;
    if (length == 0) break;
    const std::string_view name(reinterpret_cast<const char*>(field), length);
    graduates->AddRow(u"", 0xFFFFFFFFu, 0, 1);
    graduates->SetCellText(graduates->GetRowCount() - 1, 1,
                           MultiByteToWide(ServiceCodePage(), name));
  }
}

}  // namespace vaelmoor
