#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vaelmoor {

// What the sound front ends need of later subsystems, installed by their owners at start-up
// (main thread). Defaults: full effect volume, no cut-scene playing.
struct SoundFrontEndHooks {
  // The options dialog's effect-volume slider (control 17018, type 6) value 0..100, or nothing
  // while that control does not exist.
  std::function<std::optional<int32_t>()> effect_slider_value;
  // The stage's Flash mode byte: non-zero while a cut-scene plays.
  std::function<int32_t()> flash_playing;
};
SoundFrontEndHooks& GetSoundFrontEndHooks();

// The effect volume the front ends play with: the slider's value, or 100 without the slider.
int32_t CurrentEffectVolume();

// The game's ordinary way to play sounds; nothing plays while sound is off, without the sound
// object, or during a cut-scene. Return the play's channel result, 0 when nothing was tried.
int32_t PlaySound2D(int32_t id, std::string_view path, int32_t pan, int32_t loop);
int32_t PlaySound3D(int32_t id, std::string_view path, float x1, float y1, float x2, float y2,
                    int32_t loop);
int32_t PlaySoundB(int32_t channel, int32_t id, std::string_view path, int32_t pan, int32_t loop);
void EnableSound();
// Silences both effect banks and the second music channel and blocks new effects until
// EnableSound; the first music channel keeps playing.
void StopAllSounds();

// Called by GUI event handlers; always 1.
int32_t SoundAlwaysTrue(int32_t, int32_t, int32_t, int32_t);

}  // namespace vaelmoor
