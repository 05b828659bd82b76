#include "ui/static/preview_avatars.h"

#include "gamedata/item_data.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "world/object_creation.h"

namespace vaelmoor {

PreviewAvatars::PreviewAvatars() = default;
PreviewAvatars::~PreviewAvatars() = default;
PreviewAvatars::PreviewAvatars(PreviewAvatars&&) noexcept = default;
PreviewAvatars& PreviewAvatars::operator=(PreviewAvatars&&) noexcept = default;

jObject_Player* DressPreviewAvatar(PreviewAvatars& avatars, const jObject_MyPlayer& player,
                                   const MyInfoState& own) {
  if (player.sprite == nullptr || player.motionSet == nullptr) return nullptr;
  std::array<int32_t, 11> ids{};
  for (size_t i = 0; i < ids.size(); ++i)
    ids[i] = own.Pockets().equipment[static_cast<size_t>(kLookSlots[i])].itemId;
  jObject_Player* preview = avatars.PreviewAvatar.get();
  const bool new_body = preview == nullptr || avatars.dressedBody != player.sprite ||
                        avatars.dressedMotions != player.motionSet;
  if (preview == nullptr) {
    avatars.PreviewAvatar = std::make_unique<jObject_Player>();
    preview = avatars.PreviewAvatar.get();
  }
  if (new_body) {
    ApplyCreation(*preview, MakeCreationValues(player.sprite, player.motionSet, player.typeId, 0,
                                               0.0, 0.0, kDrawModeWorld, 1, 1.0f, 1));
    preview->active = 1;
    preview->SetAction(0);
    avatars.dressedBody = player.sprite;
    avatars.dressedMotions = player.motionSet;
  } else if (ids == avatars.dressedIds) {
    return preview;
  }
  PlayerEquipIds look = EquipIdsFromWords(ids);
  ApplyPlayerEquipLook(preview, look, false);
  avatars.dressedIds = ids;
  return preview;
}

}  // namespace vaelmoor
