/*
 * Defines the one g_DeviceState object and binds the global names to its members as references, so
 * either spelling reads and writes the same storage. ResetDeviceState assigns new values into that
 * object, which keeps the references valid, and then sets the ports back to null.
 */
#include "device/device_state.h"

#include "device/auto_hunt_port.h"
#include "device/cursor_set.h"
#include "device/cut_scene_port.h"
#include "device/effect_volume_port.h"
#include "device/jdib16.h"
#include "device/sound_player.h"
#include "device/sprite_image_texture_port.h"
#include "device/sprite_instance.h"
#include "device/sprite_texture_budget.h"
#include "device/window_style_port.h"

namespace vaelmoor {

DeviceState g_DeviceState;

bool& SoundOnFlag = g_DeviceState.soundOnFlag;
bool& CursorShown = g_DeviceState.cursorShown;
int32_t& StretchOnlyDrawMode = g_DeviceState.stretchOnlyDrawMode;
float (&UnitQuad)[12] = g_DeviceState.unitQuad;
jDib16*& CompositionImage = g_DeviceState.compositionImage;

void ResetDeviceState() {
  // Only values are overwritten: compositionImage becomes null without being deleted, since
  // whoever created it owns it.
  g_DeviceState = {};
  SetWindowStylePort(nullptr);
  SetEffectVolumePort(nullptr);
  SetCutScenePort(nullptr);
  SetAutoHuntPort(nullptr);
  SetSpriteImageTexturePort(nullptr);
  SetSpriteInstanceWorld(nullptr);
  SetCursorStageView(nullptr);
  SpriteTextureBudget::ClearScreenChange();
}

}  // namespace vaelmoor
