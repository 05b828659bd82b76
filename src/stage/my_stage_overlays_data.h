#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rect.h"

namespace vaelmoor {

class MyStage;
class jSprite;
class jMotionSet;
class jObject;

// The stage overlays: big hit, quest clear, big numbers, event animation and the small draws.
struct MyStageOverlaysData {
  // The soul-time mark and the guide arrows (40 frames, five a kind); borrowed from the
  // resource loading, null: not drawn.
  jSprite* SoulTimeSprite = nullptr;
  jSprite* GuideArrowSprite = nullptr;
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

// Small draws between the dialogs and the HUD, each called by the draw while its state says
// so; the full-screen rectangle (left unchanged unless the scene is loaded and the interface
// mode is 0 or 1).
void DrawCaptureOverlay(MyStage& stage);
void DrawButtonHints(MyStage& stage);
void DrawSoulTimeMark(MyStage& stage);
void DrawGuideArrow(MyStage& stage, int32_t kind, int32_t x, int32_t y);
// The dungeon and NPC texts, then each small draw above whose state is on.
void DrawSmallOverlays(MyStage& stage);
void DrawHintBox(MyStage& stage, std::u16string_view text, int32_t x, int32_t y);
bool IsInterfaceModeBelow2(const MyStage& stage);
void GetFullScreenRect(MyStage& stage, Rect** rect);
void DrawCentreBanner(MyStage& stage);
void DrawBigNumber(MyStage& stage, int32_t skip, int32_t x, int32_t y, int32_t value, int32_t alpha,
                   float scale);
void LoadBigHitSprite(MyStage& stage, int32_t noLoad);
void ReleaseBigHitSprite(MyStage& stage);
void DrawBigHitAndFireworks(MyStage& stage);
bool LoadQuestClearBanner(MyStage& stage);
void DrawQuestClearBanner(MyStage& stage);
void ReleaseQuestClearBanner(MyStage& stage);
void DrawInterfaceFrame(MyStage& stage);
// The overlays of one frame, each while its state says so (after the HUD).
void DrawStageOverlays(MyStage& stage);
void DrawParticleShower(MyStage& stage);
// The stage's event animation: sprite, motion set and object (null unless given a source).
void ReleaseEventAnimation(MyStage& stage);
// The draw's fade of the quest-clear banner: one step of its timer per drawn frame, the alpha
// rising by 15 to 255 and falling with the last 17 steps; the update releases it at 0.
void FadeQuestClearBanner(MyStage& stage);
// Over the guild messenger window while it is on top at its first page.
void DrawGuildMessengerTooltip(MyStage& stage);

}  // namespace vaelmoor
