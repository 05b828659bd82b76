/*
 * Decodes entries straight from the record's raw bytes on each call; an index outside 0..29 gives
 * 0 or an empty name instead of a read past the arrays.
 */
#include "net/guild_benefit_log.h"

#include "net/wire_bytes.h"

namespace vaelmoor {

int32_t GuildBenefitLog::UsedEntries() const {
  // Counting stops at the first id of 0, so entries behind a gap are not counted.
  int32_t n = 0;
  while (n < kEntries && BenefitId(n) != 0) ++n;
  return n;
}

int64_t GuildBenefitLog::Amount(int32_t entry) const {
  if (entry < 0 || entry >= kEntries) return 0;
  const uint8_t* p = record.data() + kAmountOffset + 8 * entry;
  return static_cast<int64_t>(GetLe64(p));
}

uint32_t GuildBenefitLog::BenefitId(int32_t entry) const {
  if (entry < 0 || entry >= kEntries) return 0;
  return GetLe32(record.data() + kIdOffset + 4 * entry);
}

const char* GuildBenefitLog::Name(int32_t entry, int32_t& length) const {
  length = 0;
  if (entry < 0 || entry >= kEntries) return "";
  // The result points into `record` and lasts only as long as it; a name filling all 40 bytes has
  // no NUL, so use `length`.
  const char* name =
      reinterpret_cast<const char*>(record.data() + kNameOffset + kNameBytes * entry);
  while (length < kNameBytes && name[length] != 0) ++length;
  return name;
}

}  // namespace vaelmoor
