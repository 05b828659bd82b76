#pragma once

#include <cstdint>
#include <vector>

#include "tables/tbl_file_writer.h"

namespace vaelmoor::world {

// The guild benefits table's records (tb_GuildBenefits.tbl), cell by cell as the world's tables
// lay them out (a 4-byte key, the texts at 7, 34 and 38, one byte a cell elsewhere): ten guild
// level steps (kind 2), four member steps (kind 3), four greater benefits (kind 4) and six buffs
// (kind 5), each with its cost and the guild level it needs.
void AddGuildBenefitRecords(TblFileWriter& table);

// The character's guild as the messenger role tells it on stage entry: membership as its master
// (3322), the guild's information with its level and fund (3113), its money and largest
// contributions (3915) and the benefits it bought (3916: two member steps, the second greater
// benefit, the first and third buffs).
inline constexpr int32_t kWorldGuildId = 7;
inline constexpr const char* kWorldGuildName = "Moorwardens";
inline constexpr int32_t kWorldGuildLevel = 3;
inline constexpr int32_t kWorldGuildFund = 1250000;
inline constexpr int64_t kWorldGuildMoney = 3400000;
std::vector<std::vector<uint8_t>> WorldGuildMessages();
// The guild's benefit purchase log (3918): three purchases by the guild's members.
std::vector<uint8_t> WorldGuildLog();

// The guild's members besides its master, as the member list request (3102) is answered
// (3103): two officers online on the first two channels, a member with a name as long as a name
// field holds and one offline; the guild window lists them and whispers to them.
std::vector<uint8_t> WorldGuildMembers();

// Another guild the sample guild keeps as a friend, with a mark of its own: the guild list
// (3107) names both guilds and the related guilds (3324) hold it, so the guild window's
// relations page lists it. A double click there asks for it by name (3114), answered with its
// card (3115); the card's first showing asks for the mark (3110), answered with its pixels
// (3111), which the client keeps as a file and shows from the next showing on.
inline constexpr int32_t kWorldOtherGuildId = 12;
inline constexpr const char* kWorldOtherGuildName = "Hawkmoor";
inline constexpr const char* kWorldOtherGuildSecondName = "Hawks";
inline constexpr int8_t kWorldOtherGuildMarkNumber = 3;
std::vector<std::vector<uint8_t>> WorldGuildRelations();
std::vector<uint8_t> WorldOtherGuildCard();
std::vector<uint8_t> WorldOtherGuildMark();

}  // namespace vaelmoor::world
