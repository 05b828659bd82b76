// The messenger's own guild values, its guild directory and the guild war's score and banner.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/launch_forms.h"
#include "gui/notice_lines.h"
#include "net/guild_marks.h"
#include "net/guild_war_port.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_guild_info.h"
#include "net/net_services.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

// Limits the name fields of the war messages as well as the directory names, so names from either
// source are cut alike.
constexpr size_t kDirectoryNameBytes = 20;

// A message's u32 at `at`; what the message does not hold reads 0.
uint32_t WarWord(const uint8_t* message, int32_t length, int32_t at) {
  // The check runs for each byte, so a word cut off by the end of the message keeps the part that
  // arrived: in a 10-byte message, the word at 8 takes bytes 8 and 9 as its low half and zeros
  // above.
  uint8_t word[4] = {};
  for (int32_t i = 0; i < 4; ++i)
    if (at + i < length) word[i] = message[at + i];
  return GetLe32(word);
}

// A guild name field of a war message (20 bytes, client code page) as wide text.
std::u16string WarGuildName(const uint8_t* field) {
  const auto* text = reinterpret_cast<const char*>(field);
  // A name that fills all 20 bytes has no terminator, so strnlen bounds the scan to the field.
  std::u16string name = MultiByteToWide(ServiceCodePage(),
                                        std::string_view(text, strnlen(text, kDirectoryNameBytes)));
  if (name.size() > kDirectoryNameBytes) name.resize(kDirectoryNameBytes);
  return name;
}

// Callers here pass 102, 112, 255 for announcements that name the guilds and 50, 255, 50 for lines
// about the own guild's war.
void WarLine(const std::u16string& text, uint8_t r, uint8_t g, uint8_t b) {
  MainNoticeLines.AddLine(text, r, g, b, 5000);
}

// The directory's name of a guild, wide; empty when the directory has no record of it.
std::u16string DirectoryGuildName(const std::vector<uint8_t>& directory, int32_t guild_id) {
  const std::optional<GuildListEntry> entry = FindGuildListEntry(directory, guild_id);
  if (!entry) return {};
  std::string_view name = entry->name;
  name = name.substr(0, std::min(name.size(), kDirectoryNameBytes));
  return MultiByteToWide(ServiceCodePage(), name);
}

}  // namespace

void CMessengerServer::ApplyGuildInfo(const uint8_t* message, int32_t length) {
  // Cleared first so that a message shorter than the copy leaves zeros in the fields below, not
  // values from an earlier guild.
  guildInfoCopy.fill(0);
  if (length > 0)
    std::memcpy(guildInfoCopy.data(), message,
                std::min<size_t>(guildInfoCopy.size(), static_cast<size_t>(length)));
  const uint8_t* r = guildInfoCopy.data();
  MyGuildInfo.guildId = static_cast<int32_t>(GetLe32(r + 4));
  MyGuildInfo.grade = static_cast<int32_t>(GetLe32(r + 8));
  MyGuildInfo.allianceId = static_cast<int32_t>(GetLe32(r + 12));
  MyGuildInfo.allianceCode = static_cast<int32_t>(GetLe32(r + 16));
  MyGuildInfo.allianceFlag = static_cast<int32_t>(GetLe32(r + 20));
  // Reports from MyGuildInfo, so it has to follow the assignments above.
  GetMessengerStagePort().ReportOwnGuild(MyGuildInfo.guildId, MyGuildInfo.allianceCode);
  guildStateArrived = 1;
  SendMsg<3630>();
}

void CMessengerServer::OnWarScore(const uint8_t* message, int32_t length) {
  GuildWarPort& board = GetGuildWarPort();
  if (board.WarMessagesIgnoredHere()) return;
  const auto guild_a = static_cast<int32_t>(WarWord(message, length, 4));
  const auto score_a = static_cast<int32_t>(WarWord(message, length, 8));
  const auto guild_b = static_cast<int32_t>(WarWord(message, length, 12));
  const auto score_b = static_cast<int32_t>(WarWord(message, length, 16));
  // The first score handed to the board is the own guild's. With scores 30 for guild_a and 12 for
  // guild_b, a member of guild_b gets SetScores(12, 30); a member of neither guild changes nothing
  // here.
  if (MyGuildInfo.guildId == guild_a)
    board.SetScores(score_a, score_b);
  else if (MyGuildInfo.guildId == guild_b)
    board.SetScores(score_b, score_a);
  // With the banner on, the sides carry the two guilds' names in message order, so the scores are
  // set again in that order. This overrides the own-guild-first order from above and also serves
  // players of other guilds.
  if (bannerNames != 0) {
    const std::vector<uint8_t>& directory = records_->guildDirectory;
    board.SetNames(DirectoryGuildName(directory, guild_a), DirectoryGuildName(directory, guild_b));
    board.SetScores(score_a, score_b);
  }
}

void CMessengerServer::OnWarDeclared(const uint8_t* message, int32_t length) {
  if (GetGuildWarPort().WarMessagesIgnoredHere()) return;
  const auto r = MessageRecord<42>(message, length);
  const std::u16string a = WarGuildName(r.data() + 2);
  const std::u16string b = WarGuildName(r.data() + 22);
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  const std::u16string own_guild = own.OwnGuildName();
  const std::u16string* opponent = nullptr;
  // The empty check keeps a player without a guild name from matching an empty name field and
  // being put into a war.
  if (!own_guild.empty() && a == own_guild)
    opponent = &b;
  else if (!own_guild.empty() && b == own_guild)
    opponent = &a;
  if (opponent != nullptr) {
    const int32_t id = FindGuildByName(*opponent);
    // State 2 is the running war that OnWarEnded and OnWarCancelled test for. It is entered only
    // when the opponent's name resolves to an id; the announcement below is shown in any case.
    if (id != -1) own.SetGuildWarState(2, 36000, id);
  }
  WarLine(FormatW(NetString(1061068), std::u16string_view(a), std::u16string_view(b)), 102, 112,
          255);
}

void CMessengerServer::OnWarChallenge(const uint8_t* message, int32_t length) {
  // Outside test server mode the challenge counts only on channel index 5; elsewhere it is dropped
  // before warRequesterName changes.
  if (TestServerMode == 0 && GetMessengerOwnStatePort().SelectedChannelIndex() != 5) return;
  const auto r = MessageRecord<22>(message, length);
  warRequesterName = WarGuildName(r.data() + 2);
  NetShowMessage(FormatW(NetString(1061072), std::u16string_view(warRequesterName)), 37591);
}

void CMessengerServer::OnWarEnded(const uint8_t* message, int32_t length) {
  const auto r = MessageRecord<46>(message, length);
  const std::u16string a = WarGuildName(r.data() + 2);
  const std::u16string b = WarGuildName(r.data() + 22);
  const uint8_t won = r[42];
  const uint8_t flag = r[43];
  const uint8_t alternative = r[44];
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  // Read before the state changes: the war's end rewrites the opponent fields.
  const std::u16string opponent = own.WarOpponentName();
  const int32_t state = own.WarState();
  // Only a war against the known opponent touches the own state. Ends of wars between other guilds
  // skip this block and just give the announcement at the bottom.
  if (!opponent.empty() && (state == 1 || state == 2) && (a == opponent || b == opponent)) {
    if (state == 2) {
      // A running war moves on to state 3 with the same opponent id, while one still in state 1
      // falls straight back to 0.
      own.SetGuildWarState(3, 4800, own.WarOpponentId());
      GuildWarPort& board = GetGuildWarPort();
      if (won == 0)
        board.AnnounceEnd(a);
      else
        board.AnnounceWin(DirectoryGuildName(records_->guildDirectory, MyGuildInfo.guildId),
                          opponent);
      if (flag != 0 && b == opponent) WarLine(NetString(1061084), 50, 255, 50);
      // Comes after the board calls and the id read above. The win announcement uses the local
      // copy of the name, which this call can't affect.
      own.ClearWarOpponent();
    } else {
      own.SetGuildWarState(0, 0, 0);
    }
  }
  // Shown whatever the own state is. The third text takes the names in reverse order, b before a.
  if (won != 0)
    WarLine(FormatW(NetString(1061069), std::u16string_view(a), std::u16string_view(b)), 102, 112,
            255);
  else if (alternative == 0)
    WarLine(FormatW(NetString(1061070), std::u16string_view(a)), 102, 112, 255);
  else
    WarLine(FormatW(NetString(1061074), std::u16string_view(b), std::u16string_view(a)), 102, 112,
            255);
}

void CMessengerServer::OnWarCancelled(const uint8_t* message, int32_t length) {
  // Any value but 0 at offset 4 leaves the war as it is.
  if (WarWord(message, length, 4) != 0) return;
  MessengerOwnStatePort& own = GetMessengerOwnStatePort();
  // State 1 reports through a message box, state 2 through a notice line, and state 3 resets
  // silently. Any other state has nothing to cancel and returns before the reset.
  switch (own.WarState()) {
    case 1:
      NetShowMessage(NetString(1061083));
      break;
    case 2:
      WarLine(NetString(1061083), 50, 255, 50);
      break;
    case 3:
      break;
    default:
      return;
  }
  own.SetGuildWarState(0, 0, 0);
}

void CMessengerServer::OnWarBannerFlag(const uint8_t* message, int32_t length) {
  // Switching the banner on only stores the flag; the names appear with the next OnWarScore.
  // Switching it off puts the two default names and a 0 to 0 score back at once.
  bannerNames = length > 2 ? message[2] : 0;
  if (bannerNames != 0) return;
  GuildWarPort& board = GetGuildWarPort();
  board.SetNames(NetString(100216), NetString(100217));
  board.SetScores(0, 0);
}

}  // namespace vaelmoor
