#include "ui/events/event_records.h"

#include <cstring>

#include "gui/gui_dialog.h"
#include "objects/shop_npc_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {
constexpr uint32_t kUserValues = 10;
}  // namespace

MessengerMsg3204& MessengerMsg3204::Init(MessengerMsg3204& m) {
  std::memset(&m, 0, sizeof(m));
  m.id = 3204;
  m.row = -1;
  m.kind = 4;
  return m;
}

void MessengerMsg3302::Init(MessengerMsg3302& m) {
  m = {3302, 0, 0};
}

void MessengerMsg3514::Init(MessengerMsg3514& m) {
  std::memset(&m, 0, sizeof(m));
  m.id = 3514;
}

void ReferenceRecordA::Reset(ReferenceRecordA& r) {
  r.byte = 255;
  r.value = 0;
  r.first = 0xFFFF;
  r.second = 0xFFFF;
}

void ReferenceRecordB::Reset(ReferenceRecordB& r) {
  r.byte = 0;
  r.value = -1;
  r.word = 0;
  for (uint16_t& mark : r.marks) mark = 0xFFFF;
  r.last = 0;
}

int32_t GetUserValue(const CGUIDialog& dialog, uint32_t n) {
  return n < kUserValues ? dialog.gameValues[n] : 0;
}

void ClearUserValues(CGUIDialog& dialog) {
  for (uint32_t n = 0; n < kUserValues; ++n) dialog.gameValues[n] = 0;
}

jObject_SHOPNPC* GetShopNpc(jProject* project, uint32_t n) {
  if (project == nullptr || n >= static_cast<uint32_t>(kShopNpcSlots)) return nullptr;
  return project->shopNpcs.At(n);
}

bool IsPairSet(int32_t first, int32_t second) {
  return first != -1 && second != -1;
}

}  // namespace vaelmoor
