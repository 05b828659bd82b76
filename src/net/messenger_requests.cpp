// The messenger's requests, its log-in start and the server notices chosen by string id.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/launch_forms.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_rules_port.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "net/net_settings.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kBenefitsIntervalMs = 100;
// 30 minutes.
constexpr uint32_t kAnnouncementThrottleMs = 1800000;
// Counts a terminator, so the text itself has at most 1023 units.
constexpr int32_t kNoticeUnits = 1024;

// A server text field: at most `limit` bytes, ending at its terminator or the message's end.
std::string_view ServerText(const uint8_t* message, int32_t length, int32_t offset, int32_t limit) {
  // The view points into the message and must not outlive it. With length 20, offset 16 and limit
  // 256, room is 4 bytes, and the text ends there even without a terminator.
  if (length <= offset) return {};
  const auto* start = reinterpret_cast<const char*>(message + offset);
  const size_t room = std::min<size_t>(static_cast<size_t>(length - offset), limit);
  return std::string_view(start, strnlen(start, room));
}

// A field the message is too short to hold reads as 0, so handlers cannot tell it from a sent
// zero.
uint32_t U32At(const uint8_t* message, int32_t length, int32_t offset) {
  return length >= offset + 4 ? GetLe32(message + offset) : 0;
}

void ResultNotice(const uint8_t* message, int32_t length, int32_t nonzero_text, int32_t zero_text) {
  NetShowMessage(NetString(U32At(message, length, 4) != 0 ? nonzero_text : zero_text));
}

}  // namespace

// The id goes in after the copy and overwrites the message's first two bytes, so callers may leave
// those empty. The buffer must hold length bytes and at least two.
void CMessengerServer::BuildRequest(uint8_t* buffer, uint16_t id, const uint8_t* message,
                                    int32_t length) {
  if (message != nullptr && length > 0) std::memcpy(buffer, message, length);
  PutLe16(buffer, id);
}

bool CMessengerServer::SendFixed(uint16_t id, const uint8_t* message, int32_t length) {
  // Below 2 there is no room for the id, and above the buffer size the copy would overrun.
  if (length < 2 || length > kFixedBufferSize) return false;
  uint8_t buffer[kFixedBufferSize] = {};
  BuildRequest(buffer, id, message, length);
  return Send(buffer, length);
}

bool CMessengerServer::SendMsg3914() {
  MessengerNoticeState& s = g_MessengerNoticeState;
  const uint32_t now = TickCount();
  // The first call only starts the clock: the difference below is then 0, so it returns false and
  // a later call sends.
  if (!s.benefitsClockStarted) {
    s.benefitsClockStarted = true;
    s.lastBenefitsRequest = now;
  }
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x60 it is
  // 112 ms, which is over the interval.
  if (now - s.lastBenefitsRequest <= kBenefitsIntervalMs) return false;
  s.lastBenefitsRequest = now;
  return SendDirect<3914>(nullptr, 2);
}

bool CMessengerServer::SendMsg3917() {
  return SendDirect<3917>(nullptr, 2);
}

bool CMessengerServer::SendMsg3933(uint32_t value) {
  // Without a selected name there is nobody to ask about, and viewRequestValue keeps its old
  // value.
  if (selectedViewName.empty()) return false;
  uint8_t message[26] = {};
  const std::string narrow = WideToMultiByte(ServiceCodePage(), selectedViewName);
  // The name field runs from 2 to 21. Cutting to 19 bytes leaves byte 21 zero as the terminator,
  // and the value follows at 22.
  const std::string_view cut = CutToByteLimit(ServiceCodePage(), narrow, 19);
  std::memcpy(message + 2, cut.data(), cut.size());
  PutLe32(message + 22, value);
  viewRequestValue = static_cast<uint8_t>(value);
  return SendDirect<3933>(message, 26);
}

bool CMessengerServer::SendMatchState() {
  return false;
}

bool CMessengerServer::SendLetter(uint8_t* message) {
  if (message == nullptr) return false;
  // Changes the caller's buffer in place, from byte 23 up to the first zero byte or byte 534.
  // Quotes, commas and backslashes become dashes.
  for (int32_t i = 23; i < 535 && message[i] != 0; ++i)
    if (message[i] == '\'' || message[i] == '"' || message[i] == ',' || message[i] == '\\')
      message[i] = '-';
  return SendMsg<3902>(message);
}

// An open socket is not enough: Reset zeroes guildStateArrived, so the link is ready only once
// that has been set again.
bool CMessengerServer::IsReady() const {
  return IsActive() && guildStateArrived != 0;
}

void CMessengerServer::OnSessionStart(const uint8_t* message, int32_t length) {
  MessengerCipher().DeriveKey();
  // Sets the cipher keys from the words at 8 and 12 and allows sending. It must come before the
  // log-in, as Send refuses messages until then.
  OnSessionStart(U32At(message, length, 8), U32At(message, length, 12));

  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  uint8_t login[kMessengerLoginLength] = {};
  PutLe32(login + 4, own.OwnCharacterId());
  PutLe16(login + 8, own.SelectedChannelIndex());
  // Leaves at least one zero byte of the cleared array after the launch text, so a longer line is
  // cut and still terminated.
  const size_t launch = std::min<size_t>(LaunchLine.size(), kMessengerLaunchTextBytes - 1);
  std::memcpy(login + 10, LaunchLine.data(), launch);
  SendDirect<3002>(login, kMessengerLoginLength);

  const bool opted_in = WToI(own.OptInText()) == 1;
  // The dialog or its check box may not exist; the setting is sent either way.
  if (CGUIDialog* options = FindDialog(kOptionsDialogId))
    if (CGUICheckBox* box = options->GetCheckBox(kOptionsMessengerCheck)) box->checked = opted_in;
  uint8_t settings[4] = {};
  // The byte is inverted on the wire: opted in sends 0, anything else sends 1.
  settings[2] = opted_in ? 0 : 1;
  SendDirect<3608>(settings, 4);
  infoRequestPending = 0;
}

// The message carries the string id at 4, the argument's kind at 8, the argument at 12 and, for
// kind 5, a text at 16. The kind decides how the text is formatted; the string table's byte for
// that id then decides where it is shown.
void CMessengerServer::OnStringNotice(const uint8_t* message, int32_t length) {
  const int32_t string_id = static_cast<int32_t>(U32At(message, length, 4));
  const uint32_t kind = U32At(message, length, 8);
  const uint32_t argument = U32At(message, length, 12);
  // The server chooses the text and the argument's kind; the formatter checks every conversion
  // against the argument it is given.
  const std::u16string fmt = NetString(string_id);
  std::u16string text;
  switch (kind) {
    case 2:
      text = FormatW(fmt, std::u16string_view(GetItemRulesPort().GetItemName(argument)));
      break;
    case 3:
      text = FormatW(fmt,
                     std::u16string_view(GetMessengerStagePort().MonsterDictionaryName(argument)));
      break;
    case 4:
      // The argument counts from 1 and the entries from 0, so argument 1 asks for entry 0.
      text = FormatW(fmt, std::u16string_view(GetMessengerStagePort().NamedEntryText(
                              static_cast<int32_t>(argument) - 1)));
      break;
    case 5:
      text = FormatW(fmt, std::u16string_view(MultiByteToWide(
                              ServiceCodePage(), ServerText(message, length, 16, 256))));
      break;
    default:
      text = FormatW(fmt, static_cast<int32_t>(argument));
      break;
  }
  if (text.size() > kNoticeUnits - 1) text.resize(kNoticeUnits - 1);
  if (text.empty()) return;

  // Without a string table the display is 0, which leads to the plain main notice line.
  const int32_t display = g_pStringTbl != nullptr ? g_pStringTbl->GetByte(string_id) : 0;
  MessengerStagePort& stage = GetMessengerStagePort();
  switch (display) {
    case 2:
      // Kind 6 has no case above, so its text was formatted with the argument as a number.
      if (kind == 6) {
        stage.ShowFadeInCaption(text);
        return;
      }
      NetShowMessage(text);
      if (stage.PendingWindowOpen()) stage.SetMessageBoxAutoAnswer(200);
      return;
    case 3: {
      if (string_id == 1051143 || string_id == 1051144) {
        MessengerNoticeState& s = g_MessengerNoticeState;
        const uint32_t now = TickCount();
        // Only the last shown id is remembered. A repeat of 1051143 within 30 minutes is dropped,
        // but 1051144 in between is shown and makes 1051143 showable again. Dropped repeats leave
        // the time alone, so the wait runs from the last showing.
        if (s.throttledShown && s.lastThrottledId == string_id &&
            now - s.lastThrottledTime < kAnnouncementThrottleMs)
          return;
        s.throttledShown = true;
        s.lastThrottledId = string_id;
        s.lastThrottledTime = now;
        TopNoticeLines.AddLine(text, 255, 255, 255, 1800);
        MainNoticeLines.AddLine(text, 255, 0, 0, 1600);
        return;
      }
      TopNoticeLines.AddLine(text, 255, 255, 255, 1800);
      return;
    }
    case 4:
      stage.ShowFieldTextMessage(text);
      return;
    default:
      MainNoticeLines.AddLine(text, 255, 255, 255, 1000);
      return;
  }
}

void CMessengerServer::OnResult3217(const uint8_t* message, int32_t length) {
  ResultNotice(message, length, 1043024, 1043025);
}

void CMessengerServer::OnResult3219(const uint8_t* message, int32_t length) {
  ResultNotice(message, length, 1043021, 1043023);
}

// Results other than 1 and 2, and messages too short to hold one, show nothing.
void CMessengerServer::OnResult3912(const uint8_t* message, int32_t length) {
  const uint32_t result = U32At(message, length, 4);
  if (result == 1) NetShowMessage(NetString(1044022));
  if (result == 2) NetShowMessage(NetString(1045029));
}

}  // namespace vaelmoor
