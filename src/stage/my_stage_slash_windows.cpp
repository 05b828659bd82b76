// The windows the slash commands open: the map search window and the messenger's chat-room
// list page.

#include <string>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {}  // namespace

// Closing leaves the contents alone; the next opening resets them, so old results do not reappear.
void ToggleMapSearchWindow(MyStage& stage) {
  CGUIDialog* search = FindDialog(kNpcSearchDialogId);
  if (search == nullptr) return;
  if (search->visible != 0) {
    search->SetVisible(0);
    return;
  }
  search->SetVisible(1);
  if (auto* edit =
          static_cast<CGUIIMEEditBox*>(search->GetControl(kNpcSearchNameEdit, kGuiIMEEditBox))) {
    const std::u16string& stored = stage.Chat().MapSearchText;
    // With no stored search text the box shows string 160100 instead of staying empty.
    const std::u16string text = stored.empty() ? std::u16string(StringText(160100)) : stored;
    edit->buffer.Clear();
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  if (auto* results =
          static_cast<CGUIListBox*>(search->GetControl(kNpcSearchResultList, kGuiListBox)))
    results->RemoveAllItems();
}

void OpenChatRoomListPage(MyStage&) {
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  if (messenger == nullptr) return;
  CGUIControl* searchBox = messenger->GetControlById(kMessengerRoomSearchEdit);
  // Nothing changes if the page is already up. The messenger being visible is not enough, as it
  // may show another page; the search box tells which one it is.
  if (messenger->visible != 0 && searchBox != nullptr && searchBox->visible != 0) return;
  messenger->SetVisible(1);
  if (searchBox != nullptr) searchBox->visible = 1;
  // Relies on the button ids from search to join being consecutive, both ends included. Ids
  // without a control are skipped.
  for (uint32_t id = kMessengerRoomSearchButton; id <= kMessengerRoomJoinButton; ++id)
    if (CGUIControl* button = messenger->GetControlById(id)) button->visible = 1;
}

}  // namespace vaelmoor
