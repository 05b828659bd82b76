// The hell-dungeon entry window's fixed part, the energy gauge and the orb slot, built headless
// with the game dialogs at 1024 x 768.
#include "ui/dialogs/hell_dungeon_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/hell_dungeon_ids.h"
#include "gui/musa_window_ids.h"
#include "tables/dungeon_window_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {
namespace {

// Pins the starting layout of the hell-dungeon entry window, the energy gauge and the orb slot,
// and the way the last two place themselves against other windows. Most tests run the full
// Build(), while the last one calls the two panel builders alone to see what they do with only one
// neighbour present. The dialogs, the GUI manager's list, the event table and the dungeon port are
// shared by the whole process, so what a test puts there must be taken out again.
class HellDungeonDialogsTest : public GameDialogBuildTest {
 protected:
  // The port test wires the whole UI. Both the port and the event table are reset here, before the
  // base teardown, so the next test does not inherit that wiring.
  void TearDown() override {
    SetDungeonWindowPort(nullptr);
    GetGuiEventTable().Clear();
    GameDialogBuildTest::TearDown();
  }
  static HellDungeonDialogs& H() { return GetHellDungeonDialogs(); }
  // Compares addresses, not ids, so a second dialog with the same id is not counted. A result of 2
  // would mean this dialog was registered twice.
  static int32_t Times(const CGUIDialog& d) {
    int32_t n = 0;
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      n += GUIManager.dialogList.GetAt(i) == &d ? 1 : 0;
    return n;
  }
  // Returns -1 for a dialog that is not in the list. That is less than any real position, so an
  // order check alone could pass for a missing dialog; the Times() checks have to go with it.
  static int32_t Index(const CGUIDialog& d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == &d) return i;
    return -1;
  }
};

TEST_F(HellDungeonDialogsTest, TheEntryWindowIsCentredHiddenAndHasItsFixedControls) {
  Build();
  const CGUIDialog& d = H().HellDungeonDialog;
  EXPECT_EQ(d.id, kHellDungeonDialogId);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.y, 384 - d.height / 2);
  // A window with no picture would have width 0 and still satisfy the centring check at x = 512,
  // so the width is checked too.
  EXPECT_NE(d.width, 0);
  EXPECT_EQ(d.visible, 0);
  EXPECT_EQ(Times(d), 1) << "the table loader registers it once";
  EXPECT_EQ(Times(H().EnergyBlastDialog), 1);
  EXPECT_EQ(Times(H().OrbSlotDialog), 1);
  EXPECT_LT(Index(d), Index(H().EnergyBlastDialog));
  EXPECT_LT(Index(H().EnergyBlastDialog), Index(H().OrbSlotDialog));

  struct Row {
    uint32_t id, type;
    int32_t x, y;
    const char16_t* file;
  };
  // Enter and warp stand on the same spot, so exactly one may be visible at a time. The mode tabs
  // are 61 apart: 10, 71, 132, 193.
  const Row rows[] = {
      {kHellDungeonEnterButton, kGuiButton, 415, 295, u"BTN_HELL_ENTER.spr"},
      {kHellDungeonCloseButton, kGuiButton, 255, 357, u"BTN_HELL_CLOSE.spr"},
      {kHellDungeonWarpButton, kGuiButton, 415, 295, u"BTN_HELL_WARP_STAGE.spr"},
      {kHellDungeonLevel1Radio, kGuiRadioButton, 127, 331, u"RADIO_HELL_1.spr"},
      {kHellDungeonLevel2Radio, kGuiRadioButton, 150, 331, u"RADIO_HELL_2.spr"},
      {kHellDungeonLevel3Radio, kGuiRadioButton, 172, 331, u"RADIO_HELL_3.spr"},
      {kHellDungeonLevel4Radio, kGuiRadioButton, 194, 331, u"RADIO_HELL_4.spr"},
      {kHellDungeonLevel5Radio, kGuiRadioButton, 216, 331, u"RADIO_HELL_5.spr"},
      {kHellDungeonScenarioTab, kGuiRadioButton, 10, 28, u"RADIO_HELL_SCENARIO.spr"},
      {kHellDungeonNormalTab, kGuiRadioButton, 71, 28, u"RADIO_HELL_NORMAL.spr"},
      {kHellDungeonSpecialTab, kGuiRadioButton, 132, 28, u"RADIO_HELL_SPECIAL.spr"},
      {kHellDungeonStageWarpTab, kGuiRadioButton, 193, 28, u"RADIO_HELL_STAGEWARP.spr"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const CGUIControl* c = d.GetControl(r.id, r.type);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, r.x);
    EXPECT_EQ(c->y, r.y);
    // Compares pointers: the control has to use the sprite in the shared table, not a copy of it.
    EXPECT_EQ(c->sprite, GuiSprite(r.file));
    EXPECT_EQ(c->width, GuiFileWidth(r.file));
    EXPECT_EQ(c->fixed, 1);
  }
  EXPECT_EQ(d.GetControl(kHellDungeonEnterButton, kGuiButton)->visible, 1);
  EXPECT_EQ(d.GetControl(kHellDungeonWarpButton, kGuiButton)->visible, 0)
      << "only one of the pair shows";
  struct Line {
    uint32_t id;
    int32_t y;
  };
  for (const Line& l :
       {Line{kHellDungeonText1, 42}, Line{kHellDungeonText2, 42}, Line{kHellDungeonText3, 64},
        Line{kHellDungeonText4, 64}, Line{kHellDungeonText5, 86}}) {
    SCOPED_TRACE(l.id);
    const CGUIControl* c = d.GetControl(l.id, kGuiStatic);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 157);
    EXPECT_EQ(c->y, l.y);
    EXPECT_EQ(c->width, 240);
    EXPECT_EQ(c->height, 15);
  }
  for (uint32_t id : {kHellDungeonFirstCell, kHellDungeonSecondCell})
    EXPECT_NE(d.GetControl(id, kGuiSlot), nullptr) << id;
}

TEST_F(HellDungeonDialogsTest, TheModeTabsAreGroupsOfTheirOwn) {
  Build();
  CGUIDialog& d = H().HellDungeonDialog;
  auto radio = [&](uint32_t id) {
    return static_cast<CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton));
  };
  // A checked radio draws frame 1, so the flag and the frame have to agree from the start.
  EXPECT_EQ(radio(kHellDungeonLevel1Radio)->checked, 1);
  EXPECT_EQ(radio(kHellDungeonLevel1Radio)->frameIndex, 1u);
  for (uint32_t id = kHellDungeonLevel2Radio; id <= kHellDungeonLevel5Radio; ++id) {
    EXPECT_EQ(radio(id)->group, 1);
    EXPECT_EQ(radio(id)->checked, 0) << id;
  }
  // Every tab has a group number of its own: 10 for the scenario tab, 11 for the next id, and so
  // on. Because no two share a group, checking one cannot clear another.
  for (uint32_t id = kHellDungeonScenarioTab; id <= kHellDungeonStageWarpTab; ++id)
    EXPECT_EQ(radio(id)->group, static_cast<int32_t>(10 + id - kHellDungeonScenarioTab)) << id;
  EXPECT_EQ(radio(kHellDungeonScenarioTab)->checked, 1);
  // Checking another tab through the toolkit leaves the scenario tab to the mode handler.
  radio(kHellDungeonSpecialTab)->SetChecked(1, 1, 0);
  // Two tabs are checked at once here. Whoever changes the mode has to clear the old tab, as the
  // toolkit will not.
  EXPECT_EQ(radio(kHellDungeonScenarioTab)->checked, 1);
  EXPECT_EQ(radio(kHellDungeonSpecialTab)->checked, 1);
  // A level radio does clear its group.
  radio(kHellDungeonLevel3Radio)->SetChecked(1, 1, 0);
  // Level 1 is cleared because it shares a group with level 3, in contrast to the tabs above.
  EXPECT_EQ(radio(kHellDungeonLevel1Radio)->checked, 0);
}

TEST_F(HellDungeonDialogsTest, TheDungeonTableHidesTheWindowsButtonsThroughThePort) {
  // The table is emptied first so that InstallUi() wires into a clean one. Build() is needed as
  // well, because the port can only hide a button that exists.
  GetGuiEventTable().Clear();
  InstallUi();
  Build();
  CGUIDialog& d = H().HellDungeonDialog;
  GetDungeonWindowPort().HideButton(kHellDungeonEnterButton);
  EXPECT_EQ(d.GetControl(kHellDungeonEnterButton, kGuiButton)->visible, 0);
  // The close button is read to show that hiding goes by id and does not touch the rest of the
  // window.
  EXPECT_EQ(d.GetControl(kHellDungeonCloseButton, kGuiButton)->visible, 1);
  GetDungeonWindowPort().HideButton(12345);  // no such button: nothing happens
}

TEST_F(HellDungeonDialogsTest, TheEnergyPanelHasItsGaugeAndThreeHiddenMarks) {
  Build();
  const CGUIDialog& d = H().EnergyBlastDialog;
  const int32_t w = GuiFileWidth(u"dialog_EnergyBlast.spr");
  EXPECT_EQ(d.id, kEnergyBlastDialogId);
  // The caption is as high as the picture, so the panel can be dragged by any part of it.
  EXPECT_EQ(d.captionHeight, GuiFileHeight(u"dialog_EnergyBlast.spr"));
  EXPECT_EQ(d.visible, 0);
  // Beside the soul icon window.
  ASSERT_NE(GuiFileWidth(u"Dialog_JQV_Zuv.spr"), 0);
  EXPECT_EQ(d.x, GuiFileWidth(u"Dialog_JQV_Zuv.spr"));
  EXPECT_EQ(d.y, GuiFileHeight(u"Dialog_charinfo.spr"));
  const CGUIControl* text = d.GetControl(kEnergyBlastIcon, kGuiStatic);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 6);
  EXPECT_EQ(text->y, 5);
  EXPECT_EQ(text->width, 0);
  const CGUIControl* bar = d.GetControl(kEnergyBlastGauge, kGuiStatic);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sprite, GuiSprite(u"toy_spexp.spr"));
  EXPECT_EQ(bar->frameIndex, 0u);
  EXPECT_EQ(bar->width, w);
  EXPECT_EQ(bar->height, 6);
  EXPECT_EQ(bar->rcScreen.right - bar->rcScreen.left, w) << "its rectangles follow the size";
  struct Mark {
    uint32_t id;
    int32_t x;
  };
  // The marks are 11 apart, at 7, 18 and 29. All three start hidden.
  for (const Mark& m :
       {Mark{kEnergyBlastFirstChargeMark, 7}, Mark{kEnergyBlastSecondChargeMark, 18},
        Mark{kEnergyBlastLastChargeMark, 29}}) {
    SCOPED_TRACE(m.id);
    const CGUIControl* c = d.GetControl(m.id, kGuiStatic);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, m.x);
    EXPECT_EQ(c->y, 50);
    EXPECT_EQ(c->sprite, GuiSprite(u"dialog_EnergyBlast.spr"));
    EXPECT_EQ(c->frameIndex, 1u);
    EXPECT_EQ(c->width, w) << "sized by frame 0 while drawing frame 1";
    EXPECT_EQ(c->visible, 0);
  }
}

TEST_F(HellDungeonDialogsTest, TheOrbSlotIsShownOnTheCharacterPanelsRightEdge) {
  Build();
  const CGUIDialog& d = H().OrbSlotDialog;
  const CGUIDialog& info = GetHudDialogs().CharacterInfoDialog;
  EXPECT_EQ(d.id, kOrbSlotDialogId);
  EXPECT_EQ(d.visible, 1);
  EXPECT_EQ(d.captionHeight, GuiFileHeight(u"Dialog_Orb.spr"));
  // The slot overlaps the panel by two pixels: a panel at x = 0 and 200 wide would put it at 198.
  EXPECT_EQ(d.x, info.x + GuiFrameWidth(info.sprite, 0) - 2);
  EXPECT_EQ(d.y, info.y);
  const CGUIControl* slot = d.GetControl(kOrbSlotCell, kGuiSlot);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->x, 1);
  EXPECT_EQ(slot->y, 1);
  EXPECT_EQ(slot->width, 34);
  EXPECT_EQ(slot->height, 34);
}

// Build() is not called, so the builders find only what the test itself put in the list.
TEST_F(HellDungeonDialogsTest, ThePanelsTakeTheSoulWarriorWindowsWidthWhenItExists) {
  CGUIDialog soul;
  soul.id = kSoulIconDialogId;
  soul.sprite = GuiSprite(u"Dialog_JQV_Zuv.spr");
  // Added before the builders run because they look for the window while placing themselves.
  GUIManager.dialogList.Add(&soul);
  BuildEnergyBlastDialog();
  BuildOrbSlotDialog();  // no character panel: it stands at 0 less the overlap
  // The list keeps a pointer to a local, which must be out before the test returns. Going from the
  // end down keeps the indexes still to be visited valid after a removal.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &soul) GUIManager.dialogList.Remove(i);
  EXPECT_EQ(H().EnergyBlastDialog.x, GuiFileWidth(u"Dialog_JQV_Zuv.spr"));
  EXPECT_NE(H().EnergyBlastDialog.x, 0);
  EXPECT_EQ(H().EnergyBlastDialog.y, 0);
  // With no character panel, its position and width both count as 0, so only the overlap remains:
  // 0 + 0 - 2 = -2.
  EXPECT_EQ(H().OrbSlotDialog.x, -2);
  EXPECT_EQ(H().OrbSlotDialog.y, 0);
}

}  // namespace
}  // namespace vaelmoor::test
