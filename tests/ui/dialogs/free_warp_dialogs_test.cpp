// The free-warp window, the monster dictionary, the guild cafe and the jewel exchange window,
// built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/free_warp_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/guild_cafe_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/key_config_ids.h"
#include "gui/mini_game_ids.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor::test {
namespace {

// Reads the dialogs of the object that F() returns after a full Build() and holds their controls
// against short tables of id, type, place and sprite. The first case needs no build, because it
// looks only at the rows the dialogs have. ExpectControls() accepts controls that its table leaves
// out, so a case that cares about the exact number compares the count as well. Centred windows are
// measured from 512, half of the screen's width.
class FreeWarpDialogsTest : public GameDialogBuildTest {
 protected:
  static FreeWarpDialogs& F() { return GetFreeWarpDialogs(); }
};

// Each dialog must follow the one before it by exactly one row. A new row put between two of these
// eight breaks the case even if their relative order stays the same.
TEST_F(FreeWarpDialogsTest, TheFourStandBetweenTheChoiceDialogAndTheKeyConfiguration) {
  const uint32_t order[] = {
      kChoiceDialogId,    kFreeWarpDialogId,          kMonsterDictionaryDialogId,
      kGuildCafeDialogId, kPetMiniGameResultDialogId, kJewelExchangeDialogId,
      kKeyConfigDialogId, kSkillBuffBarDialogId};
  for (size_t i = 1; i < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(Row(order[i]), Row(order[i - 1]) + 1);
  }
}

TEST_F(FreeWarpDialogsTest, TheFreeWarpWindowKeepsItsLinesWhenItsRunTimeRadiosGo) {
  Build();
  CGUIDialog& d = F().FreeWarpDialog;
  EXPECT_EQ(d.captionHeight, 20);
  // The halving is an integer division, so an odd width loses its last pixel: 201 takes 100 off
  // 512 and gives 412.
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.visible, 0);
  ExpectControls(
      d, {{kFreeWarpFirstLine, kGuiStatic, 40, 39, nullptr},
          {kFreeWarpFirstLine + 1, kGuiStatic, 40, 62, nullptr},
          {kFreeWarpLastLine, kGuiStatic, 40, 85, nullptr},
          {kFreeWarpSaveButton, kGuiButton, 22, 124, u"btn_WarpSave.spr"},
          {kFreeWarpDeleteButton, kGuiButton, 79, 124, u"btn_WarpDel.spr"},
          {kFreeWarpGoButton, kGuiButton, 134, 124, u"btn_WarpGo.spr"},
          {1, kGuiButton, GuiFileWidth(u"Dialog_FreeWarp.spr") - 30, 7, u"btn_CloseDialog.spr"}});
  // Taken before the radio is added, so that the comparison at the end shows that the removal took
  // the radio and left the built controls.
  const int32_t built = d.controls.GetSize();
  // The radio is added after the build, as a run-time control. RemoveNonFixedControls() has to
  // tell it from the built ones, which therefore must count as fixed.
  d.AddRadioButton(kFreeWarpFirstRadio, 1, 17, 42, GuiSprite(u"Radio_Setting.spr"), 0, 0, 0,
                   nullptr);
  d.RemoveNonFixedControls();
  EXPECT_EQ(d.controls.GetSize(), built);
  // An equal count alone would also fit if the radio had stayed and a built control had gone, so
  // its absence is checked by id and type.
  EXPECT_EQ(d.GetControl(kFreeWarpFirstRadio, kGuiRadioButton), nullptr);
}

TEST_F(FreeWarpDialogsTest, TheDictionaryHasNineTabsAndHiddenPageArrows) {
  Build();
  const CGUIDialog& d = F().MonsterDictionaryDialog;
  const int32_t h = d.height;
  // Here the caption is as high as a whole picture, where the free-warp window has a strip of 20
  // pixels.
  EXPECT_EQ(d.captionHeight, GuiFileHeight(u"mondic_main.spr"));
  // The tabs do not stand at one even step: 8, 48 and 87 are 40 and then 39 apart, so a tab's y
  // cannot be had by multiplying its index. The page arrows hang from the bottom edge and move
  // with the height.
  ExpectControls(
      d, {{kMonsterDictionaryTab0, kGuiRadioButton, 8, 8, u"mondic_radio_00.spr"},
          {kMonsterDictionaryTab1, kGuiRadioButton, 8, 48, u"mondic_radio_1a.spr"},
          {kMonsterDictionaryTab2, kGuiRadioButton, 8, 87, u"mondic_radio_1b.spr"},
          {kMonsterDictionaryTab7, kGuiRadioButton, 8, 287, u"mondic_radio_1g.spr"},
          {kMonsterDictionaryTab8, kGuiRadioButton, 8, 327, u"mondic_radio_1I.spr"},
          {kMonsterDictionaryCloseButton, kGuiButton, d.width - 30, 7, u"mondic_close.spr", 0},
          {kMonsterDictionaryPrevButton, kGuiButton, 138, h - 32, u"mondic_btn_left.spr", 1, 0},
          {kMonsterDictionaryNextButton, kGuiButton, 374, h - 32, u"mondic_btn_right.spr", 1, 0},
          {kMonsterDictionaryPage, kGuiStatic, 0, 0, nullptr}});
  EXPECT_EQ(d.GetControl(50210, kGuiRadioButton), nullptr);
  for (uint32_t id : {kMonsterDictionaryTab0, kMonsterDictionaryTab3, kMonsterDictionaryTab8}) {
    // The cast holds because the lookup asked for the radio type. With no checked tab among these,
    // the build itself does not select a page through them.
    const auto* r = static_cast<const CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton));
    EXPECT_EQ(r->group, 1);
    EXPECT_EQ(r->checked, 0) << id;
  }
  EXPECT_EQ(d.GetControl(kMonsterDictionaryPage, kGuiStatic)->width, 0);
}

TEST_F(FreeWarpDialogsTest, TheCafeAndJewelWindowsHaveTheirPlacesAndOneJewelText) {
  Build();
  const CGUIDialog& cafe = F().GuildCafeDialog;
  EXPECT_EQ(cafe.captionHeight, 0);
  EXPECT_EQ(cafe.x, 512 - cafe.width / 2);
  // The table below would not notice an additional control, so the count is what shows that the
  // close button is the only one.
  EXPECT_EQ(cafe.controls.GetSize(), 1);
  ExpectControls(cafe, {{1, kGuiButton, GuiFileWidth(u"Dialog_GuildCafe.spr") - 30, 7,
                         u"btn_CloseDialog.spr"}});
  const CGUIDialog& jewel = F().JewelExchangeDialog;
  EXPECT_EQ(jewel.x, 270);
  EXPECT_EQ(jewel.y, 150);
  EXPECT_EQ(jewel.captionHeight, 20);
  // The texts listed here all stand at (18, 45), one over the other, so only one of them can be
  // readable at a time.
  ExpectControls(jewel, {{kJewelExchangeFirstText, kGuiStatic, 18, 45, nullptr},
                         {kJewelExchangeFirstText + 1, kGuiStatic, 18, 45, nullptr, 1, 0},
                         {kJewelExchangeLastText, kGuiStatic, 18, 45, nullptr, 1, 0},
                         {kJewelExchangeChangeButton, kGuiButton, 47, 278, u"btn_Change.spr"},
                         {kJewelExchangeCancelButton, kGuiButton, 106, 278, u"btn_cancel2.spr"},
                         {1, kGuiButton, 170, 7, u"btn_CloseDialog.spr"}});
}

}  // namespace
}  // namespace vaelmoor::test
