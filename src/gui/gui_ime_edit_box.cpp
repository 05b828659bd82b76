/*
 * Runs a text-entry control: it sorts window messages, lets the input-method state edit the
 * focused box's text, and draws text, caret and composition. MsgProc first asks HandleKeyboard,
 * which picks the login, name or count rules by the owning dialog's id; a message not taken there
 * must pass the maxBytes and maxWidth tests before PassOn hands it to IMEInputState.
 * ActiveEditBuffer ties the parts together: OnFocusIn points it at this box's buffer, and
 * OnFocusOut and the destructor let go of it. Render works from the same buffer and from
 * IMEInputState.composition, and resets the shared font slot when it ends.
 */
#include "gui/gui_ime_edit_box.h"

#include <algorithm>
#include <cwctype>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "device/auto_hunt_port.h"
#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_target_port.h"
#include "gui/edit_box_key_port.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/guild_window_ids.h"
#include "gui/ime_input_state.h"
#include "gui/kb_quiz_ids.h"
#include "gui/login_dialog_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/notice_lines.h"
#include "gui/own_state_port.h"
#include "gui/parcel_search_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/text_check_port.h"
#include "gui/window_input_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_input.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kEmoticonEditorId = kEmoticonListShortcutEdit;
// The login and name boxes take characters while their text is below this many bytes.
constexpr int32_t kLoginBoxBytes = 12;
// The login and name rules measure no more than this many leading characters of the text.
constexpr size_t kMeasuredCharacters = 128;
constexpr size_t kShownCharacters = 2000;
constexpr size_t kEmoticonTextMax = 64;
// The caret shows for the first 500 ms of a blink and stays hidden until 1000 ms, when Render
// starts a new blink.
constexpr uint32_t kCaretVisibleMs = 500;
constexpr uint32_t kCaretPeriodMs = 1000;

CTextRenderer* Renderer() {
  return GetGuiServices().textRenderer;
}

// Without a renderer the width is 0, so for a box with a positive maxWidth only the byte limits
// still hold text back.
int32_t TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = Renderer();
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

// Length in bytes of the service code page, not in UTF-16 units. Where that page stores a
// character in two bytes, six such characters already make 12.
int32_t ByteLength(std::u16string_view text) {
  return static_cast<int32_t>(WideToMultiByte(ServiceCodePage(), text).size());
}

// The font stays selected in the shared renderer, so a caller that picks another slot has to put
// slot 0 back, as Render does.
void SelectFontSlot(int slot) {
  if (CTextRenderer* renderer = Renderer()) renderer->SelectFont(FontSlotText(FontFiles[slot]));
}

bool IsKeyMessage(uint32_t message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// The sizes are compared first, since std::equal is given no end for b and would read past it if b
// were shorter.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
         });
}

// The editing keys that still work once a box is full.
bool IsEditingKey(uint32_t message, uint64_t key, bool withEnter, bool withHomeEnd) {
  // Character codes overlap key codes: '.' has the value of VK_DELETE (0x2E) and '%' that of
  // VK_LEFT (0x25). For WM_CHAR just backspace counts as editing, or a full box would still take
  // those characters.
  if (message == WM_CHAR) return key == VK_BACK;
  if (!IsKeyMessage(message)) return false;
  return key == VK_BACK || key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE ||
         (withEnter && key == VK_RETURN) || (withHomeEnd && (key == VK_HOME || key == VK_END));
}

// Box ids with a hint text shown while they are empty, and the hint's string id.
int32_t HintTextOf(uint32_t id) {
  switch (id) {
    case kPersonalShopTitleEdit:
      return 1040028;
    case kNpcSearchNameEdit:
      return 160100;
    case kMiniGameRoomTitleEdit:
      return 810001;
    case kKbQuizAnswerEdit:
      return 1010057;
    default:
      // 0 means the box has no hint; OnFocusIn tests for it before it looks up a string.
      return 0;
  }
}

// Font slot, colours and draw mode for one box id. Render copies the colours into the control at
// each draw, so a text or caret colour set on the control from elsewhere lasts only until then.
struct BoxLook {
  int font;
  uint32_t caret;
  uint32_t composition;  // 0: unchanged
  uint32_t text;
  uint32_t mode;
};

BoxLook LookOf(uint32_t id) {
  constexpr uint32_t kPlain = TextDrawFlags::kDraw;
  constexpr uint32_t kOutlined = TextDrawFlags::kDraw | TextDrawFlags::kOutline;
  switch (id) {
    case 30004:
    case 30005:
    case 71686:
      return {3, 0xFFFFFF00, 0, 0xFFFFFFFF, kPlain};
    case 18664:
    case 18665:
    case 18666:
      return {2, 0xFFFFFF00, 0, 0xFFFFFFFF, kOutlined};
    case 30011:
    case kSmallInputEntry:
      return {0, 0xFFFFFF00, 0, 0xFFFFFFFF, kPlain};
    case kEmoticonListShortcutEdit:
      return {3, 0xC80000FF, 0xFFFFFFFF, 0xFFFFFFFF, kOutlined};
    case kChatInputLine:
    case kParcelSenderEdit:
    case kParcelRecipientEdit:
      return {0, 0xC8FFFF00, 0xFFFFFFFF, 0xFFFFFFFF, kPlain};
    case kMessengerRecruitTextEdit:
      return {0, 0xC8FFFF00, 0xFFFFFFFF, 0xFFF0F000, kOutlined};
    default:
      break;
  }
  // The auction ranges cover every id between their two ends, so a new control numbered inside
  // them gets this look as well.
  if (id == kTradeChatInput || id == kCountBoxEntry || id == kPersonalShopPriceCountEdit ||
      id == kPersonalShopPricePriceEdit ||
      (id >= kAuctionBuyNameEdit && id <= kAuctionBuyMaxPriceEdit) ||
      (id >= kAuctionSearchNameEdit && id <= kAuctionSearchMaxPriceEdit))
    return {0, 0xC8FFFF00, 0xFFFFFFFF, 0xFFFFFFFF, kOutlined};
  return {0, 0xC8FF0000, 0xFFFFFFFF, 0xFFFFFFFF, kOutlined};
}

// Stretches frame 0 of the shared fill sprite over the area. An empty or negative size draws
// nothing, so callers need not check for a zero-width area themselves.
void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  jSprite* fill = GetGuiServices().fillSprite;
  if (fill != nullptr && fill->frameCount > 0 && w > 0 && h > 0)
    fill->DrawFrameStretched(0, x, y, w, h, 1, colour);
}

}  // namespace

// A box can be destroyed while it is being edited; ActiveEditBuffer would then point into freed
// memory. The test leaves the pointer alone when it belongs to another box.
CGUIIMEEditBox::~CGUIIMEEditBox() {
  if (ActiveEditBuffer == &buffer) {
    ActiveEditBuffer = nullptr;
    EditBoxFocused = 0;
    GetWindowInputPort().StopTextInput();
  }
}

bool CGUIIMEEditBox::IsMasked() const {
  return id == kLoginPasswordBoxId || (id >= 18664 && id <= 18666);
}

std::u16string CGUIIMEEditBox::ShownText() const {
  // One star for each UTF-16 unit keeps caret and firstVisible usable as indices into the shown
  // text.
  if (IsMasked()) return std::u16string(buffer.text.size(), u'*');
  return buffer.text.substr(0, kShownCharacters);
}

bool CGUIIMEEditBox::PassOn(uint32_t message, uint64_t wParam, int64_t lParam) {
  return IMEInputState.MsgProc(nullptr, message, wParam, lParam);
}

// True means the login rules have used the message up; false sends it back to MsgProc, which goes
// on with its own limits.
bool CGUIIMEEditBox::HandleLoginKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (message == WM_CHAR) {
    switch (wParam) {
      case 3:  // Control+C, V and X: nothing is copied into or out of the login boxes
      case 22:
      case 24:
        return true;
      case VK_TAB:
        // Tab goes from the account box to the password box, and from any other box to the account
        // box.
        if (CGUIControl* next = dialog->GetControl(
                id != kLoginAccountBoxId ? kLoginAccountBoxId : kLoginPasswordBoxId,
                kGuiIMEEditBox))
          dialog->RequestFocus(next);
        return true;
      case VK_RETURN:
        dialog->SendEvent(kGuiEventEditSubmitted, 1, this);
        return true;
      default:
        break;
    }
    if (ActiveEditBuffer == nullptr) return false;
    // Repeated for each character typed into the password box, so an input method switched on in
    // between is turned off again at the next one.
    if (id == kLoginPasswordBoxId) IMEInputState.ImeOff(nullptr);
  }
  const std::u16string_view measured =
      std::u16string_view(buffer.text).substr(0, kMeasuredCharacters);
  // Tested on the text before the new character goes in: at 11 bytes, and narrow enough, one more
  // is let through; at 12 the box counts as full.
  const bool within = TextWidth(measured) < maxWidth && ByteLength(measured) < kLoginBoxBytes;
  if (within) return PassOn(message, wParam, lParam);
  if (message == WM_CHAR) {
    IMEInputState.ClearComposition();
    if (wParam == VK_BACK) return PassOn(message, wParam, lParam);
    // A refused character is swallowed: nothing else may put it into the box.
    return true;
  }
  // Key-down messages for editing and Enter still work in a full box, so that the text can be
  // shortened or sent.
  if (IsEditingKey(message, wParam, true, false)) return PassOn(message, wParam, lParam);
  IMEInputState.CancelComposition();
  return false;
}

// Measures the text as the login rules do, but has no cases of its own for Tab, Enter or the
// clipboard keys. With no buffer being edited there is nothing to type into, so it answers false
// at once.
bool CGUIIMEEditBox::HandleNameKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (ActiveEditBuffer == nullptr) return false;
  const std::u16string_view measured =
      std::u16string_view(buffer.text).substr(0, kMeasuredCharacters);
  if (TextWidth(measured) < maxWidth && ByteLength(measured) < kLoginBoxBytes)
    return PassOn(message, wParam, lParam);
  if (message == WM_CHAR) return wParam == VK_BACK ? PassOn(message, wParam, lParam) : false;
  if (IsEditingKey(message, wParam, true, false)) return PassOn(message, wParam, lParam);
  return false;
}

// Looks at wParam without asking for the message type. The digit keys and the digit characters
// share the values 0x30 to 0x39, so one range test accepts both WM_KEYDOWN and WM_CHAR.
bool CGUIIMEEditBox::HandleNumberKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (ActiveEditBuffer == nullptr) return false;
  const int32_t width = TextWidth(buffer.text);
  if (width <= maxWidth) {
    if (wParam == VK_BACK) return PassOn(message, wParam, lParam);
    if (wParam == VK_RETURN) {
      // Enter acts as a click on the dialog's OK button, so the count is confirmed along the same
      // path as with the mouse.
      if (CGUIControl* ok = dialog->GetControlById(kCountBoxOkButton))
        dialog->SendEvent(kGuiEventClicked, 1, ok);
      GetChatTargetPort().SetChatInputModes(0, 0);
      return true;
    }
    if (wParam >= u'0' && wParam <= u'9') {
      // The width of "5" serves for whichever digit was typed. With maxWidth 40, a text 36 wide
      // and a digit 6 wide, 42 is over the limit and the digit is refused.
      if (width + TextWidth(u"5") > maxWidth) return false;
      return PassOn(message, wParam, lParam);
    }
    return false;
  }
  if (wParam == VK_BACK || wParam == VK_RETURN || wParam == VK_LEFT || wParam == VK_RIGHT ||
      wParam == VK_DELETE)
    return PassOn(message, wParam, lParam);
  return false;
}

// Chooses the rule set by the owning dialog. A dialog without one gets false, which leaves the
// message to the general limits in MsgProc.
bool CGUIIMEEditBox::HandleKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (!visible || dialog == nullptr) return false;
  // Password boxes take no composition: what is composed would show in the clear. Checked
  // before the login dialog's rules, which pass everything within the limits on.
  if (IsMasked() && message == WM_IME_COMPOSITION &&
      (static_cast<uint64_t>(lParam) & GCS_RESULTSTR) == 0) {
    IMEInputState.ClearComposition();
    return true;
  }
  switch (dialog->id) {
    case kLoginDialogId:
      return HandleLoginKeyboard(message, wParam, lParam);
    case kCharacterNameDialogId:
      return HandleNameKeyboard(message, wParam, lParam);
    case kCountBoxDialogId:
      return HandleNumberKeyboard(message, wParam, lParam);
    default:
      // The key-down step runs first; the box then handles the same key itself. The dialog
      // asks here and then hands the same message to MsgProc, which asks again: the step runs
      // once per message.
      if (message == WM_KEYDOWN && skipKeyStep_ == 0) {
        GetEditBoxKeyPort().OnKeyDown(*this, message, static_cast<uint32_t>(wParam),
                                      static_cast<uint32_t>(lParam));
        keyStepRan_ = 1;
      }
      return false;
  }
}

// Replaces the whole text with the next older or newer history entry. It writes through
// ActiveEditBuffer without a test, so the caller must have checked that pointer, as MsgProc does.
void CGUIIMEEditBox::StepHistory(uint64_t key) {
  if (key == VK_UP)
    IMEInputState.HistoryOlder();
  else
    IMEInputState.HistoryNewer();
  const std::u16string entry = IMEInputState.GetHistoryEntry();
  ActiveEditBuffer->Clear();
  IMEInputState.ClearComposition();
  // The old offset belonged to the text just replaced. Starting again at 0 lets AdjustFirstVisible
  // measure the new entry from its beginning.
  firstVisible = 0;
  ActiveEditBuffer->SetText(entry.data(), static_cast<int32_t>(entry.size()));
  AdjustFirstVisible(static_cast<uint32_t>(key));
}

bool CGUIIMEEditBox::MsgProc(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (!visible || wParam == VK_MENU || lParam == 0x20380001) {
    // The mark has to go even when the message is dropped here; left set, it would make the next
    // key-down skip its step.
    keyStepRan_ = 0;
    return false;
  }
  // If the dialog has already asked HandleKeyboard, keyStepRan_ is 1 and the nested call below
  // skips the key-down step. If it has not, the value is 0 and the step runs inside that call.
  // Both flags return to 0 afterwards, so that the next message starts fresh.
  skipKeyStep_ = keyStepRan_;
  const bool taken = HandleKeyboard(message, wParam, lParam);
  skipKeyStep_ = 0;
  keyStepRan_ = 0;
  if (taken) return true;
  if ((dialog != nullptr && dialog->id == 18649) || ActiveEditBuffer == nullptr) return false;
  // Up and down replace the text from the history only when IsGameMaster() answers true and there
  // are entries. The key is not used up by this: it goes on through the limits below.
  if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsGameMaster() &&
      IMEInputState.HasHistory())
    StepHistory(wParam);
  // With maxBytes 21, a text of 20 bytes still accepts input, while at 21 bytes only the editing
  // keys, Enter, Home and End go on.
  if (ByteLength(std::u16string_view(buffer.text).substr(0, 1024)) > maxBytes - 1) {
    if (!IsEditingKey(message, wParam, true, true)) {
      IMEInputState.ClearComposition();
      return false;
    }
  } else if (TextWidth(buffer.text) + TextWidth(u"D") >= maxWidth) {
    // Room for one "D" is kept free. With maxWidth 100 and a "D" 8 wide, a text 92 wide is already
    // full, and just backspace, delete, left and right pass.
    if (!IsEditingKey(message, wParam, false, false)) return false;
  }
  const bool handled = PassOn(message, wParam, lParam);
  // A paste may leave the text wider than the box: its end goes.
  if (message == WM_CHAR && wParam == 22 && ActiveEditBuffer != nullptr) {
    // The limits above saw the text as it was before the paste, so the result is measured again:
    // it is cut to 512 characters, then shortened from the end one character at a time until it
    // fits.
    std::u16string text = ActiveEditBuffer->text.substr(0, 512);
    while (!text.empty() && TextWidth(text) > maxWidth) text.pop_back();
    ActiveEditBuffer->Clear();
    ActiveEditBuffer->SetText(text.data(), static_cast<int32_t>(text.size()));
  }
  return handled;
}

// Measures from the first visible character and adds the composition, which is not in the buffer
// yet. Multi-line boxes wrap and so do not scroll sideways.
void CGUIIMEEditBox::AdjustFirstVisible(uint32_t key) {
  if (multiLine) return;
  const int32_t first = std::clamp(firstVisible, 0, buffer.GetLength());
  const int32_t w = TextWidth(std::u16string_view(buffer.text).substr(static_cast<size_t>(first))) +
                    TextWidth(IMEInputState.composition);
  // A margin of 40 is kept: with width 200 nothing moves up to 160, and 161 scrolls. The keys that
  // move back or delete do not scroll, however long the text is.
  if (w <= width - 40 || key == VK_LEFT || key == VK_RIGHT || key == VK_BACK || key == VK_DELETE)
    return;
  switch (id) {
    // These boxes keep their start in view; Render cuts what does not fit off the right end.
    case kPersonalShopPricePriceEdit:
    case kAuctionSellPriceEdit:
    case kAuctionBuyMinPriceEdit:
    case kAuctionBuyMaxPriceEdit:
    case kParcelSenderEdit:
    case kParcelRecipientEdit:
    case kMoneyInOutEntry:
    case kMessengerRecruitTextEdit:
    case kGuildDonateAmountEdit:
      return;
    default:
      firstVisible += 6;
  }
}

// Asks for the focus and still answers false, so the click is not reported as used up. A box that
// already has the focus needs no second request.
bool CGUIIMEEditBox::HandleMouse(uint32_t message, int32_t, int32_t, uint64_t, int64_t) {
  if (!visible || message != WM_LBUTTONDOWN || focus || dialog == nullptr) return false;
  const uint32_t d = dialog->id;
  // While one of the auction windows is open, a box in another dialog may not take the focus. An
  // open count box lifts that rule.
  const bool modalOpen = IsDialogVisible(kAuctionSellDialogId) ||
                         IsDialogVisible(kAuctionBuyDialogId) ||
                         IsDialogVisible(kAuctionSearchDialogId);
  if (d == kAuctionBuyDialogId || d == kAuctionSellDialogId || d == kAuctionSearchDialogId ||
      !modalOpen || IsDialogVisible(kCountBoxDialogId))
    dialog->RequestFocus(this);
  return false;
}

void CGUIIMEEditBox::OnFocusIn() {
  EditBoxFocused = 1;
  if (id == kChatInputLine) {
    // Both returns come before focus and ActiveEditBuffer are set, so a chat line refused here
    // does not become the box being edited.
    if (GetAutoHuntPort().AutoHuntRunning()) return;
    if (GetChatTargetPort().ChatInputRefusedHere()) {
      GetChatTargetPort().SetChatInputModes(0, 0);
      return;
    }
    GetChatTargetPort().SetChatInputModes(1, 1);
  }
  // OnFocusOut stores a hint as ordinary text in the buffer, so it must be removed before typing
  // starts or it would become part of the entry.
  if (const int32_t hint = HintTextOf(id);
      hint != 0 && SameIgnoringCase(buffer.text, StringText(hint)))
    buffer.Clear();
  focus = 1;
  ActiveEditBuffer = &buffer;
  // Starting the blink now makes the caret visible at once, since the elapsed time is 0.
  blinkBase = TickCount();
  GetWindowInputPort().StartTextInput(rcScreen);
}

bool CGUIIMEEditBox::LeaveEmoticonEditor() {
  CGUIDialog* owner = FindDialog(kEmoticonListDialogId);
  CGUIListBoxMCol* grid = owner != nullptr ? owner->GetListBoxMCol(kEmoticonListRows) : nullptr;
  const std::u16string text = buffer.text.substr(0, kEmoticonTextMax);
  // The row and column come from where the editor was placed over the grid. At y 152 the row is
  // (152 - 68) / 42 = 2, and with the list scrolled by 5 it is 7.
  const int32_t row = (y - 68) / 42 + (grid != nullptr ? grid->scrollBar.position : 0);
  // x from 57 to 208 gives column 0, and 209 gives column 1.
  const int32_t cell = (x - 57) / 152;
  // The null test comes first because the last check calls into the grid. One failing check is
  // enough to refuse the text.
  const bool passes = grid != nullptr && !GetTextCheckPort().ContainsFilteredWord(text) &&
                      !GetOwnStatePort().IsEmoticonText(text) && grid->IsNameAbsent(text.c_str());
  if (!passes) {
    // On refusal the box gives up the focus but stays visible with its text, and the grid's row is
    // not changed.
    focus = 0;
    if (ActiveEditBuffer == &buffer) ActiveEditBuffer = nullptr;
    MainNoticeLines.AddLine(StringText(1160116), 255, 50, 50, 1600);
    return false;
  }
  // An empty text leaves the row's old shortcut as it is, yet the editor still closes.
  if (!text.empty())
    if (MColEmoticonRow* r = grid->GetNamedItem(row)) {
      char16_t* shortcut = cell == 0 ? r->shortcutA : r->shortcutB;
      const size_t n = std::min<size_t>(text.size(), MColEmoticonRow::kTextUnits - 1);
      // The whole field is zeroed first: a shorter shortcut then leaves no tail of the old one,
      // and the limit of kTextUnits - 1 keeps the last unit as terminator.
      std::fill_n(shortcut, MColEmoticonRow::kTextUnits, u'\0');
      std::copy_n(text.data(), n, shortcut);
    }
  buffer.Clear();
  visible = 0;
  SetSize(0, 0);
  return true;
}

void CGUIIMEEditBox::OnFocusOut() {
  // The base clears the focus flag; the shortcut editor still has to know it was focused.
  const bool wasFocused = focus != 0;
  CGUIControl::OnFocusOut();
  EditBoxFocused = 0;
  if (id == kChatInputLine) GetChatTargetPort().SetChatInputModes(0, 1);
  // A box left empty gets its hint back as buffer text; OnFocusIn takes it out again. Code that
  // reads such a buffer can therefore meet the hint instead of an entry.
  if ((id == kPersonalShopTitleEdit || id == kNpcSearchNameEdit) && buffer.GetLength() == 0) {
    IMEInputState.ClearComposition();
    const std::u16string hint = StringText(HintTextOf(id));
    buffer.SetText(hint.data(), static_cast<int32_t>(hint.size()));
  } else if (id == kMiniGameRoomTitleEdit && buffer.GetLength() == 0) {
    const std::u16string hint = StringText(810001);
    buffer.SetText(hint.data(), static_cast<int32_t>(hint.size()));
  }
  // The shortcut is stored only if the editor really had the focus; a focus-out that reaches an
  // unfocused editor must not write into the grid.
  if (id == kEmoticonEditorId && wasFocused && !LeaveEmoticonEditor()) {
    GetWindowInputPort().StopTextInput();
    return;
  }
  focus = 0;
  // If another box has already taken over ActiveEditBuffer, its ownerId differs, and both the
  // pointer and text input stay with that box.
  if (ActiveEditBuffer != nullptr && ActiveEditBuffer->ownerId == id) {
    ActiveEditBuffer = nullptr;
    GetWindowInputPort().StopTextInput();
  }
}

void CGUIIMEEditBox::Render() {
  if (dialog == nullptr) return;
  CTextRenderer* renderer = Renderer();
  const BoxLook look = LookOf(id);
  textColour = look.text;
  caretColour = look.caret;
  // 0 keeps the composition colour that the control already has.
  if (look.composition != 0) compositionColour = look.composition;
  SelectFontSlot(look.font);

  const std::u16string shown = ShownText();
  if (focus && static_cast<int32_t>(shown.size()) >= maxBytes) IMEInputState.ClearComposition();
  // firstVisible can lie beyond a text that has become shorter, and substr throws when its start
  // is past the end.
  const int32_t first = std::clamp(firstVisible, 0, static_cast<int32_t>(shown.size()));
  const int32_t px = dialog->x + x;
  const int32_t py = dialog->y + y;
  const int32_t fontHeight = renderer != nullptr ? renderer->GetFontHeight() : 0;
  if (renderer != nullptr) {
    if (!multiLine) {
      std::u16string visibleText = shown.substr(static_cast<size_t>(first));
      // Drops characters from the right end until the rest is narrower than the box.
      if (renderer->GetTextWidth(visibleText) >= width - 30)
        while (!visibleText.empty() && renderer->GetTextWidth(visibleText) >= width)
          visibleText.pop_back();
      renderer->DrawText(px, py, visibleText, look.mode, 1.0f, textColour, 0xFF, 0xFF000000);
    } else {
      // Lines that fit the box: the character that crosses its width and a line feed stay on
      // their line, which ends after them.
      int32_t lineY = py;
      std::u16string line;
      for (int32_t start = first; start < static_cast<int32_t>(shown.size());) {
        const int32_t next = renderer->NextWrappedLinePlain(shown, line, width, start, 1.0f);
        // A line that does not move the start forward ends the loop, which would otherwise never
        // finish.
        if (next <= start) break;
        renderer->DrawText(px, lineY, line, look.mode, 1.0f, textColour, 0xFF, 0xFF000000);
        start = next;
        lineY += lineSpacing;
      }
    }
    renderer->Flush();
  }

  if (focus) {
    const uint32_t now = TickCount();
    // Unsigned subtraction stays right when the tick counter wraps: with blinkBase 0xFFFFFF00 and
    // now 0x64 the result is 356, and the caret is shown.
    const uint32_t elapsed = now - blinkBase;
    int32_t caretX = 0;
    int32_t caretY = 0;
    // first was clamped to the text's length above, so the lower bound cannot pass the upper one,
    // which std::clamp requires.
    const int32_t caretEnd = std::clamp(buffer.caret, first, static_cast<int32_t>(shown.size()));
    if (id == kLoginPasswordBoxId) {
      // The password caret is drawn behind the last star, wherever buffer.caret stands.
      caretX = TextWidth(shown);
    } else if (!multiLine) {
      caretX = TextWidth(std::u16string_view(shown).substr(static_cast<size_t>(first),
                                                           static_cast<size_t>(caretEnd - first)));
    } else {
      // As the lines are drawn: the character whose width crosses the box's ends its line, and
      // so does a line feed.
      for (int32_t i = first; i < caretEnd; ++i) {
        // With width 100 and characters 30 wide, the sums run 30, 60, 90, 120. The fourth
        // character crosses the edge and still belongs to this line, and the caret moves to x 0
        // one lineSpacing lower.
        const char16_t c = shown[static_cast<size_t>(i)];
        if (c != u'\n') caretX += TextWidth(std::u16string_view(&c, 1));
        if (c == u'\n' || caretX > width) {
          caretX = 0;
          caretY += lineSpacing;
        }
      }
    }
    int32_t barHeight = fontHeight + 1;
    if (id >= 18664 && id <= 18666) barHeight -= 7;
    const std::u16string& composition = IMEInputState.composition;
    if (composition.empty()) {
      if (elapsed >= kCaretPeriodMs)
        blinkBase = now;
      else if (elapsed < kCaretVisibleMs)
        FillRect(px + caretX - 1, py + caretY - 1, 2, barHeight, caretColour);
    } else if (renderer != nullptr) {
      const int32_t compositionWidth = renderer->GetTextWidth(composition);
      // The bar lies behind the whole composition and reaches one pixel past it on both sides; the
      // text is drawn over it afterwards.
      FillRect(px + caretX - 1, py + caretY - 1, compositionWidth + 2, barHeight, caretColour);
      int32_t clauseStart = 0;
      int32_t clauseEnd = 0;
      IMEInputState.GetTargetClauseBytes(clauseStart, clauseEnd);
      // Width of the first n characters of the composition. The clamp keeps n inside the string
      // whatever clause limits are reported.
      const auto widthOf = [&](int32_t n) {
        return renderer->GetTextWidth(
            std::u16string_view(composition)
                .substr(0, static_cast<size_t>(
                               std::clamp(n, 0, static_cast<int32_t>(composition.size())))));
      };
      const int32_t lineLeft = widthOf(clauseStart);
      const int32_t lineRight = widthOf(clauseEnd);
      // Underlines the target clause. With limits 2 and 4 and characters 12 wide, the line starts
      // 24 from the caret and is 24 long; equal limits give no line.
      FillRect(px + caretX + lineLeft, py + caretY + barHeight - 2, lineRight - lineLeft, 1,
               0xFFFF0000);
      renderer->DrawText(px + caretX, py + caretY, composition, look.mode, 1.0f, compositionColour,
                         0xFF, 0xFF000000);
    }
  }
  if (renderer != nullptr) renderer->Flush();
  // Puts the default slot back, since later drawing uses the same renderer.
  SelectFontSlot(0);
}

}  // namespace vaelmoor
