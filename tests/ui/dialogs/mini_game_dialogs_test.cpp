// The pet mini-game's result table, the board-game choice, the room box and the omok board,
// built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/mini_game_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/mini_game_ids.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

// Build() is called inside each test and not from SetUp, so that a test can put its strings in the
// string table first; list rows and the room title are read from the table while the dialogs are
// built.
class MiniGameDialogsTest : public GameDialogBuildTest {
 protected:
  static MiniGameDialogs& M() { return GetMiniGameDialogs(); }
};

TEST_F(MiniGameDialogsTest, ThePetResultListIsHiddenWithThreeOfItsFourColumnsSet) {
  Build();
  const CGUIDialog& d = M().PetMiniGameResultDialog;
  EXPECT_EQ(d.id, kPetMiniGameResultDialogId);
  EXPECT_EQ(d.captionHeight, 0);
  // Half of the 1024-pixel screen less half the dialog, each halved as an integer: a width of 301
  // would give 512 - 150 = 362.
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.visible, 0);
  ExpectControls(d, {{kPetMiniGameResultList, kGuiListControl, 68, 96, nullptr, 1, 0}});
  const auto* list =
      static_cast<const CGUIListControl*>(d.GetControl(kPetMiniGameResultList, kGuiListControl));
  EXPECT_EQ(list->width, 240);
  EXPECT_EQ(list->height, 360);
  EXPECT_EQ(list->columnCount, 4);
  EXPECT_EQ(list->scrollBarWidth, 16);
  EXPECT_EQ(list->margin, 10);
  EXPECT_EQ(list->rowHeight, 22);
  EXPECT_EQ(list->textOffsetY, 5);
  const int32_t widths[] = {70, 42, 55};
  for (int32_t c = 0; c < 3; ++c)
    EXPECT_EQ(list->columnWidths[static_cast<size_t>(c)], widths[c]) << c;
  // The width of the fourth column is not written down as a number. A bare list of the same size
  // and column count is made to show what the factory gives it, so the check still holds if that
  // default changes.
  CGUIDialog probe;
  CGUIListControl* made = nullptr;
  probe.AddListControl(1, 0, 0, 240, 360, 4, nullptr, 0, 0, &made);
  ASSERT_NE(made, nullptr);
  // Stops the test before index 3 is read from a list with fewer columns.
  ASSERT_EQ(list->columnWidths.size(), 4u);
  EXPECT_EQ(list->columnWidths[3], made->columnWidths[3]) << "the last keeps the factory's";
  probe.RemoveAllControls();
}

TEST_F(MiniGameDialogsTest, TheChoiceListsThreeGamesAndOnlyItsLastRadioStaysChecked) {
  // Must stand before Build(), which copies the names into the rows, and stay in scope for the
  // test. The first argument takes ids that need no particular text, the second takes ids with the
  // text to give them.
  StringTableFixture strings({}, {{1030054, "Omok"}, {1074487, "Appendix"}, {1074488, "Keeper"}});
  Build();
  const CGUIDialog& d = M().MiniGameChoiceDialog;
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.y, 384 - d.height / 2);
  // The close button is placed from the right edge of the background, so a picture 200 wide would
  // put it at 170. The radios step down by 23 pixels, 42, 65 and 88, beside list rows that are 22
  // high.
  ExpectControls(d, {{kMiniGameChoiceList, kGuiListControl, 80, 40, nullptr},
                     {kMiniGameChoiceOkButton, kGuiButton, 50, 122, u"btn_ok2.spr"},
                     {kMiniGameChoiceCancelButton, kGuiButton, 106, 122, u"btn_cancel22.spr"},
                     {kMiniGameChoiceCloseButton, kGuiButton,
                      GuiFileWidth(u"dialog_appendixgame.spr") - 30, 7, u"btn_CloseDialog.spr"},
                     {kMiniGameChoiceFirstRadio, kGuiRadioButton, 17, 42, u"Radio_Setting.spr"},
                     {kMiniGameChoiceSecondRadio, kGuiRadioButton, 17, 65, u"Radio_Setting.spr"},
                     {kMiniGameChoiceThirdRadio, kGuiRadioButton, 17, 88, u"Radio_Setting.spr"}});
  auto* games = static_cast<CGUIListControl*>(d.GetControl(kMiniGameChoiceList, kGuiListControl));
  EXPECT_EQ(games->columnCount, 1);
  EXPECT_EQ(games->rowHeight, 22);
  EXPECT_EQ(games->textOffsetY, 2);
  // Fatal, because the rows are dereferenced next without a null check.
  ASSERT_EQ(games->GetRowCount(), 3);
  EXPECT_EQ(games->GetRow(0)->cells[0], u"Omok");
  EXPECT_EQ(games->GetRow(2)->cells[0], u"Keeper");
  // Each radio is made checked; the toolkit clears the group for the newest.
  for (uint32_t id :
       {kMiniGameChoiceFirstRadio, kMiniGameChoiceSecondRadio, kMiniGameChoiceThirdRadio}) {
    const auto* r = static_cast<const CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton));
    // The shared group number is what ties the three together; with a group each, all would stay
    // checked instead of ending as 0, 0, 1.
    EXPECT_EQ(r->group, 1);
    EXPECT_EQ(r->checked, id == kMiniGameChoiceThirdRadio ? 1 : 0) << id;
  }
}

TEST_F(MiniGameDialogsTest, TheRoomBoxSitsWhereTheChoiceIsCentredWhateverItsOwnSize) {
  StringTableFixture strings({810000, 810002}, {{810001, "Room1"}});
  Build();
  const CGUIDialog& choice = M().MiniGameChoiceDialog;
  const CGUIDialog& room = M().MiniGameRoomDialog;
  // Precondition of the whole test: with equal sizes, a room box centred by its own size would
  // land on the same spot and pass. With a choice 200 wide and a room 180 wide, the room belongs
  // at 512 - 100 = 412, not at 422.
  ASSERT_NE(room.width, choice.width) << "the fixture's sizes differ";
  EXPECT_EQ(room.x, choice.x);
  EXPECT_EQ(room.y, choice.y);
  // The position is kept twice, in x and y and in rect, so a build that moved only one of them
  // would show here.
  EXPECT_EQ(room.rect.left, choice.x);
  EXPECT_EQ(room.captionHeight, 0);
  ExpectControls(room, {{kMiniGameRoomCaption, kGuiStatic, 12, 8, nullptr},
                        {kMiniGameRoomTitleEdit, kGuiIMEEditBox, 25, 35, nullptr},
                        {kMiniGameRoomMakeButton, kGuiButton, 49, 62, u"btn_minigame_make.spr"},
                        {kMiniGameRoomCancelButton, kGuiButton, 109, 62, u"btn_cancel22.spr"}});
  const auto* title =
      static_cast<const CGUIIMEEditBox*>(room.GetControl(kMiniGameRoomTitleEdit, kGuiIMEEditBox));
  EXPECT_EQ(title->width, 156);
  EXPECT_EQ(title->height, 12);
  // Fatal, since building a u16string from a null pointer on the next line is undefined behaviour.
  ASSERT_NE(StringText(810001), nullptr);
  EXPECT_EQ(std::u16string(StringText(810001)), u"Room1");
  // The edit box starts with string 810001 already in its buffer, not empty.
  EXPECT_EQ(title->buffer.text, u"Room1");
}

TEST_F(MiniGameDialogsTest, TheOmokBoardHasItsPlayersChatAndExit) {
  Build();
  const CGUIDialog& d = M().OmokDialog;
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.captionHeight, 0);
  ExpectControls(d, {{kOmokFirstAvatar, kGuiStatic, 430, 58, nullptr},
                     {kOmokSecondName, kGuiStatic, 537, 174, nullptr},
                     {kOmokTurnTimer, kGuiStatic, 498, 38, nullptr},
                     {kOmokBoard, kGuiStatic, 13, 33, u"dialog_omok_main.spr"},
                     {kOmokStatus, kGuiStatic, 303, 12, nullptr},
                     {kOmokChatLines, kGuiListBox, 430, 209, nullptr},
                     {kOmokChatInput, kGuiIMEEditBox, 428, 408, nullptr},
                     {kOmokExitButton, kGuiButton, 588, 12, u"btn_omok_exit.spr"}});
  // The chat lines end at 209 + 190 = 399, which leaves 9 pixels before the input box at 408.
  const auto* chat = static_cast<const CGUIListBox*>(d.GetControl(kOmokChatLines, kGuiListBox));
  EXPECT_EQ(chat->width, 212);
  EXPECT_EQ(chat->height, 190);
  EXPECT_EQ(chat->scrollBarWidth, 16);
  EXPECT_EQ(chat->rowHeight, 16);
  EXPECT_EQ(d.GetControl(kOmokChatInput, kGuiIMEEditBox)->width, 217);
}

}  // namespace
}  // namespace vaelmoor::test
