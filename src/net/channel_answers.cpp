// The login link's answers: login, server list, server selection, second password, agent
// server list and the launcher authentication. Main thread.
#include <cctype>
#include <filesystem>

#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "gui/system_message_ids.h"
#include "net/channel_server.h"
#include "net/char_select_port.h"
#include "net/frame_pacing_port.h"
#include "net/login_screen_port.h"
#include "net/login_state.h"
#include "net/login_texts.h"
#include "net/net_services.h"
#include "net/system_dialogs_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

// Compares the launch line's first word, up to the first space; a line without a space is compared
// whole, since substr takes npos as "to the end". The result decides whether OnLoginAck reads four
// more strings, so it must match what the server appends for that kind of launch.
bool LaunchLineCarriesTexts() {
  const std::string_view line = LaunchLine;
  const std::string_view first = line.substr(0, line.find(' '));
  return first == "INETOFF" || first == "CPNET" || first == "DOS";
}

// The launch lines and the log are byte strings, so the wide account id is converted to the
// service code page first.
std::string AccountIdAnsi() {
  return WideToMultiByte(ServiceCodePage(), LoginAccountId);
}

}  // namespace

// The first byte picks the handler. Most handlers get the whole payload and start reading at
// offset 1; FillServerList gets the bytes after the kind, because its reader starts at 0. Unknown
// kinds are ignored.
void CChannelServer::OnPacket(int32_t length, const uint8_t* payload) {
  if (length <= 0 || payload == nullptr) return;
  switch (payload[0]) {
    case '1':
      OnLoginAck(payload, length);
      break;
    case '3':
      FillServerList(payload + 1, length - 1);
      break;
    case '5':
      OnServerAck(payload, length);
      break;
    case ':':
      OnSubPasswordAck(payload, length);
      break;
    case '<':
      OnAgentServerList(payload, length);
      break;
    case 's':
      OnLauncherAck(payload, length);
      break;
    default:
      break;
  }
}

// Counts before comparing: failures 1 and 2 show a plain notice and open the login controls for
// another try, while the third and later ones show kind 37641 and leave the controls and
// LoginRequestSent as they are.
void CChannelServer::CountedLoginFailure(int32_t text_id) {
  const int32_t count = ++LoginFailureCount;
  if (count < 3) {
    NetShowMessage(NetString(text_id), kPlainNoticeKind);
    GetLoginScreenPort().EnableControls();
    LoginRequestSent = 0;
  } else {
    NetShowMessage(NetString(text_id), 37641);
  }
}

// Reads the entire answer first and checks the reader once, so an answer that ends early changes
// no state. The result byte is judged only after the fields that accepted and refused answers
// share are stored.
void CChannelServer::OnLoginAck(const uint8_t* payload, int32_t length) {
  LoginPayload in(payload, length, 1);
  const uint8_t result = in.GetU8();
  const uint8_t account_state = in.GetU8();
  const uint8_t account_level = in.GetU8();
  const uint8_t second_password = in.GetU8();
  const uint16_t login_number = in.GetU16();
  const bool has_texts = LaunchLineCarriesTexts();
  std::string texts[4];
  if (has_texts)
    for (auto& t : texts) t = in.GetCountedString();
  if (!in.Ok()) {
    NetLog("Login answer ends early; dropped");
    return;
  }
  if (has_texts) {
    LaunchText1 = texts[0];
    LaunchText2 = texts[1];
    LaunchText4 = texts[3];
    // The web pages' form bodies read the second text and the first reply's third.
    LoginWebText = texts[1];
    // Only the first answer with texts sets the cookie and the ticket; the flag makes later ones
    // keep them. The error_code overload keeps a failed removal of the file from throwing.
    if (launch_cookie_flag_ == 0) {
      WebCookieText = texts[2];
      LoginWebTicket = texts[2];
      launch_cookie_flag_ = 1;
      std::error_code ec;
      std::filesystem::remove("cookie_string.txt", ec);
    }
  }
  // Stored for refused logins too, unlike AccountState and LoginNumber, which change only when the
  // result is 0.
  AccountLevel = account_level;
  SecondPasswordState = second_password;
  GetCharSelectPort().SecondPasswordState(second_password);

  if (result == 0) {
    AccountState = account_state;
    LoginNumber = login_number;
    LaunchLineRefresh = 0;
    const std::string account = AccountIdAnsi();
    AccountIdText = CutToPlace(account, 256);
    // For login number 57 and account "abc" the line reads "INETOFF 57 abc", the encoded text, the
    // password digest, then "0 0 noname 1". The same login number goes into the encoded text, so
    // the two must stay in step.
    StoreLaunchLine(FormatA("INETOFF %d %s %s %s 0 0 noname 1", static_cast<int32_t>(login_number),
                            account, EncodedLaunchText(account, login_number),
                            PasswordDigestHex()));
    // On the login screen only the phase moves on; in any other chapter the server list is
    // requested right here.
    if (ChapterIndex.load() == kChapterLogin)
      ChapterPhase = 6;
    else
      SendServerListReq(0);
    const LocalTime now = GetLocalTime();
    NetLog(FormatA("%d/%d/%d %s", now.year, now.month, now.day, account));
    ServerMoveStep = 2;
    return;
  }

  switch (result) {
    case 2:
    case 6:
    case 14:
      CountedLoginFailure(1150118);
      break;
    case 3:
    case 5:
      // With a partner launch the failure is not counted and gets kind 37641 at once, without a
      // retry.
      if (PartnerLaunch != 0)
        NetShowMessage(NetString(1150118), 37641);
      else
        CountedLoginFailure(1150118);
      break;
    case 7:
      NetShowMessage(NetString(1150027), 37641);
      break;
    case 8:
      NetShowMessage(NetString(1150008), 37641);
      break;
    case 9:
      NetShowMessage(NetString(1150049), 37641);
      break;
    case 10:
      NetShowMessage(NetString(1043035), 37641);
      break;
    case 11:
      NetShowMessage(NetString(1150057), 37641);
      break;
    case 12:
      NetShowMessage(NetString(1043057), 37641);
      break;
    case 21:
      NetShowMessage(NetString(1150118), 37641);
      break;
    case 22:
      NetShowMessage(NetString(1150119), kPlainNoticeKind);
      break;
    case 23:
      NetShowMessage(FormatW(NetString(1150002), -1001), 37641);
      break;
    case 30:
      NetShowMessage(NetString(1150117), 37641);
      break;
    case 31:
      NetShowMessage(NetString(1150030), kPlainNoticeKind);
      break;
    case 33:
      NetShowMessage(
          u"To continue, please approve on the official web site the transfer of your "
          u"personal data to the operating company.",
          38068);
      // Raises the same count as CountedLoginFailure but does not test it, so the controls open
      // again whatever the count. After two of these, the next counted failure is number 3 and
      // gets kind 37641.
      ++LoginFailureCount;
      GetLoginScreenPort().EnableControls();
      LoginRequestSent = 0;
      break;
    case 37:
      NetShowMessage(u"Country not Allowed.", 37641);
      break;
    case 38:
      NetShowMessage(u"VPN not Allowed.", 37641);
      break;
    case 39:
      NetShowMessage(NetString(10000103), kQuitNoticeKind);
      break;
    case 40:
    case 42:
      NetShowMessage(NetString(10000106), kQuitNoticeKind);
      break;
    case 41:
      NetShowMessage(NetString(10000105), kQuitNoticeKind);
      break;
    case 43:
      NetShowMessage(NetString(10000107), kQuitNoticeKind);
      break;
    default:
      NetShowMessage(FormatW(NetString(1151001), static_cast<int32_t>(result)), 37641);
      break;
  }
}

// Builds the list in locals and replaces the members only when every read succeeded; a list that
// ends early returns false and leaves the previous groups and order in place.
bool CChannelServer::FillServerList(const uint8_t* bytes, int32_t length) {
  LoginPayload in(bytes, length);
  std::array<uint8_t, 13> order{};
  for (int i = 0; i < 13; ++i) {
    const uint8_t b = in.GetU8();
    // A byte of 0x80 or more stands for its own position: 0xFF at index 4 becomes 4, while 7 at
    // index 4 stays 7.
    order[i] = b >= 0x80 ? static_cast<uint8_t>(i) : b;
  }
  ServerGroups groups;
  const uint32_t group_count = in.GetU32();
  // The counts come from the packet, so both loops also stop at the first failed read; a huge
  // count in a short payload cannot keep them running.
  for (uint32_t g = 0; g < group_count && in.Ok(); ++g) {
    auto group = std::make_unique<GroupInfo>();
    group->group_id = in.GetU16();
    const uint32_t server_count = in.GetU32();
    // A repeated group id: its servers are still read (and dropped) to keep the list in step.
    const bool repeated = groups.count(group->group_id) != 0;
    for (uint32_t s = 0; s < server_count && in.Ok(); ++s) {
      auto server = std::make_unique<ServerInfo>();
      server->first_word = in.GetU16();
      server->server_id = in.GetU16();
      server->address = CutToPlace(in.GetCountedString(), 20);
      server->port = in.GetU32();
      server->value1 = in.GetU32();
      server->value2 = in.GetU32();
      server->value3 = in.GetU32();
      server->value4 = in.GetU32();
      server->value5 = in.GetU8();
      server->second_word = in.GetU32();
      // The first server with an id wins within its group; a later one with the same id is
      // dropped.
      if (!repeated && in.Ok()) group->servers.try_emplace(server->server_id, std::move(server));
    }
    if (!repeated) groups.emplace(group->group_id, std::move(group));
  }
  if (!in.Ok()) {
    NetLog("Server list ends early; dropped");
    return false;
  }
  groups_ = std::move(groups);
  order_ = order;
  GetCharSelectPort().TakeServerList(groups_, order_);
  return true;
}

// Takes the answer to a server selection. Success hands the channel's address to the character
// select port and moves the server list chapter to phase 6; a refusal clears the pending selection
// and picks a notice.
void CChannelServer::OnServerAck(const uint8_t* payload, int32_t length) {
  LoginPayload in(payload, length, 1);
  const uint8_t result = in.GetU8();
  if (!in.Ok()) return;
  if (result == 0) {
    const std::string address = in.GetCountedString();
    const uint32_t port = in.GetU32();
    const uint32_t second_word = in.GetU32();
    if (!in.Ok()) {
      NetLog("Server selection answer ends early; dropped");
      return;
    }
    GetCharSelectPort().ClearPendingSelection();
    GetCharSelectPort().SetSelectedChannel(CutToPlace(address, 20), port, second_word);
    ChapterIndex = kChapterServerList;
    ChapterPhase = 6;
  } else {
    GetCharSelectPort().ClearPendingSelection();
    switch (result) {
      case 28:
        NetShowMessage(NetString(1150047), kPlainNoticeKind);
        break;
      case 4:
        Disconnect();
        NetShowMessage(NetString(1150052), kQuitNoticeKind);
        break;
      case 23:
        ChapterIndex = kChapterServerList;
        ChapterPhase = 3;
        // Returns before the two stores at the end, so this result alone among the refusals leaves
        // ServerMoveStep and ServerMoveSelectSent untouched.
        return;
      case 40:
        Disconnect();
        NetShowMessage(NetString(10000106), kQuitNoticeKind);
        break;
      default:
        Disconnect();
        // The shown number is the result plus 200, so result 5 reads "[205]".
        NetShowMessage(FormatW(u"%s[%d]", NetString(100032), static_cast<int32_t>(result) + 200),
                       kQuitNoticeKind);
        break;
    }
  }
  ServerMoveStep = 3;
  ServerMoveSelectSent = 0;
}

// Kind 0 answers with a notice for each result; kind 1 is silent on success and also sets
// SecondPasswordConfirmed, which OnLauncherAck needs together with SecondPasswordState 1.
void CChannelServer::OnSubPasswordAck(const uint8_t* payload, int32_t length) {
  LoginPayload in(payload, length, 1);
  const uint32_t kind = in.GetU32();
  const uint32_t result = in.GetU32();
  if (!in.Ok()) return;
  if (kind == 0) {
    switch (result) {
      case 2:
        NetShowMessage(NetString(100301), kPlainNoticeKind);
        break;
      case 1:
        NetShowMessage(NetString(100302), kPlainNoticeKind);
        SecondPasswordState = 1;
        GetCharSelectPort().SecondPasswordAccepted();
        break;
      case 0:
        NetShowMessage(NetString(100303), kPlainNoticeKind);
        break;
      default:
        NetShowMessage(NetString(100304), kPlainNoticeKind);
        break;
    }
  } else if (kind == 1) {
    if (result == 0) {
      // Failures that find the count at 0 to 4 show a notice; the sixth finds 5, resets the count
      // and opens the dialog instead.
      if (second_password_failures_ < 5) {
        NetShowMessage(NetString(100305), kPlainNoticeKind);
        ++second_password_failures_;
      } else {
        second_password_failures_ = 0;
        GetSystemDialogsPort().OpenSecondPasswordDialog(100312);
      }
    } else if (result == 1) {
      SecondPasswordConfirmed = 1;
      SecondPasswordState = 1;
      GetCharSelectPort().SecondPasswordAccepted();
    }
  } else {
    NetShowMessage(NetString(100304), kPlainNoticeKind);
  }
}

// Takes all four texts or none, so an address is never paired with the port of another answer. The
// ports stay text.
void CChannelServer::OnAgentServerList(const uint8_t* payload, int32_t length) {
  LoginPayload in(payload, length, 1);
  std::string texts[4];
  for (auto& t : texts) t = in.GetCountedString();
  if (!in.Ok()) {
    NetLog("Agent server list ends early; dropped");
    return;
  }
  CharSelServerAddress = CutToPlace(texts[0], 20);
  CharSelServerPort = CutToPlace(texts[1], 20);
  MessengerServerAddress = CutToPlace(texts[2], 20);
  MessengerServerPort = CutToPlace(texts[3], 20);
}

// Handles the launcher's authentication: -100 stops with a message, -8 returns to the login
// screen, and other results, nonzero ones included, go on to the server list with a login request.
void CChannelServer::OnLauncherAck(const uint8_t* payload, int32_t length) {
  LoginPayload in(payload, length, 1);
  const int32_t result = static_cast<int32_t>(in.GetU32());
  if (!in.Ok()) return;
  // Tested before the texts are read, so this refusal need not carry them.
  if (result == -100) {
    NetShowMessage(NetString(1150064), 37641);
    return;
  }
  std::string texts[3];
  for (auto& t : texts) t = in.GetCountedString();
  if (!in.Ok()) {
    NetLog("Launcher answer ends early; dropped");
    return;
  }
  GetSystemDialogsPort().BuildSystemDialogs();
  SleepMs(1);
  const std::string account = AccountIdAnsi();
  std::string upper = account.substr(0, 19);
  // The cast to unsigned char matters: the account may hold code page bytes above 0x7F, and
  // toupper is undefined for negative values other than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Stored before the -8 branch, so the login screen gets the new line too. The upper-case copy,
  // cut to 19 bytes, goes only into the encoded text; the account itself is written unchanged.
  StoreLaunchLine(FormatA("DOS %s %s %s %s 0 0 %s 1 1234567 %s %s", texts[1], account,
                          EncodedLaunchText(upper, 0), texts[0], account, LoginServerAddress,
                          LoginServerPort));
  if (result == -8) {
    // Back to the login screen; nothing is sent on the user's behalf from there.
    NetShowMessage(NetString(1010086), kPlainNoticeKind);
    ChapterIndex = kChapterLogin;
    ChapterPhase = 4;
    GetLoginScreenPort().Create();
    // Stays 1 until a login succeeds, when OnLoginAck sets it back to 0.
    LaunchLineRefresh = 1;
    GetLoginScreenPort().FocusPassword();
    return;
  }
  const bool second_password = SecondPasswordState.load() == 1 && SecondPasswordConfirmed == 1;
  // The flag is 1 when the second password is both accepted and confirmed, or when the result is 0
  // under a partner launch. Result 5 with PartnerLaunch 1 therefore gives 1 only through the
  // second password.
  const uint8_t flag = (second_password || (result == 0 && PartnerLaunch != 0)) ? 1 : 0;
  ChapterIndex = kChapterServerList;
  GetCharSelectPort().Create();
  CPacketLogin request = BuildLoginRequest(LoginRequestKind::kAfterLauncher, texts[0], flag);
  SendPacket(request);
  ChapterPhase = 2;
  GetFramePacingPort().ResetFramePacing();
  LoginRequestSent = 0;
  // A nonzero result does not hold back the request above; it only moves the focus to the password
  // box.
  if (result != 0) GetLoginScreenPort().FocusPassword();
}

}  // namespace vaelmoor
