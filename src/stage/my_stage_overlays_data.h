#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class jSprite;
class jMotionSet;
class jObject;

// The stage overlays: big hit, quest clear, big numbers, event animation and the small draws.
struct MyStageOverlaysData {
  // The soul-time mark and the guide arrows (40 frames, five a kind); borrowed from the
  // resource loading, null: not drawn.
  jSprite* SoulTimeSprite = nullptr;
  jSprite* GuideArrowSprite = nullptr;
  // The overlays of one frame, each while its state says so (after the HUD).
  std::u16string BannerText;
  std::unique_ptr<jSprite> BigHitSprite;
  uint8_t QuestClearActive = 0;
  int32_t QuestClearAlpha = 0;
  int32_t QuestClearTimer = 0;
  std::unique_ptr<jSprite> QuestClearSprite;
  uint8_t BigHitActive = 0;
  int32_t BigHitTimer = 0;
  // The full-screen interface frame's sprite (borrowed; null: not drawn).
  jSprite* InterfaceFrameSprite = nullptr;
  // The big digits ("f_number1.spr", frames 0..9; borrowed from the resource loading, null:
  // no number is drawn).
  jSprite* BigNumberSprite = nullptr;
  // The stage's event animation: sprite, motion set and object (null unless given a source).
  std::unique_ptr<jSprite> EventAnimationSprite;
  std::unique_ptr<jMotionSet> EventAnimationMotions;
  std::unique_ptr<jObject> EventAnimationObject;
  // The countdown the draw shows in big digits at the top centre while it is above 0.
  int32_t BigNumberValue = 0;
};

}  // namespace vaelmoor
