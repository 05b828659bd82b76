/*
 * Routes input-method, keyboard and character messages into the edit buffer of the focused box.
 * MsgProc is the entry point: composition start and end and notify messages are taken with or
 * without a focused box, while the rest need one, so the key and character handlers use the buffer
 * without a null test. Composition text stays in this state; only result text and accepted
 * characters are inserted, after filters chosen by the buffer's owner id. A language change
 * selects the code page that later converts the quick name and measures the target clause. The
 * input history is independent of this path.
 */
#include "gui/ime_input_state.h"

#include <algorithm>
#include <string_view>

#include "core/app_globals.h"
#include "gui/auction_ids.h"
#include "gui/edit_text_buffer.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/guild_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/text_check_port.h"
#include "gui/window_input_port.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_input.h"
#include "platform/window_messages.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

CIMEInputState& IMEInputState = g_GuiState.imeInputState;
// The same pointer that MsgProc tests, so assigning it here moves the focus for every handler
// below.
CEditTextBuffer*& ActiveEditBuffer = g_GuiState.imeInputState.activeEditBuffer;
std::string& QuickName = g_GuiState.quickName;

namespace {

// These are command values carried in the wParam of WM_IME_NOTIFY, not messages of their own, this
// first one included despite its prefix.
constexpr uint32_t WM_IME_NOTIFY_CLOSECANDIDATE = 0x0004;
constexpr uint32_t IMN_CHANGECANDIDATE = 0x0003;
constexpr uint32_t IMN_OPENCANDIDATE = 0x0005;
constexpr uint32_t IMN_SETCONVERSIONMODE = 0x0006;
constexpr uint32_t IMN_SETOPENSTATUS = 0x0008;
constexpr uint32_t IMN_PRIVATE = 0x000E;
constexpr int32_t kNotDigitText = 1010118;
constexpr size_t kQuickNameMax = 20;

bool In(uint32_t id, std::initializer_list<uint32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Boxes that take only digits.
bool IsNumericBox(uint32_t id) {
  return In(id, {kAuctionSellPriceEdit, kPersonalShopPricePriceEdit, kAuctionBuyMinLevelEdit,
                 kAuctionBuyMaxLevelEdit, kAuctionBuyMinPriceEdit, kAuctionBuyMaxPriceEdit,
                 kAuctionSearchMinLevelEdit, kAuctionSearchMaxLevelEdit, kAuctionSearchMinPriceEdit,
                 kAuctionSearchMaxPriceEdit});
}

// Boxes whose over-limit flag follows the caret reaching the shared limit.
bool TracksLimit(uint32_t id) {
  // The two range tests rely on the auction edit ids from the name box to the maximum price box
  // staying consecutive.
  return id == kPersonalShopPricePriceEdit || id == kAuctionSellPriceEdit ||
         (id >= kAuctionBuyNameEdit && id <= kAuctionBuyMaxPriceEdit) ||
         (id >= kAuctionSearchNameEdit && id <= kAuctionSearchMaxPriceEdit);
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

void ShowNotice(int32_t textId) {
  ShowSystemMessage(StringText(textId), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

// Compares the caret as it stands before the pending insertion: with a limit of 10 the flag is set
// by typing at caret 10, not by the character typed at 9. Boxes outside TracksLimit leave the flag
// as it was.
void UpdateOverLimit(const CEditTextBuffer& buffer) {
  if (TracksLimit(buffer.ownerId)) EditOverLimit = EditSharedLimit == buffer.caret ? 1 : 0;
}

// All or nothing: the terminator must fit too, so 3 units need maxUnits of at least 4, otherwise
// the destination is left untouched. A return of 0 therefore means either refused or an empty
// source, and only the latter writes a terminator.
int32_t CopyOut(const std::u16string& source, char16_t* destination, int32_t maxUnits) {
  const auto length = static_cast<int32_t>(source.size());
  if (destination == nullptr || length + 1 > maxUnits) return 0;
  std::copy(source.begin(), source.end(), destination);
  destination[length] = u'\0';
  return length;
}

}  // namespace

// The low 10 bits hold the primary language and the high 6 the sublanguage. 0x0804 splits into 4
// and 2 and gives 936; 0x0404 splits into 4 and 1 and gives 950; 0x0412 has primary 18 and gives
// 949 whatever its sublanguage.
uint16_t ImeCodePageForLanguage(uint16_t languageId) {
  const uint16_t primary = languageId & 0x3FF;
  const uint16_t sub = languageId >> 10;
  switch (primary) {
    case 1:
      return 1256;
    case 4:
      return sub == 1 ? 950 : sub == 2 ? 936 : 1252;
    case 5:
    case 14:
    case 21:
    case 24:
    case 26:
    case 27:
    case 36:
    case 47:
      return 1250;
    case 8:
      return 1253;
    case 13:
      return 1255;
    case 17:
      return 932;
    case 18:
      return 949;
    case 30:
      return 874;
    case 31:
      return 1254;
    case 37:
    case 38:
    case 39:
      return 1257;
    case 42:
      return 1258;
    default:
      // Cyrillic (204) has no row of its own in the character-set table: 1252 as well.
      return 1252;
  }
}

// codePage stays 0 until a language change has been handled, and the service's code page stands in
// until then.
uint32_t CIMEInputState::ConversionCodePage() const {
  return codePage != 0 ? codePage : ServiceCodePage();
}

bool CIMEInputState::MsgProc(void* hwnd, uint32_t message, uint64_t wParam, int64_t lParam) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
      return true;
    case WM_IME_ENDCOMPOSITION:
      OnEndComposition();
      return true;
    case WM_IME_NOTIFY:
      OnNotify(wParam);
      return true;
    default:
      break;
  }
  // Past this point each handler may dereference the buffer. With no focused box the message is
  // reported as unhandled, and a language change then leaves the code page alone.
  if (activeEditBuffer == nullptr) return false;
  switch (message) {
    case WM_INPUTLANGCHANGE:
      OnInputLangChange(static_cast<uint64_t>(lParam));
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Pressing Shift starts a selection at the caret, so this must come before the key itself is
      // handled.
      if (wParam == VK_SHIFT) activeEditBuffer->anchor = activeEditBuffer->caret;
      return OnKeyDown(wParam);
    case WM_CHAR:
      OnChar(wParam);
      return true;
    case WM_IME_COMPOSITION:
      OnComposition(hwnd, wParam, lParam);
      return true;
    default:
      return false;
  }
}

// The buffer is emptied before it is detached, because the pointer is the only way to reach it
// here.
void CIMEInputState::ClearActiveText() {
  if (activeEditBuffer != nullptr) activeEditBuffer->Clear();
  activeEditBuffer = nullptr;
}

void CIMEInputState::CancelComposition() {
  composition.clear();
  candidateBuffer.clear();
}

int32_t CIMEInputState::GetCompositionW(char16_t* destination, int32_t maxUnits) const {
  return CopyOut(composition, destination, maxUnits);
}

int32_t CIMEInputState::GetReadingW(char16_t* destination, int32_t maxUnits) const {
  return CopyOut(reading, destination, maxUnits);
}

// Converts the prefix up to each mark and takes its size, since characters differ in byte width.
// With three Hangul syllables of two bytes each in 949 and marks 1 and 3, the results are 2 and 6.
// Marks outside the composition are clamped to it.
void CIMEInputState::GetTargetClauseBytes(int32_t& start, int32_t& end) const {
  const auto bytesOf = [this](int32_t characters) {
    const auto n =
        static_cast<size_t>(std::clamp(characters, 0, static_cast<int32_t>(composition.size())));
    return static_cast<int32_t>(
        WideToMultiByte(ConversionCodePage(), std::u16string_view(composition).substr(0, n))
            .size());
  };
  start = bytesOf(targetStart);
  end = bytesOf(targetEnd);
}

// The window system offers no candidate list: every candidate query answers as for a closed
// list.
int32_t CIMEInputState::GetCandidateCount() const {
  return 0;
}
int32_t CIMEInputState::GetCandidateSelection() const {
  return 0;
}
int32_t CIMEInputState::GetCandidatePageStart() const {
  return 0;
}
int32_t CIMEInputState::GetCandidatePageSize() const {
  return 0;
}
int32_t CIMEInputState::GetCandidate(int32_t, char16_t*, int32_t) const {
  return 0;
}

void CIMEInputState::OnInputLangChange(uint64_t lParam) {
  keyboardLayout = static_cast<uint32_t>(lParam);
  candidateBase = 1;
  // The low word of the layout handle is the language id: 0x04120412 gives 0x0412 and so code page
  // 949. It must be set before CheckInputLocale, which reads it.
  languageId = static_cast<uint16_t>(lParam & 0xFFFF);
  codePage = ImeCodePageForLanguage(languageId);
  CheckInputLocale();
  // No input method of its own is loaded here, so there is no old Chinese method to identify.
  imeId[0] = imeId[1] = 0;
}

// Languages other than Chinese, Japanese (17) and Korean (18) keep the previous orientation. For
// Chinese, only sublanguage 2 looks at imeId.
void CIMEInputState::CheckInputLocale() {
  const uint16_t primary = languageId & 0x3FF;
  const uint16_t sub = languageId >> 10;
  if (primary == 4)
    verticalCandidates = sub == 2 ? (imeId[0] == 0 ? 1 : 0) : 1;
  else if (primary == 17)
    verticalCandidates = 1;
  else if (primary == 18)
    verticalCandidates = 0;
}

// The result tells whether the command was consumed; MsgProc ignores it and reports the message as
// handled either way.
bool CIMEInputState::OnNotify(uint64_t command) {
  switch (command) {
    case IMN_OPENCANDIDATE:
    case IMN_CHANGECANDIDATE:
      reading.clear();
      candidateBuffer.clear();
      return true;
    case WM_IME_NOTIFY_CLOSECANDIDATE:
      candidateBuffer.clear();
      return true;
    case IMN_SETCONVERSIONMODE:
    case IMN_SETOPENSTATUS:
      CheckInputLocale();
      return false;
    case IMN_PRIVATE:
      reading.clear();
      return false;
    default:
      return false;
  }
}

void CIMEInputState::OnComposition(void* hwnd, uint64_t wParam, int64_t lParam) {
  window = hwnd;
  WindowInputPort& input = GetWindowInputPort();
  if (!input.HasInputContext() || activeEditBuffer == nullptr) return;
  const uint32_t owner = activeEditBuffer->ownerId;
  // The message's character: the latest one the composition changed.
  const bool digit = IsDigit(static_cast<char16_t>(wParam & 0xFFFF));
  // Refused before anything is stored, so neither composition nor result text of a non-digit
  // reaches a numeric box.
  if (IsNumericBox(owner) && !digit) {
    ShowNotice(kNotDigitText);
    return;
  }
  UpdateOverLimit(*activeEditBuffer);
  // The money and count entries refuse non-digits silently, unlike the boxes above.
  if ((owner == kMoneyInOutEntry || owner == kCountBoxEntry) && !digit) return;
  const auto flags = static_cast<uint64_t>(lParam);
  // The length tested is that of the stored string, not the incoming one, so a string of 9 or more
  // characters is kept until something clears it.
  if ((flags & GCS_COMPSTR) != 0 &&
      static_cast<int32_t>(composition.size()) < kCompositionMaxCharacters)
    composition = input.CompositionString();
  // A result longer than 10 characters is dropped whole rather than cut.
  if ((flags & GCS_RESULTSTR) != 0) {
    const std::u16string result = input.ResultString();
    if (static_cast<int32_t>(result.size()) <= kResultMaxCharacters)
      activeEditBuffer->InsertRange(result.data(), result.data() + result.size());
  }
  // Must follow the composition update, as the marks are its new length: for 3 characters both
  // become 3, an empty clause at the end.
  if ((flags & GCS_COMPATTR) != 0) {
    // No clause attributes reach us: no clause is a conversion target.
    targetStart = targetEnd = static_cast<int32_t>(composition.size());
  }
}

void CIMEInputState::OnEndComposition() {
  composition.clear();
  targetStart = targetEnd = 0;
  reading.clear();
  CancelComposition();
}

bool CIMEInputState::OnKeyDown(uint64_t key) {
  CEditTextBuffer& b = *activeEditBuffer;
  const bool control = GetWindowInputPort().KeyHeld(VK_CONTROL);
  switch (key) {
    // Reported as handled without touching the text.
    case VK_RETURN:
      return true;
    case VK_HOME:
      b.Home();
      return true;
    case VK_END:
      b.End();
      return true;
    case VK_LEFT:
      if (!control) {
        b.Left();
        composition.clear();
      } else {
        // A word jump moves the anchor along with the caret, so no selection is left. From caret
        // 10 a distance of 4 lands on 6; a distance of 0 or less goes to the start.
        const int32_t d = b.WordLeftDistance(b.caret);
        b.caret = d > 0 ? b.caret - d : 0;
        b.anchor = b.caret;
      }
      return true;
    case VK_RIGHT:
      if (!control) {
        b.Right();
        composition.clear();
      } else {
        const int32_t d = b.WordRightDistance(b.caret);
        // A negative distance counts as no movement, and the caret cannot pass the end of the
        // text.
        b.caret = std::clamp(b.caret + std::max(d, 0), 0, b.GetLength());
        b.anchor = b.caret;
      }
      return true;
    case VK_DELETE:
      b.DeleteForward();
      return true;
    default:
      return false;
  }
}

void CIMEInputState::OnChar(uint64_t character) {
  CEditTextBuffer& b = *activeEditBuffer;
  switch (character) {
    // Ctrl+A arrives as character 1: anchor at the start and caret at the end span the whole text.
    case 1:
      b.anchor = 0;
      b.caret = b.GetLength();
      return;
    case 3:
    case 24:
      // Copy (3), cut (24) and paste (22) are ignored unless the player is a game master. Cut
      // copies first, since the deletion would lose the text.
      if (!IsGameMaster()) return;
      b.CopyToClipboard();
      if (character == 24) b.DeleteForward();
      return;
    case 22:
      if (!IsGameMaster()) return;
      b.Paste();
      // Width trimming needs the box's font: the edit box does it after this call.
      return;
    case 8:
      EditOverLimit = 1;
      b.Backspace();
      return;
    default:
      break;
  }
  // Drops the remaining control characters, such as Tab (9), and values too large for one UTF-16
  // unit.
  if (character < 32 || character > 0xFFFF) return;
  // Characters arrive as UTF-16 units already.
  const auto w = static_cast<char16_t>(character);
  // The name is inserted up to and including its first space: a stored "abc def" leaves the quote,
  // abc and a space in the box. The limit of 20 counts bytes before the conversion and UTF-16
  // units after it.
  if (w == u'"' && b.GetLength() == 0 && !QuickName.empty()) {
    b.InsertChar(w);
    const std::u16string name =
        MultiByteToWide(ConversionCodePage(), std::string_view(QuickName).substr(0, kQuickNameMax));
    for (size_t i = 0; i < name.size() && i < kQuickNameMax; ++i) {
      b.InsertChar(name[i]);
      if (name[i] == u' ') break;
    }
    return;
  }
  const uint32_t owner = b.ownerId;
  const bool numeric = IsNumericBox(owner) || owner == kGuildDonateAmountEdit || owner == 71686;
  if (numeric && !IsDigit(w)) {
    ShowNotice(kNotDigitText);
    return;
  }
  if ((owner == kMoneyInOutEntry || owner == kCountBoxEntry) && !IsDigit(w)) return;
  UpdateOverLimit(b);
  const bool refusedPunctuation =
      w == u' ' || w == u'#' || w == u'$' || w == u'*' || w == u'-' || w == 161 || w == 163;
  if (owner == kAuctionSearchNameEdit || owner == kAuctionBuyNameEdit) {
    const bool allowed = IsDigit(w) || w == u'(' || w == u')' || w == u'[' || w == u']' ||
                         w == u'.' || GetTextCheckPort().IsNameCharacter(w);
    // The punctuation list wins over the name check, so a space or hyphen is refused even if the
    // port accepts it.
    if (!allowed || refusedPunctuation) return;
  } else if (numeric && refusedPunctuation) {
    return;
  }
  b.InsertChar(w);
}

void CIMEInputState::AddHistory(const std::u16string& entered) {
  historyIndex = -1;
  // At 11 entries the oldest is removed first, so the count returns to 11 after the insertion.
  // historyCount must keep matching the deque's size.
  if (historyCount > kHistoryMax - 1) {
    history.pop_back();
    --historyCount;
  }
  history.push_front(entered);
  ++historyCount;
}

// The index runs from -1 to historyCount, and both ends read as an empty line. With 3 entries,
// repeated steps from -1 show entries 0, 1 and 2, then empty at 3; HistoryNewer walks back the
// same way.
void CIMEInputState::HistoryOlder() {
  if (historyIndex < historyCount) {
    ++historyIndex;
    historyAtEnd = historyIndex == historyCount ? 1 : 0;
  }
}

void CIMEInputState::HistoryNewer() {
  if (historyIndex > -1) {
    --historyIndex;
    historyAtEnd = historyIndex == -1 ? 1 : 0;
  }
}

std::u16string CIMEInputState::GetHistoryEntry() {
  if (historyAtEnd) return {};
  // Asked before any step, it selects the newest entry. With an empty history index 0 is already
  // out of range and the placeholder text is returned.
  if (historyIndex == -1) historyIndex = 0;
  if (historyIndex < 0 || historyIndex >= static_cast<int32_t>(history.size())) return u"Non";
  return history[static_cast<size_t>(historyIndex)];
}

}  // namespace vaelmoor
