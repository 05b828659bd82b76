#include "world/world_guild.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "net/wire_bytes.h"

namespace vaelmoor::world {
namespace {

struct WorldBenefitKind {
  uint8_t kind;
  int32_t count;
  const char* name;
  uint64_t cost;  // of the first; each further one costs this much more
};

// One record: nID = kind x 1000 + number.
void AddGuildBenefit(TblFileWriter& table, uint8_t kind, uint8_t number, const std::string& name,
                     uint64_t cost, uint32_t level) {
  table.Record().U32(kind * 1000u + number).U8(kind).U8(number).U8(0).Text(name);
  for (int i = 11; i < 21; ++i) table.U8(0);  // the currency at 20: the guild's own
  for (int i = 0; i < 8; ++i) table.U8(static_cast<uint8_t>(cost >> (8 * i)));
  table.U8(0);
  for (int i = 0; i < 4; ++i) table.U8(static_cast<uint8_t>(level >> (8 * i)));
  table.Text("").Text("");
}

std::vector<uint8_t> GuildMessage(uint16_t id, size_t length) {
  std::vector<uint8_t> m(length, 0);
  PutLe16(m.data(), id);
  return m;
}

void PutGuildName(uint8_t* field, const char* name) {
  std::memcpy(field, name, std::strlen(name));
}

}  // namespace

void AddGuildBenefitRecords(TblFileWriter& table) {
  static constexpr WorldBenefitKind kKinds[] = {{2, 10, "Guild Level", 100000},
                                                {3, 4, "Hall Seats", 50000},
                                                {4, 4, "Moor Banner", 250000},
                                                {5, 6, "Heather Blessing", 20000}};
  for (const WorldBenefitKind& k : kKinds)
    for (int32_t n = 1; n <= k.count; ++n) {
      // A level step needs the level before it; the others need the guild to have grown.
      const auto level = static_cast<uint32_t>(k.kind == 2 ? n - 1 : n);
      AddGuildBenefit(table, k.kind, static_cast<uint8_t>(n),
                      std::string(k.name) + " " + std::to_string(n),
                      k.cost * static_cast<uint64_t>(n), level);
    }
}

}  // namespace vaelmoor::world

namespace vaelmoor::world {

std::vector<std::vector<uint8_t>> WorldGuildMessages() {
  // Guild id, grade 10 (master), no alliance.
  auto membership = GuildMessage(3322, 24);
  const int32_t values[] = {kWorldGuildId, 10, -1, -1, 0};
  for (size_t i = 0; i < 5; ++i)
    PutLe32(membership.data() + 4 + 4 * i, static_cast<uint32_t>(values[i]));

  auto info = GuildMessage(3113, 332);
  PutLe32(info.data() + 4, 0xFFFFFFFFu);
  PutLe32(info.data() + 8, kWorldGuildLevel);
  PutLe32(info.data() + 12, kWorldGuildFund);
  // The members line reads "5 / 30": the members and the places (count 2 and count 1); count
  // 3 stands beside the name.
  PutLe32(info.data() + 16, 30);
  PutLe32(info.data() + 20, 5);  // the notice line's first number
  PutLe32(info.data() + 24, 1);
  PutGuildName(info.data() + 28, kWorldGuildName);
  PutLe32(info.data() + 88, 0xFFFFFFFFu);

  auto benefits = GuildMessage(3915, 490);
  PutLe64(benefits.data() + 2, static_cast<uint64_t>(kWorldGuildMoney));
  const std::pair<const char*, uint32_t> givers[] = {
      {"Heath", 2000000}, {"Bram", 900000}, {"Elsa", 500000}};
  for (size_t i = 0; i < 3; ++i) {
    PutLe32(benefits.data() + 10 + 8 * i, givers[i].second);
    PutGuildName(benefits.data() + 90 + 20 * i, i == 0 ? "Master" : "Member");
    PutGuildName(benefits.data() + 290 + 20 * i, givers[i].first);
  }

  auto bought = GuildMessage(3916, 82);
  const int32_t ids[] = {3002, 4002, 5001, 5003, -1};
  for (size_t i = 0; i < 5; ++i) PutLe32(bought.data() + 2 + 8 * i, static_cast<uint32_t>(ids[i]));
  return {membership, info, benefits, bought};
}

std::vector<std::vector<uint8_t>> WorldGuildRelations() {
  // Directory records of 52 bytes from 8: id, name at 4, second name at 24, kind at 44, the
  // mark number at 48.
  auto directory = GuildMessage(3107, 8 + 2 * 52);
  PutLe32(directory.data() + 4, 2);
  auto entry = [&](size_t i, int32_t id, const char* name, const char* second, int8_t mark) {
    uint8_t* r = directory.data() + 8 + 52 * i;
    PutLe32(r, static_cast<uint32_t>(id));
    PutGuildName(r + 4, name);
    PutGuildName(r + 24, second);
    r[48] = static_cast<uint8_t>(mark);
  };
  entry(0, kWorldGuildId, kWorldGuildName, "Wardens", 1);
  entry(1, kWorldOtherGuildId, kWorldOtherGuildName, kWorldOtherGuildSecondName,
        kWorldOtherGuildMarkNumber);
  // Twenty friendly guilds from 4, twenty hostile ones from 84; -1 an empty place.
  auto related = GuildMessage(3324, 164);
  std::memset(related.data() + 4, 0xFF, 160);
  PutLe32(related.data() + 4, static_cast<uint32_t>(kWorldOtherGuildId));
  return {directory, related};
}

std::vector<uint8_t> WorldOtherGuildCard() {
  // Faction at 4, five counts from 8, the name at 28 and three texts of 20 bytes after it.
  auto card = GuildMessage(3115, 108);
  PutLe32(card.data() + 4, 1);
  const int32_t counts[] = {18, 40, 2, 6, 950000};
  for (size_t i = 0; i < 5; ++i) PutLe32(card.data() + 8 + 4 * i, static_cast<uint32_t>(counts[i]));
  PutGuildName(card.data() + 28, kWorldOtherGuildName);
  PutGuildName(card.data() + 48, "Falk");
  PutGuildName(card.data() + 68, "Fen Tower");
  PutGuildName(card.data() + 88, "Wings over the fen");
  return card;
}

std::vector<uint8_t> WorldOtherGuildMark() {
  // 16 x 16 RGB565 pixels from 8, column by column: a gold hawk's cross on fen blue.
  auto mark = GuildMessage(3111, 520);
  PutLe32(mark.data() + 4, static_cast<uint32_t>(kWorldOtherGuildId));
  constexpr uint16_t kFen = (3 << 11) | (20 << 5) | 22;
  constexpr uint16_t kGold = (31 << 11) | (50 << 5) | 4;
  for (int32_t x = 0; x < 16; ++x)
    for (int32_t y = 0; y < 16; ++y) {
      const bool cross = x == y || x == 15 - y || (y >= 6 && y <= 9 && x >= 2 && x <= 13);
      PutLe16(mark.data() + 8 + 2 * (x * 16 + y), cross ? kGold : kFen);
    }
  return mark;
}

std::vector<uint8_t> WorldGuildLog() {
  // Amounts at 2, names of 40 bytes at 242, benefit ids at 1442.
  auto log = GuildMessage(3918, 1562);
  struct Purchase {
    const char* buyer;
    uint32_t benefit;
    uint32_t amount;
  };
  static constexpr Purchase kPurchases[] = {
      {"Heath", 2003, 300000}, {"Bram", 3001, 50000}, {"Elsa", 3002, 100000}};
  for (size_t i = 0; i < std::size(kPurchases); ++i) {
    PutLe32(log.data() + 2 + 8 * i, kPurchases[i].amount);
    PutGuildName(log.data() + 242 + 40 * i, kPurchases[i].buyer);
    PutLe32(log.data() + 1442 + 4 * i, kPurchases[i].benefit);
  }
  return log;
}

}  // namespace vaelmoor::world

namespace vaelmoor::world {

std::vector<uint8_t> WorldGuildMembers() {
  // Entries of 32 bytes from 8: rank, number, name at 8, online at 28, channel index at 29.
  struct Member {
    int32_t rank;
    const char* name;
    uint8_t online;
    int8_t channel;
  };
  static constexpr Member kMembers[] = {
      {9, "Heath", 1, 0}, {8, "Bram", 1, 1}, {0, "Evangelinemoorcroft", 1, 0}, {0, "Elsa", 0, -1}};
  auto list = GuildMessage(3103, 8 + 32 * std::size(kMembers));
  PutLe32(list.data() + 4, static_cast<uint32_t>(std::size(kMembers)));
  for (size_t i = 0; i < std::size(kMembers); ++i) {
    uint8_t* e = list.data() + 8 + 32 * i;
    PutLe32(e, static_cast<uint32_t>(kMembers[i].rank));
    PutLe32(e + 4, static_cast<uint32_t>(i + 1));
    PutGuildName(e + 8, kMembers[i].name);
    e[28] = kMembers[i].online;
    e[29] = static_cast<uint8_t>(kMembers[i].channel);
  }
  return list;
}

}  // namespace vaelmoor::world
