// The hell-dungeon window's table buttons, from a table and pictures written by the test.
#include "ui/dialogs/hell_dungeon_table_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "resources/resource_services.h"
#include "resources/resource_test_files.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// A button picture of one 30 x 20 image.
void WritePicture(const std::string& name) {
  const std::filesystem::path path = "zKorea/Ui/Main/" + name;
  std::filesystem::create_directories(path.parent_path());
  test::ByteWriter w;
  test::WriteSpriteHeader(w, name, "second", 1);
  test::WriteSpriteFrame(w, 0, {}, {}, 4, 30, 20);
  w.Save(path.string());
}

// One table record: its key, button id, listed flag, group and picture name.
struct Entry {
  int32_t key;
  uint16_t button;
  // With 1 the record takes a row within its group and counts in the order check. With 0 it goes
  // to the top row whatever its group, as group 9 does between two records of group 2.
  uint8_t listed;
  uint16_t group;
  std::string picture;
};

// Each test calls Build once and then reads the finished window. The window, the table and the
// list of pictures are globals, so the constructor and destructor reset state around each test;
// otherwise one test's controls would carry over into the next.
class HellDungeonTableButtonsTest : public test::ScratchDirTest {
 protected:
  HellDungeonTableButtonsTest() {
    ResetGuiState();
    ResetUiState();
    AccountLevel = 1;                             // load failures are shown
    GetResourcesState().load_fail_shown.clear();  // each test a run of its own
  }
  // Buttons keep raw pointers to the pictures owned by TableButtonSprites, so the window state is
  // reset before those pictures are freed.
  ~HellDungeonTableButtonsTest() override {
    ResetUiState();
    GetHellDungeonDialogs().TableButtonSprites.clear();
    g_pIndunUiInfo.reset();
    AccountLevel = 0;
    ResetGuiState();
  }

  // Writes the table and a picture for every entry whose name is in `present`, then builds the
  // window's fixed part, which ends with the table buttons.
  void Build(const std::vector<Entry>& entries, const std::vector<std::string>& present) {
    test::RecordFileWriter<TB_INDUNUIINFO> writer(IndunUiInfo::TextCells::kPositions);
    for (const Entry& e : entries) {
      TB_INDUNUIINFO r{};
      r.nID = e.key;
      r.buttonId = e.button;
      r.hidden = e.listed;
      // The group is split into two bytes, low byte first: 9 becomes 9, 0 and 0x0102 would become
      // 2, 1.
      r.cells13[0] = static_cast<uint8_t>(e.group & 0xFF);
      r.cells13[1] = static_cast<uint8_t>(e.group >> 8);
      writer.Add(r, {{69, e.picture}});
    }
    // A throwaway instance supplies the file name, so the test writes to the name the class itself
    // gives.
    IndunUiInfo probe;
    writer.Write(Utf16ToUtf8(probe.FileName()));
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.picture);
    paths_ = std::make_unique<test::ScopedResourcePathTable>(names, "Main");
    for (const std::string& name : present) WritePicture(name);
    // The files must be on disk before this point, since the window's build takes its records and
    // pictures from them.
    g_pIndunUiInfo = std::make_unique<IndunUiInfo>();
    BuildHellDungeonDialog();
  }

  static CGUIDialog& Window() { return GetHellDungeonDialogs().HellDungeonDialog; }
  static const CGUIControl* Button(uint32_t id) { return Window().GetControl(id, kGuiButton); }
  // Counts by address, so a window registered twice fails just as one that is absent.
  static bool Registered() {
    int32_t times = 0;
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      times += GUIManager.dialogList.GetAt(i) == &Window() ? 1 : 0;
    return times == 1;
  }
  // Called at the end of each window test, because an aborted walk, a failed picture or an empty
  // table must still leave both slots and the registration in place. Its ASSERT leaves this
  // helper, not the calling test.
  void ExpectSlots() const {
    for (uint32_t id : {kHellDungeonFirstCell, kHellDungeonSecondCell}) {
      SCOPED_TRACE(id);
      const CGUIControl* slot = Window().GetControl(id, kGuiSlot);
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->x, id == kHellDungeonFirstCell ? 435 : 483);
      EXPECT_EQ(slot->y, 231);
      EXPECT_EQ(slot->width, 34);
      EXPECT_EQ(slot->height, 34);
    }
    EXPECT_TRUE(Registered());
  }
  std::vector<std::u16string> BoxTexts() const {
    std::vector<std::u16string> texts;
    for (const MessageBoxRecord& box : boxes_.boxes()) texts.push_back(box.text);
    return texts;
  }

  RecordedMessageBoxes boxes_{IDOK};
  std::unique_ptr<test::ScopedResourcePathTable> paths_;
};

// Rows are 70 pixels apart from 63, and a new group starts at the top again. Going from group 1 to
// 3 is accepted, from 3 to 7 is not, and the walk ends there, so 605 gets no button even though it
// is unlisted.
TEST_F(HellDungeonTableButtonsTest, GroupsTakeTheirRowsAndAGroupTooFarAheadStopsTheWalk) {
  const std::vector<Entry> entries = {{1, 600, 1, 0, "a.spr"}, {2, 601, 1, 0, "b.spr"},
                                      {3, 602, 1, 1, "c.spr"}, {4, 603, 1, 3, "d.spr"},
                                      {5, 604, 1, 7, "e.spr"}, {6, 605, 0, 0, "f.spr"}};
  Build(entries, {"a.spr", "b.spr", "c.spr", "d.spr", "e.spr", "f.spr"});
  struct Place {
    uint32_t id;
    int32_t y;
  };
  for (const Place& p : {Place{600, 63}, Place{601, 133}, Place{602, 63}, Place{603, 63}}) {
    SCOPED_TRACE(p.id);
    const CGUIControl* b = Button(p.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 22);
    EXPECT_EQ(b->y, p.y);
    EXPECT_EQ(b->visible, 0) << "table buttons start hidden";
    EXPECT_EQ(b->fixed, 1);
    // Its own record's picture, read from the file, which gives the button its size.
    const auto& sprites = GetHellDungeonDialogs().TableButtonSprites;
    // Six pictures for four buttons: the list has an entry per record, also for the two that got
    // no button. The button id minus 600 is therefore the record's position, 603 giving entry 3,
    // and the size must hold before indexing.
    ASSERT_EQ(sprites.size(), entries.size());
    EXPECT_EQ(b->sprite, sprites[p.id - 600].get());
    EXPECT_EQ(b->width, 30);
    EXPECT_EQ(b->height, 20);
  }
  EXPECT_EQ(Button(604), nullptr) << "the out-of-order record gets no button";
  EXPECT_EQ(Button(605), nullptr) << "nor does any record after it";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Hell TableError");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");
  EXPECT_EQ(boxes_.boxes()[0].flags & MB_TYPEMASK, MB_OK);
  ExpectSlots();
}

// The listed records 700, 701, 703 and 704 fill the rows 63, 133, 203 and 273, and 705 wraps to
// 63. The unlisted 702 between them uses no row and its group 9 raises no error, so 703 still gets
// the third row.
TEST_F(HellDungeonTableButtonsTest, RowsOfOneGroupWrapAfterFourAndJumpsAndUnlistedStayOnTop) {
  // A first group of 2 jumps from 0; a group below the current one is an error too.
  Build({{1, 700, 1, 2, "a.spr"},
         {2, 701, 1, 2, "b.spr"},
         {3, 702, 0, 9, "c.spr"},
         {4, 703, 1, 2, "d.spr"},
         {5, 704, 1, 2, "e.spr"},
         {6, 705, 1, 2, "f.spr"},
         {7, 706, 0, 0, "g.spr"},
         {8, 707, 1, 1, "h.spr"}},
        {"a.spr", "b.spr", "c.spr", "d.spr", "e.spr", "f.spr", "g.spr", "h.spr"});
  const std::map<uint32_t, int32_t> rows = {{700, 63},  {701, 133}, {702, 63}, {703, 203},
                                            {704, 273}, {705, 63},  {706, 63}};
  for (const auto& [id, y] : rows) {
    SCOPED_TRACE(id);
    const CGUIControl* b = Button(id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 22);
    EXPECT_EQ(b->y, y);
  }
  EXPECT_EQ(Button(707), nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Hell TableError"});
  ExpectSlots();
}

TEST_F(HellDungeonTableButtonsTest, AMissingPictureGivesNoButtonAndDoesNotTakeARow) {
  Build({{1, 800, 1, 0, "a.spr"}, {2, 801, 1, 0, "gone.spr"}, {3, 802, 1, 0, "c.spr"}},
        {"a.spr", "c.spr"});
  ASSERT_NE(Button(800), nullptr);
  EXPECT_EQ(Button(801), nullptr);
  ASSERT_NE(Button(802), nullptr);
  EXPECT_EQ(Button(802)->y, 133) << "the failed record does not advance its group's row";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"FileLoadFail [_HELLUI_ LoadFail]"});
  // The failed record keeps its entry in the list, so positions still match the records.
  EXPECT_EQ(GetHellDungeonDialogs().TableButtonSprites.size(), 3u);
  ExpectSlots();
}

TEST_F(HellDungeonTableButtonsTest, PictureNamesThatLeaveTheFolderAreRefused) {
  // The escaping files exist where the names point, so only the refusal keeps them out.
  test::WriteTestSprite("zKorea/Ui/x.spr", "x.spr");
  test::WriteTestSprite("zKorea/Ui/Main/sub/y.spr", "y.spr");
  // The records are unlisted, so neither group order nor row count can keep a button away. The
  // long name has 300 characters, above the 255 that the name check allows.
  Build({{1, 900, 0, 0, "../x.spr"},
         {2, 901, 0, 0, "sub/y.spr"},
         {3, 902, 0, 0, "sub\\y.spr"},
         {4, 903, 0, 0, "/etc/z.spr"},
         {5, 904, 0, 0, "C:z.spr"},
         {6, 905, 0, 0, ""},
         {7, 906, 0, 0, std::string(300, 'n')},
         {8, 907, 0, 0, "ok.spr"}},
        {"ok.spr"});
  for (uint32_t id = 900; id <= 906; ++id) EXPECT_EQ(Button(id), nullptr) << id;
  // A refusal skips its own record and lets the walk go on to the last one.
  ASSERT_NE(Button(907), nullptr);
  // Seven refusals, one box: the same failure is told once a run.
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"FileLoadFail [_HELLUI_ LoadFail]"});
  ExpectSlots();
}

TEST_F(HellDungeonTableButtonsTest, AnEmptyTableLeavesTheFixedControlsAndTheSlots) {
  Build({}, {});
  EXPECT_TRUE(boxes_.boxes().empty());
  EXPECT_NE(Button(kHellDungeonEnterButton), nullptr);
  EXPECT_NE(Window().GetControl(kHellDungeonScenarioTab, kGuiRadioButton), nullptr);
  EXPECT_EQ(GetHellDungeonDialogs().TableButtonSprites.size(), 0u);
  ExpectSlots();
}

TEST(HellDungeonSpriteNames, OnlyPlainFileNamesPass) {
  EXPECT_TRUE(IsPlainSpriteName(u"BTN_HELL_A.spr"));
  EXPECT_TRUE(IsPlainSpriteName(u"a.b.spr"));
  // A double dot is refused even inside a name, as in a..spr, while single dots such as in a.b.spr
  // pass. Both kinds of slash and a drive colon are refused too.
  for (const char16_t* name :
       {u"", u"..", u"a..spr", u"a/b.spr", u"a\\b.spr", u"/a.spr", u"\\a.spr", u"C:a.spr"})
    EXPECT_FALSE(IsPlainSpriteName(name)) << Utf16ToUtf8(name);
  // The two lengths sit on either side of the limit: 255 characters pass, 256 do not.
  EXPECT_FALSE(IsPlainSpriteName(std::u16string(256, u'a')));
  EXPECT_TRUE(IsPlainSpriteName(std::u16string(255, u'a')));
}

}  // namespace
}  // namespace vaelmoor
