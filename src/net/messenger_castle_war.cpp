// The castle war's record and status messages: the castle channel's record, the castle guilds'
// names, the phase notices and the castle-war display.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/text_buffers.h"
#include "device/sound_front_ends.h"
#include "gui/notice_lines.h"
#include "net/guild_marks.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/my_guild_info.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {
namespace {

constexpr uint16_t kCastleChannel = 5;
constexpr size_t kCastleNameChars = 20;

void CastleLine(int32_t text_id, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255) {
  MainNoticeLines.AddLine(NetString(text_id), r, g, b, 1600);
}

std::u16string CastleGuildName(const GuildListEntry& entry) {
  std::u16string name = MultiByteToWide(ServiceCodePage(), entry.name);
  if (name.size() > kCastleNameChars) name.resize(kCastleNameChars);
  return name;
}

}  // namespace

std::array<uint8_t, 12> MakeCastleStateReset() {
  auto reset = NewMessengerRecord<3502, 12>();
  reset[2] = 255;
  PutLe16(reset.data() + 8, 0xFFFF);
  PutLe16(reset.data() + 10, 0xFFFF);
  return reset;
}

std::array<uint8_t, 20> MakeCastleStatusDefault() {
  auto status = NewMessengerRecord<3503, 20>();
  std::fill(status.begin() + 10, status.begin() + 18, uint8_t{0xFF});
  return status;
}

void CMessengerServer::OnCastleState(const uint8_t* message, int32_t length) {
  if (GetMessengerOwnStatePort().SelectedChannelIndex() != kCastleChannel) return;
  const auto r = MessageRecord<12>(message, length);
  castleRecordWords = {GetLe32(r.data()), GetLe32(r.data() + 4), GetLe32(r.data() + 8)};
  MessengerWarState.state = r[2];
  MessengerWarState.stage = static_cast<int32_t>(GetLe32(r.data() + 4));
  MessengerWarState.sideA = static_cast<int16_t>(GetLe16(r.data() + 8));
  MessengerWarState.sideB = static_cast<int16_t>(GetLe16(r.data() + 10));
  GetMessengerStagePort().SetCastleWarStageValue(MessengerWarState.stage);
}

void CMessengerServer::OnCastleStatus(const uint8_t* message, int32_t length) {
  // A short message keeps the defaults (guilds and result -1) for what it does not hold.
  const auto r = MessageRecord<sizeof(MessengerCastleStatus)>(message, length);
  const int32_t held = std::max(length, 0);
  MessengerCastleStatus& s = CastleStatus;
  s = {};
  if (held >= 2) s.id = GetLe16(r.data());
  if (held >= 3) s.state = static_cast<int8_t>(r[2]);
  if (held >= 4) s.unknown3 = r[3];
  if (held >= 8) s.result = static_cast<int32_t>(GetLe32(r.data() + 4));
  if (held >= 9) s.minutes = r[8];
  if (held >= 10) s.seconds = r[9];
  if (held >= 12) s.guildB = static_cast<int16_t>(GetLe16(r.data() + 10));
  if (held >= 14) s.guildA = static_cast<int16_t>(GetLe16(r.data() + 12));
  if (held >= 20) s.unknown16 = GetLe32(r.data() + 16);
  const MessengerCastleStatus status = CastleStatus;
  if (status.guildA >= 0 || status.guildB >= 0) {
    const std::vector<uint8_t>& directory = records_->guildDirectory;
    if (const std::optional<GuildListEntry> a = FindGuildListEntry(directory, status.guildA))
      castleNameA = CastleGuildName(*a);
    if (const std::optional<GuildListEntry> b = FindGuildListEntry(directory, status.guildB);
        b && !b->name.empty())
      castleNameB = CastleGuildName(*b);
  }
  MessengerStagePort& stage = GetMessengerStagePort();
  const auto minutes = static_cast<int8_t>(status.minutes);
  const auto seconds = static_cast<int8_t>(status.seconds);
  switch (status.state) {
    case 1:
      CastleLine(1060017);
      break;
    case 2:
      CastleLine(1060019);
      break;
    case 3:
      CastleLine(1060018);
      break;
    case 4:
      if (status.minutes == 60 && status.seconds == 0) {
        CastleLine(1060049);
        InitTextBuffers(u"CWState");
      }
      stage.ShowCastleWarState(4, minutes, seconds, status.result);
      break;
    case 5: {
      CastleLine(1060050);
      const int32_t own_alliance = MyGuildInfo.allianceCode;
      if (status.result == 0) {
        CastleLine(1060009, 255, 100, 100);
        stage.ShowCastleWarState(5, minutes, seconds, 0);
        if (MessengerWarState.sideA == own_alliance) PlaySound2D(505, "sound/ETC/do_win.wav", 0, 0);
      } else if (status.result == 1) {
        CastleLine(1065070, 100, 100, 255);
        stage.ShowCastleWarState(5, minutes, seconds, 1);
        if (MessengerWarState.sideB == own_alliance) PlaySound2D(505, "sound/ETC/do_win.wav", 0, 0);
      }
      // The castle war is over: the castle record back to no phase and no sides.
      const std::array<uint8_t, 12> reset = MakeCastleStateReset();
      OnCastleState(reset.data(), static_cast<int32_t>(reset.size()));
      stage.RestartMapMusic();
      break;
    }
    case 6:
      stage.ShowCastleWarState(6, minutes, seconds, status.result);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
