#include "device/sprite_texture_budget.h"

#include <algorithm>
#include <vector>

#include "device/device_sprite_image.h"
#include "platform/platform_settings.h"

namespace vaelmoor {

void SpriteTextureBudget::EndFrame() {
  ++frame_;
  if (frame_ % kCheckFrames == 0) Enforce();
}

void SpriteTextureBudget::Enforce() {
  const PlatformSettings& settings = GetPlatformSettings();
  if (bytes_ <= settings.sprite_texture_budget_bytes) return;
  const uint64_t idle = static_cast<uint64_t>(std::max(settings.sprite_texture_idle_frames, 0));
  std::vector<DeviceSpriteImage*> unseen;
  for (DeviceSpriteImage* image = first_; image != nullptr; image = image->budgetNext_)
    if (frame_ - image->lastDrawn_ >= idle) unseen.push_back(image);
  std::sort(unseen.begin(), unseen.end(),
            [](const DeviceSpriteImage* a, const DeviceSpriteImage* b) {
              return a->lastDrawn_ < b->lastDrawn_;
            });
  for (DeviceSpriteImage* image : unseen) {
    if (bytes_ <= settings.sprite_texture_budget_bytes) break;
    // A frame whose pixels its owner holds keeps its texture, and its place in the list.
    image->SetTextureAside();
  }
}

void SpriteTextureBudget::Add(DeviceSpriteImage& image) {
  Remove(image);
  image.budgetBytes_ = int64_t{image.dib_.textureWidth} * image.dib_.textureHeight * 4;
  image.lastDrawn_ = frame_;
  image.budgetListed_ = true;
  image.budgetPrevious_ = nullptr;
  image.budgetNext_ = first_;
  if (first_ != nullptr) first_->budgetPrevious_ = &image;
  first_ = &image;
  bytes_ += image.budgetBytes_;
}

void SpriteTextureBudget::Remove(DeviceSpriteImage& image) {
  if (!image.budgetListed_) return;
  if (image.budgetPrevious_ != nullptr)
    image.budgetPrevious_->budgetNext_ = image.budgetNext_;
  else
    first_ = image.budgetNext_;
  if (image.budgetNext_ != nullptr) image.budgetNext_->budgetPrevious_ = image.budgetPrevious_;
  bytes_ -= image.budgetBytes_;
  image.budgetPrevious_ = image.budgetNext_ = nullptr;
  image.budgetListed_ = false;
  image.budgetBytes_ = 0;
}

}  // namespace vaelmoor
