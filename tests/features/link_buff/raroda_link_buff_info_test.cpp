#include "features/link_buff/raroda_link_buff_info.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../features_test_fixture.h"
#include "features/features_wiring.h"
#include "field/event_window_messages.h"
#include "gui/character_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "net/link_buff_port.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "support/musa_state_port_fake.h"
#include "support/scratch_dir.h"
#include "tables/tbl_file_builder.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

struct BuffRow {
  int32_t id, linkBuff;
  std::array<uint32_t, 4> values;
};

class RarodaLinkBuffInfoTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    ResetRarodaLinkBuffInfo();
  }
  void TearDown() override {
    ResetRarodaLinkBuffInfo();
    FeaturesTest::TearDown();
  }
  // Writes the table and reads it into the object.
  void Table(const std::vector<BuffRow>& rows) {
    test::TblFileBuilder builder;
    for (const char* name : {"nID", "link", "r1", "r2", "r3", "r4"}) builder.Column(5, name);
    for (const BuffRow& r : rows) {
      auto& record = builder.Record();
      record.U32(static_cast<uint32_t>(r.id));
      record.U32(static_cast<uint32_t>(r.linkBuff));
      for (uint32_t v : r.values) record.U32(v);
    }
    builder.WriteChart("tb_RarodaLinkBuff.tbl");
    ASSERT_NE(GetRarodaLinkBuffInfo().FindBuff(rows.front().linkBuff), nullptr);
  }
  // Message 9 with (count, link buff id) in the first records.
  static std::vector<uint8_t> Links(const std::vector<std::pair<uint8_t, int8_t>>& links) {
    std::vector<uint8_t> m(58 + 13 * 120, 0);
    for (size_t i = 0; i < links.size(); ++i) {
      m[58 + 120 * i] = links[i].first;
      m[58 + 120 * i + 1] = static_cast<uint8_t>(links[i].second);
    }
    return m;
  }
  const test::ScratchDir scratch_;
};

TEST_F(RarodaLinkBuffInfoTest, RatesAreFlooredTenthsOfTheSummedThousandths) {
  ASSERT_NO_FATAL_FAILURE(Table({{1, 4, {19, 250, 0, 7}}, {2, 5, {1, 0, 0, 3}}}));
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  std::vector<uint8_t> m = Links({{1, 4}});
  info.ComputeBuffRates(m.data(), m.size());
  EXPECT_FLOAT_EQ(info.GetBuffRate1(), 0.01f);
  EXPECT_FLOAT_EQ(info.GetBuffRate2(), 0.25f);
  EXPECT_FLOAT_EQ(info.GetBuffRate3(), 0.0f);
  EXPECT_FLOAT_EQ(info.GetBuffRate4(), 0.0f);
  // Counts multiply, records add, an id the table lacks and empty ids add nothing.
  m = Links({{2, 4}, {3, 5}, {9, 99}, {5, -1}, {5, 0}});
  info.ComputeBuffRates(m.data(), m.size());
  EXPECT_FLOAT_EQ(info.GetBuffRate1(), 0.04f);  // 38 + 3 = 41
  EXPECT_FLOAT_EQ(info.GetBuffRate4(), 0.02f);  // 14 + 9 = 23
}

// The character-select link hands every character list, whole, to the panel through its port.
TEST_F(RarodaLinkBuffInfoTest, TheCharacterListReachesThePanelThroughTheLinksPort) {
  ASSERT_NO_FATAL_FAILURE(Table({{1, 4, {250, 0, 0, 1000}}}));
  std::vector<uint8_t> m = Links({{2, 4}});
  m.resize(1584);
  GetLinkBuffPort().Take(m.data());
  EXPECT_FLOAT_EQ(GetRarodaLinkBuffInfo().GetBuffRate1(), 0.5f);
  EXPECT_FLOAT_EQ(GetRarodaLinkBuffInfo().GetBuffRate4(), 2.0f);
}

TEST_F(RarodaLinkBuffInfoTest, ProductsWrapAsUnsignedThirtyTwoBits) {
  ASSERT_NO_FATAL_FAILURE(Table({{1, 3, {0x80000001u, 0x40000000u, 0, 0}}}));
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  std::vector<uint8_t> m = Links({{2, 3}});
  info.ComputeBuffRates(m.data(), m.size());
  // 2 x 0x80000001 wraps to 2: floor(0.2) = 0.
  EXPECT_FLOAT_EQ(info.GetBuffRate1(), 0.0f);
  // 2 x 0x40000000 = 0x80000000, added unsigned (above 2147483647).
  EXPECT_GT(info.GetBuffRate2(), 2147483.0f);
}

TEST_F(RarodaLinkBuffInfoTest, BonusesArriveByTheirMessageAndReachTheLinkPage) {
  std::array<uint8_t, 32> m{};
  WriteFieldMsgHeader(m.data(), 1849, 32, 0);
  for (int32_t i = 0; i < 5; ++i) PutLe32(m.data() + 12 + 4 * i, static_cast<uint32_t>(10 + i));
  OnEventWindowHandOff(1849, m.data(), m.size());
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  EXPECT_EQ(info.GetLinkBonus1(), 10);
  EXPECT_EQ(info.GetLinkBonus5(), 14);
  EXPECT_EQ(GetStaticContentState().LinkBuffValues, (std::array<int32_t, 5>{10, 11, 12, 13, 14}));
  info.OnLinkBonuses(m.data(), 31);  // short: refused
  EXPECT_EQ(info.GetLinkBonus1(), 10);
}

// New bonuses lay the link page out again while it is the chosen page of the open panel; with
// the soul-warrior page chosen its statics stay as they were.
TEST_F(RarodaLinkBuffInfoTest, NewBonusesShowTheLinkPageOnlyWhileItIsChosen) {
  test::MusaStatePortFake state;
  jObject_MyPlayer player;
  state.player = &player;
  CGUIDialog window;
  window.id = kCharacterDialogId;
  for (uint32_t id = kCharacterFirstLinkValueText; id <= kCharacterFifthLinkValueText; ++id) {
    ASSERT_TRUE(window.AddStatic(id, 231, 143, nullptr, 0, 1, nullptr));
    window.GetControlById(id)->visible = 0;
  }
  GUIManager.dialogList.Add(&window);
  std::array<uint8_t, 32> m{};
  WriteFieldMsgHeader(m.data(), 1849, 32, 0);
  // Open and at rest, whatever an earlier test left.
  g_CharSidePanel = CharSidePanel{};
  g_CharSidePanel.open = 1;
  for (const uint8_t linkPage : {0, 1}) {
    g_CharSidePanel.linkPage = linkPage;
    GetRarodaLinkBuffInfo().OnLinkBonuses(m.data(), m.size());
    for (uint32_t id : {10058u, 10059u, 10060u, 10062u})
      EXPECT_EQ(window.GetControlById(id)->visible, linkPage) << id;
  }
  g_CharSidePanel = CharSidePanel{};
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&window));
}

TEST_F(RarodaLinkBuffInfoTest, ShortLinkMessagesReadOnlyWholeRecords) {
  ASSERT_NO_FATAL_FAILURE(Table({{1, 4, {1000, 0, 0, 0}}}));
  RarodaLinkBuffInfo& info = GetRarodaLinkBuffInfo();
  std::vector<uint8_t> m = Links({{1, 4}, {1, 4}});
  m.resize(58 + 120 + 1);  // the second record's count but not its id
  info.ComputeBuffRates(m.data(), m.size());
  EXPECT_FLOAT_EQ(info.GetBuffRate1(), 1.0f);
}

}  // namespace
}  // namespace vaelmoor
