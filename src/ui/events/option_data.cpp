#include "ui/events/option_data.h"

#include <array>
#include <string>

#include "core/client_log.h"
#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_slider.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/j_file.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui/events/small_window_case.h"

namespace vaelmoor {
namespace {

constexpr const char16_t* kOptionFile = u"./data/OptinData.tbl";
// 29 lines of a few characters each; a file this long is not one the client wrote.
constexpr uintmax_t kOptionFileMaxBytes = 64u * 1024u;
constexpr size_t kWideLineUnits = 256;

void SetBox(uint32_t id, bool checked) {
  CGUIDialog* d = OptionsDialog();
  if (CGUICheckBox* box = d != nullptr ? d->GetCheckBox(id) : nullptr)
    box->SetCheck(checked ? 1 : 0);
}

void DisableSlider(uint32_t id) {
  if (CGUISlider* slider = OptionSlider(id)) slider->thumbShown = 0;
}

// Shortcuts are saved under the character's name; before a character is chosen the login id
// is the only key there is.
std::u16string ShortcutKey() {
  if (g_pMyInfoState != nullptr) {
    // A name of all 20 characters has no NUL.
    if (std::u16string name = g_pMyInfoState->Character().Name(); !name.empty()) return name;
  }
  return RememberedLoginId();
}

// One line; empty when the file has no more (`missing` then set).
std::string ReadOptionLine(jFile& file, bool* missing = nullptr) {
  std::array<char, jFile::kLineBytesA> line{};
  const bool read = file.ReadLineA(line.data()) != 0;
  if (missing != nullptr) *missing = !read;
  return read ? std::string(line.data()) : std::string();
}

// The value buffers hold 7 characters, so a longer line keeps its first 7.
void ReadText(OptionValues& v, int32_t line, std::string_view narrow) {
  std::u16string wide = NarrowLineToWide(narrow);
  if (wide.size() > OptionValues::kTextChars) wide.resize(OptionValues::kTextChars);
  v.OptionText[static_cast<size_t>(line)] = std::move(wide);
}

// Lines 14 and 16: an empty line is full volume, a negative one keeps what was there.
void ReadVolume(const std::string& line, int32_t& volume) {
  if (line.empty()) {
    volume = 100;
    return;
  }
  const int32_t value = AToI(line);
  if (value >= 0) volume = value;
}

void ReadFile(jFile& file, OptionValues& v) {
  for (int32_t line = 1; line <= 12; ++line) ReadText(v, line, ReadOptionLine(file));
  v.OptionText[3] = u"1";
  // A file that ends before line 13 keeps the music volume.
  bool missing = false;
  const int32_t music = AToI(ReadOptionLine(file, &missing));
  if (!missing && music >= 0) v.MusicVolume = music;
  if (CGUISlider* slider = OptionSlider(kOptionsMusicSlider)) {
    slider->SetValue(v.MusicVolume, 0);
    if (g_pMSound != nullptr) g_pMSound->SetMusicVolume(v.MusicVolume);
  }
  ReadVolume(ReadOptionLine(file), v.EffectVolume);
  if (CGUISlider* slider = OptionSlider(kOptionsEffectSlider)) slider->SetValue(v.EffectVolume, 0);
  ReadText(v, kOptionLineAllSoundOff, ReadOptionLine(file));
  ReadVolume(ReadOptionLine(file), v.ThirdVolume);
  if (CGUISlider* slider = OptionSlider(kOptionsSoundSlider)) slider->SetValue(v.ThirdVolume, 0);
  for (int32_t line = 17; line <= 25; ++line) ReadText(v, line, ReadOptionLine(file));
  // Line 26 is kept inverted.
  v.Flag17001 = AToI(ReadOptionLine(file)) == 0 ? 1 : 0;
  v.Switch7Flag = AToI(ReadOptionLine(file)) != 0 ? 1 : 0;
  v.Switch8Flag = AToI(ReadOptionLine(file)) != 0 ? 1 : 0;
  v.MuteWhenInactive = AToI(ReadOptionLine(file)) != 0 ? 1 : 0;
}

void ApplyOptions(OptionValues& v) {
  if (v.TextNumber(kOptionLineEffectOff) == 1) {
    StopAllSounds();
    v.EffectSoundEnabled = 0;
    DisableSlider(kOptionsEffectSlider);
    SetBox(kOptionsEffectCheck, false);
  }
  if (v.TextNumber(kOptionLineMusicOff) == 1) {
    if (g_pMSound != nullptr) g_pMSound->StopMusic();
    v.MusicEnabled = 0;
    DisableSlider(kOptionsMusicSlider);
    SetBox(kOptionsMusicCheck, false);
  }
  if (v.TextNumber(kOptionLineAllSoundOff) == 1) {
    v.MusicEnabled = 0;
    DisableSlider(kOptionsSoundSlider);
    SetBox(kOptionsSoundCheck, false);
  }
  for (int32_t i = 0; i < 7; ++i)
    SetBox(kOptionsServerSwitch0Check + static_cast<uint32_t>(i),
           v.TextNumber(kOptionLineServerSwitch0 + i) == 1);
  v.ScreenEffectFlag = v.TextNumber(kOptionLineChatOption) == 1 ? 1 : 0;
  SetBox(kOptionsScreenEffectCheck, v.ScreenEffectFlag != 0);
  SetBox(kOptionsServerSwitch9Check, v.TextNumber(kOptionLineServerSwitch9) == 1);
  SetBox(kOptionsServerSwitch7Check, v.Switch7Flag != 0);
  SetBox(kOptionsServerSwitch8Check, v.Switch8Flag != 0);
  SetBox(kOptionsFlagCheck, v.Flag17001 != 0);
  SetBox(kOptionsMuteInBackgroundCheck, v.MuteWhenInactive != 0);
}

// A switch's line: its value when the player set it, else what the file said (kept from now on).
int32_t SwitchLine(OptionValues& v, int32_t line) {
  int32_t& setting = v.OptionSetting[static_cast<size_t>(line)];
  if (setting != 0 && setting != 1) setting = v.TextNumber(line);
  return setting;
}

int32_t SliderLine(OptionValues& v, int32_t line, uint32_t slider_id) {
  int32_t& setting = v.OptionSetting[static_cast<size_t>(line)];
  if (const CGUISlider* slider = OptionSlider(slider_id)) setting = slider->current;
  return setting;
}

}  // namespace

std::u16string NarrowLineToWide(std::string_view narrow) {
  const std::string terminated(narrow);
  std::array<char16_t, kWideLineUnits> wide{};
  // Before start-up has chosen the client's code page the service area's stands in.
  const uint32_t code_page =
      IsSupportedCodePage(ClientCodePage) ? ClientCodePage : ServiceCodePage();
  AnsiToWide(wide.data(), terminated.c_str(), code_page, wide.size());
  return std::u16string(wide.data());
}

void LoadOptionData() {
  GetEmoticonCheatTable().Load(ShortcutKey());
  OptionValues& v = GetOptionValues();
  jFile file;
  // A damaged file (far longer than its lines, or binary) is refused: the defaults of a first
  // start are taken and the next save writes it whole.
  const auto path = ResolveDataPath(std::u16string_view(kOptionFile));
  const std::string damage = path ? TextFileDamage(*path, kOptionFileMaxBytes) : std::string();
  if (!damage.empty())
    PlatformLog("option file " + path->string() + " " + damage + "; refused, defaults taken");
  if (damage.empty() && file.OpenChecked(kOptionFile, jFile::kTextRead, false) != 0) {
    ReadFile(file, v);
    file.Close();
  } else {
    v.OptionText[kOptionLineScreenMode] = u"1";
    v.OptionText[kOptionLineResolution] = u"0";
  }
  ApplyOptions(v);
}

void SaveOptionData() {
  OptionValues& v = GetOptionValues();
  std::array<int32_t, kOptionLineCount + 1> lines{};
  for (int32_t line = 1; line <= kOptionLineCount; ++line) {
    switch (line) {
      case 3:
        lines[3] = 1;
        break;
      case kOptionLineResolution:
        lines[static_cast<size_t>(line)] = v.OptionSetting[kOptionLineResolution];
        break;
      case kOptionLineMusicVolume:
        lines[static_cast<size_t>(line)] = SliderLine(v, line, kOptionsMusicSlider);
        break;
      case kOptionLineEffectVolume:
        lines[static_cast<size_t>(line)] = SliderLine(v, line, kOptionsEffectSlider);
        break;
      case kOptionLineThirdVolume:
        lines[static_cast<size_t>(line)] = SliderLine(v, line, kOptionsSoundSlider);
        break;
      case 26:
        lines[26] = v.Flag17001 != 0 ? 0 : 1;
        break;
      case 27:
        lines[27] = v.Switch7Flag;
        break;
      case 28:
        lines[28] = v.Switch8Flag;
        break;
      case 29:
        lines[29] = v.MuteWhenInactive;
        break;
      default:
        lines[static_cast<size_t>(line)] = SwitchLine(v, line);
        break;
    }
  }
  std::string text;
  for (int32_t line = 1; line <= kOptionLineCount; ++line)
    text += std::to_string(lines[static_cast<size_t>(line)]) + "\r\n";
  const auto path = ResolveDataPath(std::u16string_view(kOptionFile));
  // The save has no error path of its own; a failed write keeps the old file and is logged.
  if (!path || !WriteFileAtomic(*path, text)) g_ClientLog.WriteLineW(u"Option save failed");
}

}  // namespace vaelmoor
