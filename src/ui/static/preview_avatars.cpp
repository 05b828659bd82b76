#include "ui/static/preview_avatars.h"

#include "objects/player_object.h"

namespace vaelmoor {
namespace {

std::unique_ptr<jObject_Player> MakeStandAlone() {
  auto avatar = std::make_unique<jObject_Player>();
  avatar->Reset();
  return avatar;
}

}  // namespace

PreviewAvatars::PreviewAvatars()
    : PreviewAvatar(MakeStandAlone()), AltPreviewAvatar(MakeStandAlone()) {}
PreviewAvatars::~PreviewAvatars() = default;
PreviewAvatars::PreviewAvatars(PreviewAvatars&&) noexcept = default;
PreviewAvatars& PreviewAvatars::operator=(PreviewAvatars&&) noexcept = default;

}  // namespace vaelmoor
