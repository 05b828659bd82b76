/*
 * Rebuilds the chat list from the remembered lines, using the filter bar's check boxes as the only
 * source of which channels to show. The boxes must therefore be up to date before the call.
 */
#include "ui/events/chat_tab_buttons.h"

#include <array>
#include <cstdint>

#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "stage/chat_history.h"
#include "ui/chat_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kChannels = 7;

// Packs an opaque ARGB value; red 255, green 128, blue 0 gives 0xFFFF8000. The masks keep a
// component outside 0 to 255 from spilling into its neighbours.
uint32_t LineColour(const ChatHistoryEntry& line) {
  return 0xFF000000u | (static_cast<uint32_t>(line.Red) & 0xFFu) << 16 |
         (static_cast<uint32_t>(line.Green) & 0xFFu) << 8 |
         (static_cast<uint32_t>(line.Blue) & 0xFFu);
}

}  // namespace

void OnChatTabButton() {
  // Starts all false, so a missing filter bar or box hides its channels.
  std::array<bool, kChannels> shown{};
  if (CGUIDialog* bar = FindDialog(kChatFilterBarDialogId)) {
    for (int32_t c = 0; c < kChannels; ++c) {
      const auto* box = static_cast<const CGUICheckBox*>(
          bar->GetControl(kChatFilterFirstBox + static_cast<uint32_t>(c), kGuiCheckBox));
      shown[static_cast<size_t>(c)] = box != nullptr && box->checked != 0;
    }
  }
  CGUIDialog* window = FindDialog(kChatWindowDialogId);
  auto* list = window != nullptr
                   ? static_cast<CGUIListBox*>(window->GetControl(kChatList, kGuiListBox))
                   : nullptr;
  if (list == nullptr) return;
  list->RemoveAllItems();
  if (g_pChatHistory != nullptr) {
    for (const ChatHistoryEntry& line : g_pChatHistory->Lines) {
      // The range test must come before the lookup, because Tab indexes the array directly.
      if (line.Tab < 0 || line.Tab >= kChannels || !shown[static_cast<size_t>(line.Tab)]) continue;
      list->AddMultiLineItem(line.Text.c_str(), LineColour(line), 0);
    }
  }
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
  list->visible = 1;
  GetChatDialogs().ResizeChatWindow(0);
}

}  // namespace vaelmoor
