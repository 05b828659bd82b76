#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {

class CGUIDialog;
class CGUISlider;

// Option file lines (1..29) whose values the switches keep.
enum OptionLine : int32_t {
  kOptionLineField6 = 1,
  kOptionLineField5 = 2,
  kOptionLineField1 = 4,
  kOptionLineField2 = 5,
  kOptionLineField3 = 6,
  kOptionLineMessenger = 7,
  kOptionLineEffectOff = 9,
  kOptionLineScreenMode = 10,
  kOptionLineResolution = 11,
  kOptionLineMusicOff = 12,
  kOptionLineMusicVolume = 13,
  kOptionLineEffectVolume = 14,
  kOptionLineAllSoundOff = 15,
  kOptionLineThirdVolume = 16,
  kOptionLineServerSwitch0 = 17,  // switches 0..6 on lines 17..23
  kOptionLineChatOption = 24,
  kOptionLineServerSwitch9 = 25,
  kOptionLineCount = 29,
};

// The line that keeps server switch `index` (0..6 and 9); 0 for switches 7 and 8, which keep
// flags of their own.
int32_t OptionLineOfServerSwitch(uint16_t index);
// The line that keeps field switch `code` (1, 2, 3, 5, 6); 0 for another code.
int32_t OptionLineOfFieldSwitch(uint16_t code);

// Every value unchanged (-1), the three volumes at 100.
constexpr std::array<int32_t, kOptionLineCount + 1> InitialOptionSettings() {
  std::array<int32_t, kOptionLineCount + 1> v{};
  for (int32_t& x : v) x = -1;
  v[kOptionLineMusicVolume] = 100;
  v[kOptionLineEffectVolume] = 100;
  v[kOptionLineThirdVolume] = 100;
  return v;
}

// The player's options in their three forms: the texts the option file was read into, the
// values the switches set since start-up (-1 while unchanged) and what the client applied
// (volumes and flags), plus the snapshot's companions the switches need. Main thread.
struct OptionValues {
  static constexpr size_t kTextChars = 7;

  // By line; index 0 unused.
  std::array<std::u16string, kOptionLineCount + 1> OptionText{};
  std::array<int32_t, kOptionLineCount + 1> OptionSetting = InitialOptionSettings();
  // Applied volumes; 0 before the first load.
  int32_t MusicVolume = 0;
  int32_t EffectVolume = 0;
  int32_t ThirdVolume = 0;
  // Switches 7 and 8 and check box 17001; the server's settings message also sets them.
  uint8_t Switch7Flag = 0;
  uint8_t Switch8Flag = 0;
  uint8_t Flag17001 = 0;
  // Check box 17053: mute while the window is in the background.
  uint8_t MuteWhenInactive = 0;
  // While 1, event screen effects do not start.
  uint8_t ScreenEffectFlag = 0;
  // Cleared by a loaded option that switches effects or music off; the login screen reads them.
  uint8_t EffectSoundEnabled = 1;
  uint8_t MusicEnabled = 1;
  // Set by the window's focus step while the background mute has given the sound back.
  uint8_t ForegroundSoundRestored = 0;
  int32_t PreviousResolutionIndex = 0;
  // The capture kit's preset for the next capture.
  int32_t CapturePreset = 7;

  // The decimal value of a line's loaded text (0 when it holds none).
  int32_t TextNumber(int32_t line) const;
};

OptionValues& GetOptionValues();

// The check states (1 checked, 0 not) and slider values the options dialog had when it was
// opened, in this order; a control the dialog lacks stays -1.
struct OptionSnapshot {
  static constexpr std::array<uint32_t, 25> kControls{
      kOptionsFieldOption6Check,    kOptionsFieldOption5Check,  kOptionsFlagCheck,
      kOptionsFieldOption1Check,    kOptionsFieldOption3Check,  kOptionsMessengerCheck,
      kOptionsFieldOption2Check,    kOptionsSoundCheck,         kOptionsEffectCheck,
      kOptionsMusicCheck,           kOptionsSoundSlider,        kOptionsEffectSlider,
      kOptionsMusicSlider,          kOptionsServerSwitch0Check, kOptionsServerSwitch1Check,
      kOptionsServerSwitch2Check,   kOptionsServerSwitch3Check, kOptionsServerSwitch4Check,
      kOptionsServerSwitch5Check,   kOptionsServerSwitch6Check, kOptionsScreenEffectCheck,
      kOptionsServerSwitch7Check,   kOptionsServerSwitch8Check, kOptionsServerSwitch9Check,
      kOptionsMuteInBackgroundCheck};
  // Entries 10 to 12 are the sliders.
  static constexpr size_t kFirstSlider = 10;
  static constexpr size_t kLastSlider = 12;
  std::array<int32_t, kControls.size()> entries = FilledEntries();
  bool taken = false;

  static constexpr std::array<int32_t, kControls.size()> FilledEntries() {
    std::array<int32_t, kControls.size()> e{};
    for (int32_t& x : e) x = -1;
    return e;
  }
  // The entry of control `id`; -1 for a control outside the snapshot.
  int32_t Of(uint32_t id) const;
};

OptionSnapshot& GetOptionSnapshot();

// The options dialog 17026 when it exists.
CGUIDialog* OptionsDialog();
// The check state of box `id` of the options dialog; false when it is missing.
bool OptionBoxChecked(uint32_t id);

void SnapshotOptionValues();
// The snapshot's check states and slider values go back into the dialog, and the sound, the
// music and the volumes follow them.
void RestoreOptionSnapshot();
// Slider `id` of the options dialog when it exists.
CGUISlider* OptionSlider(uint32_t id);
// A locked slider takes no input and is not drawn.
void SetOptionSliderEnabled(uint32_t id, bool enabled);
// Ticks or clears box `id` of the options dialog without an event; nothing when it is missing.
void SetOptionBoxChecked(uint32_t id, bool checked);

}  // namespace vaelmoor
