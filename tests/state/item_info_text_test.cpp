/*
 * Checks the text that BuildItemInfoText returns for an item id and the two side effects it can
 * have. A small item file gives three sections one record each; a test asks for a name and then
 * looks at the notice lines and the stage hint. The second argument decides whether the name is
 * announced, while the hint depends on the item and the character's level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/stage_hint_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class ItemInfoTextTest : public ::testing::Test {
 protected:
  ItemInfoTextTest() {
    ResetGameDataState();
    // The notice lines count what this test adds, whatever ran before it.
    ResetGuiState();
    // The records are parsed after the game data reset, which would otherwise clear them again.
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(0, 8010001, u"Sword"), 0)
        .Add(test::ItemRecordWriter(13, 8910011, u"Charm"), 13)
        .Add(test::ItemRecordWriter(7, 8510005, u"Lamp"), 7);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    state_->OnStageEnter();
  }
  void TearDown() override {
    ResetGameDataState();
    ResetGuiState();
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(ItemInfoTextTest, NamesComeFromTheSectionOfTheIdsBand) {
  EXPECT_EQ(std::u16string(state_->BuildItemInfoText(8010001, 0)), u"Sword");
  EXPECT_EQ(std::u16string(state_->BuildItemInfoText(8510005, 0)), u"Lamp");
  EXPECT_EQ(MainNoticeLines.count, 0);
  // 8010002 lies beside the sword's id but has no record. The announce flag is 1 here, yet an id
  // without a record adds no notice.
  for (int32_t id : {9999999, 8010002, 0, -1})
    EXPECT_EQ(std::u16string(state_->BuildItemInfoText(id, 1)), u"NonData") << id;
  EXPECT_EQ(MainNoticeLines.count, 0);
}

TEST_F(ItemInfoTextTest, AnnouncingShowsTheNameAndLowLevelsGetTheCharmHint) {
  test::StringTableFixture strings({}, {{100040, "Got %s!"}});
  test::StageHintPortFake hints;
  state_->Character().level = 11;
  EXPECT_EQ(std::u16string(state_->BuildItemInfoText(8910011, 1)), u"Charm");
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"Got Charm!");
  // -1 means that no hint was shown. Level 11 is just above the limit; at level 10 the hint comes
  // even with the announce flag at 0.
  EXPECT_EQ(hints.last_hint, -1);
  state_->Character().level = 10;
  state_->BuildItemInfoText(8910011, 0);
  EXPECT_EQ(hints.last_hint, 4);
  EXPECT_EQ(hints.last_frames, 1200);
}

}  // namespace
}  // namespace vaelmoor
