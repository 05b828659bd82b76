// The three-slot combination (570), the result animations over the item-service window and
// the highlight sparkle of the slot the combination works on.

#include <array>
#include <cstdlib>

#include "core/screen_size.h"
#include "field/field_msg_layouts.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_work_ids.h"
#include "resources/resource_id_maps.h"
#include "resources/ui_sprite_loaders.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// Runs the slot animation behind request 570 and plays effects over the item-service window.
// AnimateRequest570 moves three slot poses by a frame counter, sends the request at frame 280, and
// puts the slots back on these home poses once its result object has played out. On the way it
// sets the highlighted slot, which UpdateHighlightSparkle reads to place particles.
// CreateRainbowSuccess and CreateRainbowSlotEffects fill the effect table that UpdateResultEffects
// plays and empties. Each effect owns its sprite and motion set, and its object only borrows them.
constexpr std::array<ItemServiceState::SlotPose, 3> kHomePoses{{{50, 207}, {108, 150}, {164, 207}}};

// A fresh object on the effect's sprite and motion set: motion 0, frame 0, in use, not shown.
std::unique_ptr<jObject> NewResultObject(jSprite* sprite, jMotionSet* motionSet, float scale) {
  auto o = std::make_unique<jObject>();
  o->sprite = sprite;
  o->motionSet = motionSet;
  o->SetAction(0);
  o->SetFrame(0);
  o->SetMotion(0);
  o->SetScale(scale);
  o->active = 1;
  o->inUse = 1;
  o->SetVisible(0);
  return o;
}

// One frame of a result object placed at (x, y): true once its last frame was played.
bool PlayResultObject(jObject& o, int32_t x, int32_t y) {
  o.SetPos(x, y);
  o.Process();
  return o.IsLastFrame();
}

// The slot's place over its window plus an offset; false without the slot.
bool SlotPlace(const CGUIDialog* window, uint32_t id, int32_t dx, int32_t dy, int32_t& x,
               int32_t& y) {
  // A missing window or slot leaves x and y untouched, so callers must test the result before
  // using them.
  const CGUISlot* slot = window != nullptr ? window->GetSlot(id) : nullptr;
  if (slot == nullptr) return false;
  x = slot->x + window->x + dx;
  y = slot->y + window->y + dy;
  return true;
}

void ShowSlot(uint32_t id, uint8_t shown) {
  if (CGUISlot* slot = ServiceSlot(id)) slot->visible = shown;
}

}  // namespace

void MyInfoState::CreateRainbowSuccess() {
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motionSet;
  if (!LoadUISpriteFolder(sprite, u"RainbowSuccess_Effect.spr", motionSet,
                          u"RainbowSuccess_Effect.mot"))
    return;
  ServiceResultEffect& effect = g_StateState.serviceResultEffects[0];
  // The old object holds plain pointers to the sprite and motion set replaced below, so it has to
  // go first.
  effect.object.reset();
  effect.sprite = std::move(sprite);
  effect.motionSet = std::move(motionSet);
  effect.object = NewResultObject(effect.sprite.get(), effect.motionSet.get(), 1.0f);
}

void MyInfoState::CreateRainbowSlotEffects() {
  // Effects 1 to 3 follow the slots 800001 to 800003.
  for (size_t i = 1; i <= 3; ++i) {
    // Each slot effect loads its own copy, so one that finishes can free its sprite while the
    // others still play. A failed load skips just that slot and leaves its earlier effect in
    // place.
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotionSet> motionSet;
    if (!LoadUISpriteFolder(sprite, u"RainbowSuccess_Effect.spr", motionSet,
                            u"RainbowSuccess_Effect.mot"))
      continue;
    ServiceResultEffect& effect = g_StateState.serviceResultEffects[i];
    effect.object.reset();
    effect.sprite = std::move(sprite);
    effect.motionSet = std::move(motionSet);
    effect.object = NewResultObject(effect.sprite.get(), effect.motionSet.get(), 1.0f);
  }
}

void MyInfoState::AnimateRequest570() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request570;
  auto& poses = service.slots570;
  // The early returns in here leave only the lambda, so a result object that already exists keeps
  // playing below even when the animation is stopped or waiting.
  auto body = [&] {
    if (member.start == 0 || service.serviceBusy == 0) return;
    StepServiceGlow(service, 5);
    if (member.frame == 280) {
      const CGUISlot* first = ServiceSlot(kCaptionsCell1);
      const CGUISlot* stone = ServiceSlot(kCaptionsCell2);
      const CGUISlot* third = ServiceSlot(kCaptionsCell3);
      // Returning before the increment holds the counter at 280, so the slots are tested again on
      // the next call. Once the message is sent the counter moves to 281 and it is not sent twice.
      if (!ServiceSlotHolds(first, 1) || !ServiceSlotHolds(stone, 4) || !ServiceSlotHolds(third, 1))
        return;
      FieldMsg570 m;
      m.Init();
      size_t at = 0;
      for (const CGUISlot* slot : {first, stone, third}) {
        m.SetSlot(at++, static_cast<uint8_t>(ServiceSlotPocket(slot)));
        m.SetSlot(at++, static_cast<uint8_t>(ServiceSlotIndex(slot)));
      }
      SendStateRequest(m);
    }
    ++member.frame;
    service.threeSlotHighlight = 1;
    const int32_t frame = member.frame;
    // The middle slot sinks first. From y 150 at 3 a frame, the 41st step gives 273 and is clamped
    // to 272; from then on each frame passes the limit again and costs 13 brightness instead of 2,
    // until the slot is hidden.
    if (frame < 60) {
      service.highlightedSlot = kCaptionsCell2;
      ItemServiceState::SlotPose& p = poses[1];
      p.brightness -= 2;
      p.y += 3;
      if (p.y > 272) {
        p.y = 272;
        p.brightness -= 11;
        p.scale -= 0.1f;
      }
      if (p.brightness < 0) {
        p.brightness = 0;
        p.scale = 0.0f;
        ShowSlot(kCaptionsCell2, 0);
      }
      if (p.brightness > 0)
        if (CGUISlot* slot = ServiceSlot(kCaptionsCell2)) slot->SetLocation(108, p.y);
    } else if (frame < 190) {
      // Frames 60 to 119 move the left slot and 120 to 189 the right one, mirrored through step.
      const bool left = frame < 120;
      const uint32_t id = left ? kCaptionsCell1 : kCaptionsCell3;
      const int32_t step = left ? 1 : -1;
      service.highlightedSlot = static_cast<int32_t>(id);
      ItemServiceState::SlotPose& p = poses[left ? 0 : 2];
      p.x += step;
      p.y += 2;
      const bool short_of_middle = left ? p.x < 108 : p.x > 108;
      // The slot slides along y 230 until it reaches the middle. From (50, 207) the 12th step
      // gives (62, 231), which becomes (63, 230); after that x gains 2 a frame up to 108, and only
      // then does y grow past 230.
      if (p.y > 230 && short_of_middle) {
        p.y = 230;
        p.x += step;
      }
      if (left ? p.x >= 108 : p.x <= 108) {
        p.x = 108;
        p.y += 1;
      }
      if (p.y > 272) {
        p.y = 272;
        p.scale -= 0.1f;
      }
      if (p.scale <= 0.0f) {
        p.scale = 0.0f;
        ShowSlot(id, 0);
        if (!left) {
          // This branch can run again on later frames, when the manager is already gone, hence the
          // null test. Without a manager UpdateHighlightSparkle emits nothing.
          if (ParticleManager* sparkles = Effects().particleManagers[4].get()) sparkles->Clear();
          Effects().particleManagers[4].reset();
        }
      }
      if (CGUISlot* slot = ServiceSlot(id)) slot->SetLocation(p.x, p.y);
    } else {
      // Stages 1 to 4 begin at frames 190, 195, 200 and 205.
      for (int32_t stage = 1; stage <= 4; ++stage)
        if (frame == 185 + 5 * stage) service.stage570 = stage;
      ServiceResultEffect& effect = g_StateState.combinationEffect;
      if (frame == 210 && effect.sprite != nullptr && effect.motionSet != nullptr)
        effect.object = NewResultObject(effect.sprite.get(), effect.motionSet.get(), 2.0f);
    }
  };
  body();
  ServiceResultEffect& effect = g_StateState.combinationEffect;
  if (effect.object == nullptr) return;
  const CGUIDialog* window = FindDialog(kServiceWindow);
  int32_t x = 0;
  int32_t y = 0;
  // Without the window or its fourth slot the object is not advanced, so the reset below waits
  // too.
  if (!SlotPlace(window, kCaptionsCell4, 16, 8, x, y)) return;
  if (!PlayResultObject(*effect.object, x, y)) return;
  // This also drops the sprite and motion set, so frame 210 of another run shows a result only if
  // they have been loaded again.
  effect = ServiceResultEffect{};
  for (size_t i = 0; i < 3; ++i) {
    // Relies on the three cell ids being consecutive.
    const uint32_t id = kCaptionsCell1 + static_cast<uint32_t>(i);
    ShowSlot(id, 1);
    if (CGUISlot* slot = ServiceSlot(id)) slot->SetLocation(kHomePoses[i].x, kHomePoses[i].y);
  }
  poses = kHomePoses;
}

void MyInfoState::UpdateResultEffects() {
  const CGUIDialog* window = FindDialog(kServiceWindow);
  const CGUIDialog* box = FindDialog(kUpgradeItemDialogId);
  // Effects 0 and 1 share the first cell, but effect 0 moves to the upgrade dialog's cell while
  // that dialog is visible.
  constexpr std::array<uint32_t, 4> kFollows = {kCaptionsCell1, kCaptionsCell1, kCaptionsCell2,
                                                kCaptionsCell3};
  for (size_t i = 0; i < kFollows.size(); ++i) {
    ServiceResultEffect& effect = g_StateState.serviceResultEffects[i];
    if (effect.object == nullptr || effect.sprite == nullptr || effect.motionSet == nullptr ||
        effect.object->inUse == 0)
      continue;
    int32_t x = 0;
    int32_t y = 0;
    const bool placed = i == 0 && box != nullptr && box->visible != 0
                            ? SlotPlace(box, kUpgradeItemCell, 18, 15, x, y)
                            : SlotPlace(window, kFollows[i], 15, 15, x, y);
    // An effect with no place to be drawn is paused, not dropped.
    if (!placed) continue;
    if (PlayResultObject(*effect.object, x, y)) effect = ServiceResultEffect{};
  }
}

void MyInfoState::UpdateHighlightSparkle() {
  const ItemServiceState& service = Display().service;
  ParticleManager* sparkles = Effects().particleManagers[4].get();
  if (service.threeSlotHighlight == 0 || sparkles == nullptr) return;
  const int32_t id = service.highlightedSlot;
  if (id != kCaptionsCell1 && id != kCaptionsCell2 && id != kCaptionsCell3) return;
  const CGUIDialog* window = FindDialog(kServiceWindow);
  const CGUISlot* slot = window != nullptr ? window->GetSlot(static_cast<uint32_t>(id)) : nullptr;
  const CGUISlot* middle = window != nullptr ? window->GetSlot(kCaptionsCell4) : nullptr;
  if (slot == nullptr || middle == nullptr) return;
  const int32_t effect = id == kCaptionsCell2 ? 110 : 109;
  // The centre comes from the fourth slot's size, whichever slot is highlighted. The random part
  // spreads x from 8 left to 9 right of it, and y from 10 above to 7 below.
  const int32_t x = slot->x + std::rand() % 18 + middle->width / 2 + window->x - 8;
  const int32_t y = slot->y + std::rand() % 18 + middle->height / 2 + window->y - 10;
  sparkles->Emit(1016, LoadEffectSprite(effect), GetEffectSprite(effect), 0, static_cast<float>(x),
                 static_cast<float>(y), 1, -1.8f, 0, 0, 0, 0.0f, 1.0f, 0.5f, 1.0f, 1, 1);
}

}  // namespace vaelmoor
