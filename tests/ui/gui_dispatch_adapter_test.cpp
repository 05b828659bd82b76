// What the stage and the sound front ends reach through the ports ui installs: Esc's close of
// the hell-dungeon window, the key configuration's opening and sorts, and the effect slider.
#include "ui/gui_dispatch_adapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/effect_volume_port.h"
#include "device/sound_front_ends.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "stage/gui_dispatch_port.h"
#include "support/key_config_port_fake.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Calls the ports that ui installs for the stage and the sound front ends and checks the dialogs
// they reach. Those dialogs are shared objects that outlive a test, so each test gives them an id,
// controls and a place in GUIManager.dialogList by hand, and TearDown takes the controls and list
// entries away again.
class GuiDispatchAdapterTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    // The list is emptied first, so no listed dialog is seen without its controls.
    GUIManager.dialogList.RemoveAll();
    for (CGUIDialog* d : {&HellDungeon(), &Options()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& HellDungeon() { return GetHellDungeonDialogs().HellDungeonDialog; }
  static CGUIDialog& Options() { return GetSystemDialogs().OptionsDialog; }
};

TEST_F(GuiDispatchAdapterTest, EscClosesTheHellDungeonWindowOnItsFirstTab) {
  CGUIDialog& d = HellDungeon();
  d.id = kHellDungeonDialogId;
  d.AddRadioButton(kHellDungeonScenarioTab, 10, 0, 0, nullptr, 0, 1, 0, nullptr);
  // The normal tab starts as the checked one, so the last check shows that the close moved the
  // mark to the scenario tab.
  d.AddRadioButton(kHellDungeonNormalTab, 11, 0, 0, nullptr, 0, 1, 1, nullptr);
  d.visible = 1;
  GUIManager.dialogList.Add(&d);
  GetGuiDispatchPort().CloseHellDungeonDialog();
  EXPECT_EQ(d.visible, 0);
  EXPECT_TRUE(d.GetRadioButton(kHellDungeonScenarioTab)->checked);
}

TEST_F(GuiDispatchAdapterTest, TheKeyWindowAndItsSortsGoToTheKeyConfiguration) {
  test::KeyConfigPortFake keys;
  GuiDispatchPort& dispatch = GetGuiDispatchPort();
  dispatch.OpenKeyConfigDialog();
  // The flag picks the sort: true with 3 arrives as "sort action 3", false with 5 as "sort 5".
  dispatch.SortKeyConfigGroup(true, 3);
  dispatch.SortKeyConfigGroup(false, 5);
  EXPECT_EQ(keys.calls, (std::vector<std::string>{"open", "sort action 3", "sort 5"}));
}

TEST_F(GuiDispatchAdapterTest, TheEffectVolumeIsTheOptionSlidersValueOrFullWithoutIt) {
  // With no options dialog listed the port gives an empty optional, which CurrentEffectVolume()
  // turns into the full 100.
  EXPECT_FALSE(GetEffectVolumePort().EffectSliderValue().has_value());
  EXPECT_EQ(CurrentEffectVolume(), 100);
  CGUIDialog& options = Options();
  options.id = kOptionsDialogId;
  CGUISlider* slider = nullptr;
  options.AddSlider(kOptionsEffectSlider, 0, 0, 100, 10, 0, 100, 35, 1, &slider);
  GUIManager.dialogList.Add(&options);
  EXPECT_EQ(GetEffectVolumePort().EffectSliderValue(), 35);
  // Moving the slider from its first value of 35 to 70 shows that the volume is read from the
  // slider again and not remembered.
  slider->SetValue(70, 0);
  EXPECT_EQ(CurrentEffectVolume(), 70);
}

}  // namespace
}  // namespace vaelmoor
