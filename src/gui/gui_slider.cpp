/*
 * Maps an integer between a minimum and a maximum to a thumb's pixel offset and back. SetValue
 * clamps and lets UpdateRects move the thumb, while HandleMouse turns drags and track clicks into
 * SetValue calls and then runs the virtual hooks, which pass the options dialog's values on to the
 * sound player. SetValue itself runs no hook, so one slider can move another without a loop.
 * CGUISlider_Opacity replaces the hooks to set its dialog's opacity instead.
 */
#include "gui/gui_slider.h"

#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/stage_flags_port.h"
#include "gui/system_dialog_ids.h"
#include "gui/window_input_port.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

namespace {

bool IsSoundSlider(uint32_t id) {
  return id == kOptionsMusicSlider || id == kOptionsEffectSlider || id == kOptionsSoundSlider;
}

bool FishingPlace(StageFlagsPort& stage) {
  const int32_t s = stage.SecondMapStage();
  return stage.SecondMapTheme() == 3 && s >= 70 && s <= 79;
}

bool RainyPlace(StageFlagsPort& stage) {
  const int32_t s = stage.SecondMapStage();
  return stage.SecondMapTheme() == 11 && s >= 1 && s <= 7;
}

// The sound slider drives both sound sliders of the options dialog and both volumes.
void ApplyBoth(int32_t value) {
  // Moving the two thumbs through SetValue changes no volume, so the volumes are set separately
  // below; either half still works when the dialog or the player is absent.
  if (CGUIDialog* options = FindDialog(kOptionsDialogId)) {
    for (uint32_t other : {kOptionsMusicSlider, kOptionsEffectSlider})
      if (auto* s = static_cast<CGUISlider*>(options->GetControl(other, kGuiSlider)))
        s->SetValue(value, 0);
  }
  if (g_pMSound != nullptr) {
    g_pMSound->SetMusicVolume(value);
    g_pMSound->SetEffectVolume(value);
  }
}

}  // namespace

CGUISlider::CGUISlider(CGUIDialog* owner, int32_t startValue)
    : CGUIControl(owner), current(startValue) {
  type = kGuiSlider;
}

void CGUISlider::SetRange(int32_t newMinimum, int32_t newMaximum) {
  minimum = newMinimum;
  maximum = newMaximum;
  SetValue(current, 0);
}

void CGUISlider::SetValue(int32_t newValue, uint32_t) {
  if (newValue < minimum) newValue = minimum;
  if (newValue > maximum) newValue = maximum;
  if (newValue == current) return;
  current = newValue;
  UpdateRects();
}

void CGUISlider::UpdateRects() {
  CGUIControl::UpdateRects();
  // The thumb is a square of the control's height centred on the left end, then shifted by the
  // value: width 200, range 0 to 100 and value 50 give an offset of 100. An empty range gives 0
  // instead of a division by zero.
  thumbRect = rcScreen;
  thumbRect.right = thumbRect.left + rcScreen.Height();
  OffsetRect(thumbRect, -(thumbRect.Width() / 2), 0);
  const int32_t range = maximum - minimum;
  thumbOffset = range != 0 ? static_cast<int32_t>(static_cast<double>(rcScreen.Width()) *
                                                  (current - minimum) / range)
                           : 0;
  OffsetRect(thumbRect, thumbOffset, 0);
}

// At either end half the thumb lies outside rcScreen, so it is tested as well.
bool CGUISlider::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py) || PtInRect(thumbRect, px, py);
}

void CGUISlider::OnMouseLeave() {
  mouseOver = 0;
  pressed = 0;
  GUIHoverControl = nullptr;
}

int32_t CGUISlider::ValueAt(int32_t distance) const {
  const int32_t w = rcScreen.Width();
  const float ratio =
      w != 0 ? static_cast<float>(static_cast<double>(maximum - minimum) / w) : 0.0f;
  return static_cast<int32_t>(distance * static_cast<double>(ratio) + (minimum + 0.5));
}

// Stops effects when the effect slider is grabbed in the places whose sound AfterRelease starts
// again; both test the same stages and rain states, so change them together.
void CGUISlider::AfterGrab() {
  if (id != kOptionsEffectSlider || g_pMSound == nullptr) return;
  StageFlagsPort& stage = GetStageFlagsPort();
  const int32_t rain = stage.RainState();
  if (FishingPlace(stage) || (RainyPlace(stage) && (rain == 1 || rain == 2)))
    g_pMSound->StopEffectsB(-1);
}

void CGUISlider::AfterTrackStep() {
  if (id == kOptionsSoundSlider) ApplyBoth(current);
}

void CGUISlider::AtThumbClick() {
  if (id == kOptionsMusicSlider && g_pMSound != nullptr) g_pMSound->SetMusicVolume(current);
}

void CGUISlider::AfterDragStep() {
  if (id == kOptionsMusicSlider && g_pMSound != nullptr) g_pMSound->SetMusicVolume(current);
  if (id == kOptionsEffectSlider && g_pMSound != nullptr) g_pMSound->SetEffectVolume(current);
  if (id == kOptionsSoundSlider) ApplyBoth(current);
}

void CGUISlider::AfterRelease() {
  if (id != kOptionsEffectSlider || g_pMSound == nullptr) return;
  StageFlagsPort& stage = GetStageFlagsPort();
  if (FishingPlace(stage)) {
    PlaySoundB(0, 478, "sound/ETC/CY_fishingplace.wav", 0, 1);
  } else if (RainyPlace(stage)) {
    if (stage.RainState() == 1) PlaySoundB(0, 462, "sound/ETC/drizzle.wav", 0, 1);
    if (stage.RainState() == 2) PlaySoundB(0, 474, "sound/ETC/drizzle.wav", 0, 1);
  }
}

bool CGUISlider::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t, int64_t) {
  if (!thumbShown || !visible) return false;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (PtInRect(thumbRect, px, py)) {
        pressed = 1;
        dragStartX = px;
        // Holds the thumb's offset minus the mouse, so a move yields the old offset plus the
        // distance moved: grabbed at 340 with offset 100, a move to 360 gives 120, with no jump at
        // the grab.
        dragOffset = thumbOffset - px;
        if (!focus && dialog != nullptr) dialog->RequestFocus(this);
        AfterGrab();
        return true;
      }
      if (!PtInRect(rcScreen, px, py)) return false;
      const int32_t thumbX = rcScreen.left + thumbOffset;
      if (px == thumbX) {
        AtThumbClick();
        return false;
      }
      // A track click moves the value by one towards the mouse, however far away it is, and sends
      // no event.
      SetValue(px > thumbX ? current + 1 : current - 1, 1);
      AfterTrackStep();
      return true;
    }
    case WM_MOUSEMOVE:
      if (!pressed) return false;
      SetValue(ValueAt(px + dragOffset), 1);
      AfterDragStep();
      return true;
    case WM_LBUTTONUP:
      if (!pressed) return false;
      // Cleared before the event goes out, so a handler already finds the slider released.
      pressed = 0;
      GetWindowInputPort().ReleaseMouseCapture();
      CGUIDialog::ClearFocus();
      if (dialog != nullptr) dialog->SendEvent(kGuiEventSliderChanged, 1, this);
      AfterRelease();
      return true;
    default:
      return false;
  }
}

void CGUISlider::Render() {
  if (!thumbShown) return;
  const bool held = visible && pressed;
  const int32_t p = held ? 1 : 0;
  const uint32_t colour = held || mouseOver ? 0xC8FFFFFF : 0xFFFFFFFF;
  const int32_t dx = dialog != nullptr ? dialog->x : 0;
  const int32_t dy = dialog != nullptr ? dialog->y : 0;
  const int32_t drawX = dx + x + thumbOffset + p;
  const int32_t drawY = dy + y + p;
  if (IsSoundSlider(id)) {
    if (jSpriteFrame* frame = SpriteSet::GetFrame(GetGuiServices().soundThumbSprite, 0))
      frame->DrawEx(drawX, drawY, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    return;
  }
  if (jSpriteFrame* frame = SpriteSet::GetFrame(GetGuiServices().sliderControlSprite, 0);
      frame != nullptr && frame->image != nullptr)
    frame->image->DrawClipped(drawX, drawY, 0, 0, 6, 14, colour);
}

void CGUISlider_Opacity::ApplyAlpha() {
  // Maps 0..100 to 25..255: 0 still leaves 25, and 50 gives 140. A value above 100 would no longer
  // fit the byte.
  if (dialog != nullptr) dialog->opacity = static_cast<uint8_t>(current * 230 / 100 + 25);
}

}  // namespace vaelmoor
