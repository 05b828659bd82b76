// Field message 928: the title rows, their colours by grade, the selected title's progress and
// the title points.
#include "stage/my_stage_title_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

struct Title {
  uint32_t key;
  uint8_t shown;
  std::string name;
  uint8_t grade;
  int32_t max_progress;
};

// Feeds hand-built messages to the title handlers, then reads back the state's rows, the row
// colours and the two texts. The handlers look titles up in a global table and write to a window,
// so SetUp must provide both before a message is sent.
class TitleListTest : public StageTest {
 protected:
  void SetUp() override {
    // Five records make 0 to 4 the range of keys looked at. Key 4 has no record and key 3 is
    // hidden, which leaves 0, 1 and 2 to become rows.
    StageTest::SetUp();
    // Key 3 is not shown; key 5 lies at or above the record count and is never looked at.
    LoadTitles({{0, 1, "Moor Walker", 4, 10},
                {1, 1, "Heather Friend", 2, 3},
                {3, 0, "Hidden", 1, 1},
                {2, 1, "Beetle Bane", 9, 50},
                {5, 1, "Far", 1, 1}});
    CGUIDialog& window = dialogs_.Add(kTitleNickNameDialogId);
    ASSERT_TRUE(
        window.AddListControl(kTitleNickNameList, 0, 0, 300, 180, 4, nullptr, 0, 0, &list_));
    // One row for each title that passes the filter, because the tests read GetRow(0) to GetRow(2)
    // without a null check.
    for (int i = 0; i < 3; ++i) list_->AddRow(u"row", 0xFF7F7F7F, 0, 1);
    window.AddStatic(kTitleNickNamePoints, 0, 0, nullptr, 0, 1, nullptr);
    window.AddStatic(kTitleNickNameProgress, 0, 20, nullptr, 0, 1, nullptr);
  }
  void TearDown() override {
    dialogs_.Clear();
    // The table is a global and would outlive this fixture, so later tests would still find these
    // titles.
    g_pTitleNicknameTbl.reset();
    StageTest::TearDown();
  }
  // Writes a table file and reads it back through TitleNicknameTbl::Load. A failed ASSERT_TRUE
  // leaves only this function, so SetUp would carry on without a loaded table.
  static void LoadTitles(const std::vector<Title>& rows) {
    ScratchDir scratch;
    TblFileWriter builder;
    builder.Column(5, "nID").Column(7, "szName");
    for (int i = 0; i < 31; ++i) builder.Column(1, "b" + std::to_string(i));
    builder.Column(7, "t39").Column(7, "t43");
    for (const Title& t : rows) {
      builder.Record().U32(t.key).Text(t.name).U8(t.shown).U8(t.grade);
      // The 32-bit limit covers the four one-byte columns b2 to b5. With shown and grade that
      // makes 6 bytes, and the loop adds 25 zeros to reach the 31 declared columns; another total
      // would shift the two texts behind them.
      builder.U32(static_cast<uint32_t>(t.max_progress));
      for (int i = 6; i < 31; ++i) builder.U8(0);
      builder.Text("").Text("");
    }
    builder.WriteChart("tb_TitleNickName.tbl");
    g_pTitleNicknameTbl = std::make_unique<TitleNicknameTbl>();
    ASSERT_TRUE(g_pTitleNicknameTbl->Load());
  }
  // Status characters and progress values by key, and the points.
  static std::vector<uint8_t> List(const std::vector<std::tuple<int32_t, uint8_t, int32_t>>& keys,
                                   uint32_t points) {
    // Status bytes start at 12 and 32-bit progress values at 412, which leaves room for keys 0 to
    // 399; the points take the last four bytes, 2012 to 2015. Key 2, for example, has its status
    // at 14 and its progress at 420.
    std::vector<uint8_t> m(2016, 0);
    PutLe16(m.data() + 2, 928);
    for (const auto& [key, status, progress] : keys) {
      m[12 + static_cast<size_t>(key)] = status;
      PutLe32(m.data() + 412 + 4 * static_cast<size_t>(key), static_cast<uint32_t>(progress));
    }
    PutLe32(m.data() + 2012, points);
    return m;
  }
  std::u16string StaticText(uint32_t id) const {
    const CGUIStatic* s = FindDialog(kTitleNickNameDialogId)->GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"";
  }

  TestDialogs dialogs_;
  CGUIListControl* list_ = nullptr;
  // Text 1010135 is what the progress line shows for a title whose progress is -1.
  StringTableFixture strings_{{}, {{1010135, "complete"}}};
};

TEST_F(TitleListTest, ShownTitlesBecomeRowsColouredByGradeWhileHeld) {
  // Status 7 is neither '0' nor '1', yet its row must not turn grey, so it counts as held. The -1
  // checks that progress stays signed.
  const auto m = List({{0, '1', 4}, {1, '0', 2}, {2, 7, -1}}, 1234567);
  list_->visible = 0;  // as the window's build leaves it
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 928, m.data(), m.size()));
  EXPECT_EQ(list_->visible, 1) << "the player's titles show the list";
  const std::vector<TitleRow>& rows = GetStageState().TitleRows;
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    int32_t key;
    std::u16string name;
    uint8_t status;
    int32_t progress;
    uint32_t colour;
  } expected[] = {{0, u"Moor Walker", '1', 4, 0xFFFF0000},
                  {1, u"Heather Friend", '0', 2, 0xFF7F7F7F},
                  {2, u"Beetle Bane", 7, -1, 0xFFFFFFFF}};  // grade 9: no colour of its own
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].key, expected[i].key);
    EXPECT_EQ(rows[i].id, expected[i].key);
    EXPECT_EQ(std::u16string(rows[i].name), expected[i].name);
    EXPECT_EQ(rows[i].status, expected[i].status);
    EXPECT_EQ(rows[i].progress, expected[i].progress);
    EXPECT_EQ(list_->GetRow(static_cast<int32_t>(i))->colour, expected[i].colour);
  }
  EXPECT_EQ(GetStageState().TitlePoints, 1234567u);
  EXPECT_EQ(StaticText(kTitleNickNamePoints), u"1,234,567");
  EXPECT_EQ(StaticText(kTitleNickNameProgress), u"") << "no row selected";
}

TEST_F(TitleListTest, TheSelectedTitleShowsItsProgressOrCompleteAndANewListReplacesTheRows) {
  list_->selected = 0;
  // Key 1 is not listed and so has status 0, but it still gets a row. That is why row 2 below is
  // key 2.
  auto m = List({{0, '1', 4}, {2, '1', -1}}, 0);
  OnTitleList(*stage_, m.data(), m.size());
  // The 4 comes from the message and the 10 from the table's max_progress.
  EXPECT_EQ(StaticText(kTitleNickNameProgress), u"4 / 10");
  list_->selected = 2;
  OnTitleList(*stage_, m.data(), m.size());
  EXPECT_EQ(GetStageState().TitleRows.size(), 3u) << "emptied before it fills";
  EXPECT_EQ(StaticText(kTitleNickNameProgress), u"complete");
  EXPECT_EQ(StaticText(kTitleNickNamePoints), u"0");
  // A held grade-4 title turns grey when it is no longer held.
  m = List({{0, 0, 4}}, 0);
  OnTitleList(*stage_, m.data(), m.size());
  EXPECT_EQ(list_->GetRow(0)->colour, 0xFF7F7F7Fu);
}

TEST_F(TitleListTest, AShortRecordChangesNothing) {
  // One placeholder row tells the outcomes apart: clearing too early would leave 0 rows, and a
  // full run would leave 3.
  GetStageState().TitleRows.resize(1);
  const auto m = List({{0, '1', 4}}, 5);
  // The buffer is complete, but the length passed is one byte under 2016, so the points are cut
  // short.
  OnTitleList(*stage_, m.data(), 2015);
  EXPECT_EQ(GetStageState().TitleRows.size(), 1u);
  EXPECT_EQ(GetStageState().TitlePoints, 0u);
}

// 930: the title a character shows, as the index of its row; a key without a row is kept.
TEST_F(TitleListTest, AShownTitleIsTheIndexOfItsRowOnTheNamedPlayer) {
  const auto list = List({{0, '1', 0}, {1, '1', 0}, {2, '1', 0}}, 0);
  OnTitleList(*stage_, list.data(), list.size());  // rows: keys 0, 1, 2
  // Until this change each row's index equals its key, and the test could not tell which of the
  // two is stored.
  GetStageState().TitleRows[1].key = 7;            // row 1 now holds key 7
  MyCharacterId = 40;
  jObject_MyPlayer own;
  stage_->LocalPlayer = &own;
  jObject_Player& first = g_pProject->players[3];
  jObject_Player& second = g_pProject->players[5];
  // Two pool entries share id 41 to show that the search ends at the lower one.
  for (jObject_Player* p : {&first, &second}) {
    p->inUse = 1;
    p->serverId = 41;
  }
  // Message 930 holds the character id at 12 and the title key at 16. It must be reported as
  // handled even when nobody has that id.
  const auto shown = [this](int32_t id, int32_t key) {
    std::vector<uint8_t> m(20, 0);
    PutLe16(m.data() + 2, 930);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe32(m.data() + 16, static_cast<uint32_t>(key));
    EXPECT_TRUE(OnStageHandlerMessage(*stage_, 930, m.data(), m.size()));
  };
  shown(40, 7);
  EXPECT_EQ(own.m_marks.titleIndex, 1);
  shown(41, 2);
  EXPECT_EQ(first.m_marks.titleIndex, 2);
  EXPECT_EQ(second.m_marks.titleIndex, -1) << "only the first match";
  shown(41, 99);
  EXPECT_EQ(first.m_marks.titleIndex, 99) << "a key without a row is kept";
  shown(42, 0);
  EXPECT_EQ(second.m_marks.titleIndex, -1);
  // Without a local player a message for the own id changes nothing, so the index 1 set earlier
  // remains.
  stage_->LocalPlayer = nullptr;
  shown(40, 0);
  EXPECT_EQ(own.m_marks.titleIndex, 1);
}

}  // namespace
}  // namespace vaelmoor::test
