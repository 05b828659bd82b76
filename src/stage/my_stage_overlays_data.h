#pragma once

#include <array>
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
class ParticleManager;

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

  // ---- overlays the frame paints itself ----
  // The PvP start count-down (frames, from 320) and the result picture; their sprites are
  // loaded on first use.
  uint8_t PvpCountdownOn = 0;
  uint8_t PvpResultOn = 0;
  uint32_t PvpCountdownCounter = 0;
  int32_t PvpResultFrame = 0;
  std::unique_ptr<jSprite> PvpCountdownSprite;
  std::unique_ptr<jSprite> PvpStartSprite;
  std::unique_ptr<jSprite> PvpResultSprite;
  // The white flash (frames 0..159, advanced by the update).
  uint8_t ScreenFlashOn = 0;
  int32_t ScreenFlashFrames = 0;
  // The player marker and its four values; nothing turns the marker on yet.
  uint8_t PlayerMarkerOn = 0;
  struct MarkerValues {
    int32_t a = 0;
    int32_t b = 0;
    float c = 250.0f;
    float d = 187.5f;
  };
  MarkerValues PlayerMarkerValues;
  // The two kill counters (current / goal) and the kill-count banner (count, frames).
  struct KillCounter {
    uint8_t on = 0;
    int32_t current = 0;
    int32_t goal = 0;
  };
  std::array<KillCounter, 2> KillCounters{};
  uint8_t KillBannerOn = 0;
  int32_t KillBannerCount = 0;
  int32_t KillBannerFrames = 0;
  // The combo counter drawn beside the helper character.
  int32_t ComboCount = 0;
  // The boss health gauge's shown flag (its frame counter is the gauge's own) and the
  // mini-game count-down's two values (-1: unset).
  uint8_t MiniGameGaugeOn = 0;
  std::array<int32_t, 2> MiniGameCountdown{-1, -1};
  // The hints of the frame: the first HUD hint and the blocking flag that hides both, the
  // action-10 band's flag, the money slot's wait (frames), the time the stage came up
  // (milliseconds, for the special stages' guide texts) and the cut-scene picture (flag, block
  // counter, frames left, alpha).
  uint8_t HudHintOn = 0;
  uint8_t HudHintsBlocked = 0;
  uint8_t StateBannerOn = 0;
  int32_t MoneyWaitFrames = 0;
  uint32_t StageStartTime = 0;
  uint8_t CutScenePictureOn = 0;
  int32_t CutSceneBlockCounter = 0;
  int32_t CutScenePictureFrames = 0;
  int32_t CutScenePictureAlpha = 0;
  // Borrowed from the resource loading (null: that overlay draws nothing): the title banner,
  // its theme marks ("ThemeAttribute.spr"), the return-to-select picture and the combo digits
  // with their backs.
  jSprite* TitleSprite = nullptr;
  jSprite* ThemeMarkSprite = nullptr;
  jSprite* OpeningSprite = nullptr;
  // The map borders' "ResourceLoading.spr" (the loading screen lets its own go), loaded the
  // first time a border is drawn and tried once.
  std::unique_ptr<jSprite> BorderSprite;
  bool BorderSpriteTried = false;
  std::array<jSprite*, 2> ComboDigitSprites{};
  std::array<jSprite*, 2> ComboBackSprites{};
  // The castle-war state icon ("cwstate.spr", frames 0-3) and the wedding shout's panel
  // ("Dialog_WeddingShout.spr"), borrowed likewise; the shout is shown while WeddingShoutOn,
  // which no message or window turns on yet.
  jSprite* CastleWarStateSprite = nullptr;
  jSprite* WeddingShoutSprite = nullptr;
  uint8_t WeddingShoutOn = 0;
  // The talk panel's frames ("range_talk.spr"), its click mark ("sangin_talk_Click.spr") and the
  // item marks ("miniicon.spr"), borrowed likewise.
  jSprite* TalkPanelSprite = nullptr;
  jSprite* TalkClickSprite = nullptr;
  jSprite* MiniIconSprite = nullptr;
  // While the Flash frame (dialog 35400) is up the talk panel is not painted; nothing shows
  // that frame yet, so nothing sets this.
  uint8_t FlashFrameOn = 0;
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
// One falling confetti piece (effects 118 to 122) from a random column of the screen's top.
void EmitConfettiParticle(ParticleManager& particles, int32_t screen_width);
// The stage's event animation: sprite, motion set and object (null unless given a source).
void ReleaseEventAnimation(MyStage& stage);
// The draw's fade of the quest-clear banner: one step of its timer per drawn frame, the alpha
// rising by 15 to 255 and falling with the last 17 steps; the update releases it at 0.
void FadeQuestClearBanner(MyStage& stage);
// Over the guild messenger window while it is on top at its first page.
void DrawGuildMessengerTooltip(MyStage& stage);

}  // namespace vaelmoor
