#include "net/messenger_mentor_lists.h"

#include <string_view>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

void ShowKeptGraduateList(const uint8_t* record) {
  if (record == nullptr || GetLe32(record + 1002) != 0) return;
  CGUIDialog* window = FindDialog(71300);
  if (window == nullptr || window->GetControl(71566, kGuiRadioButton) == nullptr) return;
  auto* followers = static_cast<CGUIListControl*>(window->GetControl(71560, kGuiListControl));
  auto* graduates = static_cast<CGUIListControl*>(window->GetControl(71567, kGuiListControl));
  if (CGUIControl* invite = window->GetControlById(71568))
    invite->visible = followers != nullptr && followers->GetRowCount() < 5 ? 1 : 0;
  for (uint32_t id : {71573u, 71576u})
    if (CGUIControl* c = window->GetControlById(id)) c->visible = 0;
  if (followers != nullptr) {
    followers->RemoveAllRows();
    followers->visible = 0;
  }
  if (graduates == nullptr) return;
  graduates->RemoveAllRows();
  // The names stand one after another in the record's 1000 bytes from offset 2.
  size_t at = 2;
  for (int32_t n = 0; n < 50 && at < 1002; ++n) {
    size_t end = at;
    while (end < 1002 && record[end] != 0) ++end;
    if (end == at) break;
    const std::string_view name(reinterpret_cast<const char*>(record + at), end - at);
    graduates->AddRow(MultiByteToWide(ServiceCodePage(), name), 0xFFFFFFFFu, 0, 0);
    at = end + 1;
  }
}

}  // namespace vaelmoor
