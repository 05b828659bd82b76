// The option file: reading it into the loaded texts, volumes and flags, applying it to the
// options dialog, and writing it back.
#include "ui/events/option_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "gui/gui_check_box.h"
#include "gui/gui_slider.h"
#include "platform/log_sink.h"
#include "platform/paths.h"
#include "state/emoticon_cheat_table.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui/events/options_dialog_adapter.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// The path is relative, so the tests work in `data` under the current directory. `WriteLines` and
// `ReadLines` have to use the same path as the load and save they check.
constexpr const char* kFile = "data/OptinData.tbl";

class OptionDataTest : public test::UiCaseTest {
 protected:
  // The account id and the shortcut table outlive a test, so what the missing-file test puts there
  // is cleared before the base fixture is torn down.
  void TearDown() override {
    LoginAccountId.clear();
    GetEmoticonCheatTable() = {};
    UiCaseTest::TearDown();
  }
  static void WriteLines(const std::vector<std::string>& lines) {
    std::filesystem::create_directories("data");
    // Binary mode keeps the line ends exactly as written; text mode on Windows would turn each
    // "\n" into "\r\n" once more.
    std::ofstream out(kFile, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    // The cache is dropped after the write so that the load does not work from a path looked up
    // before the file was there.
    ClearPathCache();
  }
  // 29 lines: line n holds `values[n - 1]`.
  static std::vector<std::string> FullFile() {
    return {"1",  "0", "9", "1", "0", "1", "007", "4", "0", "0", "3", "0", "60", "70", "0",
            "80", "1", "0", "1", "0", "0", "1",   "0", "1", "1", "0", "1", "0",  "1"};
  }
  static std::vector<std::string> ReadLines() {
    std::ifstream in(kFile, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str();
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      // Text after the last "\r\n" is not counted as a line, while an empty line between two line
      // ends is kept as an empty string.
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  static CGUIDialog& Options() { return GetSystemDialogs().OptionsDialog; }
  // The cast relies on `GetControl` being asked for the slider kind.
  static CGUISlider* Slider(uint32_t id) {
    return static_cast<CGUISlider*>(Options().GetControl(id, kGuiSlider));
  }
  // A missing box counts as unchecked, so only a true result also proves that the box exists.
  static bool Checked(uint32_t id) {
    const CGUICheckBox* box = Options().GetCheckBox(id);
    return box != nullptr && box->checked != 0;
  }
};

TEST_F(OptionDataTest, AnUnchangedLoadAndSaveWritesTheFileBackAsNumbers) {
  BuildDialogPass(DialogPass::kSystem);
  Options().AddCheckBox(kOptionsFlagCheck, 0, 0, nullptr, 0, 1, 0, nullptr);
  WriteLines(FullFile());
  LoadOptionData();
  SaveOptionData();
  std::vector<std::string> expected = FullFile();
  expected[2] = "1";    // line 3 is always 1
  expected[6] = "7";    // leading zeros go
  expected[10] = "-1";  // the resolution line writes its unchanged value as it stands
  EXPECT_EQ(ReadLines(), expected);
}

// One full file is loaded, and the same values are then looked for in three places: the option
// values, the dialog's controls and the adapter.
TEST_F(OptionDataTest, TheLoadAppliesBoxesSlidersAndFlags) {
  BuildDialogPass(DialogPass::kSystem);
  Options().AddCheckBox(kOptionsFlagCheck, 0, 0, nullptr, 0, 1, 0, nullptr);
  WriteLines(FullFile());
  LoadOptionData();
  const OptionValues& v = GetOptionValues();
  EXPECT_EQ(v.MusicVolume, 60);
  EXPECT_EQ(v.EffectVolume, 70);
  EXPECT_EQ(v.ThirdVolume, 80);
  EXPECT_EQ(Slider(kOptionsMusicSlider)->current, 60);
  EXPECT_EQ(Slider(kOptionsEffectSlider)->current, 70);
  EXPECT_EQ(Slider(kOptionsSoundSlider)->current, 80);
  const std::vector<std::pair<uint32_t, bool>> boxes = {
      {kOptionsServerSwitch0Check, true},   {kOptionsServerSwitch1Check, false},
      {kOptionsServerSwitch2Check, true},   {kOptionsServerSwitch3Check, false},
      {kOptionsServerSwitch4Check, false},  {kOptionsServerSwitch5Check, true},
      {kOptionsServerSwitch6Check, false},  {kOptionsScreenEffectCheck, true},
      {kOptionsServerSwitch9Check, true},   {kOptionsFlagCheck, true},
      {kOptionsServerSwitch7Check, true},   {kOptionsServerSwitch8Check, false},
      {kOptionsMuteInBackgroundCheck, true}};
  for (const auto& [id, on] : boxes) EXPECT_EQ(Checked(id), on) << id;
  EXPECT_EQ(v.ScreenEffectFlag, 1);
  EXPECT_EQ(v.Flag17001, 1) << "line 26 is stored inverted";
  EXPECT_EQ(v.Switch7Flag, 1);
  EXPECT_EQ(v.Switch8Flag, 0);
  EXPECT_EQ(v.MuteWhenInactive, 1);
  OptionsDialogAdapter adapter;
  EXPECT_EQ(adapter.OptionNumber(OptionsPort::kResolutionLine), 3);
  EXPECT_EQ(adapter.OptionNumber(7), 7);
  EXPECT_EQ(adapter.OptionNumber(3), 1) << "line 3's text is always 1";
}

TEST_F(OptionDataTest, TheVolumeLinesKeepOrDefaultAsTheFileSays) {
  struct Row {
    std::string line14;
    int32_t effect;
  };
  for (const Row& row : {Row{"", 100}, Row{"-5", 33}, Row{"0", 0}, Row{"45x", 45}}) {
    // The starting value 33 is set again for each row. It appears in no file here, so a result of
    // 33 can only mean that the volume was kept.
    GetOptionValues().EffectVolume = 33;
    std::vector<std::string> lines = FullFile();
    lines[13] = row.line14;
    WriteLines(lines);
    LoadOptionData();
    EXPECT_EQ(GetOptionValues().EffectVolume, row.effect) << "'" << row.line14 << "'";
  }
}

TEST_F(OptionDataTest, AShortFileReadsItsMissingLinesAsEmpty) {
  GetOptionValues().MusicVolume = 42;
  WriteLines({"1", "1", "1", "1"});
  LoadOptionData();
  const OptionValues& v = GetOptionValues();
  EXPECT_EQ(v.MusicVolume, 42) << "an empty line 13 keeps the music volume";
  EXPECT_EQ(v.EffectVolume, 100);
  EXPECT_EQ(v.ThirdVolume, 100);
  EXPECT_EQ(v.Flag17001, 1) << "an empty line 26 reads as 0";
  EXPECT_EQ(v.TextNumber(kOptionLineScreenMode), 0);
  EXPECT_EQ(v.OptionText[5], u"");
}

// No dialog pass runs here, so the load finds no option boxes to set. It must still step over each
// line, or the later ones would be read out of place.
TEST_F(OptionDataTest, LoadingBeforeTheDialogExistsStillReadsEveryLineInItsPlace) {
  std::vector<std::string> lines = FullFile();
  lines[14] = "15";
  lines[17] = "18";
  lines[24] = "25";
  lines[28] = "0";
  WriteLines(lines);
  GetOptionValues().MuteWhenInactive = 1;
  LoadOptionData();
  const OptionValues& v = GetOptionValues();
  EXPECT_EQ(v.TextNumber(15), 15);
  EXPECT_EQ(v.TextNumber(18), 18);
  EXPECT_EQ(v.TextNumber(25), 25);
  EXPECT_EQ(v.MuteWhenInactive, 0);
}

// No file is written first. The load then sets window mode to 1 and the resolution to "0", and
// leaves the other texts alone.
TEST_F(OptionDataTest, AMissingFileLeavesWindowModeAndTheFirstResolutionAndStillLoadsShortcuts) {
  LoginAccountId = u"acct_1";
  GetEmoticonCheatTable().Add(0, EmoticonCheat(7, u"hi"));
  // The table is saved under the account's name and then emptied, so the final lookup can only
  // succeed if the load read it back for that account.
  ASSERT_EQ(GetEmoticonCheatTable().Save(u"acct_1"), 1);
  GetEmoticonCheatTable().ClearAll();
  GetOptionValues().OptionText[5] = u"1";
  LoadOptionData();
  OptionsDialogAdapter adapter;
  EXPECT_EQ(adapter.OptionNumber(OptionsPort::kWindowModeLine), 1);
  EXPECT_EQ(GetOptionValues().OptionText[OptionsPort::kResolutionLine], u"0");
  EXPECT_EQ(GetOptionValues().OptionText[5], u"1") << "the rest keeps its value";
  EXPECT_EQ(GetEmoticonCheatTable().Lookup(u"hi"), 7);
}

TEST_F(OptionDataTest, SoundOffLinesStopTheSoundAndLockTheirSliders) {
  BuildDialogPass(DialogPass::kSystem);
  std::vector<std::string> lines = FullFile();
  lines[8] = "1";
  lines[11] = "1";
  lines[14] = "1";
  WriteLines(lines);
  // The boxes are ticked beforehand, so finding them unchecked proves that the load cleared them.
  for (uint32_t id :
       {uint32_t{kOptionsMusicCheck}, uint32_t{kOptionsEffectCheck}, uint32_t{kOptionsSoundCheck}})
    Options().GetCheckBox(id)->SetCheck(1);
  LoadOptionData();
  const OptionValues& v = GetOptionValues();
  EXPECT_EQ(v.EffectSoundEnabled, 0);
  EXPECT_EQ(v.MusicEnabled, 0);
  for (uint32_t id :
       {uint32_t{kOptionsMusicCheck}, uint32_t{kOptionsEffectCheck}, uint32_t{kOptionsSoundCheck}})
    EXPECT_FALSE(Checked(id)) << id;
  // A slider is locked by hiding its thumb.
  for (uint32_t id : {uint32_t{kOptionsMusicSlider}, uint32_t{kOptionsEffectSlider},
                      uint32_t{kOptionsSoundSlider}})
    EXPECT_EQ(Slider(id)->thumbShown, 0) << id;
}

TEST_F(OptionDataTest, AChangedSwitchIsWrittenOverWhatTheFileSaid) {
  BuildDialogPass(DialogPass::kSystem);
  WriteLines(FullFile());
  LoadOptionData();
  CGUICheckBox* box = Options().GetCheckBox(kOptionsFieldOption1Check);
  ASSERT_NE(box, nullptr);
  // The box is changed before the event is raised, because the handler reads the new state from
  // the box.
  box->checked = 0;
  OnGUIEvent(kGuiEventCheckChanged, kOptionsFieldOption1Check, box);
  SaveOptionData();
  const std::vector<std::string> written = ReadLines();
  // The size is asserted before any line is indexed.
  ASSERT_EQ(written.size(), 29u);
  EXPECT_EQ(written[3], "0") << "the file said 1";
  // Once saved, the value is kept even when a later load says otherwise.
  std::vector<std::string> lines = FullFile();
  lines[0] = "0";
  WriteLines(lines);
  LoadOptionData();
  SaveOptionData();
  EXPECT_EQ(ReadLines()[0], "1") << "line 1 was copied into its value by the first save";
}

TEST_F(OptionDataTest, ALongLineKeepsItsFirstSevenCharacters) {
  std::vector<std::string> lines = FullFile();
  lines[4] = "123456789";
  WriteLines(lines);
  LoadOptionData();
  EXPECT_EQ(GetOptionValues().OptionText[5], u"1234567");
}

// A damaged option file (binary, or longer than its lines) is refused with its reason: the
// defaults of a missing file are taken, and the next save writes the file whole.
TEST_F(OptionDataTest, ADamagedFileIsRefusedWithItsReasonAndTheDefaultsTaken) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // The explicit length of 10 is needed because a plain literal would end at its first NUL: six
  // bytes for two lines, two NULs and a line end. The second case follows two good lines with
  // 65536 digits.
  const Case cases[] = {
      {"NUL bytes", std::string("1\r\n5\r\n\0\0\r\n", 10), "NUL"},
      {"oversized", "1\r\n5\r\n" + std::string(64 * 1024, '9'), "bytes"},
  };
  std::vector<std::string> logged;
  // The sink holds a reference to the local `logged`, so it has to be taken away again before the
  // test ends.
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories("data");
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the load opens it.
    std::ofstream(kFile, std::ios::binary) << c.bytes;
    ClearPathCache();
    // Starting from "5" shows that the refused file's default of "0" was really put in place.
    GetOptionValues().OptionText[OptionsPort::kResolutionLine] = u"5";
    logged.clear();
    LoadOptionData();
    EXPECT_EQ(GetOptionValues().OptionText[OptionsPort::kResolutionLine], u"0");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
    SaveOptionData();
    EXPECT_EQ(ReadLines().size(), 29u);
  }
  SetPlatformLogSink(nullptr);
}

}  // namespace
}  // namespace vaelmoor
