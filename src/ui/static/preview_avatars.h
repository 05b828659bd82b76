#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class MyInfoState;
class jMotionSet;
class jObject_MyPlayer;
class jObject_Player;
class jSprite;

// The stand-alone player objects that dialogs draw with the dialog camera: the own look, the
// viewed player's look and the own second look that stands in while the own look is in soul
// form (both null until something builds them). Main thread.
struct PreviewAvatars {
  PreviewAvatars();
  ~PreviewAvatars();
  PreviewAvatars(PreviewAvatars&&) noexcept;
  PreviewAvatars& operator=(PreviewAvatars&&) noexcept;

  std::unique_ptr<jObject_Player> PreviewAvatar;
  std::unique_ptr<jObject_Player> ViewedPlayerAvatar;
  std::unique_ptr<jObject_Player> AltPreviewAvatar;
  // The player the user information dialogs show, dressed by the messenger's answer.
  std::unique_ptr<jObject_Player> InspectAvatar;
  // What the own look was last dressed from: the body and the item ids of the look's slots.
  const jSprite* dressedBody = nullptr;
  const jMotionSet* dressedMotions = nullptr;
  std::array<int32_t, 11> dressedIds{};
};

// The equipment slots the look's parts come from, in the dressing order (weapon, dress, second
// dress, mantle, hair, hat, eyes, face, second face, hair accessory, weapon accessory).
inline constexpr std::array<int32_t, 11> kLookSlots = {0, 1, 11, 4, 7, 6, 8, 9, 12, 14, 20};

// The own look: made on first use with the local player's body and motions, and dressed again
// from the own equipment whenever the body or one of the look's items changed. Null while the
// local player has no body.
jObject_Player* DressPreviewAvatar(PreviewAvatars& avatars, const jObject_MyPlayer& player,
                                   const MyInfoState& own);

}  // namespace vaelmoor
