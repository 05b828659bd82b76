/*
 * Filters messages about map objects and hands the accepted ones to the port. A table gives each
 * id its record size and the rule for dropping it; an id outside the table is ignored. The record
 * is copied before the rule is tested, because one rule reads a field from it, and the handler may
 * alter that copy before the port sees it.
 */
#include "field/map_objects.h"

#include <vector>

#include "device/sound_front_ends.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/map_objects_port.h"
#include "net/field_msg_header.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

// The first four rules depend only on loading and the scene; k63 and k78 add tests of their own.
enum class Drop : uint8_t { kNever, kWhileLoading, kWithoutScene, kLoadingOrNoScene, k63, k78 };

struct MapObjectCase {
  uint16_t id;
  uint16_t size;
  Drop drop;
};

// `size` bounds each offset read below: id 77 reads byte 25 of 40, id 92 writes byte 157 of 192.
constexpr MapObjectCase kCases[] = {
    {56, 96, Drop::kWhileLoading},   {63, 52, Drop::k63},
    {66, 2568, Drop::kWithoutScene}, {67, 20, Drop::kWhileLoading},
    {74, 144, Drop::kWhileLoading},  {75, 20, Drop::kWhileLoading},
    {77, 40, Drop::kWhileLoading},   {78, 28, Drop::k78},
    {79, 5016, Drop::kNever},        {92, 192, Drop::kLoadingOrNoScene},
    {97, 20, Drop::kNever},          {99, 20, Drop::kNever},
};

const MapObjectCase* FindCase(uint32_t id) {
  for (const MapObjectCase& c : kCases)
    if (c.id == id) return &c;
  return nullptr;
}

bool Dropped(Drop drop, const std::vector<uint8_t>& record) {
  MapObjectsPort& port = GetMapObjectsPort();
  switch (drop) {
    case Drop::kNever:
      return false;
    case Drop::kWhileLoading:
      return GetFieldStagePort().MapLoadPending();
    case Drop::kWithoutScene:
      return !port.SceneExists();
    case Drop::kLoadingOrNoScene:
      return GetFieldStagePort().MapLoadPending() || !port.SceneExists();
    case Drop::k63:
      // Id 63 is also dropped when its word at offset 12 is zero.
      return GetFieldStagePort().MapLoadPending() || !port.SceneExists() ||
             GetLe32(record.data() + 12) == 0;
    case Drop::k78: {
      const int32_t theme = CurrentTheme();
      const int32_t stage = CurrentStage();
      // On these two maps id 78 is dropped only while the tutorial guide exists.
      const bool tutorial_map = (theme == 1 && stage == 96) || (theme == 64 && stage == 91);
      return GetFieldStagePort().MapLoadPending() ||
             (tutorial_map && GetFieldStagePort().TutorialGuideExists());
    }
  }
  return false;
}

}  // namespace

void OnMapObjectMessage(uint32_t id, const uint8_t* message, size_t available) {
  const MapObjectCase* c = FindCase(id);
  if (c == nullptr) return;
  std::vector<uint8_t> record =
      LocalFieldRecord(static_cast<uint16_t>(id), c->size, message, available);
  if (Dropped(c->drop, record)) return;
  MapObjectsPort& port = GetMapObjectsPort();
  const int32_t character = static_cast<int32_t>(GetLe32(record.data() + 12));
  const bool own = character == MyCharacterId;
  if (id == 77 && own) {
    const int32_t item = static_cast<int32_t>(GetLe32(record.data() + 20));
    FieldOwnStatePort& state = GetFieldOwnStatePort();
    // An item counts as listed only if byte 25 is set and its id is in the list; a listed one is
    // neither announced nor heard.
    const bool listed = record[25] != 0 && state.IsInIdList(item);
    if (!listed && state.AnnounceItem(item))
      PlaySound2D(405, "sound/Ui_Effect/UI_itempickup.wav", 0, 0);
  }
  // Read before the port handles the record, so both uses of the flag agree even if that call
  // changes the shop's state.
  const bool shop_open = id == 92 && port.CashShopOpen();
  if (shop_open) record[157] = 0;
  port.OnMapObjectMessage(id, record.data(), record.size());
  if (shop_open && own) port.KeepFusionRecord(record.data());
}

}  // namespace vaelmoor
