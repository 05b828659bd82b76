// The shared sprite slots' loads: a missing file leaves its slot empty, tells game masters of
// levels 1 and 2 only, and the loads go on.
#include "ui/dialogs/gui_sprite_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gui/gui_list_box_mcol.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "resources/resource_test_files.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/game_dialogs.h"

namespace vaelmoor {
namespace {

class GuiSpriteTableTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    for (const GuiSpriteFile& row : kFiles)
      GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
    AccountLevel = 0;
  }
  static void ClearSharedSlots() {
    for (auto list : {GameDialogSpriteFiles(), HelperTabSpriteFiles(), MusaWindowSpriteFiles()})
      for (const GuiSpriteFile& row : list)
        GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
  }
  static constexpr GuiSpriteFile kFiles[] = {
      {239, u"btn_CloseDialog.spr"}, {261, u"btn_ok.spr"}, {186, u"btn_Cancel.spr"}};
};

TEST_F(GuiSpriteTableTest, AMissingFileIsShownToGameMastersOnlyAndTheLoadsGoOn) {
  test::ScopedResourcePathTable paths(
      std::vector<std::string>{"btn_CloseDialog.spr", "btn_ok.spr", "btn_Cancel.spr"}, "Main");
  // Only the middle file is there.
  test::WriteTestSprite("zKorea/Ui/Main/btn_ok.spr", "btn_ok.spr");
  for (int32_t level : {0, 1, 2, 3}) {
    SCOPED_TRACE(level);
    AccountLevel = level;
    for (const GuiSpriteFile& row : kFiles)
      GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
    GetResourcesState().load_fail_shown.clear();  // a new run for each level
    RecordedMessageBoxes boxes(IDOK);
    LoadGuiSpriteFiles(kFiles);
    EXPECT_EQ(GlobalSpriteTable()[239].frameCount, 0);
    EXPECT_EQ(GlobalSpriteTable()[261].frameCount, 1) << "a load after a missing file still runs";
    EXPECT_EQ(GlobalSpriteTable()[186].frameCount, 0);
    std::vector<std::u16string> texts;
    for (const MessageBoxRecord& box : boxes.boxes()) {
      EXPECT_EQ(box.caption, u"Error");
      EXPECT_EQ(box.flags & MB_OK, MB_OK) << "one OK button dismisses it";
      texts.push_back(box.text);
    }
    if (level == 1 || level == 2) {
      EXPECT_EQ(texts,
                (std::vector<std::u16string>{u"FileLoadFail [./zKorea/Ui/Main/btn_CloseDialog.spr]",
                                             u"FileLoadFail [./zKorea/Ui/Main/btn_Cancel.spr]"}));
    } else {
      EXPECT_TRUE(texts.empty()) << Utf16ToUtf8(texts.front());
    }
  }
}

// A file that several slots name, loaded again by a later window, and a file the resource
// folder table lacks: each holds the game master with one box for the run, not one a load.
TEST_F(GuiSpriteTableTest, AMissingFileShowsOneBoxForTheRunWhateverSlotsOrLoadsAskIt) {
  test::ScopedResourcePathTable paths(std::vector<std::string>{"btn_CloseDialog.spr"}, "Main");
  GetResourcesState().load_fail_shown.clear();
  AccountLevel = 2;
  static constexpr GuiSpriteFile kShared[] = {
      {239, u"btn_CloseDialog.spr"}, {240, u"btn_CloseDialog.spr"}, {241, u"btn_CloseDialog.spr"},
      {242, u"BTN_closeDialog.spr"}, {243, u"unlisted.spr"},        {244, u"unlisted.spr"}};
  RecordedMessageBoxes boxes(IDOK);
  LoadGuiSpriteFiles(kShared);
  LoadGuiSpriteFiles(kShared);
  std::unique_ptr<jSprite> again;
  EXPECT_FALSE(LoadUISprite(again, u"btn_CloseDialog.spr"));
  EXPECT_FALSE(LoadSprite(again, u"./zKorea/Ui/Main/btn_CloseDialog.spr"));
  std::vector<std::u16string> texts;
  for (const MessageBoxRecord& box : boxes.boxes()) texts.push_back(box.text);
  EXPECT_EQ(texts,
            (std::vector<std::u16string>{u"FileLoadFail [./zKorea/Ui/Main/btn_CloseDialog.spr]",
                                         u"FilePathNon [unlisted.spr]"}));
  for (const GuiSpriteFile& row : kShared)
    GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
}

// The slots the toolkit and the drawing read by number and the files the builders ask by name
// are loaded with the game dialogs' files; a row missing from the table leaves its picture empty
// (the chat list's scroll bar, the NPC portrait's backing, the messenger's letter buttons).
TEST_F(GuiSpriteTableTest, TheSlotsReadByNumberAndTheFilesAskedByNameAreLoaded) {
  constexpr GuiSpriteFile kReadByNumber[] = {
      {190, u"scrollbar.spr"},
      {191, u"Chat_ScrollBar_Renewal.spr"},
      {200, u"Inven_tick_windows.spr"},
      {309, u"UserInfoHide.spr"},
      {455, u"npcbackground.spr"},
      {675, u"Blank_Socket.spr"},
      {765, u"HELL_SELECTBOX.spr"},
      {773, u"icon_inven_expert.spr"},
      {782, u"img_Slot_Block.spr"},
      {783, u"img_ItemGrade_Box.spr"},
      {1100, u"img_IntergrationDlgIcon.spr"},
      // the list box's selection boxes and marks
      {CGUIListBoxMCol::kShopSelectSlot, u"shop_selectbox.spr"},
      {CGUIListBoxMCol::kAuctionSelectSlot, u"auction_selectbox.spr"},
      {CGUIListBoxMCol::kAuctionClassSlot, u"auctionselectitem.spr"},
      {CGUIListBoxMCol::kLookChangeSlot, u"img_lookchange_mark.spr"}};
  for (const GuiSpriteFile& row : kReadByNumber)
    EXPECT_EQ(GuiSpriteSlot(row.file), row.slot) << Utf16ToUtf8(std::u16string(row.file));
  for (const char16_t* file :
       {u"btn_msg_del.spr", u"btn_msg_answer.spr", u"btn_msg_Send.spr", u"btn_SelectAll.spr",
        u"check_alliinfo.spr", u"btn_Guild_Create.spr", u"btn_Guild_Info.spr", u"radio_sort_1e.spr",
        u"btn_ChangeRatioConfirm.spr"})
    EXPECT_NE(GuiSprite(file), nullptr) << Utf16ToUtf8(std::u16string(file));
  // The game dialogs' load fills the scroll bar's slot from its file.
  test::ScopedResourcePathTable paths(std::vector<std::string>{"Chat_ScrollBar_Renewal.spr"},
                                      "Main");
  test::WriteTestSprite("zKorea/Ui/Main/Chat_ScrollBar_Renewal.spr", "Chat_ScrollBar_Renewal.spr");
  RecordedMessageBoxes boxes(IDOK);
  LoadGuiSpriteFiles(GameDialogSpriteFiles());
  EXPECT_EQ(GlobalSpriteTable()[191].frameCount, 1);
  for (const GuiSpriteFile& row : GameDialogSpriteFiles())
    GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
  GetResourcesState().load_fail_shown.clear();
}

// The feature windows' start loads the charge window's close button from the service's own
// picture under service code 1012, from the usual one otherwise.
TEST_F(GuiSpriteTableTest, TheChargeCloseButtonFollowsTheServiceCodeWhenTheWindowsStart) {
  test::ScopedResourcePathTable paths(
      std::vector<std::string>{"cash_charge_close1.spr", "cash_close1_qrn.spr"}, "Main");
  test::WriteTestSprite("zKorea/Ui/Main/cash_charge_close1.spr", "usual");
  {
    test::ByteWriter w;
    test::WriteSpriteHeader(w, "own", "second", 2);
    test::WriteSpriteFrame(w, 0, {}, {});
    test::WriteSpriteFrame(w, 0, {}, {});
    w.Save("zKorea/Ui/Main/cash_close1_qrn.spr");
  }
  RecordedMessageBoxes boxes(IDOK);
  struct Row {
    const char* code;
    int32_t frames;
  };
  for (const Row& row : {Row{"1012", 2}, Row{"1013", 1}, Row{"1012", 2}}) {
    PartnerCode = row.code;
    InitFeatureWindows();
    EXPECT_EQ(GlobalSpriteTable()[kChargeCloseSlot].frameCount, row.frames) << row.code;
  }
  ResetLaunchGlobals();
  for (auto list : {GameDialogSpriteFiles(), HelperTabSpriteFiles(), MusaWindowSpriteFiles()})
    for (const GuiSpriteFile& row : list)
      GlobalSpriteTable()[static_cast<size_t>(row.slot)].Clear();
  GetResourcesState().load_fail_shown.clear();
}

// The feature windows' start fills the minimap's and the list popups' tabs, the second copies of
// the friend list's background and the character info button included.
TEST_F(GuiSpriteTableTest, TheFeatureWindowsStartFillsTheHelperTabsBothCopiesIncluded) {
  const std::vector<std::string> names = {"tab_questhelper.spr", "char_info.spr",
                                          "Dialog_MFriend.spr", "btn_minimap_plus.spr"};
  test::ScopedResourcePathTable paths(names, "Main");
  for (const std::string& name : names) test::WriteTestSprite("zKorea/Ui/Main/" + name, name);
  RecordedMessageBoxes boxes(IDOK);
  EXPECT_TRUE(LoadHelperTabSprites()) << "the last file, the quest helper's tab, loaded";
  ClearSharedSlots();
  InitFeatureWindows();
  for (int32_t slot : {684, 586, 592, 590, 630, 583})
    EXPECT_EQ(GlobalSpriteTable()[static_cast<size_t>(slot)].frameCount, 1) << slot;
  EXPECT_EQ(GuiSpriteSlot(u"tab_questhelper.spr"), 684);
  EXPECT_EQ(GuiSpriteSlot(u"char_info.spr"), 586) << "a name finds its first slot";
  ClearSharedSlots();
  GetResourcesState().load_fail_shown.clear();
}

}  // namespace
}  // namespace vaelmoor
