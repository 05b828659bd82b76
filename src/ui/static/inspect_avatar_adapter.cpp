/*
 * Turns a raw character record into the one shared figure that the user information dialogs show.
 * ShowOnPreview checks the record, dresses the avatar and then publishes the level, class, items
 * and player pointer; PreviewName reads the name back from the same avatar.
 */
#include "ui/static/inspect_avatar_adapter.h"

#include <array>
#include <memory>

#include "net/wire_bytes.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "ui/static/static_content_state.h"
#include "world/object_creation.h"

namespace vaelmoor {

namespace {

constexpr int32_t kViewRecordBytes = 2244;
constexpr size_t kBodyAt = 20;
constexpr size_t kEquipmentAt = 24;
constexpr size_t kSlots = 25;
// The look's eleven item ids by record offset, in the dressing order.
constexpr std::array<size_t, 11> kLookAt = {24, 28, 68, 40, 52, 48, 56, 60, 72, 80, 104};

// Does no bounds check; ShowOnPreview's length test covers the offsets used, the highest being 24
// + 4 * 24 = 120.
int32_t RecordI32(const uint8_t* record, size_t at) {
  return static_cast<int32_t>(GetLe32(record + at));
}

}  // namespace

bool InspectAvatarAdapter::ShowOnPreview(const uint8_t* record, int32_t length,
                                         const std::u16string& name, uint8_t) {
  // Refuses before anything changes, so the earlier figure stays.
  if (record == nullptr || length < kViewRecordBytes) return false;
  StaticContentState& ui = GetStaticContentState();
  std::unique_ptr<jObject_Player>& owned = ui.avatars.InspectAvatar;
  // Created once and then reused, so InspectedPlayer keeps pointing at a live object.
  if (!owned) owned = std::make_unique<jObject_Player>();
  jObject_Player& avatar = *owned;
  MakeWindowFigure(avatar, RecordI32(record, kBodyAt));
  avatar.name.Assign(name.c_str());
  avatar.m_look0 = record[4];
  avatar.m_look1 = record[5];
  avatar.m_lookClass = record[6];
  avatar.m_look3 = record[7];
  // Bytes 8 and 9 go in crossed order.
  avatar.m_look4 = record[9];
  avatar.m_look5 = record[8];
  avatar.serverId = RecordI32(record, 12);
  PlayerEquipIds look;
  int32_t* parts[] = {
      &look.weapon, &look.dress, &look.dress2, &look.mantle,        &look.hair,           &look.hat,
      &look.eye,    &look.face,  &look.face2,  &look.hairAccessory, &look.weaponAccessory};
  // Pairs kLookAt with parts by position; reorder both together.
  for (size_t i = 0; i < kLookAt.size(); ++i) *parts[i] = RecordI32(record, kLookAt[i]);
  ApplyPlayerEquipLook(&avatar, look, false);

  // The figures the dialogs' name lines read: level, class and the growth steps.
  ui.inspected.level = record[4];
  ui.inspected.jobClass = record[5];
  ui.inspected.growth = {record[6], record[7], record[9]};
  for (size_t s = 0; s < kSlots; ++s) {
    const int32_t item = RecordI32(record, kEquipmentAt + 4 * s);
    ui.InspectedEquipment[1].slots[s].itemId = item;
    ui.InspectedEquipment[0].slots[s].itemId = item;
  }
  ui.InspectedPlayer = &avatar;
  return true;
}

std::u16string InspectAvatarAdapter::PreviewName() {
  const jObject_Player* avatar = GetStaticContentState().avatars.InspectAvatar.get();
  return avatar != nullptr ? std::u16string(avatar->name.view()) : std::u16string();
}

}  // namespace vaelmoor
