#include "world/world_guild.h"

#include <cstdint>
#include <string>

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
