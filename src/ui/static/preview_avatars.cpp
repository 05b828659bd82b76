/*
 * Makes and frees the two own-look avatars, and defines the special members here, where
 * jObject_Player is a complete type, because std::unique_ptr cannot delete the forward-declared
 * class that the header shows.
 */
#include "ui/static/preview_avatars.h"

#include "objects/player_object.h"

namespace vaelmoor {

PreviewAvatars::PreviewAvatars() = default;
PreviewAvatars::~PreviewAvatars() = default;
PreviewAvatars::PreviewAvatars(PreviewAvatars&&) noexcept = default;
PreviewAvatars& PreviewAvatars::operator=(PreviewAvatars&&) noexcept = default;

void CreateCharacterWindowAvatars(PreviewAvatars& avatars) {
  for (std::unique_ptr<jObject_Player>* avatar :
       {&avatars.PreviewAvatar, &avatars.AltPreviewAvatar}) {
    if (*avatar != nullptr) continue;
    *avatar = std::make_unique<jObject_Player>();
    (*avatar)->Reset();
  }
}

void ReleaseCharacterWindowAvatars(PreviewAvatars& avatars) {
  avatars.PreviewAvatar.reset();
  avatars.AltPreviewAvatar.reset();
}

}  // namespace vaelmoor
