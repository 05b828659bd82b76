/*
 * Keeps one animated object that follows the own player on screen and is switched by message
 * values. After CreateScreenEffectHolder, Create loads the sprite and motions, OnPlayMessage picks
 * a motion or stops it, and Update and Draw act while the object is active. If the resources are
 * missing, object_ stays empty and these calls do nothing.
 */
#include "features/events/screen_effect_holder.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "objects/my_player_object.h"
#include "resources/resource_id_maps.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

std::unique_ptr<ScreenEffectHolder>& TheScreenEffectHolder() {
  return ProcessOwned<std::unique_ptr<ScreenEffectHolder>, struct ScreenEffectHolderSlot>();
}

}  // namespace

void ScreenEffectHolder::Create() {
  // Dropped before loading, so a failed load leaves no earlier effect behind.
  object_.reset();
  jSprite* sprite = LoadEffectSprite(kEffectId);
  jMotionSet* motions = GetEffectSprite(kEffectId);
  if (sprite == nullptr || motions == nullptr) return;
  object_ = std::make_unique<jObject>();
  object_->sprite = sprite;
  object_->motionSet = motions;
  object_->SetMotion(0);
  object_->SetFrame(0);
  object_->typeId = 0;
  object_->inUse = 0;
  object_->active = 0;
  object_->SetVisible(0);
}

void ScreenEffectHolder::OnPlayMessage(int32_t value) {
  if (!object_) return;
  if (value == kStopValue) {
    object_->inUse = 0;
    object_->active = 0;
    object_->SetVisible(0);
    object_->SetMotion(0);
    return;
  }
  object_->inUse = 1;
  object_->active = 1;
  object_->SetVisible(1);
  // An index outside the motion table is ignored, so the previous motion keeps playing.
  object_->SetMotion(value);
}

void ScreenEffectHolder::Update() {
  if (object_ && object_->active != 0) object_->ProcessInView(ScreenRect);
}

void ScreenEffectHolder::Draw() {
  if (!object_ || object_->active == 0 || g_pProject == nullptr) return;
  jObject_MyPlayer* player = g_pProject->GetMyPlayer();
  if (player == nullptr || player->inUse == 0) return;
  int32_t x = 0, y = 0;
  // Without a map view x and y stay 0, and the effect is drawn there.
  const Rect* view = g_pProject->mapView ? g_pProject->mapView->GetViewRect() : nullptr;
  if (view != nullptr) player->GetScreenPos(*view, &x, &y);
  object_->SetPos(x, y);
  object_->Draw(ScreenRect, -1);
}

bool ScreenEffectHolder::IsPlaying() const {
  return object_ && object_->active != 0;
}

void ScreenEffectHolder::Release() {
  object_.reset();
}

ScreenEffectHolder* GetScreenEffectHolder() {
  return TheScreenEffectHolder().get();
}

ScreenEffectHolder& CreateScreenEffectHolder() {
  // Replaces and destroys an existing holder, so a pointer from GetScreenEffectHolder must not be
  // kept across this call.
  TheScreenEffectHolder() = std::make_unique<ScreenEffectHolder>();
  return *TheScreenEffectHolder();
}

void ReleaseScreenEffectHolder() {
  TheScreenEffectHolder().reset();
}

}  // namespace vaelmoor
