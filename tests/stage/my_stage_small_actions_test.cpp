// A buff cancelled from its icon, the area search of the world map and the follow window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "stage/my_stage.h"
#include "stage_link_fixture.h"
#include "support/world_map_records_port_fake.h"

namespace vaelmoor::test {
namespace {

class CancelBuffTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    AddDialog(18621, true);
  }
  void TearDown() override {
    GetSkillTable().Clear();
    StageLinkTest::TearDown();
  }
  // (type, the words after the header) of what went out: 118 its six bytes, 406 its two ints.
  std::vector<std::vector<int32_t>> SentRequests() {
    std::vector<std::vector<int32_t>> out;
    for (const auto& m : Sent()) {
      const uint16_t type = GetLe16(m.data() + 2);
      if (type == 118)
        out.push_back({118, m[12], m[13], m[14], m[15], m[16], m[17]});
      else if (type == 406)
        out.push_back({406, static_cast<int32_t>(GetLe32(m.data() + 12)),
                       static_cast<int32_t>(GetLe32(m.data() + 16))});
      else
        out.push_back({type});
    }
    return out;
  }
};

TEST_F(CancelBuffTest, TheLastListHoldingTheSkillIsToldAndTheIconGoes) {
  LoadSkills({{21104, 7}});
  info_->skillTab1[3] = {21104, 4};
  info_->skillTab11[2] = {21104, 4};  // searched after tab 1: this one wins
  stage_->AddBuffIcon(21104, 50);
  stage_->AddBuffIcon(500, 50);
  stage_->CancelBuffByIcon(21104);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{118, 11, 2, 4, 7, 0, 0}}));
  EXPECT_EQ(stage_->BuffIconCount(), 1);
}

TEST_F(CancelBuffTest, TabTenPositionsCountFromOneExceptForOneSkill) {
  LoadSkills({{33501, 2}, {33510, 3}});
  info_->skillTab10[4] = {33501, 1};
  info_->skillTab10[5] = {33510, 2};
  stage_->CancelBuffByIcon(33501);
  stage_->CancelBuffByIcon(33510);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{118, 10, 5, 1, 2, 0, 0},
                                                               {118, 10, 5, 2, 3, 0, 0}}));
}

TEST_F(CancelBuffTest, TwoSkillsAreCancelledWithMessage406) {
  LoadSkills({{32204, 1}, {31204, 1}});
  info_->skillTab3[6] = {32204, 1};
  info_->skillTab5[1] = {31204, 1};
  stage_->CancelBuffByIcon(32204);
  stage_->CancelBuffByIcon(31204);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{406, 3, 6}, {406, 5, 1}}));
}

TEST_F(CancelBuffTest, NothingIsSentAndTheIconStaysWhenTheBuffCannotBeCancelled) {
  LoadSkills({{10410, 1}, {700, 1}});
  info_->skillTab0[0] = {10410, 1};
  struct Case {
    const char* what;
    int32_t id;
  };
  const Case cases[] = {
      {"a negative id", -5},
      {"a buff the bar cannot cancel", 10410},
      {"a skill the table lacks", 900},
      {"a skill in no list", 700},
  };
  for (const Case& c : cases) {
    stage_->AddBuffIcon(c.id, 50);
    stage_->CancelBuffByIcon(c.id);
    EXPECT_TRUE(SentRequests().empty()) << c.what;
    EXPECT_EQ(stage_->BuffIconCount(), 1) << c.what;
    stage_->RemoveBuffIcon(c.id);
  }
}

class SearchAndFollowTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ClearRecentSystemMessages();
  }
  CGUIListControl& SearchList() {
    CGUIDialog& window = AddDialog(24337, true);
    auto* list = new CGUIListControl(&window);
    window.AddControl(list);
    list->id = 24342;
    list->SetColumnCount(2);
    return *list;
  }
  static std::vector<std::pair<std::u16string, std::u16string>> Rows(const CGUIListControl& l) {
    std::vector<std::pair<std::u16string, std::u16string>> out;
    for (int32_t i = 0; i < l.GetRowCount(); ++i) {
      const ListControlRow& r = *l.GetRow(i);
      EXPECT_EQ(r.colour, 0xFF32FF32u);
      out.emplace_back(r.cells[0], r.cells[1]);
    }
    return out;
  }
  StringTableFixture texts_{{160101, 1015499}};
  WorldMapRecordsPortFake records_;
};

TEST_F(SearchAndFollowTest, TheSearchListsEveryNpcNameHoldingTheTextWithItsArea) {
  records_.records = {
      MapRecord(u"Harbour", 2, 1, {u"Old Bren", u"Mira"}, {u"Bren the Younger"}, {u"Bren Docks"}),
      MapRecord(u"Market", 3, 1, {u"bren"}, {u"Sol"}),
  };
  CGUIListControl& list = SearchList();
  list.AddRow(u"stale", 0, 0, 0);
  stage_->SearchWorldMapNames(u"Bren");
  // Both NPC lists of an area count; the name list does not, and case matters.
  EXPECT_EQ(Rows(list), (std::vector<std::pair<std::u16string, std::u16string>>{
                            {u"Old Bren", u"Harbour"}, {u"Bren the Younger", u"Harbour"}}));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(SearchAndFollowTest, ASearchWithoutAHitShowsItsBox) {
  records_.records = {MapRecord(u"Harbour", 2, 1, {u"Mira"})};
  CGUIListControl& list = SearchList();
  stage_->SearchWorldMapNames(u"Nobody");
  EXPECT_EQ(list.GetRowCount(), 0);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T160101");
  EXPECT_EQ(boxes[0].kind, 31102);
}

TEST_F(SearchAndFollowTest, TheFollowWindowOpensWithAnEmptyFocusedNameBoxAndCloses) {
  CGUIDialog& other = AddDialog(100, true);
  other.focus = 1;
  CGUIDialog& window = AddDialog(37770, false);
  CGUIStatic* caption = nullptr;
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(window.AddStatic(37772, 0, 0, nullptr, 0, 1, &caption));
  ASSERT_TRUE(window.AddIMEEditBox(37771, u"old name", 20, 100, 0, 20, 100, 20, 1, &box));
  stage_->ToggleFollowWindow();
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(std::u16string(caption->text), u"T1015499");
  EXPECT_TRUE(box->buffer.text.empty());
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(g_GuiState.focusControl, box);
  stage_->ToggleFollowWindow();
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(g_GuiState.focusControl, nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
