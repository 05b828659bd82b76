/*
 * Runs the character-select link: connects it, sends requests built elsewhere and acts on the
 * answers. ProcessPackets takes whole messages out of the receive buffer one by one, checks their
 * size by type and calls the matching handler. The handlers show notices, hand the data to the
 * character-select port and, for the list and creation answers, move the shared ChapterIndex and
 * ChapterPhase. A refused list can close the link from inside a handler, which also ends the
 * ProcessPackets loop.
 */
#include "net/char_sel_server.h"

#include <cstring>

#include "core/chapter_machine.h"
#include "gui/system_message_ids.h"
#include "net/char_select_messages.h"
#include "net/char_select_port.h"
#include "net/character_names_port.h"
#include "net/link_buff_port.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

CCharSelServer& GetCharSelServer() {
  static CCharSelServer server;
  return server;
}

CCharSelServer::CCharSelServer() = default;

int32_t CCharSelServer::Connect(uint32_t arg, uint32_t, const std::string& address,
                                const std::string& port) {
  // Returns before connect_arg_ or the connection code is touched, so a repeated call cannot
  // disturb an attempt under way.
  if (IsConnecting() || IsActive()) return 0;
  SetConnecting(1);
  connect_arg_ = arg;
  SetConnCode(3);
  // The port is turned into a number and back, so MyTcp gets it as a plain decimal number.
  const std::string port_text = std::to_string(AToI(port));
  if (MyTcp::Connect(address, port_text, 100) == 0) {
    ShowMessageBoxA("CharSelServerConnectFail", "connectFail", MB_OK);
    return 0;
  }
  SelectEvents(kCharSelServerMessage, kFdRead | kFdWrite | kFdClose);
  return 1;
}

// Clearing the connecting flag is what lets Connect run again, also after a failed attempt.
int32_t CCharSelServer::Disconnect() {
  Close();
  SetConnecting(0);
  SetActive(0);
  return 1;
}

int32_t CCharSelServer::SendRaw(const uint8_t* bytes, int32_t length) {
  return Send(bytes, length);
}

void CCharSelServer::SendCharListReq(const uint8_t* message) {
  if (message == nullptr) return;
  // The remainder is 0 to 499, so 1234 gives a pause of 235 ms. The calling thread sleeps through
  // it.
  SleepMs(static_cast<uint32_t>(CrtRand() % 500 + 1));
  SendRaw(message, kCharListRequestSize);
}

// The number in these names is the count of bytes read from the message, so the caller must supply
// at least that many. The sizes fit the builders' results: 20 creation mode, 32 name check, 56
// creation, 16 page and slot move.
void CCharSelServer::Send20(const uint8_t* message) {
  if (message != nullptr) SendRaw(message, 20);
}
void CCharSelServer::Send32(const uint8_t* message) {
  if (message != nullptr) SendRaw(message, 32);
}
void CCharSelServer::Send56(const uint8_t* message) {
  if (message != nullptr) SendRaw(message, 56);
}
void CCharSelServer::Send16(const uint8_t* message) {
  if (message != nullptr) SendRaw(message, 16);
}
void CCharSelServer::SendDelete(const uint8_t* message) {
  if (message != nullptr) SendRaw(message, kDeleteRequestSize);
}

void CCharSelServer::ProcessPackets() {
  // Made by the first message: the login screen never needs it.
  if (!message_) message_ = std::make_unique<uint8_t[]>(kTcpRecvCapacity);
  while (IsActive()) {
    // Cleared for every message, so nothing of a longer earlier one remains behind a shorter one.
    std::memset(message_.get(), 0, kTcpRecvCapacity);
    const int32_t length = ExtractMessage(message_.get());
    if (length <= 0) return;
    const FieldMsgHeader h = ReadFieldMsgHeader(message_.get());
    // Fixed-size answers shorter than their layout are refused rather than read past.
    auto fits = [&](int32_t size) {
      if (length >= size) return true;
      NetLog(FormatA("Character-select message %d too short (%d bytes); dropped",
                     static_cast<int32_t>(h.type), length));
      return false;
    };
    // The list and the page are copied whole into the chapter: any other size is refused.
    auto exactly = [&](int32_t size) {
      if (length == size) return true;
      NetLog(FormatA("Character-select message %d of %d bytes, not %d; dropped",
                     static_cast<int32_t>(h.type), length, size));
      return false;
    };
    switch (h.type) {
      case kCharListAnswerType:
        if (exactly(kCharListAnswerSize)) OnCharList(message_.get());
        break;
      // The creation answer carries type 11, the same number and size as the creation mode
      // request.
      case kCreationModeType:
        if (fits(kCreationModeSize)) OnCreateAnswer(message_.get());
        break;
      case kNameCheckAnswerType:
        if (fits(kNameCheckAnswerSize)) OnNameCheck(message_.get());
        break;
      case kDeleteAnswerType:
        if (fits(kDeleteAnswerSize)) OnDeleteAnswer(message_.get());
        break;
      case kPageAnswerType:
        if (exactly(kPageAnswerSize)) OnPageAnswer(message_.get(), length);
        break;
      default:
        break;
    }
  }
}

void CCharSelServer::OnCharList(const uint8_t* message) {
  // The handler works on its own copy, independent of message_, which the loop clears for the next
  // message.
  std::array<uint8_t, kCharListAnswerSize> copy;
  std::memcpy(copy.data(), message, kCharListAnswerSize);

  std::array<std::u16string, 12> names;
  for (int i = 0; i < 12; ++i) {
    // Entries are 120 bytes each after a 16-byte head, so the name of entry 2 starts at 256. The
    // limit of 20 stops the search when a name has no NUL.
    const char* name = reinterpret_cast<const char*>(copy.data() + 16 + i * sizeof(CharListEntry));
    const size_t len = strnlen(name, 20);
    names[i] = MultiByteToWide(ServiceCodePage(), std::string_view(name, len)).substr(0, 19);
  }
  // Done before the result is looked at, so a refused list replaces the stored names too.
  GetCharacterNamesPort().StoreCharacterNames(names);

  const int32_t result = static_cast<int32_t>(GetLe32(copy.data() + 12));
  // As unsigned, -1 becomes 4294967295, so this one comparison accepts 0 to 12 and turns away all
  // negative codes.
  if (static_cast<uint32_t>(result) <= 12) {
    GetCharSelectPort().OnCharList(copy.data());
    ChapterIndex = kChapterCharacterList;
    ChapterPhase = 3;
  } else {
    if (result == -10) {
      // The link stays open and the chapter where it is.
      NetShowMessage(NetString(1150064), kQuitNoticeKind);
    } else {
      int32_t text = 1150068;
      if (result == -1) text = 1150075;
      if (result == -2) text = 1150053;
      NetShowMessage(NetString(text), kPlainNoticeKind);
      ChapterIndex = kChapterServerList;
      ChapterPhase = 0;
      Disconnect();
    }
  }
  // Reached on every outcome, even after Disconnect; the copy is still valid then.
  GetLinkBuffPort().Take(copy.data());
}

void CCharSelServer::OnCreateAnswer(const uint8_t* message) {
  std::array<uint8_t, kCreationModeSize> copy;
  std::memcpy(copy.data(), message, kCreationModeSize);
  // Set for success and refusal alike.
  ChapterPhase = 4;
  // The byte is signed: 0xFC is read as -4.
  const int8_t result = static_cast<int8_t>(copy[12]);
  if (result >= 1 && result <= 10) {
    GetCharSelectPort().OnCharCreated(copy.data());
    return;
  }
  switch (result) {
    case -4:
      NetShowMessage(NetString(1150100));
      break;
    case -3:
      NetShowMessage(NetString(100213));
      break;
    case -2:
      NetShowMessage(NetString(1022022));
      break;
    case -1:
    case 0:
      NetShowMessage(NetString(1022041));
      break;
    default:
      // A code without a text of its own is shown only to accounts with a level above 0.
      if (AccountLevel.load() > 0)
        NetShowMessage(FormatW(u"stCreateMyCharAck_ERROR[%d]", static_cast<int32_t>(result)));
      break;
  }
  // Every refusal gets here, including unknown codes that showed no notice.
  GetCharSelectPort().OnCreateRefused();
}

void CCharSelServer::OnNameCheck(const uint8_t* message) {
  // Only 1 accepts the name. 0 and 2 both report false and differ in the notice; with other values
  // the port hears nothing.
  switch (message[12]) {
    case 1:
      NetShowMessage(NetString(1022043));
      GetCharSelectPort().OnNameCheck(true);
      break;
    case 0:
      NetShowMessage(NetString(1022041));
      GetCharSelectPort().OnNameCheck(false);
      break;
    case 2:
      NetShowMessage(NetString(1022042));
      GetCharSelectPort().OnNameCheck(false);
      break;
    default:
      break;
  }
}

void CCharSelServer::OnDeleteAnswer(const uint8_t* message) {
  std::array<uint8_t, kDeleteAnswerSize> copy;
  std::memcpy(copy.data(), message, kDeleteAnswerSize);
  const int8_t result = static_cast<int8_t>(copy[12]);
  if (result >= 1 && result <= 12) {
    // Slots count from 1, three to a page: 3 gives page 1, 4 gives page 2 and 12 gives page 4.
    const int32_t page = (result - 1) / 3 + 1;
    GetCharSelectPort().OnCharDeleted(copy.data(), page);
    return;
  }
  // Unlike a refused creation, a refused deletion is not reported to the port.
  switch (result) {
    case 0:
      NetShowMessage(NetString(1022046));
      break;
    case -1:
      NetShowMessage(NetString(1022068));
      break;
    case -2:
      NetShowMessage(NetString(1051053));
      break;
    case -3:
      NetShowMessage(NetString(1075010));
      break;
    default:
      if (AccountLevel.load() > 0)
        NetShowMessage(FormatW(u"stDeleteMyCharAck_ERROR[%d]", static_cast<int32_t>(result)));
      break;
  }
}

void CCharSelServer::OnPageAnswer(const uint8_t* message, int32_t length) {
  std::array<uint8_t, kPageAnswerSize> record = DefaultPageAnswer();
  // ProcessPackets lets only full 384-byte answers through, which cover the defaults completely.
  // With a smaller length, the tail would keep its default values.
  std::memcpy(record.data(), message, length < kPageAnswerSize ? length : kPageAnswerSize);
  GetCharSelectPort().OnCharPage(record.data());
}

}  // namespace vaelmoor
