/*
 * Keeps the guild war state in War() and sends the typed war commands. SetWarState stores the
 * mode, the value and the names of both sides, then updates party, windows and notices to match.
 * IsNameInWarList searches the name lists of the stored message 304, which SetWarState clears in
 * mode 0. ProcessWarCommand changes no war state itself; it only sends requests to the messenger
 * and may close its window.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "field/field_msg_builders.h"
#include "gamedata/shared_records.h"
#include "gui/notice_lines.h"
#include "net/guild_marks.h"
#include "net/guild_war_port.h"
#include "net/messenger_name_request.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_war.h"
#include "state/party_state.h"
#include "state/state_sends.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr size_t kNameBytes = 20;
constexpr size_t kWarEnabledAt = 12;
constexpr size_t kWarCount1At = 16;
constexpr size_t kWarCount2At = 20;
constexpr size_t kWarNames1At = 24;
// Follows the first list directly: 24 + 60 names of 20 bytes = 1224.
constexpr size_t kWarNames2At = 1224;
constexpr int32_t kWarNamesPerList = 60;
constexpr size_t kCommandWordChars = 80;

// A name of the client code page, at most 20 bytes (up to its NUL), as wide text.
std::u16string NameFromCodePage(const char* bytes, size_t limit) {
  // A name may fill all its bytes without a NUL, so the length has to stop at the limit.
  const size_t length = strnlen(bytes, limit);
  return MultiByteToWide(ServiceCodePage(), std::string_view(bytes, length));
}

// The messenger's user name of an id (the war's sides are guilds): empty when no record has it.
std::string MessengerUserName(int32_t id) {
  const std::optional<GuildListEntry> entry = FindGuildListEntry(id);
  return entry ? entry->name : std::string();
}

// Stores a wide name into a 20-unit field: at most 19 units and the terminator.
void StoreName(char16_t (&field)[20], const std::u16string& name) {
  // Clearing the whole field supplies the terminator and removes the tail of a longer earlier
  // name.
  std::fill(std::begin(field), std::end(field), u'\0');
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 19), field);
}

// A war request with a name: u16 id, then the argument in the client code page, at most 19
// bytes (cut on a whole character) and a NUL in its 20-byte field.
template <uint16_t Id>
std::array<uint8_t, 22> NameRequest(const std::u16string& argument) {
  return NewNameRequest<Id>(ServiceCodePage(), argument);
}

}  // namespace

// Accepts modes 0 to 4, with 4 handled as 0. Any other mode, or a character not yet loaded,
// changes nothing.
void MyInfoState::SetWarState(int32_t mode, int32_t value, uint32_t otherId) {
  if (loaded == 0 || mode < 0 || mode > 4) return;
  if (mode == 4) mode = 0;
  // Mode 2 updates the value, the names and the windows but keeps the current warState.
  if (mode != 2) {
    War().warState = static_cast<uint32_t>(mode);
    if (War().warState == 0)
      std::fill(std::begin(War().warOwnName), std::end(War().warOwnName), u'\0');
  }
  War().warValue = std::max(value, 0);
  War().warOtherId = static_cast<int32_t>(otherId);
  const std::string own = MessengerUserName(MyGuildInfo.guildId);
  const std::string other = MessengerUserName(static_cast<int32_t>(otherId));
  StoreName(War().warOwnName, NameFromCodePage(own.c_str(), kNameBytes));
  StoreName(War().warOtherName, NameFromCodePage(other.c_str(), kNameBytes));
  GuildWarPort& windows = GetGuildWarPort();
  std::u16string notice;
  // The party is dropped locally at once, without waiting for an answer to message 159.
  if (mode == 1) {
    const auto leave = BuildFieldMsg159();
    SendStateMessage(leave.data(), FieldMsg159::kSize);
    for (ChatEntry& entry : MemberList.members) entry.Init();
    GetPartyState().SetInParty(0);
    windows.CloseWarPartyWindows();
    // Needs warOtherName, so the names must be stored before the notice is built.
    notice = FormatW(StringText(1061003), static_cast<const char16_t*>(War().warOtherName));
  } else if (mode == 2) {
    windows.SetGuildWarPair(War().warOwnName, War().warOtherName);
    windows.AddGuildWarEntry(War().warOwnName, War().warOtherName, 0);
  } else if (mode == 3) {
    windows.AddGuildWarEntry(War().warOwnName, War().warOtherName, 1);
  }
  if (!notice.empty()) MainNoticeLines.AddLine(notice, 102, 112, 255, 5000);
  // Has to come after the names are stored above, or the other side's name would be filled in
  // again.
  if (mode == 0) {
    std::fill(std::begin(War().warOtherName), std::end(War().warOtherName), u'\0');
    War().msg304.ClearBody();
  }
}

bool MyInfoState::IsNameInWarList(std::u16string_view name) const {
  if (loaded == 0 || War().msg304.U32(kWarEnabledAt) == 0) return false;
  auto listed = [&](size_t at, int32_t count) {
    // The count comes from the message, so it is limited to the list: 75 is read as 60 and a
    // negative count as none.
    count = std::clamp(count, 0, kWarNamesPerList);
    for (int32_t i = 0; i < count; ++i) {
      const auto* bytes = reinterpret_cast<const char*>(War().msg304.data() + at +
                                                        static_cast<size_t>(i) * kNameBytes);
      if (NameFromCodePage(bytes, kNameBytes) == name) return true;
    }
    return false;
  };
  return listed(kWarNames1At, War().msg304.I32(kWarCount1At)) ||
         listed(kWarNames2At, War().msg304.I32(kWarCount2At));
}

void MyInfoState::ProcessWarCommand(std::u16string_view line) {
  if (loaded == 0) return;
  const std::vector<std::u16string> words = ScanWords(line, 2, kCommandWordChars);
  if (words.empty()) return;
  const std::u16string& command = words[0];
  // A command without an argument is still sent, with an empty name.
  const std::u16string argument = words.size() > 1 ? words[1] : std::u16string();
  // The command words come from the string table, so changing those texts changes what a player
  // has to type.
  auto is = [&command](int32_t textId) { return WcsICmp(command, StringText(textId)) == 0; };
  if (is(1015916)) {
    SendStateMessengerMessage<3206>(NameRequest<3206>(argument));
  } else if (is(1015917)) {
    // Outside stage 1 the command is dropped without a notice.
    if (Display().stageByteA != 1) return;
    SendStateMessengerMessage<3220>(NameRequest<3220>(argument));
  } else if (is(1015920)) {
    SendStateMessengerMessage<3208>(NewMessengerRequest<3208>());
    // Closes at once, without waiting for an answer to the request.
    GetGuildWarPort().CloseMessengerWindow();
  }
}

}  // namespace vaelmoor
