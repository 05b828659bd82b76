/*
 * Collects the text of the chat list and the trade list and hands both to the screenshot's
 * companion writer. Each list is looked up at the moment of capture, and one that can't be found
 * simply contributes empty text.
 */
#include "app/chat_capture.h"

#include <algorithm>

#include "core/launch_forms.h"
#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "stage/screenshot_companion.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kTradeDialog = kTradeDialogId;
constexpr uint32_t kTradeList = kTradeChatList;

const CGUIListBox* ListOf(uint32_t dialogId, uint32_t controlId) {
  // A missing dialog, a missing control or one of another type all end as null, which
  // JoinListBoxLines accepts.
  const CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog == nullptr) return nullptr;
  return dynamic_cast<const CGUIListBox*>(dialog->GetControl(controlId, kGuiListBox));
}

}  // namespace

std::u16string JoinListBoxLines(const CGUIListBox* list) {
  std::u16string out;
  if (list == nullptr) return out;
  for (int32_t i = 0; i < list->GetItemCount(); ++i) {
    const ListBoxTextItem* item = list->GetItem(i);
    if (item == nullptr || item->text[0] == u'\0') continue;
    // The search is bounded by the array, so a text that fills it without a terminator is still
    // read correctly.
    const char16_t* end = std::find(item->text, item->text + ListBoxTextItem::kTextUnits, u'\0');
    out.append(item->text, end);
    out += u'\n';
  }
  return out;
}

void CaptureChatForReport(std::u16string_view imagePath) {
  const std::u16string chat = JoinListBoxLines(ListOf(kChatWindowDialogId, kChatList));
  const std::u16string trade = JoinListBoxLines(ListOf(kTradeDialog, kTradeList));
  WriteScreenshotCompanion(imagePath, chat, u"", u"", u"", trade, u"", LoginAccountId);
}

}  // namespace vaelmoor
