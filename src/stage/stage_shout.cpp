/*
 * Builds the shout panel's avatar and item picture and keeps them in one shared ShoutPanelObjects
 * until they are replaced or reset. The avatar is made anew at each call. The item must be
 * prepared before SetShoutItemShown has an effect, since that call only switches an existing
 * object.
 */
#include "stage/stage_shout.h"

#include <span>

#include "objects/game_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_state.h"

namespace vaelmoor {

// Defaulted here, where the headers of the owned types are included, because deleting an owned
// object needs its complete type.
ShoutPanelObjects::ShoutPanelObjects() = default;
ShoutPanelObjects::~ShoutPanelObjects() = default;
ShoutPanelObjects::ShoutPanelObjects(ShoutPanelObjects&&) noexcept = default;
ShoutPanelObjects& ShoutPanelObjects::operator=(ShoutPanelObjects&&) noexcept = default;

ShoutPanelObjects& GetShoutPanelObjects() {
  static ShoutPanelObjects objects;
  return objects;
}

void ResetShoutPanelObjects() {
  GetShoutPanelObjects() = {};
}

bool StageShout::Theme77Flag() {
  return GetStageState().CurrentTheme == 77;
}

void StageShout::ShowShoutAvatar(const ShoutAvatarLook& look) {
  auto avatar = std::make_unique<jObject_Player>();
  // Reset runs before the fields are filled, so it cannot wipe them.
  avatar->Reset();
  avatar->sprite = LoadAvatarPart(look.avatarPart);
  avatar->motionSet = GetAvatarPart(look.avatarPart);
  avatar->name.Assign(look.name.c_str());
  avatar->SetDirection(-1);
  avatar->typeId = 1003;
  avatar->inUse = 0;
  avatar->active = 1;
  avatar->SetVisible(0);
  avatar->SetMotion(17);
  avatar->SetFrame(0);
  avatar->SetPos(100.0, 100.0);
  // The dresser takes the first eleven of the twelve looks; the twelfth has no layer.
  ApplyPlayerEquipLook(avatar.get(),
                       EquipIdsFromWords(std::span<const int32_t, 11>(look.equipment.data(), 11)));
  // The avatar is handed over only once it is dressed, so the panel keeps the former one until
  // then.
  GetShoutPanelObjects().ShoutAvatar = std::move(avatar);
}

bool StageShout::PrepareShoutItemObject() {
  ShoutPanelObjects& panel = GetShoutPanelObjects();
  // Loaded beside the shown pictures: a failed load keeps the last object and what it shows.
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motions;
  if (LoadUISpriteFolder(sprite, u"ShoutItem.spr", motions, u"ShoutItem.mot") && sprite &&
      motions) {
    auto item = std::make_unique<jObject>();
    // The item only borrows the sprite and motions; the panel takes ownership of them below.
    item->sprite = sprite.get();
    item->motionSet = motions.get();
    item->SetMotion(0);
    item->SetFrame(0);
    item->typeId = 0;
    item->inUse = 1;
    // Starts switched off; SetShoutItemShown sets this field later.
    item->active = 0;
    item->SetVisible(1);
    item->SetPos(100.0, 100.0);
    // The item goes first: this destroys the old item before the next two lines free the sprite
    // and motions it points to.
    panel.ShoutItemObject = std::move(item);
    panel.ShoutItemSprite = std::move(sprite);
    panel.ShoutItemMotions = std::move(motions);
  }
  // Also true when this load failed but an earlier item is still held.
  return panel.ShoutItemObject != nullptr;
}

void StageShout::SetShoutItemShown(uint8_t shown) {
  if (jObject* item = GetShoutPanelObjects().ShoutItemObject.get()) item->active = shown;
}

}  // namespace vaelmoor
