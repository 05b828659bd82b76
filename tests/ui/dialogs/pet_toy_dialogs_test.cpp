// The pet's and the toy's state bars and detail windows, built headless with the game dialogs
// at 1024 x 768.
#include "ui/dialogs/pet_toy_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/pet_toy_window_ids.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor::test {
namespace {

// Checks the state bars and detail windows of the pet and the toy, held in the shared object that
// P() returns. Most tests build all the game dialogs and then read the layout; one calls two of
// the build functions alone, to see where the windows go when the character panel is absent. The
// bars stand below the character panel, and the detail windows below that panel and the soul icon
// window together. Gauges and their hover areas are separate controls that have to cover the same
// place.
class PetToyDialogsTest : public GameDialogBuildTest {
 protected:
  static PetToyDialogs& P() { return GetPetToyDialogs(); }
};

TEST_F(PetToyDialogsTest, TheBarsStandUnderTheCharacterPanelAndTheWindowsBelowTheSoulWindow) {
  Build();
  const int32_t hc = GuiFileHeight(u"Dialog_charinfo.spr");
  // Neither height may be 0: the bars are expected at hc and the windows at hc + soulIcon, and the
  // test must be able to tell these apart.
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
    // The rectangle has to agree with the position, so moving y alone during the build would not
    // be enough.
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
  // Takes the place of the real soul icon window, since Build() is not called here. Its id and
  // sprite are all that the test fills in, and they suffice for the height to be found.
  CGUIDialog soul;
  soul.id = kSoulIconDialogId;
  soul.sprite = GuiSprite(u"Dialog_JQV_Zuv.spr");
  // Registered before the two build calls, because they work out their positions from the dialogs
  // present at that moment.
  GUIManager.dialogList.Add(&soul);
  BuildPetDialog();
  BuildToyStateBarDialog();
  // No character panel yet: only the soul window's height counts.
  EXPECT_EQ(P().PetDialog.y, GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  // The bar depends on the character panel alone, so the soul window does not push it down.
  EXPECT_EQ(P().ToyStateBarDialog.y, 0);
  EXPECT_EQ(PetWindowY(), GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  // The list holds the address of a local object, which must be taken out before the test returns.
  // Going backwards keeps Remove from shifting entries not yet visited. The checks above are
  // EXPECT and not ASSERT, so a failed one still reaches this loop.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &soul) GUIManager.dialogList.Remove(i);
}

TEST_F(PetToyDialogsTest, ThePetWindowHasItsActionsSlotAndOption) {
  Build();
  const CGUIDialog& d = P().PetDialog;
  // The four action buttons stand 52 pixels apart, at x 30, 82, 134 and 186. The preview uses the
  // window's own sprite file.
  ExpectControls(d,
                 {{1, kGuiButton, GuiFileWidth(u"Dialog_pet.spr") - 30, 7, u"btn_CloseDialog.spr"},
                  {kPetGetItemButton, kGuiButton, 30, 197, u"Btn_pet_Action_GetItem.spr"},
                  {kPetCallButton, kGuiButton, 82, 197, u"Btn_pet_Action_Call.spr"},
                  {kPetGuardButton, kGuiButton, 134, 197, u"Btn_pet_Action_Guard.spr"},
                  {kPetBothButton, kGuiButton, 186, 197, u"Btn_pet_Action_Both.spr"},
                  {kPetName, kGuiStatic, 70, 50, nullptr, 0},
                  {kPetSpPercent, kGuiStatic, 151, 91, nullptr, 0},
                  {kPetExpPercent, kGuiStatic, 150, 91, nullptr, 0},
                  {kPetSkill, kGuiStatic, 70, 155, nullptr, 0},
                  {kPetPreview, kGuiStatic, 103, 348, u"Dialog_pet.spr", 0},
                  {kPetItemSlot, kGuiSlot, 199, 310, nullptr},
                  {kPetModeCheckBox, kGuiCheckBox, 211, 283, u"check_1.spr"}});
  EXPECT_EQ(d.GetControl(kPetName, kGuiStatic)->width, 90);
  EXPECT_EQ(d.GetControl(kPetName, kGuiStatic)->height, 15);
  EXPECT_EQ(d.GetControl(kPetItemSlot, kGuiSlot)->width, 34);
  EXPECT_EQ(static_cast<const CGUICheckBox*>(d.GetControl(kPetModeCheckBox, kGuiCheckBox))->checked,
            0);
}

TEST_F(PetToyDialogsTest, ThePetBarsGaugesShareTheirTooltipAreasAndItsActionsStartHidden) {
  Build();
  const CGUIDialog& d = P().PetStateBarDialog;
  // Each hover area has its gauge's corner but no picture. The four action choices stand 38 pixels
  // apart, at x 41, 79, 117 and 155, and start hidden like the cover and the fusion button; the
  // single action button above them is visible.
  ExpectControls(d,
                 {{kPetBarHpGauge, kGuiStatic, 5, 42, u"Pet_HpSpExp.spr", 0},
                  {kPetBarSpGauge, kGuiStatic, 5, 50, u"Pet_HpSpExp.spr", 0},
                  {kPetBarExpGauge, kGuiStatic, 62, 50, u"Pet_HpSpExp.spr", 0},
                  {kPetBarHpHover, kGuiStatic, 5, 42, nullptr, 0},
                  {kPetBarSpHover, kGuiStatic, 5, 50, nullptr, 0},
                  {kPetBarQuickSlot, kGuiSlot, 81, 5, nullptr, 0},
                  {kPetBarCover, kGuiStatic, 38, 48, u"Dialog_pet_StateBar.spr", 0, 0},
                  {kPetBarIcon, kGuiStatic, 4, 5, nullptr, 1},
                  {kPetBarActionButton, kGuiButton, 41, 3, u"Btn_pet_Action_GetItem.spr"},
                  {kPetBarGetItemButton, kGuiButton, 41, 44, u"Btn_pet_Action_GetItem.spr", 1, 0},
                  {kPetBarCallButton, kGuiButton, 79, 44, u"Btn_pet_Action_Call.spr", 1, 0},
                  {kPetBarGuardButton, kGuiButton, 117, 44, u"Btn_pet_Action_Guard.spr", 1, 0},
                  {kPetBarBothButton, kGuiButton, 155, 44, u"Btn_pet_Action_Both.spr", 1, 0},
                  {kPetBarFusionButton, kGuiButton, 83, 5, u"Pet_Fusion.spr", 1, 0}});
  struct Gauge {
    uint32_t id, tip;
    int32_t w;
    uint32_t frame;
  };
  // The HP gauge takes the full 112 pixels. The SP gauge is half as wide and ends at 5 + 56 = 61,
  // one pixel before the experience gauge at 62.
  for (const Gauge& g : {Gauge{kPetBarHpGauge, kPetBarHpHover, 112, 0},
                         Gauge{kPetBarSpGauge, kPetBarSpHover, 56, 1}}) {
    SCOPED_TRACE(g.id);
    const CGUIControl* gauge = d.GetControl(g.id, kGuiStatic);
    const CGUIControl* tip = d.GetControl(g.tip, kGuiStatic);
    EXPECT_EQ(gauge->width, g.w);
    EXPECT_EQ(gauge->height, 6);
    EXPECT_EQ(gauge->frameIndex, g.frame);
    // Compares screen edges, not only the stored positions, so the width and height of the hover
    // area have to match the gauge too.
    EXPECT_EQ(tip->rcScreen.left, gauge->rcScreen.left);
    EXPECT_EQ(tip->rcScreen.right, gauge->rcScreen.right);
    EXPECT_EQ(tip->rcScreen.bottom, gauge->rcScreen.bottom);
  }
  // The three gauges share one sprite file, with frames 0, 1 and 2 for HP, SP and experience.
  EXPECT_EQ(d.GetControl(kPetBarExpGauge, kGuiStatic)->frameIndex, 2u);
  EXPECT_EQ(d.GetControl(kPetBarIcon, kGuiStatic)->width, 34);
  EXPECT_EQ(d.GetControl(kPetBarIcon, kGuiStatic)->height, 34);
}

TEST_F(PetToyDialogsTest, TheToyBarAndWindowHaveTheirGaugesAndTwoColumns) {
  Build();
  const CGUIDialog& bar = P().ToyStateBarDialog;
  // As on the pet's bar, each hover area starts at its gauge's corner, here one above the other at
  // y 42 and 50.
  ExpectControls(bar, {{kToyBarSpGauge, kGuiStatic, 5, 42, u"toy_spexp.spr", 0},
                       {kToyBarExpGauge, kGuiStatic, 5, 50, u"toy_spexp.spr", 0},
                       {kToyBarSpHover, kGuiStatic, 5, 42, nullptr, 0},
                       {kToyBarExpHover, kGuiStatic, 5, 50, nullptr, 0},
                       {kToyBarIcon, kGuiStatic, 5, 5, nullptr, 1}});
  EXPECT_EQ(bar.GetControl(kToyBarExpGauge, kGuiStatic)->frameIndex, 1u);
  EXPECT_EQ(bar.GetControl(kToyBarExpGauge, kGuiStatic)->width, 34);
  EXPECT_EQ(bar.GetControl(kToyBarExpHover, kGuiStatic)->height, 6);
  const CGUIDialog& toy = P().ToyDialog;
  // The figures form two columns, at x 63 and 149, which both run from y 136 to 220.
  ExpectControls(toy,
                 {{1, kGuiButton, GuiFileWidth(u"dialog_toy.spr") - 30, 7, u"btn_CloseDialog.spr"},
                  {kToyName, kGuiStatic, 70, 50, nullptr, 0},
                  {kToySpPercent, kGuiStatic, 151, 72, nullptr, 0},
                  {kToyPreview, kGuiStatic, 103, 348, u"dialog_toy.spr", 0},
                  {kToyEquipFigure, kGuiStatic, 63, 136, nullptr, 0},
                  {kToyLeftColumnLast, kGuiStatic, 63, 220, nullptr, 0},
                  {kToyRightColumnFirst, kGuiStatic, 149, 136, nullptr, 0},
                  {kToyLastFurtherFigure, kGuiStatic, 149, 220, nullptr, 0}});
  EXPECT_EQ(toy.GetControl(kToyName, kGuiStatic)->width, 50);
  // No static control may carry this id, so the lookup has to come back empty.
  EXPECT_EQ(toy.GetControl(19316, kGuiStatic), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
