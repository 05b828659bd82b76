// The item-work replies that only tell how it went (308, 313), reached through the stage's
// hand-off port as the field dispatcher reaches them.
#include "features/field_handlers/item_work_replies.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/stage_hand_off_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

class ItemWorkRepliesTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ItemFileWriter file;
    file.Add(ItemRecordWriter(13, 8910001, u"Moor Charm"), 13);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    MainNoticeLines = CNoticeLines{};
    ResetGameDataState();
    FeaturesTest::TearDown();
  }
  static std::vector<uint8_t> Reply(size_t size, int32_t result, int32_t item = 0) {
    std::vector<uint8_t> m(size);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    if (size >= 20) PutLe32(m.data() + 16, static_cast<uint32_t>(item));
    return m;
  }
  static std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t> Newest() {
    const int32_t n = MainNoticeLines.count;
    if (n == 0) return {u"", 0, 0, 0, 0};
    return {MainNoticeLines.texts[n - 1], MainNoticeLines.red[n - 1], MainNoticeLines.green[n - 1],
            MainNoticeLines.blue[n - 1], MainNoticeLines.life[n - 1]};
  }
  StringTableFixture strings_{{1120003, 1120002, 1073011}, {{100040, "%s is done"}}};
};

TEST_F(ItemWorkRepliesTest, ThePlainResultIsRedForNothingAndGreenOtherwise) {
  StageHandOffPort& port = GetStageHandOffPort();
  struct Case {
    int32_t result;
    std::u16string text;
    int32_t r, g, b;
  };
  for (const Case& c :
       {Case{0, StringText(1120003), 255, 0, 0}, Case{1, StringText(1120002), 50, 255, 50},
        Case{-3, StringText(1120002), 50, 255, 50}}) {
    SCOPED_TRACE(c.result);
    port.OnResultNotice308(Reply(16, c.result).data());
    EXPECT_EQ(Newest(), std::tuple(c.text, c.r, c.g, c.b, 1000));
  }
}

TEST_F(ItemWorkRepliesTest, TheNamedResultNamesItsItemOrGoesWithoutTheName) {
  StageHandOffPort& port = GetStageHandOffPort();
  port.OnItemNotice313(Reply(20, 0, 8910001).data());
  EXPECT_EQ(Newest(), std::tuple(std::u16string(StringText(1073011)), 255, 0, 0, 1000));
  port.OnItemNotice313(Reply(20, 1, 8910001).data());
  EXPECT_EQ(Newest(), std::tuple(std::u16string(u"Moor Charm is done"), 50, 255, 50, 1000));
  port.OnItemNotice313(Reply(20, 1, 8910999).data());
  EXPECT_EQ(std::get<0>(Newest()), u" is done");
}

TEST_F(ItemWorkRepliesTest, NothingIsToldBeforeTheMapViewExists) {
  auto view = std::move(g_pProject->mapView);
  GetStageHandOffPort().OnResultNotice308(Reply(16, 1).data());
  GetStageHandOffPort().OnItemNotice313(Reply(20, 1, 8910001).data());
  g_pProject->mapView = std::move(view);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

}  // namespace
}  // namespace vaelmoor::test
