// The options dialog's sound switches and background mute, and the cancel that brings the sound
// back as the dialog had it, over the system dialogs the table builds.
#include "ui/events/options_sound_case.h"

#include <gtest/gtest.h>

#include <memory>

#include "device/sound_player.h"
#include "gui/gui_check_box.h"
#include "gui/gui_slider.h"
#include "support/recording_sound_player.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Tests here change a box with `Tick` and then compare the global sound flag, the slider's thumb
// and the stored option line, which should agree. `player_` stays empty until a test creates a
// player, so a test can also show what happens without one.
class OptionsSoundCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildDialogPass(DialogPass::kSystem);
    SoundOnFlag = true;
  }
  // The player goes before the base fixture is torn down, and the global flag is set back on for
  // whichever test comes next.
  void TearDown() override {
    player_.reset();
    SoundOnFlag = true;
    UiCaseTest::TearDown();
  }
  static CGUIDialog& Options() { return GetSystemDialogs().OptionsDialog; }
  static void Tick(uint32_t id, bool on) {
    CGUICheckBox* box = Options().GetCheckBox(id);
    ASSERT_NE(box, nullptr) << id;
    box->checked = on ? 1 : 0;
    // The handler takes the new state from the box, so the box is set before the event is raised.
    OnGUIEvent(kGuiEventCheckChanged, id, box);
  }
  static bool Checked(uint32_t id) { return Options().GetCheckBox(id)->checked != 0; }
  static bool Unlocked(uint32_t id) {
    return static_cast<CGUISlider*>(Options().GetControl(id, kGuiSlider))->thumbShown != 0;
  }
  // A line the user has not touched holds -1. The off lines are inverted: 1 while the sound is off
  // and 0 while it is on.
  static int32_t Line(int32_t line) {
    return GetOptionValues().OptionSetting[static_cast<size_t>(line)];
  }

  // The player is not handed to anything: creating it is enough for the switches to find it, as
  // the music test shows.
  std::unique_ptr<test::RecordingSoundPlayer> player_;
};

TEST_F(OptionsSoundCaseTest, TheEffectSwitchStopsAndFreesTheEffects) {
  player_ = std::make_unique<test::RecordingSoundPlayer>();
  Tick(kOptionsEffectCheck, false);
  EXPECT_FALSE(SoundOnFlag);
  EXPECT_FALSE(Unlocked(kOptionsEffectSlider));
  EXPECT_EQ(Line(kOptionLineEffectOff), 1);
  Tick(kOptionsEffectCheck, true);
  EXPECT_TRUE(SoundOnFlag);
  EXPECT_TRUE(Unlocked(kOptionsEffectSlider));
  EXPECT_EQ(Line(kOptionLineEffectOff), 0);
}

// The same tick runs twice. Without a player the slider stays unlocked and the line stays -1; with
// one, both change.
TEST_F(OptionsSoundCaseTest, TheMusicSwitchWithoutASoundPlayerChangesNothing) {
  Tick(kOptionsMusicCheck, false);
  EXPECT_TRUE(Unlocked(kOptionsMusicSlider));
  EXPECT_EQ(Line(kOptionLineMusicOff), -1);
  player_ = std::make_unique<test::RecordingSoundPlayer>();
  Tick(kOptionsMusicCheck, false);
  EXPECT_FALSE(Unlocked(kOptionsMusicSlider));
  EXPECT_EQ(Line(kOptionLineMusicOff), 1);
  Tick(kOptionsMusicCheck, true);
  EXPECT_TRUE(Unlocked(kOptionsMusicSlider));
  EXPECT_EQ(Line(kOptionLineMusicOff), 0);
}

TEST_F(OptionsSoundCaseTest, TheAllSoundSwitchCarriesBothSwitchesAndTheirSliders) {
  player_ = std::make_unique<test::RecordingSoundPlayer>();
  // Off comes first because the sound starts on, so each of the two passes makes a real change.
  for (bool on : {false, true}) {
    Tick(kOptionsSoundCheck, on);
    EXPECT_EQ(SoundOnFlag, on);
    for (uint32_t box : {uint32_t{kOptionsEffectCheck}, uint32_t{kOptionsMusicCheck}})
      EXPECT_EQ(Checked(box), on) << box;
    for (uint32_t slider : {uint32_t{kOptionsSoundSlider}, uint32_t{kOptionsEffectSlider},
                            uint32_t{kOptionsMusicSlider}})
      EXPECT_EQ(Unlocked(slider), on) << slider;
    for (int32_t line : {kOptionLineEffectOff, kOptionLineMusicOff, kOptionLineAllSoundOff})
      EXPECT_EQ(Line(line), on ? 0 : 1) << line;
  }
}

// The switch stores its value in both cases. Only with `ForegroundSoundRestored` at 0 does it also
// turn the sound off or on straight away.
TEST_F(OptionsSoundCaseTest, TheBackgroundMuteActsAtOnceUnlessTheSoundWasGivenBack) {
  player_ = std::make_unique<test::RecordingSoundPlayer>();
  GetOptionValues().ForegroundSoundRestored = 1;
  Tick(kOptionsMuteInBackgroundCheck, true);
  EXPECT_EQ(GetOptionValues().MuteWhenInactive, 1);
  EXPECT_TRUE(SoundOnFlag) << "the next loss of focus mutes";
  GetOptionValues().ForegroundSoundRestored = 0;
  // The box is already ticked; raising the event again leaves the restored flag as the only
  // difference from the first time.
  Tick(kOptionsMuteInBackgroundCheck, true);
  EXPECT_FALSE(SoundOnFlag);
  Tick(kOptionsMuteInBackgroundCheck, false);
  EXPECT_EQ(GetOptionValues().MuteWhenInactive, 0);
  EXPECT_TRUE(SoundOnFlag);
}

// Clicking the menu button opens the dialog and records its state. Both ticks come after that, so
// cancel has to undo them.
TEST_F(OptionsSoundCaseTest, CancelBringsTheSoundBackAsTheDialogWasOpened) {
  player_ = std::make_unique<test::RecordingSoundPlayer>();
  GetSystemDialogs().SystemMenuDialog.SetVisible(1);
  Click(GetSystemDialogs().SystemMenuDialog.GetButton(kSystemMenuGameSettingButton));
  Tick(kOptionsScreenEffectCheck, true);
  Tick(kOptionsEffectCheck, false);
  ASSERT_FALSE(SoundOnFlag);
  Click(Options().GetButton(kOptionsCancelButton));
  EXPECT_TRUE(Checked(kOptionsEffectCheck));
  EXPECT_TRUE(Unlocked(kOptionsEffectSlider));
  EXPECT_TRUE(SoundOnFlag);
  EXPECT_FALSE(Checked(kOptionsScreenEffectCheck));
  EXPECT_EQ(GetOptionValues().ScreenEffectFlag, 0) << "the chat option's flag follows its box";
  // Cancel applies the old state through the switch, so the line holds a real 0 and not the
  // untouched -1.
  EXPECT_EQ(Line(kOptionLineChatOption), 0);
}

}  // namespace
}  // namespace vaelmoor
