#include "device/sprite_texture_budget.h"

#include <algorithm>
#include <vector>

#include "device/device_sprite_image.h"
#include "platform/platform_settings.h"
#include "platform/process_memory.h"

namespace vaelmoor {

void SpriteTextureBudget::EndFrame() {
  if (closed_pending_) EnforceClosed();
  ++frame_;
  // The frame under way at the change is the first of the settling ones.
  if (screen_changed_at_ != 0 && frame_ + 1 >= screen_changed_at_ + kScreenSettleFrames) {
    const uint64_t since = screen_changed_at_ - 1;
    screen_changed_at_ = 0;
    SetAsideUnseenSince(since);
  }
  if (frame_ % kCheckFrames == 0) Enforce();
}

void SpriteTextureBudget::ScreenChanged() {
  // Draws in the frame under way count as the new screen's.
  screen_changed_at_ = frame_ + 1;
}

void SpriteTextureBudget::SetAsideUnseenSince(uint64_t since) {
  const int64_t before = bytes_;
  for (DeviceSpriteImage* image = first_; image != nullptr;) {
    // Setting a frame aside takes it off the list: the next one is read first.
    DeviceSpriteImage* const next = image->budgetNext_;
    // A frame whose pixels its owner holds keeps its texture.
    if (image->lastDrawn_ < since) image->SetTextureAside();
    image = next;
  }
  GiveBack(before - bytes_);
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
  const int64_t before = bytes_;
  for (DeviceSpriteImage* image : unseen) {
    if (bytes_ <= settings.sprite_texture_budget_bytes) break;
    // A frame whose pixels its owner holds keeps its texture, and its place in the list.
    image->SetTextureAside();
  }
  GiveBack(before - bytes_);
}

void SpriteTextureBudget::GiveBack(int64_t released) {
  // The driver keeps a texture's texels in this process's heap, where what it frees stays
  // resident until the allocator hands its free pages back.
  if (released >= kGiveBackBytes) ReturnFreeHeap();
}

void SpriteTextureBudget::OwnerClosed(const void* owner) {
  if (owner == nullptr) return;
  for (DeviceSpriteImage* image = first_; image != nullptr; image = image->budgetNext_) {
    if (image->budgetOwner_ != owner) continue;
    // Counted from the frame under way: a draw in it, for this owner or another, keeps it.
    image->closedAt_ = frame_ + 1;
    closed_pending_ = true;
  }
}

namespace {

// Closed (closed_at is the frame of the close plus one, 0 for none), and not drawn since.
bool StillClosed(uint64_t closed_at, uint64_t last_drawn) {
  return closed_at != 0 && last_drawn + 1 < closed_at;
}

}  // namespace

int64_t SpriteTextureBudget::ClosedBytes() {
  int64_t bytes = 0;
  for (DeviceSpriteImage* image = first_; image != nullptr; image = image->budgetNext_)
    if (StillClosed(image->closedAt_, image->lastDrawn_)) bytes += image->budgetBytes_;
  return bytes;
}

void SpriteTextureBudget::EnforceClosed() {
  closed_pending_ = false;
  std::vector<DeviceSpriteImage*> closed;
  int64_t bytes = 0;
  for (DeviceSpriteImage* image = first_; image != nullptr; image = image->budgetNext_) {
    if (image->closedAt_ == 0) continue;
    if (!StillClosed(image->closedAt_, image->lastDrawn_)) {
      // Drawn again since (a window opened again, a frame another window shares).
      image->closedAt_ = 0;
      continue;
    }
    closed.push_back(image);
    bytes += image->budgetBytes_;
  }
  const int64_t budget = GetPlatformSettings().sprite_texture_closed_budget_bytes;
  if (bytes <= budget) return;
  std::sort(closed.begin(), closed.end(),
            [](const DeviceSpriteImage* a, const DeviceSpriteImage* b) {
              return a->closedAt_ != b->closedAt_ ? a->closedAt_ < b->closedAt_
                                                  : a->lastDrawn_ < b->lastDrawn_;
            });
  const int64_t before = bytes;
  for (DeviceSpriteImage* image : closed) {
    if (bytes <= budget) break;
    const int64_t counted = image->budgetBytes_;
    // A frame whose pixels its owner holds keeps its texture.
    if (image->SetTextureAside()) bytes -= counted;
  }
  GiveBack(before - bytes);
}

void SpriteTextureBudget::Add(DeviceSpriteImage& image) {
  Remove(image);
  image.budgetBytes_ = int64_t{image.dib_.textureWidth} * image.dib_.textureHeight * 4;
  image.lastDrawn_ = frame_;
  image.budgetOwner_ = owner_;
  image.closedAt_ = 0;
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
  image.closedAt_ = 0;
  image.budgetListed_ = false;
  image.budgetBytes_ = 0;
}

}  // namespace vaelmoor
