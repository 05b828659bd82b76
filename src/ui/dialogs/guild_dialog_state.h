#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The guild messenger window's values between its clicks, with the few guild values that no
// handler sets yet (they keep their none-values until one does). Main thread.
struct GuildDialogState {
  // The guild functions are available; without them the founding name's confirmation does
  // nothing.
  uint8_t GuildFeatureFlag = 1;
  // The rank chosen in the rank dialog 14476 (0, 8 or 9; -1 none).
  int32_t GuildRankChoice = -1;
  // The guild notice shown last on the information page (0-4; -1 after a deletion).
  int32_t SelectedGuildNotice = -1;
  // The alliance notice chosen on the notice page (0-4; -1 none).
  int32_t GuildNoticeIndex = -1;
  // The question the guild handlers put to the player, kept for the reply.
  std::u16string GuildQuestionText;
  // The castle owner guilds of map themes 10 and 15 (-1 none).
  std::array<int32_t, 2> CastleOwnerGuildIds{-1, -1};
  // The benefits window's tab shown last (0-4).
  int32_t GuildBenefitsTab = 0;
  // The guild war's pending count beside war state 3, the war flag byte, the guild's standing
  // and the guild's link value (-1 none), as the messenger's answers leave them.
  int32_t GuildWarPendingCount = 0;
  uint8_t GuildWarFlag = 0;
  int32_t GuildStanding = 0;
  int32_t GuildLinkValue = -1;
  // The messenger's guild state word (2 and above blocks the rank actions) and the server flag
  // kept beside the chapter number that allows guild wars off channel 5.
  int32_t GuildMessengerState = 0;
  // The own state's count word the guild-war list page is refused by (40 and above, for players
  // who are no game masters).
  int32_t GuildWarCountWord = 0;
  uint8_t GuildWarServerFlag = 0;
  // The other guild viewed in dialog 14464: its master; the further guild value (0 or more
  // refuses a join request) and the own state's byte a join request needs. The viewed guild's
  // faction is its card's (message 3115), the allowance the messenger's 3131 mark.
  std::u16string ViewedGuildMaster;
  int32_t FurtherGuildValue = -1;
  uint8_t GuildJoinReady = 0;
  // The guild mark: whether a picture is loaded with its 512-byte pixel block, and the pocket and
  // cell of the mark item the register button found (the cell is -1 while none is pending).
  uint8_t GuildMarkLoaded = 0;
  std::array<uint8_t, 512> GuildMarkBlock{};
  int32_t GuildMarkItemPocket = 3;
  int32_t GuildMarkItemCell = -1;
};

GuildDialogState& GetGuildDialogState();

}  // namespace vaelmoor
