#pragma once

#include <cstdint>

#include "net/messenger_request_records.h"

namespace vaelmoor {

class CGUIDialog;
class jObject_SHOPNPC;
class jProject;

// The small records and accessors the event cases share.

#pragma pack(push, 1)
// Two reference records the cases reset before reuse; the kept fields stay as they are.
struct ReferenceRecordA {
  uint16_t kept16;
  uint8_t byte;
  uint8_t kept8;
  int32_t value;
  uint16_t first;
  uint16_t second;
  static void Reset(ReferenceRecordA& r);
};
static_assert(sizeof(ReferenceRecordA) == 12);

struct ReferenceRecordB {
  uint16_t kept16;
  uint8_t byte;
  uint8_t kept8;
  int32_t value;
  uint16_t word;
  uint16_t marks[4];
  uint16_t last;
  static void Reset(ReferenceRecordB& r);
};
static_assert(sizeof(ReferenceRecordB) == 20);
#pragma pack(pop)

// Ten user values of a dialog: value n for n 0 to 9, 0 for any larger n.
int32_t GetUserValue(const CGUIDialog& dialog, uint32_t n);
void ClearUserValues(CGUIDialog& dialog);

// The scene's shop NPC n (0 to 39); null above 39 or without a scene.
jObject_SHOPNPC* GetShopNpc(jProject* project, uint32_t n);

// Whether both values of a pair are set (not -1).
bool IsPairSet(int32_t first, int32_t second);

}  // namespace vaelmoor
