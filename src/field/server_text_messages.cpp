/*
 * Turns text ids, result codes and event data from the server into what the player sees. Handlers
 * that read their message first take a fixed-size local record of it and then pick fields out by
 * byte offset. For 2000, ServerTextResult builds the text from the string table, and the table's
 * byte for the same id then picks the place: message box, notice lines or boss gauge. The event
 * texts, the event period, the diagnostics, the repeat guard and the server code are kept in the
 * shared ServerTexts.
 */
#include "field/server_text_messages.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_page_fonts.h"
#include "field/field_message_registry.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/own_state_stage_port.h"
#include "field/server_text_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gui/character_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr size_t kServerTextBytes = 280;  // the 8-bit text at 24 holds at most 256 bytes
// Longest result in UTF-16 units; ServerTextResult cuts off what goes beyond it.
constexpr size_t kResultChars = 1023;
constexpr size_t kDiagnosticsBytes = 29460;
constexpr uint32_t kRepeatGuardMs = 1800000;

void Box(const std::u16string& text, int32_t kind = kPlainNoticeKind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

// Texts 1051143 and 1051144 repeat only after 30 minutes.
bool RepeatGuardPasses(int32_t text_id) {
  // One id and one time are remembered for both texts, so the other id passes at once and takes
  // over the slot. A refused repeat leaves guardTime alone, so the 30 minutes run from the last
  // text shown, not from the last one received. The unsigned subtraction stays right when the tick
  // counter wraps: from 0xFFFFFF00 to 0x00000100 gives 512 ms.
  ServerTextState& s = ServerTexts;
  const uint32_t now = TickCount();
  if (!s.guardStarted) {
    s.guardStarted = true;
    s.guardTime = now;
  }
  if (text_id == s.guardTextId && now - s.guardTime < kRepeatGuardMs) return false;
  s.guardTextId = text_id;
  s.guardTime = now;
  return true;
}

// The width of frame 0 of a dialog's background sprite; 0 without one.
int32_t BackgroundWidth(uint32_t dialog_id) {
  // A missing dialog, sprite, frame or rectangle counts as 0, so OnGmDiagnostics can add up widths
  // without checking each window.
  const CGUIDialog* dialog = FindDialog(dialog_id);
  jSpriteFrame* frame =
      dialog != nullptr && dialog->sprite != nullptr ? dialog->sprite->Frame(0) : nullptr;
  SpriteRect box{};
  return frame != nullptr && frame->GetRect(&box) ? box.right - box.left : 0;
}

}  // namespace

void ShowBossGaugeText(const std::u16string& result) {
  // The message is built locally and handed straight to the registered handler, so nothing goes
  // over the network. Without a handler for 481 the text is dropped.
  FieldMsg481 gauge = BuildFieldMsg481(2, -1);
  const std::string narrow = WideToMultiByte(ClientCodePage, result);
  // The limit counts bytes in the client's code page, not characters, so the cut comes after the
  // conversion. 255 leaves the last of the message's 256 text bytes unwritten here.
  const std::string_view cut = CutToByteLimit(ClientCodePage, narrow, 255);
  for (size_t i = 0; i < cut.size(); ++i) gauge.SetText(i, static_cast<uint8_t>(cut[i]));
  if (FieldMessageHandler* handler = GetFieldMessageRegistry().Find(481))
    handler->OnFieldMessage(gauge.data(), FieldMsg481::kSize);
}

std::u16string ServerTextResult(int32_t text_id, int32_t kind, int32_t parameter,
                                const std::u16string& own_text) {
  const char16_t* fmt = g_pStringTbl != nullptr ? g_pStringTbl->GetString(text_id) : nullptr;
  // An id with no string or an empty one gives an empty result, which OnServerText takes as
  // nothing to show.
  if (fmt == nullptr || fmt[0] == 0) return {};
  std::u16string result;
  switch (kind) {
    case 1:
    case 6:
    case 8:
      result = FormatW(fmt, parameter);
      break;
    case 2: {
      const char16_t* name = GetItemDatabase().GetItemName(parameter);
      result = FormatW(fmt, name != nullptr ? name : u"");
      break;
    }
    case 3:
      result = FormatW(fmt, GetServerTextPort().MonsterDictionaryName(parameter));
      break;
    case 4:
      result = FormatW(fmt, GetServerTextPort().NamedEntryText(parameter));
      break;
    case 5:
      result = FormatW(fmt, own_text);
      break;
    case 7:
      // Both -1 and an id without a record leave the result empty, so no text with a gap in place
      // of the name appears.
      if (parameter == -1) break;
      if (auto name = GetServerTextPort().NamedRecordName(parameter)) result = FormatW(fmt, *name);
      break;
    default:
      // These three ids share the format of 1150002 with the fixed number 1001; the parameter from
      // the server is ignored for them. Other ids of an unlisted kind are formatted with the
      // parameter, as in kind 1.
      if (text_id == 1150029 || text_id == 1150001 || text_id == 1150002)
        result = FormatW(NetString(1150002), 1001);
      else
        result = FormatW(fmt, parameter);
      break;
  }
  if (result.size() > kResultChars) result.resize(kResultChars);
  return result;
}

void OnEventTexts(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(923, 32, message, available);
  ServerTextState& s = ServerTexts;
  // Switching off clears the flag alone; the stored texts stay until the next message that
  // switches them on.
  if (record[12] == 0) {
    s.eventTextsOn = 0;
    return;
  }
  for (size_t i = 0; i < s.eventTexts.size(); ++i) {
    // Entry i pairs string 1140384 + i with the 32-bit value at 16 + 4 * i, so entry 1 uses string
    // 1140385 and the value at 20. The 32-byte record has room for four such values.
    std::u16string text =
        FormatW(NetString(1140384 + static_cast<int32_t>(i)), I32(record, 16 + 4 * i));
    if (text.size() > 255) text.resize(255);
    s.eventTexts[i] = text;
  }
  s.eventTextsOn = 1;
}

void OnFieldMsg939(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(939, 36, message, available);
  // The values start at 12, so the 36-byte record can fill at most six entries.
  for (size_t i = 0; i < ServerTexts.eventPeriod.size(); ++i)
    ServerTexts.eventPeriod[i] = I32(record, 12 + 4 * i);
}

void OnGmDiagnostics(const uint8_t* message, size_t available) {
  // The record is stored before the level check, so it is replaced even when no window opens.
  ServerTexts.gmDiagnostics = LocalFieldRecord(974, kDiagnosticsBytes, message, available);
  HoverItemPos.Clear();
  if (!IsGmDebugLevel()) return;
  CGUIDialog* window = FindDialog(kStorageDialogId);
  if (window == nullptr) return;
  window->SetVisible(1);
  CGUIDialog::ClearFocus();
  // The flag is read back after SetVisible, and the rest of the setup is skipped if the window did
  // not become visible.
  if (window->visible == 0) return;
  // The window goes to the right of the character, inventory and skill windows as if they stood
  // side by side from the left edge. Widths of 200, 180 and 190 would give x = 570.
  window->x = BackgroundWidth(kCharacterDialogId) + BackgroundWidth(kInventoryDialogId) +
              BackgroundWidth(kSkillDialogId);
  window->y = 100;
  if (CGUIDialog* last = GUIManager.dialogList.GetAt(GUIManager.dialogList.GetSize() - 1))
    last->OnFocusOut();
  // The storage dialog is reused for the diagnostics, so its changeable controls are removed
  // before the four tabs and the money text are added; otherwise a second opening would add them
  // again.
  window->RemoveNonFixedControls();
  const int32_t xs[] = {8, 41, 74, 107};
  for (uint32_t i = 0; i < 4; ++i)
    window->AddRadioButton(kStorageFirstTab + i, 0, xs[i], 28, nullptr, 0, 0, 0, nullptr);
  CGUIStatic* page = nullptr;
  if (window->AddStatic(kStorageMoney, 81, 357, nullptr, 0, 0, &page) && page != nullptr)
    page->SetSize(93, 13);
  window->Refresh();
  // Set last, so none of the early returns above marks the diagnostics as open.
  ServerTexts.gmDiagnosticsOpen = 1;
}

void OnFieldMsg984(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(984, 16, message, available);
  Box(NetString(record[12] != 0 ? 1010206 : 1010210));
  GetServerTextPort().ResetCommunityPanel();
}

void OnServerText(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(2000, kServerTextBytes, message, available);
  const int32_t text_id = I32(record, 12);
  const int32_t kind = I32(record, 16);
  const auto* narrow = reinterpret_cast<const char*>(record.data() + 24);
  // The text may fill its 256 bytes without a terminator; strnlen keeps the read inside the
  // record.
  std::u16string own_text =
      MultiByteToWide(ClientCodePage, std::string_view(narrow, strnlen(narrow, 256)));
  if (own_text.size() > 256) own_text.resize(256);
  const std::u16string result = ServerTextResult(text_id, kind, I32(record, 20), own_text);
  if (result.empty()) return;
  ServerTextPort& stage = GetServerTextPort();
  // The table's byte for the id, not the message's kind, chooses where the text appears. An
  // unlisted value falls through to the main notice lines.
  switch (g_pStringTbl != nullptr ? g_pStringTbl->GetByte(text_id) : 0) {
    case 2:
      // Kind 6 is only kept in the buffer, with no box shown.
      if (kind == 6) {
        ServerTexts.serverTextBuffer = result;
        return;
      }
      Box(result, kind == 8 ? kServerQuestionKind : kPlainNoticeKind);
      // The two waits exclude each other: a question sets 600 frames, and only on an infinity
      // dungeon map, while other kinds set 200 frames when the stage reports something pending.
      if (kind == 8 && IsInfinityDungeonMap()) {
        stage.SetStageWaitCounter(600);
      } else if (kind != 8 && stage.WebWindowOrStageModePending()) {
        stage.SetStageWaitCounter(200);
      }
      return;
    case 3:
      // These two ids appear in both notice areas, and a repeat held back by the guard appears in
      // neither.
      if (text_id == 1051143 || text_id == 1051144) {
        if (!RepeatGuardPasses(text_id)) return;
        TopNoticeLines.AddLine(result, 255, 255, 255, 1800);
        MainNoticeLines.AddLine(result, 255, 0, 0, 1600);
        return;
      }
      TopNoticeLines.AddLine(result, 255, 255, 255, 1800);
      return;
    case 4:
      ShowBossGaugeText(result);
      return;
    default:
      MainNoticeLines.AddLine(result, 255, 255, 255, 1000);
      return;
  }
}

void OnFieldMsg2020(const uint8_t*, size_t) {
  GetServerTextPort().ClearMatchId();
  Box(NetString(1065130));
}

void OnFieldMsg2030(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(2030, 16, message, available);
  if (record[12] == 1) return;
  GetServerTextPort().ResetEventTimer();
  MainNoticeLines.AddLine(NetString(1032024), 255, 255, 255, 1000);
}

void OnFieldMsg2040(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(2040, 16, message, available);
  Box(NetString(I32(record, 12) == 0 ? 1052013 : 1052010));
  GetOwnStateStagePort().UpdateQuestTracker();
}

void OnServerCode(const uint8_t* message, size_t available) {
  const auto record = LocalFieldRecord(2100, 16, message, available);
  const int32_t code = I32(record, 12);
  std::u16string text;
  switch (code) {
    case -5:
    case -3:
    case -2:
      // The text shows another number than the code itself: -5 becomes -1005, -3 becomes -1004 and
      // -2 becomes -1003. Only these three codes are stored in ServerTexts.
      text = FormatW(NetString(1150002), code == -5 ? -1005 : code == -3 ? -1004 : -1003);
      ServerTexts.serverCodeFlag = 1;
      ServerTexts.serverCode = code;
      break;
    case -4:
      text = NetString(1010138);
      break;
    case -1:
      text = NetString(1150065);
      break;
    default:
      text = NetString(100032);
      break;
  }
  // The raw code is appended to the text whatever the case, so code -4 ends in "[code:-4]".
  Box(FormatW(u"%s[code:%d]", text, code), kQuitNoticeKind);
}

}  // namespace vaelmoor
