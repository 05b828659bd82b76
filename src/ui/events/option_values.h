#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

class CGUIDialog;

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
  uint8_t MuteFlag = 0;
  // While 1, event screen effects do not start.
  uint8_t ScreenEffectFlag = 0;
  // Cleared by a loaded option that switches effects or music off; the login screen reads them.
  uint8_t EffectSoundEnabled = 1;
  uint8_t MusicEnabled = 1;
  int32_t PreviousResolutionIndex = 0;
  // The capture kit's preset for the next capture.
  int32_t CapturePreset = 7;

  // The decimal value of a line's loaded text (0 when it holds none).
  int32_t TextNumber(int32_t line) const;
};

OptionValues& GetOptionValues();

// The check states and slider values the options dialog had when it was opened.
struct OptionSnapshot {
  static constexpr std::array<uint32_t, 22> kBoxes{
      17021, 17020, 17001, 17002, 17003, 17004, 17005, 17030, 17019, 17017, 11028,
      11029, 11030, 11031, 11032, 11033, 11034, 17048, 17049, 17050, 11071, 17053};
  static constexpr std::array<uint32_t, 3> kSliders{17033, 17018, 17016};
  std::array<uint8_t, kBoxes.size()> boxes{};
  std::array<int32_t, kSliders.size()> sliders{};
  bool taken = false;
};

OptionSnapshot& GetOptionSnapshot();

// The options dialog 17026 when it exists.
CGUIDialog* OptionsDialog();
// The check state of box `id` of the options dialog; false when it is missing.
bool OptionBoxChecked(uint32_t id);

void SnapshotOptionValues();
// The snapshot's check states and slider values go back into the dialog.
void RestoreOptionValues();

}  // namespace vaelmoor
