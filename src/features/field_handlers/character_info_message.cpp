/*
 * Handles the answer that carries a player's information. It stores the record in the stage state,
 * closes the messenger's information window, then shows, focuses and places the popup. Last, it
 * copies the inspected character's name to the clipboard, which happens even when the popup does
 * not exist.
 */
#include "features/field_handlers/character_info_message.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "net/login_state.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "stage/stage_state.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kUserInfoDialog = kUserInfoDialogId;
constexpr uint32_t kUserInfoMark = kUserInfoHiddenMark;
constexpr uint32_t kMessengerUserInfoDialog = kMessengerUserInfoDialogId;
constexpr uint32_t kCharacterDialog = kTradeDialogId;
constexpr size_t kClipboardPlace = 256;

// The character the information window shows: the messenger's character view points it at
// the avatar it dressed; null before its first answer.
const jObject_Player* InfoWindowCharacter() {
  return GetStaticContentState().InspectedPlayer;
}

void CloseMessengerUserInfo() {
  CGUIDialog* dialog = FindDialog(kMessengerUserInfoDialog);
  // Once more when the first pass left it shown.
  for (int pass = 0; pass < 2 && dialog != nullptr && dialog->visible != 0; ++pass) {
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
    dialog->RemoveNonFixedControls();
  }
}

}  // namespace

void OnCharacterInfoMessage(const uint8_t* record, size_t size) {
  if (record == nullptr) return;
  auto& copy = GetStageState().CharacterInfoCopy;
  // Zeroed first, so a record shorter than the copy leaves no bytes of the previous player behind;
  // a longer one is cut.
  copy.fill(0);
  std::memcpy(copy.data(), record, std::min(size, copy.size()));

  CloseMessengerUserInfo();
  if (CGUIDialog* popup = FindDialog(kUserInfoDialog)) {
    popup->SetVisible(1);
    // Byte 12 decides whether the mark shows. It is read from the copy, where a short record reads
    // as 0, not from the record itself.
    if (CGUIControl* mark = popup->GetControlById(kUserInfoMark)) mark->visible = copy[12];
    CGUIDialog::ClearFocus();
    // The dialog on top gives up its focus before the popup takes it.
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    popup->focus = 1;
    const CGUIDialog* beside = FindDialog(kCharacterDialog);
    // A visible character window at x 100 puts the popup at x 420, on the same height.
    if (beside != nullptr && beside->visible != 0)
      popup->SetLocation(beside->x + 320, beside->y);
    else
      popup->SetLocation(400, 200);
    popup->Refresh();
  }

  const jObject_Player* shown = InfoWindowCharacter();
  // With nobody inspected, or an empty name, the clipboard keeps what it held.
  if (shown == nullptr || shown->name.view().empty()) return;
  const std::string narrow =
      CutToPlace(WideToMultiByte(ClientCodePage, shown->name.view()), kClipboardPlace);
  CopyToClipboard(narrow.c_str());
}

}  // namespace vaelmoor
