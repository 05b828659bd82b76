#include "features/missions/daily_mission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../../stage/stage_link_fixture.h"
#include "features/missions/daily_mission_adapter.h"
#include "field/stage_messages.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "state/own_pockets.h"
#include "support/test_text_renderer.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/npc_search_handlers.h"

namespace vaelmoor {
namespace {

struct MissionRow {
  int32_t id;
  uint8_t kind;
  int32_t value;
  uint32_t count;
};

class DailyMissionTest : public test::StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    GetDailyMission().Reset();
    ClearRecentSystemMessages();
    WriteTable({{1, 11, 0, 1},
                {2, 11, 7, 2},
                {3, 2, 0, 5},
                {4, 1, 4314016, 3},
                {5, 6, 0, 4},
                {6, 12, 0, 1},
                {7, 0, 8810042, 5},
                {8, 0, 1234, 5},
                {9, 9, 0, 8}});
    rewards_.id = DailyMission::kRewardDialog;
    GUIManager.dialogList.Add(&rewards_);
    Sent();
  }
  void TearDown() override {
    g_pDailyMissionTbl.reset();
    GetDailyMission().Reset();
    StageLinkTest::TearDown();
  }
  static void WriteTable(const std::vector<MissionRow>& rows) {
    TblFileWriter table;
    table.Column(5, "nID").Column(1, "Kind").Column(5, "Value").Column(5, "Count");
    for (const MissionRow& r : rows)
      table.Record()
          .U32(static_cast<uint32_t>(r.id))
          .U8(r.kind)
          .U32(static_cast<uint32_t>(r.value))
          .U32(r.count);
    table.WriteChart("tb_Daymission.tbl");
    g_pDailyMissionTbl = std::make_unique<DailyMissionTbl>();
    ASSERT_TRUE(g_pDailyMissionTbl->Load());
  }
  // The server's 758 as the field state keeps it.
  static void Missions(uint32_t a, uint32_t b, uint32_t c, std::array<uint8_t, 3> done = {},
                       uint8_t day = 0) {
    PutLe32(Window758.message.data() + 12, a);
    PutLe32(Window758.message.data() + 16, b);
    PutLe32(Window758.message.data() + 20, c);
    std::memcpy(Window758.message.data() + 36, done.data(), 3);
    Window758.message.data()[39] = day;
  }
  void Tokens(int16_t count) {
    ItemData& cell = info_->Pockets().pockets[3][2];
    cell.itemId = DailyMission::kTokenItem;
    cell.Count = count;
  }
  std::vector<std::vector<uint8_t>> SentOf(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  CGUIDialog rewards_;
  test::StringTableFixture texts_{{1120122, 1120123, 1120103, 1120105, 1120109, 1120112, 110903},
                                  {{1120125, "%s x%d"}, {1120126, "[%s] %d"}}};
};

// The tiers' token minimums: too few shows 1120122, enough sends kind 11 with the tier.
TEST_F(DailyMissionTest, ARewardNeedsTheTiersTokens) {
  struct Case {
    int32_t choice;
    int16_t tokens;
    int32_t value;  // -1: refused
    int32_t box;
  };
  const Case cases[] = {{4, 29, -1, 1120122}, {4, 30, 3, 0},       {1, 2, -1, 1120122},
                        {1, 3, 0, 0},         {2, 7, 1, 0},        {3, 14, -1, 1120122},
                        {3, 15, 2, 0},        {0, 99, -1, 1120123}};
  DailyMissionAdapter port;
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    Tokens(c.tokens);
    port.SetRewardChoice(c.choice);
    port.RequestReward();
    const auto sent = SentOf(216);
    if (c.value < 0) {
      EXPECT_TRUE(sent.empty()) << c.choice << " " << c.tokens;
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].text, StringText(c.box));
      continue;
    }
    EXPECT_TRUE(RecentSystemMessages().empty());
    ASSERT_EQ(sent.size(), 1u) << c.choice;
    const auto& m = sent[0];
    ASSERT_EQ(m.size(), 44u);
    EXPECT_EQ(GetLe16(m.data() + 6), 0x0209);
    EXPECT_EQ(GetLe16(m.data() + 12), 11);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 24)), c.value);
    for (size_t at = 14; at < 24; ++at) EXPECT_EQ(m[at], 0) << at;
    EXPECT_EQ(GetDailyMission().TokenCount, c.tokens);
  }
}

// All done only with every flag set and a day state other than 0.
TEST_F(DailyMissionTest, AllDoneNeedsEveryFlagAndTheDayState) {
  struct Case {
    std::array<uint8_t, 3> done;
    uint8_t day;
    bool all;
  };
  const Case cases[] = {{{1, 1, 1}, 1, true},
                        {{1, 1, 1}, 2, true},
                        {{1, 1, 1}, 0, false},
                        {{1, 0, 1}, 1, false},
                        {{0, 0, 0}, 1, false}};
  for (const Case& c : cases) {
    Missions(1, 2, 3, c.done, c.day);
    EXPECT_EQ(GetDailyMission().AllDone(), c.all) << int(c.day);
  }
}

// The lines by kind: the kind texts, kind 6 alone, the short form, kind 0's item formats and
// the empty line of an unknown mission or index; a name the item table lacks is empty.
TEST_F(DailyMissionTest, MissionLinesFollowTheirKinds) {
  struct Case {
    uint32_t mission;
    bool shortText;
    std::u16string text;
  };
  const Case cases[] = {
      {3, false, u"T1120105 x5"},
      {3, true, u"T1120105"},
      {4, false, u"T1120103 x3"},
      {5, false, u"T1120109"},
      {6, false, u"T110903 x1"},
      {9, false, u"T1120112 x8"},
      {7, false, u"[] 5"},
      {7, true, u""},
      {8, false, u""},
      {99, false, u""},
  };
  for (const Case& c : cases) {
    Missions(c.mission, 0, 0);
    EXPECT_EQ(GetDailyMission().FormatMissionText(0, c.shortText), c.text) << c.mission;
  }
  Missions(3, 3, 3);
  EXPECT_EQ(GetDailyMission().FormatMissionText(3, false), u"");
  EXPECT_EQ(GetDailyMission().FormatMissionText(-1, false), u"");
  g_pDailyMissionTbl.reset();
  EXPECT_EQ(GetDailyMission().FormatMissionText(0, false), u"");
}

// The search mission is reported once per mission of kind 11, in mission order.
TEST_F(DailyMissionTest, TheSearchMissionIsReportedPerMission) {
  Missions(2, 3, 1);
  EXPECT_TRUE(GetDailyMission().HasMissionOfKind(11));
  EXPECT_FALSE(GetDailyMission().HasMissionOfKind(5));
  GetDailyMission().ReportMission(11);
  const auto sent = SentOf(757);
  ASSERT_EQ(sent.size(), 2u);
  struct Expected {
    int32_t value;
    uint32_t count;
  };
  const Expected expected[] = {{7, 2}, {0, 1}};
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(sent[i].size(), 24u);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[i].data() + 12)), expected[i].value);
    EXPECT_EQ(GetLe32(sent[i].data() + 16), expected[i].count);
    EXPECT_EQ(sent[i][20], 11);
  }
  GetDailyMission().ReportMission(5);
  EXPECT_TRUE(SentOf(757).empty());
}

// The NPC search window's search button reports the search mission first, from level 11 on,
// whatever the search then finds (here a name too short to search).
TEST_F(DailyMissionTest, TheNpcSearchButtonReportsTheSearchMissionFromLevelEleven) {
  Missions(2, 3, 1);
  DailyMissionAdapter missions;
  SetDailyMissionPort(&missions);
  GetGuiEventTable().Clear();
  NpcSearchCase search_case;
  for (uint32_t id : NpcSearchCase::kIds) GetGuiEventTable().cases.Register(id, search_case);
  CGUIDialog& search = AddDialog(kNpcSearchDialogId, true);
  CGUIButton* button = nullptr;
  ASSERT_TRUE(search.AddButton(kNpcSearchOkButton, 0, 0, nullptr, 0, 1, &button));
  const auto press = [&] { OnGUIEvent(kGuiEventClicked, kNpcSearchOkButton, button); };
  info_->Character().level = 10;
  press();
  EXPECT_TRUE(SentOf(757).empty());
  info_->Character().level = 11;
  press();
  const auto sent = SentOf(757);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);  // mission 2 first, then mission 1
  EXPECT_EQ(GetLe32(sent[1].data() + 16), 1u);
  GetGuiEventTable().Clear();
  SetDailyMissionPort(nullptr);
}

// The quest journal's tree draws the mission panel on its under-way page while its toggle is
// on: the three long lines at (dx + 376, dy + 170 + 37 i); off, the reward button goes.
TEST_F(DailyMissionTest, TheJournalsTreeDrawsTheMissionPanelWhileItsToggleIsOn) {
  Missions(2, 3, 1, {1, 0, 0});
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  DailyMissionAdapter panel;
  SetDailyMissionPort(&panel);
  CGUIDialog& journal = AddDialog(kQuestJournalDialogId, true, 700, 500);
  journal.x = 50;
  journal.y = 30;
  CGUIRadioButton* under_way = nullptr;
  ASSERT_TRUE(
      journal.AddRadioButton(kQuestJournalUnderWayTab, 2, 500, 10, nullptr, 0, 1, 0, &under_way));
  CGUIButton* reward = nullptr;
  ASSERT_TRUE(journal.AddButton(kQuestJournalMissionRewardButton, 0, 0, nullptr, 0, 1, &reward));
  CGUIListBoxTree* tree = nullptr;
  ASSERT_TRUE(journal.AddListBoxTree(kQuestJournalTree, 10, 10, 319, 22, 15, &tree));
  under_way->checked = 1;
  const int32_t group = tree->AddQuestNodeB(1, -1, 0, u"daily");
  tree->AddQuestNodeB(1, group, 700, u"q");
  tree->RebuildRowsAlt();
  ASSERT_GT(tree->GetItemCount(), 0);
  // The quads of the panel's lines: white, starting at the panel's text column.
  const auto line_tops = [&] {
    std::set<int32_t> tops;
    for (const test::QuadCall& q : device.quads) {
      const float left = std::min({q.v[0].x, q.v[1].x, q.v[2].x, q.v[3].x});
      const float top = std::min({q.v[0].y, q.v[1].y, q.v[2].y, q.v[3].y});
      // The glyph quads start half a pixel before the text's place.
      if (q.colour == 0xFFFFFFFFu && std::abs(left - (50 + 376)) <= 1.0f)
        tops.insert(static_cast<int32_t>(top));
    }
    return std::vector<int32_t>(tops.begin(), tops.end());
  };
  const auto draw = [&] {
    device.quads.clear();
    tree->Render();
    renderer->Flush();
  };

  QuestTrees.DailyMissionViewShown = 1;
  draw();
  const std::vector<int32_t> tops = line_tops();
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_NEAR(tops[0], 30 + 170, 8);
  EXPECT_EQ(tops[1] - tops[0], 37);
  EXPECT_EQ(tops[2] - tops[1], 37);
  EXPECT_EQ(GetDailyMission().ShowPanel, 1);
  // Another page draws no panel.
  under_way->checked = 0;
  draw();
  EXPECT_TRUE(line_tops().empty());
  // The toggle off: no lines, and the reward button hidden.
  under_way->checked = 1;
  QuestTrees.DailyMissionViewShown = 0;
  reward->visible = 1;
  draw();
  EXPECT_TRUE(line_tops().empty());
  EXPECT_EQ(reward->visible, 0);
  SetDailyMissionPort(nullptr);
  GetGuiServices().textRenderer = nullptr;
}

// The window fills the shared dialog, shows the token item and its count, and closes again.
TEST_F(DailyMissionTest, TheRewardWindowShowsTheTokensAndCloses) {
  GetDailyMission().ShowPanel = 1;
  Tokens(12);
  GetDailyMission().OpenRewardDlg();
  EXPECT_EQ(GetDailyMission().ShowPanel, 0);
  EXPECT_EQ(rewards_.visible, 1);
  for (uint32_t id :
       {kMissionRewardTitle, kMissionRewardTierCaption1, kMissionRewardTierCaption2,
        kMissionRewardTierCaption3, kMissionRewardTierCaption4, kMissionRewardTokenCount})
    EXPECT_NE(rewards_.GetStatic(id), nullptr) << id;
  EXPECT_NE(rewards_.GetSlot(kQuestJournalRewardCell1), nullptr);
  // Controls draw in their order: the count on the cell comes after it, or the icon hides it.
  int32_t cell_at = -1, count_at = -1;
  for (int32_t i = 0; i < rewards_.controls.GetSize(); ++i) {
    const CGUIControl* c = rewards_.controls.GetAt(i);
    if (c == nullptr) continue;
    if (c->id == kQuestJournalRewardCell1) cell_at = i;
    if (c->id == kMissionRewardTokenCount) count_at = i;
  }
  EXPECT_GE(cell_at, 0);
  EXPECT_GT(count_at, cell_at);
  EXPECT_EQ(QuestTrees.rewardItems[0].itemId, DailyMission::kTokenItem);
  GetDailyMission().UpdateTokenText();
  EXPECT_EQ(std::u16string(rewards_.GetStatic(kMissionRewardTokenCount)->text), u"12 ");
  GetDailyMission().CloseRewardDlg();
  EXPECT_EQ(rewards_.visible, 0);
  // Reset: the message back to its template, the frame -1.
  GetDailyMission().RewardChoice = 3;
  Missions(1, 2, 3, {1, 1, 1}, 1);
  GetDailyMission().Reset();
  EXPECT_EQ(GetDailyMission().MissionId(0), 0u);
  EXPECT_EQ(GetDailyMission().RewardChoice, 0);
  EXPECT_EQ(GetDailyMission().Frame, -1);
  EXPECT_EQ(GetLe16(Window758.message.data() + 2), 758);
}

// Another window with the shared id comes first once the reward window rose above it (as a
// click or its showing makes it): the count still goes to the window that holds it.
TEST_F(DailyMissionTest, TheTokenCountFollowsTheRewardWindowPastAnotherOfItsId) {
  CGUIDialog other;
  other.id = DailyMission::kRewardDialog;
  GUIManager.dialogList.Add(&other);
  Tokens(5);
  GetDailyMission().OpenRewardDlg();
  ASSERT_NE(rewards_.GetStatic(kMissionRewardTokenCount), nullptr);
  const int32_t at = GUIManager.dialogList.IndexOf(&rewards_);
  ASSERT_GE(at, 0);
  GUIManager.dialogList.Remove(at);
  GUIManager.dialogList.Add(&rewards_);
  ASSERT_EQ(FindDialog(DailyMission::kRewardDialog), &other);
  GetDailyMission().UpdateTokenText();
  EXPECT_EQ(std::u16string(rewards_.GetStatic(kMissionRewardTokenCount)->text), u"5 ");
}

}  // namespace
}  // namespace vaelmoor
