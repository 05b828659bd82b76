// The key-down step of the in-game edit boxes.

#include "stage/edit_box_key_down.h"

#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/ime_input_state.h"
#include "gui/kb_quiz_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message_ids.h"
#include "platform/virtual_keys.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"

namespace vaelmoor {
namespace {

constexpr size_t kReadCharacters = 2047;
constexpr size_t kRightRuleCharacters = 1023;

// Without a text renderer the width is 0, so a box with a non-negative maxWidth is never over it.
int32_t Width(std::u16string_view text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

// The keys that never trim box 15106 (editing, modifiers, the input-method keys).
bool KeepsSearchBoxText(uint32_t key) {
  switch (key) {
    case 8:
    case 9:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
    case 25:
    case 32:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 42:
    case 45:
    case 161:
    case 229:
      return true;
    default:
      return false;
  }
}

// Two boxes are limited by their count of UTF-16 units, the others by rendered pixel width;
// reaching the limit exactly is still allowed. The price box also clears EditOverLimit on each
// key-down, and the keys in KeepsSearchBoxText never trim it.
bool TextOverLimit(const CGUIIMEEditBox& box, uint32_t key, int32_t width, int32_t count) {
  switch (box.id) {
    case 24304:
    case kMessengerRecruitTextEdit:
      return count > box.maxBytes;
    case kPersonalShopPricePriceEdit:
      EditOverLimit = 0;
      return width > box.maxWidth && !KeepsSearchBoxText(key);
    default:
      return width > box.maxWidth;
  }
}

bool CandidateListOpen() {
  return IMEInputState.GetCandidateCount() > 0;
}

// The dialog and the stage flags are handled independently, so the flags are set even when the
// chat dialog is not found.
void ChatFocusOut() {
  if (CGUIDialog* chat = FindDialog(kChatWindowDialogId)) chat->OnFocusOut();
  if (g_pMyStage != nullptr) {
    g_pMyStage->Chat().ChatInputActive = 0;
    // The next Enter of the stage keys opens the box again at once.
    g_pMyStage->Chat().ChatEnterArmed = 1;
  }
}

void CloseChatInputFromArrows() {
  IMEInputState.ClearActiveText();
  ChatFocusOut();
}

// The view moves back one character when the caret comes within one "D" of the hidden text. The
// width of the hidden part is a - b, and c is the width up to the caret: with 30 pixels hidden,
// the caret at 36 and a "D" of 8, 30 > 28 scrolls, while a caret at 38 does not. The first visible
// character stops at 0.
void ScrollLeft(CGUIIMEEditBox& box, int32_t before_view) {
  const CEditTextBuffer* active = ActiveEditBuffer;
  const std::u16string_view text(box.buffer.text);
  const int32_t a = Width(text);
  const int32_t b = Width(text.substr(static_cast<size_t>(before_view)));
  const int32_t c = active != nullptr
                        ? Width(std::u16string_view(active->text)
                                    .substr(0, static_cast<size_t>(std::clamp(
                                                   active->caret, 0, active->GetLength()))))
                        : 0;
  const int32_t d = Width(u"D");
  if (a > b + c - d) box.firstVisible = std::max(box.firstVisible - 1, 0);
}

// The view moves on one character when the text before the caret is wider than the box less 40
// pixels and more text follows the caret. In a box 200 wide, 161 pixels scroll and 160 do not; at
// the end of the text nothing moves.
void ScrollRight(CGUIIMEEditBox& box) {
  const CEditTextBuffer* active = ActiveEditBuffer;
  const std::u16string_view f =
      std::u16string_view(box.buffer.text).substr(0, kRightRuleCharacters);
  const std::u16string_view p =
      active != nullptr
          ? std::u16string_view(active->text)
                .substr(0, static_cast<size_t>(std::clamp(active->caret, 0, active->GetLength())))
          : std::u16string_view();
  if (Width(p) > box.width - 40 && f.size() > p.size())
    box.firstVisible = std::min(box.firstVisible + 1, box.buffer.GetLength());
}

void ScrollRule(CGUIIMEEditBox& box, uint32_t key, int32_t before_view) {
  if (key == VK_LEFT)
    ScrollLeft(box, before_view);
  else
    ScrollRight(box);
}

// Looks at the active buffer's owner, not at the box that OnKeyDown was given.
bool ActiveIsChatBox() {
  return ActiveEditBuffer != nullptr && ActiveEditBuffer->ownerId == kChatInputLine;
}

}  // namespace

void OnKeyDown(CGUIIMEEditBox& box, uint32_t, uint32_t key, uint32_t) {
  SelectGuiFontSlot(0);
  // A view into the box's own buffer, so it must not be read once the Backspace below may have
  // changed that buffer.
  const std::u16string_view text = std::u16string_view(box.buffer.text).substr(0, kReadCharacters);
  EditSharedLimit = box.maxWidth;
  if (TextOverLimit(box, key, Width(text), static_cast<int32_t>(text.size()))) {
    if (ActiveEditBuffer != nullptr) ActiveEditBuffer->Backspace();
    IMEInputState.ClearComposition();
  }
  box.AdjustFirstVisible(key);
  // Taken after AdjustFirstVisible and clamped to the text, because ScrollLeft hands it to substr,
  // which throws for a position past the end.
  const int32_t before_view = std::clamp(box.firstVisible, 0, box.buffer.GetLength());

  if (key == VK_RETURN) {
    // The boxes listed here finish with their own Enter action. Any other box drops its
    // composition and goes on to the second switch, where the cash shop search runs.
    switch (box.id) {
      case kChatInputLine:
        ProcessChatCommand(box);
        return;
      case kTradeChatInput:
      case kChatRoomInputEdit:
      case kOmokChatInput:
      case kKeeperChatLine:
      case kKbQuizAnswerEdit:
      case kSystemMessageWhisperNameBox:
      case kMessengerLetterTextEdit:
        RunEditBoxEnter(box);
        return;
      default:
        IMEInputState.ClearComposition();
        break;
    }
  }
  switch (key) {
    case VK_BACK:
      if (box.firstVisible > 0) box.firstVisible -= 1;
      return;
    case VK_RETURN:
      if (box.id == kCashShopSearchEdit) GetCashShopPort().SearchItemsByName();
      return;
    case VK_END:
      if (ActiveEditBuffer != nullptr) ActiveEditBuffer->End();
      return;
    case VK_HOME:
      if (ActiveEditBuffer != nullptr) ActiveEditBuffer->Home();
      box.firstVisible = 0;
      return;
    case VK_LEFT:
    case VK_RIGHT:
      // This check comes first so that a game master's arrows scroll the chat box and never close
      // it, even when it is empty.
      if (IsGameMaster() && ActiveIsChatBox()) {
        ScrollRule(box, key, before_view);
        return;
      }
      if (ActiveEditBuffer == nullptr) return;
      // The chat is left only when nothing is typed, being composed or offered as a candidate.
      if (ActiveEditBuffer->GetLength() == 0 && IMEInputState.composition.empty() &&
          !CandidateListOpen()) {
        CloseChatInputFromArrows();
        return;
      }
      ScrollRule(box, key, before_view);
      return;
    case VK_UP:
    case VK_DOWN:
      // A game master's arrows recall the chat box's input history instead.
      if (IsGameMaster() && ActiveIsChatBox()) return;
      if (ActiveEditBuffer != nullptr && !CandidateListOpen()) ChatFocusOut();
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
