#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The option switches of the options dialog 17026 as the client keeps them: what the option
// file stores, the client-side flags the switches set, and the snapshot the dialog takes when it
// opens. Main thread.
struct OptionValues {
  // Display switches 0..9 of field message 417; 7 and 8 keep u8 flags below instead.
  std::array<int32_t, 10> ServerSwitch{};
  // The field-kept privacy switches by code (1, 2, 3, 5, 6; 0 and 4 unused).
  std::array<int32_t, 7> FieldSwitch{};
  int32_t MessengerSwitch = 0;
  int32_t LocalOption = 0;
  // Switches 7 and 8 and check box 17001; the server's settings message also sets them.
  uint8_t Switch7Flag = 0;
  uint8_t Switch8Flag = 0;
  uint8_t Flag17001 = 0;
  // While 1, event screen effects do not start.
  uint8_t ScreenEffectFlag = 0;
  // 0 full screen, 1 window.
  int32_t ScreenMode = 1;
  int32_t ResolutionValue = 0;
  int32_t PreviousResolutionIndex = 0;
  // The capture kit's preset for the next capture.
  int32_t CapturePreset = 7;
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
