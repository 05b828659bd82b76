#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

#pragma pack(push, 1)
// One received parcel of the parcel list (field message 720 holds twelve from byte 12): the
// parcel's item record, the sender's name (client code page), the money sent and when it was
// sent (seconds since 1970).
struct ParcelEntry {
  uint8_t item[184];
  char senderName[20];
  int64_t money;
  int32_t sentTime;
};
#pragma pack(pop)
static_assert(sizeof(ParcelEntry) == 216);

// The parcel service window's fee, sender, money and sent time with the selection mark (15302),
// the personal shop's money figure and title (15000) and the skill window's points (12000).
// Three parcel statics write what they show into their own text first. Main thread.
class ParcelShopSkillTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
