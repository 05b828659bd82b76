/*
 * Gates the ordinary play calls and forwards them to g_pMSound. Each play first asks
 * FrontEndsMayPlay and then adds the current effect volume, so callers pass none. SoundOnFlag is
 * the shared switch, which StopAllSounds clears and EnableSound sets.
 */
#include "device/sound_front_ends.h"

#include "device/cut_scene_port.h"
#include "device/effect_volume_port.h"
#include "device/sound_player.h"

namespace vaelmoor {

int32_t CurrentEffectVolume() {
  // A slider at 0 is still a value and is returned as 0; 100 is used only when there is none.
  if (const auto value = GetEffectVolumePort().EffectSliderValue()) return *value;
  return 100;
}

namespace {

// PlayEffectAt does not test SoundOnFlag itself, so this check is what keeps PlaySound3D silent
// while sound is off.
bool FrontEndsMayPlay() {
  if (!SoundOnFlag || g_pMSound == nullptr) return false;
  return GetCutScenePort().FlashMode() == 0;
}

}  // namespace

int32_t PlaySound2D(int32_t id, std::string_view path, int32_t pan, int32_t loop) {
  if (!FrontEndsMayPlay()) return 0;
  return g_pMSound->PlayEffect(id, path, CurrentEffectVolume(), pan, loop);
}

int32_t PlaySound3D(int32_t id, std::string_view path, float x1, float y1, float x2, float y2,
                    int32_t loop) {
  if (!FrontEndsMayPlay()) return 0;
  return g_pMSound->PlayEffectAt(id, path, x1, y1, x2, y2, loop, CurrentEffectVolume());
}

int32_t PlaySoundB(int32_t channel, int32_t id, std::string_view path, int32_t pan, int32_t loop) {
  if (!FrontEndsMayPlay()) return 0;
  return g_pMSound->PlayEffectBIfIdle(channel, path, id, CurrentEffectVolume(), pan, loop);
}

void EnableSound() {
  if (g_pMSound != nullptr) SoundOnFlag = true;
}

void StopAllSounds() {
  if (g_pMSound == nullptr) return;
  SoundOnFlag = false;
  g_pMSound->StopMusic2();
  g_pMSound->StopEffects(-1);
  g_pMSound->StopEffectsB(-1);
}

int32_t SoundAlwaysTrue(uint32_t, std::string_view, uint32_t, uint32_t) {
  return 1;
}

}  // namespace vaelmoor
