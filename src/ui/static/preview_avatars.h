#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class jObject_Player;

// The stand-alone player objects that dialogs draw with the dialog camera: the own look (the
// character window avatar), the viewed player's look and the own second look that stands in
// while the own look is in soul form (the character window's soul avatar). The two own looks
// are made at the data start-up and dressed by the own appearance and look change; the others
// stay null until something builds them. Main thread.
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
};

// The equipment slots the look's parts come from, in the dressing order (weapon, dress, second
// dress, mantle, hair, hat, eyes, face, second face, hair accessory, weapon accessory).
inline constexpr std::array<int32_t, 11> kLookSlots = {0, 1, 11, 4, 7, 6, 8, 9, 12, 14, 20};

// The data start-up's character window avatars (PreviewAvatar and AltPreviewAvatar), each made
// and reset; kept when already made. Their particles are the world scene's: they are made once
// the scene exists and released before it goes.
void CreateCharacterWindowAvatars(PreviewAvatars& avatars);
void ReleaseCharacterWindowAvatars(PreviewAvatars& avatars);

}  // namespace vaelmoor
