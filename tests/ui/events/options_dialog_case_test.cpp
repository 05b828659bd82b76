// The options dialog's opening, pages, save question, cancel and capture settings, over the
// system dialogs the table builds.
#include "ui/events/options_dialog_case.h"
#include "gui/event_notice_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "gui/gui_check_box.h"
#include "gui/gui_radio_button.h"
#include "stage/gui_dispatch_port.h"
#include "support/string_table_fixture.h"
#include "support/video_capture_port_fake.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class OptionsDialogCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { BuildDialogPass(DialogPass::kSystem); }
  static CGUIDialog& Options() { return GetSystemDialogs().OptionsDialog; }
  static CGUIDialog& Menu() { return GetSystemDialogs().SystemMenuDialog; }
  static CGUIDialog& MenuB() { return GetSystemDialogs().SystemMenuDialogB; }
  static void Tick(uint32_t id, bool on) {
    CGUICheckBox* box = Options().GetCheckBox(id);
    ASSERT_NE(box, nullptr) << id;
    box->checked = on ? 1 : 0;
    OnGUIEvent(kGuiEventCheckChanged, id, box);
  }

  test::VideoCapturePortFake capture_;
  test::StringTableFixture strings_{{1013004, 1014007}};
};

TEST_F(OptionsDialogCaseTest, OpeningFromTheSecondMenuHidesOnlyIt) {
  MenuB().SetVisible(1);
  Click(MenuB().GetButton(kSystemMenuGameSettingButton));
  EXPECT_FALSE(MenuB().visible);
  EXPECT_FALSE(Menu().visible);
  EXPECT_TRUE(Options().visible);
  EXPECT_TRUE(Options().focus);
  EXPECT_TRUE(Options().GetRadioButton(kOptionsGameTab)->checked);
}

TEST_F(OptionsDialogCaseTest, OpeningAgainTakesANewSnapshotAndReturnsToTheFirstPage) {
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuGameSettingButton));
  Options().GetRadioButton(kOptionsGraphicsTab)->SetChecked(1, 1, 0);
  Options().GetCheckBox(kOptionsFieldOption6Check)->SetCheck(0);
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuGameSettingButton));
  EXPECT_TRUE(Options().GetRadioButton(kOptionsGameTab)->checked);
  EXPECT_FALSE(Options().GetRadioButton(kOptionsGraphicsTab)->checked);
  Options().GetCheckBox(kOptionsFieldOption6Check)->SetCheck(1);
  Click(Options().GetButton(kOptionsCancelButton));
  EXPECT_FALSE(Options().GetCheckBox(kOptionsFieldOption6Check)->checked)
      << "the second opening's value";
}

// A click on a tab draws that page's own picture, the one with its captions: the GAME tab's
// captions never stand beside the VIEW or VIDEO page's boxes.
TEST_F(OptionsDialogCaseTest, EachTabShowsItsOwnPagePicture) {
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuGameSettingButton));
  EXPECT_EQ(Options().frameIndex, 0);
  const std::pair<uint32_t, int32_t> rows[] = {
      {kOptionsGraphicsTab, 3}, {kOptionsCaptureTab, 2}, {kOptionsGameTab, 0}};
  for (const auto& [tab, frame] : rows) {
    Click(Options().GetRadioButton(tab));
    EXPECT_EQ(Options().frameIndex, frame) << tab;
  }
  Click(Options().GetRadioButton(kOptionsGraphicsTab));
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuGameSettingButton));
  EXPECT_EQ(Options().frameIndex, 0) << "opening again starts on the GAME page";
}

// The cancel button right after the opening, and the corner close button, put the opening's
// values back and send every switch again, so a ticked box the player did not save is neither
// kept nor left on the server.
TEST_F(OptionsDialogCaseTest, CancelAndTheCornerCloseRestoreAndSendEverySwitchAgain) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  for (const uint32_t close : {static_cast<uint32_t>(kOptionsCancelButton), 1u}) {
    SCOPED_TRACE(close);
    Menu().SetVisible(1);
    Click(Menu().GetButton(kSystemMenuGameSettingButton));
    Tick(kOptionsServerSwitch3Check, true);
    Tick(kOptionsFieldOption1Check, false);
    Sent();
    Click(Options().GetButton(close));
    EXPECT_FALSE(Options().visible);
    EXPECT_FALSE(Options().GetCheckBox(kOptionsServerSwitch3Check)->checked);
    EXPECT_TRUE(Options().GetCheckBox(kOptionsFieldOption1Check)->checked);
    std::map<uint16_t, int> counts;
    std::vector<std::pair<uint16_t, uint16_t>> order;
    for (const auto& m : Sent()) {
      ++counts[Type(m)];
      order.emplace_back(Type(m), GetLe16(m.data() + 12));
      if (Type(m) == 417 && GetLe16(m.data() + 12) == 3) {
        EXPECT_EQ(GetLe16(m.data() + 14), 0) << "switch 3 as it was";
      }
      if (Type(m) == 218 && GetLe16(m.data() + 12) == 1) {
        EXPECT_EQ(GetLe16(m.data() + 14), 0) << "code 1 checked again";
      }
    }
    EXPECT_EQ(counts[417], 10);
    EXPECT_EQ(counts[218], 5);
    // The field's privacy switches first, then the display switches by index.
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {
        {218, 6}, {218, 5}, {218, 1}, {218, 3}, {218, 2}, {417, 0}, {417, 1}, {417, 2},
        {417, 3}, {417, 4}, {417, 5}, {417, 6}, {417, 7}, {417, 8}, {417, 9}};
    EXPECT_EQ(order, expected);
  }
}

// Esc closes the window without its cancel button: the stage then asks ui to re-apply the
// controls, which puts back what the opening saw, and to send the switches again.
TEST_F(OptionsDialogCaseTest, EscsReapplyPutsTheControlsBackAsTheyWereAtTheOpening) {
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuGameSettingButton));
  const bool switch3 = Options().GetCheckBox(kOptionsServerSwitch3Check)->checked != 0;
  const bool option1 = Options().GetCheckBox(kOptionsFieldOption1Check)->checked != 0;
  Tick(kOptionsServerSwitch3Check, !switch3);
  Tick(kOptionsFieldOption1Check, !option1);
  Options().SetVisible(0);
  GetGuiDispatchPort().ApplyOptionControls();
  EXPECT_EQ(Options().GetCheckBox(kOptionsServerSwitch3Check)->checked != 0, switch3);
  EXPECT_EQ(Options().GetCheckBox(kOptionsFieldOption1Check)->checked != 0, option1);
}

TEST_F(OptionsDialogCaseTest, TheSaveAnswerWritesTheFileAndClosesTheDialogAndTheBox) {
  Options().SetVisible(1);
  Click(Options().GetButton(kOptionsOkButton));
  ASSERT_TRUE(SystemMessageDialog.visible);
  CGUIControl yes(&SystemMessageDialog);
  yes.id = 37811;
  yes.dialog = &SystemMessageDialog;
  OnGUIEvent(kGuiEventClicked, 37811, &yes);
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl"));
  EXPECT_FALSE(Options().visible);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

TEST_F(OptionsDialogCaseTest, SaveAsksItsQuestion) {
  Click(Options().GetButton(kOptionsOkButton));
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1013004"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, 37810);
}

TEST_F(OptionsDialogCaseTest, ThePresetRadiosStoreTheirValuesAndWarnDuringACapture) {
  const std::pair<uint32_t, int32_t> rows[] = {
      {kOptionsFirstCaptureRadio, 2}, {kOptionsCaptureRadio2, 7},  {kOptionsCaptureRadio3, 15},
      {kOptionsCaptureRadio4, 16},    {kOptionsCaptureRadio5, 12}, {kOptionsLastCaptureRadio, 13}};
  for (const auto& [id, preset] : rows) {
    Click(Options().GetRadioButton(id));
    EXPECT_EQ(GetOptionValues().CapturePreset, preset) << id;
  }
  EXPECT_EQ(MainNoticeLines.count, 0);
  capture_.capturing = true;
  Click(Options().GetRadioButton(kOptionsCaptureRadio4));
  EXPECT_EQ(GetOptionValues().CapturePreset, 16);
  // The unsized notice area wraps every line, so the notice is the first of the set.
  ASSERT_GE(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1014007");
  EXPECT_EQ(MainNoticeLines.blue[0], 255) << "white";
}

TEST_F(OptionsDialogCaseTest, TheIndicatorBoxActsOnlyWhileCapturing) {
  CGUIDialog indicator;
  indicator.id = kVideoCaptureInfoDialogId;
  GUIManager.dialogList.Add(&indicator);
  Tick(kOptionsCaptureIndicatorCheck, true);
  EXPECT_FALSE(indicator.visible);
  EXPECT_TRUE(Options().GetCheckBox(kOptionsCaptureIndicatorCheck)->checked)
      << "the box stays as the user set it";
  capture_.capturing = true;
  Tick(kOptionsCaptureIndicatorCheck, true);
  EXPECT_TRUE(indicator.visible);
  Tick(kOptionsCaptureIndicatorCheck, false);
  EXPECT_FALSE(indicator.visible);
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

}  // namespace
}  // namespace vaelmoor
