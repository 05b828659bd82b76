// The infinity dungeon's heads-up display: the title, stage intro, main and stage-time panels,
// the regeneration countdown and the all-clear animations.
#include <string>

#include "core/screen_size.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/text_routines.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// Measures frame 0. A missing frame or a failed GetRect gives an empty box, which the callers then
// treat as width 0.
SpriteRect InfDunFrameBox(jSprite* sprite) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box{};
  if (f == nullptr || !f->GetRect(&box)) return {};
  return box;
}

// The object borrows both pointers, which the display's unique_ptr members own, so the sprite and
// motion set must stay loaded for as long as the object is used.
std::unique_ptr<jObject> InfDunAnimation(jSprite* sprite, jMotionSet* motions) {
  auto object = std::make_unique<jObject>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->SetAction(0);
  object->SetFrame(0);
  object->SetMotion(0);
  object->inUse = 1;
  object->active = 1;
  object->SetVisible(0);
  return object;
}

// Plays an animation once at the screen's centre: drawn, stepped, and stopped at its last frame.
void PlayInfDunAnimation(jObject* animation) {
  // inUse is the gate: once it is cleared at the last frame, further calls draw nothing until
  // StartAnimation sets it again.
  if (animation == nullptr || animation->inUse == 0) return;
  // The position is set again on each call, so the animation stays centred if the screen size
  // changes.
  animation->SetPos(GetScreenWidth() / 2, GetScreenHeight() / 2);
  animation->Draw(ScreenRect, -1);
  animation->ProcessInView(ScreenRect);
  // Rewinding here, after the final step, lets the next StartAnimation begin at the first frame
  // merely by setting the two flags.
  if (animation->IsLastFrame() && animation->active != 0) {
    animation->active = 0;
    animation->RewindMotion();
    animation->LoadFrameDelay();
    animation->inUse = 0;
  }
}

// Gives 0 for negative numbers and for those above 999. The callers use the count to decide which
// zeros must be drawn, so such a number shows only its digits above zero.
int32_t InfDunDigitCount(int32_t n) {
  if (n >= 0 && n <= 9) return 1;
  if (n >= 10 && n <= 99) return 2;
  if (n >= 100 && n <= 999) return 3;
  return 0;
}

void InfDunTopLeft(jSprite* sprite, int32_t frame, int32_t x, int32_t y) {
  sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

}  // namespace

// Load failures are not reported from here. The draw methods test the pointers they need and leave
// out their part when one is null, so a missing file costs one panel or animation, not the whole
// display.
void InfinityDungeon1PUI::LoadHudSprites() {
  LoadUISprite(number2Sprite, u"Number2.spr");
  LoadUISprite(number3Sprite, u"Number3.spr");
  LoadUISprite(number4Sprite, u"Number4.spr");
  LoadUISprite(mainPanelSprite, u"img_InfDun_MainUI_1P.spr");
  LoadUISprite(stageCaptionSprite, u"img_InfDun_Stage.spr");
  LoadUISprite(stageTimeSprite, u"img_InfDun_StageTime.spr");
  LoadUISprite(number5Sprite, u"Number5.spr");
  LoadUISprite(regenCaptionSprite, u"img_InfDun_RegenCountDown.spr");
  LoadUISprite(cashMarkSprite, u"img_Infinity_Dungeon_Cash_Use.spr");
  if (LoadUISpriteFolder(titleLogoSprite, u"img_InfinityDungeon_Title_Logo.spr", titleLogoMotion,
                         u"img_InfinityDungeon_Title_Logo.mot"))
    titleLogo = InfDunAnimation(titleLogoSprite.get(), titleLogoMotion.get());
  if (LoadUISpriteFolder(successSprite, u"img_InfinityDungeon_AllClear_Success.spr", successMotion,
                         u"img_InfinityDungeon_AllClear_Success.mot"))
    successAnim = InfDunAnimation(successSprite.get(), successMotion.get());
  if (LoadUISpriteFolder(failSprite, u"img_InfinityDungeon_AllClear_Fail.spr", failMotion,
                         u"img_InfinityDungeon_AllClear_Fail.mot"))
    failAnim = InfDunAnimation(failSprite.get(), failMotion.get());
}

// Picks the parts for the current state; those without a case, such as 0, draw nothing. In state 2
// the intro is drawn first, so the panels lie over it where they meet.
void InfinityDungeon1PUI::Draw() {
  switch (state) {
    case 1:
      return DrawTitleLogo();
    case 2:
      DrawStageIntro();
      DrawMainPanel();
      return DrawStageTimePanel();
    case 3:
    case 4:
      DrawMainPanel();
      return DrawStageTimePanel();
    case 5:
      return DrawAllClear(1);
    case 6:
      return DrawAllClear(2);
    default:
      return;
  }
}

// Away from the dungeon's map the logo is neither drawn nor stepped, so its animation waits
// instead of running out unseen.
void InfinityDungeon1PUI::DrawTitleLogo() {
  if (titleLogo && IsInfinityDungeonMap()) PlayInfDunAnimation(titleLogo.get());
}

// Kind 1 is the success animation of state 5, kind 2 the failure animation of state 6.
void InfinityDungeon1PUI::DrawAllClear(int32_t kind) {
  if (kind == 1) PlayInfDunAnimation(successAnim.get());
  if (kind == 2) PlayInfDunAnimation(failAnim.get());
}

void InfinityDungeon1PUI::DrawStageIntro() {
  if (!stageCaptionSprite || !number3Sprite) return;
  const SpriteRect box = InfDunFrameBox(number3Sprite.get());
  // Half a digit's width, taken from frame 0 of the number sprite. It separates the digits on the
  // left from the caption on the right of introX, so the whole line slides together as StepIntro
  // moves that one value.
  const auto half = static_cast<int32_t>(static_cast<uint32_t>(box.right - box.left) >> 1);
  const int32_t y = GetScreenHeight() / 2 - 30;
  const int32_t x = introX;
  const int32_t count = InfDunDigitCount(stageNumber);
  const int32_t hundreds = GetStageDigit(10);
  const int32_t tens = GetStageDigit(1);
  const int32_t units = GetStageDigit(0);
  // The digit count keeps zeros inside a number: for stage 105 the tens digit is 0, but the count
  // of 3 still has it drawn. For stage 7 the count is 1 and both higher places stay blank. The
  // digit 1 gets a smaller offset than the others, which puts it closer to its right neighbour.
  if (hundreds > 0 || count == 3)
    number3Sprite->DrawFrame(hundreds, x - half - (hundreds == 1 ? 65 : 90), y);
  if (tens > 0 || count >= 2) number3Sprite->DrawFrame(tens, x - half - (tens == 1 ? 30 : 45), y);
  if (units > 0 || count >= 1) number3Sprite->DrawFrame(units, x - half, y);
  stageCaptionSprite->DrawFrame(0, x + half, y);
}

// Formats hours, minutes and seconds: 3725 seconds give m = 62, so the text is 01:02:05. The hours
// wrap to 0 at 60.
std::u16string InfinityDungeon1PUI::TotalTimeText(int32_t totalSeconds) {
  const int32_t m = totalSeconds / 60;
  return FormatW(u"%02d:%02d:%02d", (m / 60) % 60, m % 60, totalSeconds % 60);
}

void InfinityDungeon1PUI::DrawMainPanel() {
  if (!mainPanelSprite || !number2Sprite || !number5Sprite || !regenCaptionSprite) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  mainPanelSprite->DrawFrame(0, w / 2 - 150, 20);
  const int32_t count = InfDunDigitCount(stageNumber);
  const int32_t hundreds = GetStageDigit(10);
  const int32_t tens = GetStageDigit(1);
  const int32_t units = GetStageDigit(0);
  // Same rule for zeros as in the stage intro, with offsets from the screen's middle instead of
  // the sliding position.
  if (hundreds > 0 || count == 3)
    number2Sprite->DrawFrame(hundreds, w / 2 - (hundreds == 1 ? 67 : 75), 30);
  if (tens > 0 || count >= 2) number2Sprite->DrawFrame(tens, w / 2 - (tens == 1 ? 47 : 52), 30);
  if (units > 0 || count >= 1) number2Sprite->DrawFrame(units, w / 2 - (units == 1 ? 28 : 30), 30);
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    text->DrawText(w / 2 + 40, 78, TotalTimeText(totalSeconds), 4097, 1.0f, 0xFFFFFFFFu, 255,
                   0xFF000000u);
    text->Flush();
  }
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  // From here on only the regeneration view is drawn, under the same status test that
  // StepRegeneration uses to count down. The two tests must agree, or the number would show
  // without moving.
  if (own == nullptr || own->GetStatusValue() <= 0) return;
  // The stretched layer covers the panel already drawn, and the caption and number follow so that
  // they stay on top of it.
  if (jSprite* white = WhiteSprite()) white->DrawFrameStretched(0, 0, 0, w, h, 1, 0x7F000000u);
  regenCaptionSprite->DrawFrame(0, 300, h / 2 - 100);
  // Each frame of the number stands for 40 ticks: the full 400 give frame 10, 399 give 9, and
  // anything below 40 gives 0.
  number5Sprite->DrawFrame(regenTicks / 40, w / 2, h / 2);
}

void InfinityDungeon1PUI::DrawStageTimePanel() {
  if (!stageTimeSprite || !number4Sprite) return;
  if (IsViewFlagOn()) ToggleViewFlagDialogs(true);
  const SpriteRect box = InfDunFrameBox(stageTimeSprite.get());
  // The panel is set against the right edge by its own width and starts at the minimap's height,
  // or at the top when that dialog does not exist.
  const int32_t x0 = GetScreenWidth() - (box.right - box.left);
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  const int32_t y0 = minimap != nullptr ? minimap->height : 0;
  InfDunTopLeft(stageTimeSprite.get(), 0, x0, y0);
  // Minutes and seconds are split into single digit frames: 754 seconds give 12 and 34, drawn as
  // 1, 2, 3 and 4. Two minute digits reach as far as 5999 seconds.
  const int32_t m = stageSeconds / 60;
  const int32_t r = stageSeconds % 60;
  InfDunTopLeft(number4Sprite.get(), m / 10, x0 + 85, y0 + 8);
  InfDunTopLeft(number4Sprite.get(), m % 10, x0 + 97, y0 + 8);
  InfDunTopLeft(number4Sprite.get(), r / 10, x0 + 152, y0 + 8);
  InfDunTopLeft(number4Sprite.get(), r % 10, x0 + 164, y0 + 8);
  if (cashUsed != 0 && cashMarkSprite) InfDunTopLeft(cashMarkSprite.get(), 0, x0, y0 + 35);
}

}  // namespace vaelmoor
