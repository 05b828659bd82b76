/*
 * Applies the options dialog's sound switches at once to the sound player and the map's music, and
 * puts the whole dialog back from its snapshot on cancel. A switch reads its box, locks or frees
 * the slider that goes with it and, for music, effects and all sound, records an option value that
 * is inverted: 1 means off. The background mute keeps a flag instead, and works together with the
 * window's focus step through ForegroundSoundRestored.
 */
#include "ui/events/options_sound_case.h"

#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_slider.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMusicStopped = 2;

void SetLine(int32_t line, int32_t value) {
  GetOptionValues().OptionSetting[static_cast<size_t>(line)] = value;
}

void PlayMapMusic() {
  if (g_pMyStage != nullptr) PlayMapBgm(*g_pMyStage, CurrentTheme(), CurrentStage());
}

int32_t SliderValue(uint32_t id) {
  const CGUISlider* slider = OptionSlider(id);
  return slider != nullptr ? slider->current : 0;
}

// One music value drives both music volumes, so they stay equal here. The effect volume comes
// first in the arguments.
void SetSoundVolumes(int32_t effect, int32_t music) {
  if (g_pMSound == nullptr) return;
  g_pMSound->SetEffectVolume(effect);
  g_pMSound->SetMusicVolume(music);
  g_pMSound->SetMusic2Volume(music);
}

// Entry -1, a control missing when the snapshot was made, counts as unchecked.
bool SnapshotChecked(size_t index) {
  return GetOptionSnapshot().entries[index] == 1;
}

void RestoreBox(size_t index) {
  SetOptionBoxChecked(OptionSnapshot::kControls[index], SnapshotChecked(index));
}

// The three switches are applied in turn and a later one overrides an earlier one: with all sound
// checked, effects unchecked and music checked, the sound is enabled, then StopAllSounds runs,
// then the map music is started. The constants are positions in kControls and must move with it.
void RestoreSound(const OptionSnapshot& s) {
  constexpr size_t kAll = 7, kEffects = 8, kMusic = 9, kEffectVolume = 11, kMusicVolume = 12;
  if (SnapshotChecked(kAll)) {
    SetOptionBoxChecked(kOptionsSoundCheck, true);
    SetOptionSliderEnabled(kOptionsSoundSlider, true);
    EnableSound();
    if (g_pMSound != nullptr && g_pMSound->GetMusicStatus() == kMusicStopped) PlayMapMusic();
    if (g_pMSound != nullptr) {
      g_pMSound->SetMusicVolume(s.entries[kMusicVolume]);
      g_pMSound->SetEffectVolume(s.entries[kEffectVolume]);
    }
  } else {
    SetOptionBoxChecked(kOptionsSoundCheck, false);
    SetOptionSliderEnabled(kOptionsSoundSlider, false);
  }
  if (SnapshotChecked(kEffects)) {
    SetOptionBoxChecked(kOptionsEffectCheck, true);
    SetOptionSliderEnabled(kOptionsEffectSlider, true);
    EnableSound();
    if (g_pMSound != nullptr) g_pMSound->SetEffectVolume(s.entries[kEffectVolume]);
  } else {
    SetOptionBoxChecked(kOptionsEffectCheck, false);
    SetOptionSliderEnabled(kOptionsEffectSlider, false);
    StopAllSounds();
  }
  if (SnapshotChecked(kMusic)) {
    SetOptionBoxChecked(kOptionsMusicCheck, true);
    SetOptionSliderEnabled(kOptionsMusicSlider, true);
    PlayMapMusic();
    if (g_pMSound != nullptr) g_pMSound->SetMusicVolume(s.entries[kMusicVolume]);
  } else {
    SetOptionBoxChecked(kOptionsMusicCheck, false);
    SetOptionSliderEnabled(kOptionsMusicSlider, false);
    if (g_pMSound != nullptr) g_pMSound->StopMusic();
  }
}

}  // namespace

// Without a sound player neither the slider nor the option value changes.
void OnMusicSwitch() {
  if (g_pMSound == nullptr) return;
  if (OptionBoxChecked(kOptionsMusicCheck)) {
    PlayMapMusic();
    SetOptionSliderEnabled(kOptionsMusicSlider, true);
    SetLine(kOptionLineMusicOff, 0);
  } else {
    g_pMSound->StopMusic();
    SetOptionSliderEnabled(kOptionsMusicSlider, false);
    SetLine(kOptionLineMusicOff, 1);
  }
}

void OnEffectSoundSwitch() {
  const bool on = OptionBoxChecked(kOptionsEffectCheck);
  SetOptionSliderEnabled(kOptionsEffectSlider, on);
  if (on)
    EnableSound();
  else
    StopAllSounds();
  SetLine(kOptionLineEffectOff, on ? 0 : 1);
}

void OnAllSoundSwitch() {
  const bool on = OptionBoxChecked(kOptionsSoundCheck);
  for (uint32_t slider : {uint32_t{kOptionsSoundSlider}, uint32_t{kOptionsEffectSlider},
                          uint32_t{kOptionsMusicSlider}})
    SetOptionSliderEnabled(slider, on);
  // SetOptionBoxChecked raises no event, so the effect and music handlers do not run; their sound
  // changes and option lines are therefore handled here.
  SetOptionBoxChecked(kOptionsEffectCheck, on);
  SetOptionBoxChecked(kOptionsMusicCheck, on);
  if (on) {
    EnableSound();
    PlayMapMusic();
  } else {
    StopAllSounds();
    if (g_pMSound != nullptr) g_pMSound->StopMusic();
  }
  for (int32_t line : {kOptionLineEffectOff, kOptionLineMusicOff, kOptionLineAllSoundOff})
    SetLine(line, on ? 0 : 1);
}

void OnMuteInBackgroundCheck() {
  OptionValues& v = GetOptionValues();
  const bool on = OptionBoxChecked(kOptionsMuteInBackgroundCheck);
  // Stored before the early return, so the flag follows the box whether or not the sound changes
  // now.
  v.MuteWhenInactive = on ? 1 : 0;
  // With the sound already given back, the next loss of focus mutes it.
  if (v.ForegroundSoundRestored != 0) return;
  if (on) {
    StopAllSounds();
    SetSoundVolumes(0, 0);
  } else {
    EnableSound();
    // The volumes come back from the sliders' current positions; a missing slider gives 0.
    SetSoundVolumes(SliderValue(kOptionsEffectSlider), SliderValue(kOptionsMusicSlider));
  }
}

void OnMessengerOption2Check() {
  uint8_t m[4] = {};
  m[3] = OptionBoxChecked(kOptionsMessenger2Check) ? 0 : 1;
  GetMessengerServer().SendCopyMsg<3608>(m);
}

void RestoreOptionSnapshot() {
  const OptionSnapshot& s = GetOptionSnapshot();
  if (!s.taken || OptionsDialog() == nullptr) return;
  for (size_t i = 0; i < 7; ++i) RestoreBox(i);
  RestoreSound(s);
  for (size_t i = OptionSnapshot::kFirstSlider; i <= OptionSnapshot::kLastSlider; ++i) {
    // A slider missing when the snapshot was made has -1 and keeps its position.
    if (s.entries[i] < 0) continue;
    if (CGUISlider* slider = OptionSlider(OptionSnapshot::kControls[i])) {
      slider->SetValue(s.entries[i], 0);
    }
  }
  // Entries 13 to 19 are server switches 0 to 6; on a cancel the servers are told afterwards by
  // SendAllOptions.
  for (size_t i = 13; i <= 19; ++i) RestoreBox(i);
  RestoreBox(20);
  OptionValues& v = GetOptionValues();
  // Read from the box, so it must follow RestoreBox(20).
  v.ScreenEffectFlag = OptionBoxChecked(kOptionsScreenEffectCheck) ? 1 : 0;
  SetLine(kOptionLineChatOption, v.ScreenEffectFlag);
  for (size_t i = 21; i <= 23; ++i) RestoreBox(i);
  // Only the flag is set; the sound itself is not muted or given back at this point.
  v.MuteWhenInactive = SnapshotChecked(24) ? 1 : 0;
  RestoreBox(24);
}

bool OptionsSoundCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kOptionsMusicCheck:
      OnMusicSwitch();
      break;
    case kOptionsEffectCheck:
      OnEffectSoundSwitch();
      break;
    case kOptionsSoundCheck:
      OnAllSoundSwitch();
      break;
    case kOptionsMuteInBackgroundCheck:
      OnMuteInBackgroundCheck();
      break;
    case kOptionsMessenger2Check:
      OnMessengerOption2Check();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
