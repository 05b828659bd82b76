/*
 * Opens a small window that shows the item attached to a letter or to the last shout. The two
 * letter handlers describe their list in a LetterItemTable and share OpenLetterItem, which turns
 * the pressed button into a row and reads the item id from that row's raw entry. The shout window
 * takes the same steps with its own dialog and record. Both windows are shown and focused first,
 * then emptied and filled again, and refreshed at the end.
 */
#include "ui/events/messenger_letter_items.h"

#include <string>
#include <vector>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gamedata/item_database.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor {
namespace {

// One of the two letter tables with its list, first row button, slot, button and globals.
struct LetterItemTable {
  uint32_t list;
  uint32_t firstButton;
  uint32_t slot;
  uint32_t button;
  const char16_t* buttonSprite;
  // The three references reach into the server's records and the window's state, so writing shown
  // or hover changes that state directly. A table is meant to live only for the one call.
  const std::vector<uint8_t>& entries;
  int16_t& shown;
  uint8_t& hover;
};

// Longer item names are cut to this many UTF-16 units: one of 40 units shows its first 31.
constexpr size_t kItemNameUnits = 31;

void OpenLetterItem(const LetterItemTable& t, CGUIControl* control, uint32_t control_id) {
  if (control == nullptr || control->dialog == nullptr) return;
  const CGUIListControl* list = GetMessengerDialogs().MessengerDialog.GetListControl(t.list);
  const int32_t first = list != nullptr ? list->scrollBar.position : 0;
  // The buttons stay in place while the list scrolls, so the scroll position is added: with the
  // list scrolled to 5, the third button (offset 2) means row 7.
  const int32_t row = first + static_cast<int32_t>(control_id - t.firstButton);
  t.hover = 0;
  CGUIDialog& item = GetParcelSearchDialogs().ShoutItemSlotDialog2;
  item.SetVisible(1);
  CGUIDialog::ClearFocus();
  item.x = GetScreenWidth() / 2;
  item.y = 300;
  item.UpdateRect();
  // The row is stored before the visibility test, so it is remembered even if the dialog did not
  // open.
  t.shown = static_cast<int16_t>(row);
  if (item.visible == 0) return;
  // Another dialog on top has to give up the focus before this one takes it. The test against the
  // item dialog keeps it from taking the focus from itself.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &item) top->OnFocusOut();
  item.focus = 1;
  // The controls of the previous opening go first, since the same ids are added again below.
  item.RemoveAllControls();
  // A row without a letter shows an empty slot and no name rather than a read past the table.
  const size_t at = static_cast<size_t>(row) * MessengerRecords::kLetterEntrySize;
  // The whole entry has to lie inside the table: with entries for three letters, rows 0 to 2 are
  // held and row 3 is not. The test for a negative row is needed as well, because the cast to
  // size_t turns it into a huge offset.
  const bool held = row >= 0 && at + MessengerRecords::kLetterEntrySize <= t.entries.size();
  const int32_t item_id = held ? static_cast<int32_t>(GetLe32(t.entries.data() + at)) : 0;
  CGUISlot* slot = nullptr;
  if (item.AddSlot(t.slot, 53, 23, 0, 32, 32, 1, &slot) && slot != nullptr)
    slot->SetContent(held ? item_id : -1, -1, -1);
  item.AddButton(t.button, 52, 98, GuiSprite(t.buttonSprite), 0, 1, nullptr);
  CGUIStatic* name = nullptr;
  if (item.AddStatic(71359, 30, 39, nullptr, 0, 1, &name) && name != nullptr) {
    // An item the database has no name for gives null here and is shown with an empty name.
    const char16_t* known = held ? GetItemDatabase().GetItemName(item_id) : nullptr;
    std::u16string text = FormatW(u"%s", std::u16string(known != nullptr ? known : u""));
    if (text.size() > kItemNameUnits) text.resize(kItemNameUnits);
    name->SetTextNoResize(text.c_str());
  }
  item.Refresh();
}

}  // namespace

void OpenShoutItemWindow() {
  CGUIDialog& window = GetParcelSearchDialogs().ShoutItemSlotDialog;
  window.SetVisible(1);
  CGUIDialog::ClearFocus();
  window.x = GetScreenWidth() / 2;
  window.y = 200;
  window.UpdateRect();
  // If the window did not open, the copy of the shout that it reads keeps its earlier content.
  if (window.visible == 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &window) top->OnFocusOut();
  window.focus = 1;
  window.RemoveAllControls();
  const ShoutRecord& shout = g_ShoutRecord;
  CGUISlot* slot = nullptr;
  if (window.AddSlot(71538, 53, 23, 0, 32, 32, 1, &slot) && slot != nullptr)
    slot->SetContent(shout.ShownItemId(), -1, -1);
  // The slot's item and this copy come from the same record in the same call, so the window and
  // its cell agree on one shout.
  g_ShoutWindowRecord.CopyFrom(shout);
  window.AddButton(37036, 52, 98, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  CGUIStatic* name = nullptr;
  if (window.AddStatic(71539, 30, 39, nullptr, 0, 1, &name) && name != nullptr)
    name->SetTextNoResize(FormatW(u"- %s -", shout.senderName).c_str());
  window.Refresh();
}

void OnReceivedLetterItemRow(CGUIControl* control, uint32_t controlId) {
  MessengerWindowState& s = GetMessengerWindowState();
  // The values follow the field order of LetterItemTable. The two id fields after the list and the
  // first button are the slot and then the dialog's button.
  const LetterItemTable table{
      kMessengerReceivedLetterList, kMessengerReceivedItemRowFirst,
      kShoutItemSlotReceivedCell,   71358,
      u"btn_recv_item.spr",         GetMessengerServer().Records().receivedLetterEntries,
      s.ShownReceivedLetter,        s.ReceivedSlotHover};
  OpenLetterItem(table, control, controlId);
}

void OnSentLetterItemRow(CGUIControl* control, uint32_t controlId) {
  MessengerWindowState& s = GetMessengerWindowState();
  // The sent side differs from the received one in every field, including the button, which here
  // is 37036 with the close sprite.
  const LetterItemTable table{
      kMessengerSentLetterList, kMessengerSentItemRowFirst,
      kShoutItemSlotSentCell,   37036,
      u"btn_CloseDialog.spr",   GetMessengerServer().Records().sentLetterEntries,
      s.ShownSentLetter,        s.SentSlotHover};
  OpenLetterItem(table, control, controlId);
}

}  // namespace vaelmoor
