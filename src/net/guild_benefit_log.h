#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The guild benefit purchase log (3918) as it came, with its valid flag and the page the log
// window shows. Three parallel arrays of 30 entries after the id: the amount (i64 at 2), the
// buyer's name (40 bytes each at 242, client code page, ended by a NUL or the field's end) and
// the benefit's id (u32 at 1442; 0 = no entry). Main thread.
struct GuildBenefitLog {
  static constexpr int32_t kRecordSize = 1562;
  static constexpr int32_t kEntries = 30;
  static constexpr int32_t kAmountOffset = 2;
  static constexpr int32_t kNameOffset = 242;
  static constexpr int32_t kNameBytes = 40;
  static constexpr int32_t kIdOffset = 1442;
  static_assert(kIdOffset + 4 * kEntries == kRecordSize);

  std::array<uint8_t, kRecordSize> record{};
  uint8_t valid = 0;
  int32_t page = 0;  // GuildBenefitLogPage

  // The entries used: from the first up to the first whose benefit id is 0.
  int32_t UsedEntries() const;
  int64_t Amount(int32_t entry) const;
  uint32_t BenefitId(int32_t entry) const;
  // The name's bytes up to its NUL (at most the field).
  const char* Name(int32_t entry, int32_t& length) const;
};

// Lives in the network folder's state (net_state.h).
extern GuildBenefitLog& g_GuildBenefitLog;

}  // namespace vaelmoor
