#include "gamedata/char_effect_sounds.h"

#include "core/message_pump.h"
#include "device/sound_player.h"

namespace vaelmoor {

namespace {

// The pairs whose id and file are known; the list keeps the order of its groups.
constexpr CharEffectSound kSounds[] = {
    {810, "sound/Cha_Effect/Skill_Sky.wav"},    {405, "sound/Ui_Effect/UI_itempickup.wav"},
    {412, "sound/Ui_Effect/con_on_1.wav"},      {900, "sound/Cha_Effect/Cha_bow.wav"},
    {535, "sound/Pet_Fusion/PetCombine01.wav"}, {536, "sound/Pet_Fusion/PetCombine02.wav"},
};

}  // namespace

std::span<const CharEffectSound> CharEffectSoundList() {
  return kSounds;
}

void LoadCharEffectSounds() {
  if (g_pMSound == nullptr) return;
  PumpOneMessage();
  for (const CharEffectSound& sound : kSounds) {
    // Registration keeps nothing: sounds are played later by id and path together.
    g_pMSound->PreloadSample(sound.id, sound.path);
    if (sound.id == 772) PumpOneMessage();
  }
  PumpOneMessage();
}

}  // namespace vaelmoor
