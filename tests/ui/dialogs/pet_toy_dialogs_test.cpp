// The pet's and the toy's state bars and detail windows, built headless with the game dialogs
// at 1024 x 768.
#include "ui/dialogs/pet_toy_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor::test {
namespace {

class PetToyDialogsTest : public GameDialogBuildTest {
 protected:
  static PetToyDialogs& P() { return GetPetToyDialogs(); }
};

TEST_F(PetToyDialogsTest, TheBarsStandUnderTheCharacterPanelAndTheWindowsBelowTheSoulWindow) {
  Build();
  const int32_t hc = GuiFileHeight(u"Dialog_charinfo.spr");
  ASSERT_NE(hc, 0);
  const int32_t soulIcon = GuiFileHeight(u"Dialog_JQV_Zuv.spr");
  ASSERT_NE(soulIcon, 0);
  EXPECT_EQ(P().PetStateBarDialog.y, hc);
  EXPECT_EQ(P().ToyStateBarDialog.y, hc);
  // The windows stand below the soul icon window.
  EXPECT_EQ(P().PetDialog.y, hc + soulIcon);
  EXPECT_EQ(P().ToyDialog.y, hc + soulIcon);
  for (const CGUIDialog* d :
       {&P().PetDialog, &P().PetStateBarDialog, &P().ToyStateBarDialog, &P().ToyDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->x, 0);
    EXPECT_EQ(d->visible, 0);
    EXPECT_EQ(d->rect.top, d->y);
    EXPECT_NE(GUIManager.FindDialog(d->id), nullptr);
  }
  // The bars drag by any point, the windows by their top band.
  EXPECT_EQ(P().PetStateBarDialog.captionHeight, GuiFileHeight(u"Dialog_pet_StateBar.spr"));
  EXPECT_EQ(P().ToyStateBarDialog.captionHeight, GuiFileHeight(u"Dialog_Toy_StateBar.spr"));
  EXPECT_EQ(P().PetDialog.captionHeight, 20);
  EXPECT_EQ(P().ToyDialog.captionHeight, 20);
}

TEST_F(PetToyDialogsTest, TheWindowsTakeTheSoulWindowsHeightWhenItExists) {
  CGUIDialog soul;
  soul.id = kSoulIconDialogId;
  soul.sprite = GuiSprite(u"Dialog_JQV_Zuv.spr");
  GUIManager.dialogList.Add(&soul);
  BuildPetDialog();
  BuildToyStateBarDialog();
  // No character panel yet: only the soul window's height counts.
  EXPECT_EQ(P().PetDialog.y, GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  EXPECT_EQ(P().ToyStateBarDialog.y, 0);
  EXPECT_EQ(PetWindowY(), GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &soul) GUIManager.dialogList.Remove(i);
}

TEST_F(PetToyDialogsTest, ThePetWindowHasItsActionsSlotAndOption) {
  Build();
  const CGUIDialog& d = P().PetDialog;
  ExpectControls(d,
                 {{1, kGuiButton, GuiFileWidth(u"Dialog_pet.spr") - 30, 7, u"btn_CloseDialog.spr"},
                  {18513, kGuiButton, 30, 197, u"Btn_pet_Action_GetItem.spr"},
                  {18514, kGuiButton, 82, 197, u"Btn_pet_Action_Call.spr"},
                  {18515, kGuiButton, 134, 197, u"Btn_pet_Action_Guard.spr"},
                  {18516, kGuiButton, 186, 197, u"Btn_pet_Action_Both.spr"},
                  {18501, kGuiStatic, 70, 50, nullptr, 0},
                  {18505, kGuiStatic, 151, 91, nullptr, 0},
                  {18507, kGuiStatic, 150, 91, nullptr, 0},
                  {18521, kGuiStatic, 70, 155, nullptr, 0},
                  {18510, kGuiStatic, 103, 348, u"Dialog_pet.spr", 0},
                  {18511, kGuiSlot, 199, 310, nullptr},
                  {18512, kGuiCheckBox, 211, 283, u"check_1.spr"}});
  EXPECT_EQ(d.GetControl(18501, kGuiStatic)->width, 90);
  EXPECT_EQ(d.GetControl(18501, kGuiStatic)->height, 15);
  EXPECT_EQ(d.GetControl(18511, kGuiSlot)->width, 34);
  EXPECT_EQ(static_cast<const CGUICheckBox*>(d.GetControl(18512, kGuiCheckBox))->checked, 0);
}

TEST_F(PetToyDialogsTest, ThePetBarsGaugesShareTheirTooltipAreasAndItsActionsStartHidden) {
  Build();
  const CGUIDialog& d = P().PetStateBarDialog;
  ExpectControls(d, {{18403, kGuiStatic, 5, 42, u"Pet_HpSpExp.spr", 0},
                     {18405, kGuiStatic, 5, 50, u"Pet_HpSpExp.spr", 0},
                     {18407, kGuiStatic, 62, 50, u"Pet_HpSpExp.spr", 0},
                     {18414, kGuiStatic, 5, 42, nullptr, 0},
                     {18415, kGuiStatic, 5, 50, nullptr, 0},
                     {18409, kGuiSlot, 81, 5, nullptr, 0},
                     {18408, kGuiStatic, 38, 48, u"Dialog_pet_StateBar.spr", 0, 0},
                     {18401, kGuiStatic, 4, 5, nullptr, 1},
                     {18402, kGuiButton, 41, 3, u"Btn_pet_Action_GetItem.spr"},
                     {18410, kGuiButton, 41, 44, u"Btn_pet_Action_GetItem.spr", 1, 0},
                     {18411, kGuiButton, 79, 44, u"Btn_pet_Action_Call.spr", 1, 0},
                     {18412, kGuiButton, 117, 44, u"Btn_pet_Action_Guard.spr", 1, 0},
                     {18413, kGuiButton, 155, 44, u"Btn_pet_Action_Both.spr", 1, 0},
                     {30042, kGuiButton, 83, 5, u"Pet_Fusion.spr", 1, 0}});
  struct Gauge {
    uint32_t id, tip;
    int32_t w;
    uint32_t frame;
  };
  for (const Gauge& g : {Gauge{18403, 18414, 112, 0}, Gauge{18405, 18415, 56, 1}}) {
    SCOPED_TRACE(g.id);
    const CGUIControl* gauge = d.GetControl(g.id, kGuiStatic);
    const CGUIControl* tip = d.GetControl(g.tip, kGuiStatic);
    EXPECT_EQ(gauge->width, g.w);
    EXPECT_EQ(gauge->height, 6);
    EXPECT_EQ(gauge->frameIndex, g.frame);
    EXPECT_EQ(tip->rcScreen.left, gauge->rcScreen.left);
    EXPECT_EQ(tip->rcScreen.right, gauge->rcScreen.right);
    EXPECT_EQ(tip->rcScreen.bottom, gauge->rcScreen.bottom);
  }
  EXPECT_EQ(d.GetControl(18407, kGuiStatic)->frameIndex, 2u);
  EXPECT_EQ(d.GetControl(18401, kGuiStatic)->width, 34);
  EXPECT_EQ(d.GetControl(18401, kGuiStatic)->height, 34);
}

TEST_F(PetToyDialogsTest, TheToyBarAndWindowHaveTheirGaugesAndTwoColumns) {
  Build();
  const CGUIDialog& bar = P().ToyStateBarDialog;
  ExpectControls(bar, {{19202, kGuiStatic, 5, 42, u"toy_spexp.spr", 0},
                       {19204, kGuiStatic, 5, 50, u"toy_spexp.spr", 0},
                       {19205, kGuiStatic, 5, 42, nullptr, 0},
                       {19206, kGuiStatic, 5, 50, nullptr, 0},
                       {19201, kGuiStatic, 5, 5, nullptr, 1}});
  EXPECT_EQ(bar.GetControl(19204, kGuiStatic)->frameIndex, 1u);
  EXPECT_EQ(bar.GetControl(19204, kGuiStatic)->width, 34);
  EXPECT_EQ(bar.GetControl(19206, kGuiStatic)->height, 6);
  const CGUIDialog& toy = P().ToyDialog;
  ExpectControls(toy,
                 {{1, kGuiButton, GuiFileWidth(u"dialog_toy.spr") - 30, 7, u"btn_CloseDialog.spr"},
                  {19301, kGuiStatic, 70, 50, nullptr, 0},
                  {19303, kGuiStatic, 151, 72, nullptr, 0},
                  {19305, kGuiStatic, 103, 348, u"dialog_toy.spr", 0},
                  {19306, kGuiStatic, 63, 136, nullptr, 0},
                  {19310, kGuiStatic, 63, 220, nullptr, 0},
                  {19311, kGuiStatic, 149, 136, nullptr, 0},
                  {19315, kGuiStatic, 149, 220, nullptr, 0}});
  EXPECT_EQ(toy.GetControl(19301, kGuiStatic)->width, 50);
  EXPECT_EQ(toy.GetControl(19316, kGuiStatic), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
