#include "field/result_messages.h"

#include <tuple>

#include "core/code_page_fonts.h"
#include "field_sender_test.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/party_window_ids.h"
#include "support/notice_lines_record.h"
#include "support/result_messages_port_fake.h"
#include "support/side_slots_port_fake.h"

namespace vaelmoor::test {
namespace {

using Handler = void (*)(const uint8_t*, size_t);

std::vector<uint8_t> Bytes(uint16_t type, uint16_t size, std::initializer_list<uint8_t> from12) {
  std::vector<uint8_t> m(size, 0);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  std::copy(from12.begin(), from12.end(), m.begin() + 12);
  return m;
}

std::vector<uint8_t> Code(uint16_t type, int32_t code, uint16_t size = 16) {
  return WordMessage(type, size, {static_cast<uint32_t>(code)});
}

class ResultMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ClientCodePage = 949;
    property_.id = kCaptionsDialogId;
    ASSERT_TRUE(property_.AddSlot(kCaptionsCell1, 0, 0, 0, 32, 32, 0, &property_slot_));
    property_.SetVisible(1);
    property_slot_->SetContent(8010001, 2, 3);
    GUIManager.dialogList.Add(&property_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetSkillTable().Clear();
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  static void Run(Handler handler, const std::vector<uint8_t>& m) { handler(m.data(), m.size()); }
  static std::vector<std::u16string> BoxTexts() {
    std::vector<std::u16string> out;
    for (const auto& b : Boxes()) out.push_back(b.text);
    return out;
  }
  bool PropertyClosed() const { return property_.visible == 0 && property_slot_->ContentId == -1; }

  StringTableFixture texts_{
      {1081014, 1071016, 110022,  1131017, 1130069, 1131018, 1131019, 1074110, 1016083, 1080138,
       1065041, 1010146, 1010121, 1010123, 1065047, 1010122, 1010125, 1010062, 1020036, 1111016,
       1111017, 1010111, 1074485, 1010153, 1010061, 1083010, 1010206, 1074569, 1080147, 1080124,
       110021,  1080100, 1080148, 1080126, 1080144, 1080145, 1080101, 1080146, 1074595, 1074596,
       1064039, 1100158, 1050034, 1063007, 1063008, 1065086, 1010199, 1073132, 1073131, 1032230,
       1032231, 1032232, 1032233, 1140507, 1140508, 1140509, 1140511, 1140044, 1140042, 1090039,
       1090038, 1090044, 1090043, 1015524, 1010207, 1010208, 1010209, 1010210, 110024,  110025,
       110023,  110026,  1140377, 1140378},
      {{1074059, "Done"},
       {1074341, "Done %d"},
       {1065124, "%s arrived"},
       {1032229, "Got %s"},
       {1071002, "Owed %I64d"},
       {1071005, "%s paid %s"},
       {1010014, "Learned %s"},
       {1075014, "Sent to %s"}}};
  ResultMessagesPortFake results_;
  SideSlotsPortFake side_;
  CGUIDialog property_;
  CGUISlot* property_slot_ = nullptr;
};

TEST_F(ResultMessagesTest, ResultCodesShowTheirBoxesAndNotices) {
  struct Case {
    Handler handler;
    std::vector<uint8_t> message;
    std::vector<std::u16string> boxes;
    std::vector<std::tuple<std::u16string, int32_t, int32_t, int32_t>> notices;
  };
  const std::vector<Case> cases = {
      {&OnResult462, Code(462, 0), {u"Success!"}, {}},
      {&OnResult462, Code(462, 3), {u"Failed!"}, {}},
      {&OnResult500, Code(500, -3), {u"T1081014"}, {}},
      {&OnResult500, Code(500, -1), {u"T110022"}, {}},
      {&OnResult500, Code(500, 4), {}, {}},
      {&OnResult638, Code(638, 2), {}, {{u"T1131018", 255, 0, 0}}},
      {&OnResult643, Bytes(643, 16, {0}), {}, {{u"T1074110", 255, 255, 0}}},
      {&OnResult643, Bytes(643, 16, {0xFE}), {}, {{u"T1080138", 255, 0, 0}}},
      {&OnResult643, Bytes(643, 16, {1}), {}, {}},
      {&OnResult671, Bytes(671, 16, {0}), {}, {{u"T1065041", 255, 255, 0}}},
      {&OnResult671, Bytes(671, 16, {4}), {}, {{u"T1065047", 255, 255, 0}}},
      {&OnResult671, Bytes(671, 16, {8}), {}, {{u"T1020036", 255, 0, 0}}},
      {&OnResult671, Bytes(671, 16, {9}), {}, {}},
      {&OnResult681, Bytes(681, 16, {1}), {}, {{u"T1111017", 255, 255, 0}}},
      {&OnResult747, Bytes(747, 16, {1}), {u"T1074569"}, {}},
      {&OnResult761, Code(761, -2), {u"T1080100"}, {}},
      {&OnResult761, Code(761, 2), {}, {}},
      {&OnResult763, Code(763, -4), {u"T1080146"}, {}},
      {&OnResult768, Bytes(768, 16, {0}), {u"T1074595"}, {}},
      {&OnResult775, Code(775, -7), {u"T1010199"}, {}},
      {&OnResult775, Code(775, 0), {}, {}},
      {&OnResult781, Bytes(781, 16, {1}), {u"T1073131"}, {}},
      {&OnResult413, Code(413, 0), {u"Done"}, {}},
      {&OnResult413, Code(413, 12), {u"Done 12"}, {}},
      {&OnResult739, Code(739, 2, 20), {u"T1015524"}, {}},
      {&OnPartyResult749, WordMessage(749, 20, {1, 0}), {u"T1010210"}, {}},
      {&OnPartyResult749, WordMessage(749, 20, {2, 14}), {}, {{u"T110026", 0, 200, 0}}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    ResetSystemMessageState();
    MainNoticeLines = CNoticeLines{};
    Run(cases[i].handler, cases[i].message);
    EXPECT_EQ(BoxTexts(), cases[i].boxes) << "case " << i;
    std::vector<std::tuple<std::u16string, int32_t, int32_t, int32_t>> notices;
    for (const auto& n : NoticeRecords()) notices.emplace_back(n.text, n.r, n.g, n.b);
    EXPECT_EQ(notices, cases[i].notices) << "case " << i;
  }
  EXPECT_EQ(property_.visible, 1);
}

TEST_F(ResultMessagesTest, AShortResultIsRefused) {
  Run(&OnResult462, WordMessage(462, 14, {}));  // cut short inside its code
  Run(&OnResult781, Bytes(781, 12, {}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ResultMessagesTest, ThePropertyResultsCloseTheirDialog) {
  Run(&OnResult492, Bytes(492, 16, {1, 1}));  // another kind: nothing at all
  EXPECT_FALSE(PropertyClosed());
  EXPECT_TRUE(Boxes().empty());
  Run(&OnResult492, Bytes(492, 16, {0, 9}));  // no box, still closed
  EXPECT_TRUE(PropertyClosed());
  EXPECT_TRUE(Boxes().empty());
  property_.SetVisible(1);
  property_slot_->SetContent(1, 1, 1);
  Run(&OnResult735, Code(735, 4));  // an unlisted code leaves it open
  EXPECT_FALSE(PropertyClosed());
  Run(&OnResult735, Code(735, 3));
  EXPECT_TRUE(PropertyClosed());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1083010"});
}

TEST_F(ResultMessagesTest, TheStateFlagsOf500And638) {
  Run(&OnResult500, Code(500, 8843012));
  Run(&OnResult638, Code(638, 0));
  EXPECT_EQ(results_.property_pending, 1);
  EXPECT_EQ(results_.flag638, 1);
  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1131017");
}

TEST_F(ResultMessagesTest, AnArrivalNameShowsAsBoxAndGreenNotice) {
  std::vector<uint8_t> m(32, 0);
  WriteFieldMsgHeader(m.data(), 414, 32, 0);
  Run(&OnResult414, m);  // an empty name does nothing
  EXPECT_TRUE(Boxes().empty());
  std::memcpy(m.data() + 12, "ABCDEFGHIJKLMNOPQRST", 20);  // the whole field, no terminator
  Run(&OnResult414, m);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"ABCDEFGHIJKLMNOPQRST arrived"});
  const auto n = NoticeRecords();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ((std::tuple{n[0].r, n[0].g, n[0].b, n[0].life}), (std::tuple{0, 255, 0, 3000}));
}

TEST_F(ResultMessagesTest, TheItemResultSplitsItsCountAndCode) {
  Run(&OnItemResult472, WordMessage(472, 20, {8010001, (1u << 16) | 3u}));
  EXPECT_EQ(results_.item_texts, (std::vector<std::pair<int32_t, int32_t>>{{8010001, 3}}));
  Run(&OnItemResult472, WordMessage(472, 20, {8010001, 0xFFFE0000u | 5u}));  // code -2
  Run(&OnItemResult472, WordMessage(472, 20, {8010001, 2u << 16}));          // code 2: nothing
  const auto n = NoticeRecords();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].text, u"Got Item3");
  EXPECT_EQ(n[1].text, u"T1032231");
  EXPECT_EQ((std::tuple{n[1].r, n[1].life}), (std::tuple{255, 1600}));
}

TEST_F(ResultMessagesTest, TheTimedTextTakesTheLaterChoice) {
  Run(&OnTimedText505, Bytes(505, 28, {2}));
  EXPECT_EQ(ResultTexts.timedText505, u"T1140508");
  EXPECT_EQ(ResultTexts.timedText505Frames, 240);
  ResultTexts.timedText505Frames = 3;
  Run(&OnTimedText505, Bytes(505, 28, {1, 0, 2, 0}));
  EXPECT_EQ(ResultTexts.timedText505, u"T1140511");
  EXPECT_EQ(ResultTexts.timedText505Frames, 240);
  ResultTexts.timedText505Frames = 3;
  Run(&OnTimedText505, Bytes(505, 28, {4}));
  EXPECT_EQ(ResultTexts.timedText505Frames, 3);
}

TEST_F(ResultMessagesTest, APaymentNoticeNeedsAnAmountAndAName) {
  auto payment = [](int32_t result, int64_t amount, std::string_view name) {
    std::vector<uint8_t> m(44, 0);
    WriteFieldMsgHeader(m.data(), 518, 44, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    PutLe32(m.data() + 16, static_cast<uint32_t>(amount));
    PutLe32(m.data() + 20, static_cast<uint32_t>(static_cast<uint64_t>(amount) >> 32));
    std::copy(name.begin(), name.end(), m.begin() + 24);
    return m;
  };
  Run(&OnResult518, payment(1, 0, "Mira"));
  Run(&OnResult518, payment(1, 500, ""));
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_TRUE(AnnouncementText.empty());
  Run(&OnResult518, payment(1, 5000000000, "Mira"));
  EXPECT_EQ(AnnouncementText, u"Mira paid 5,000,000,000");
  ASSERT_EQ(NoticeRecords().size(), 1u);
  Run(&OnResult518, payment(0, 5000000000, ""));
  Run(&OnResult518, payment(-2, 1, ""));
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"Owed 5000000000", u"T1140042"}));
}

TEST_F(ResultMessagesTest, TheSkillLearningResultAlwaysRefreshes) {
  CGUIDialog learning;
  learning.id = kLearnSkillDialogId;
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(learning.AddListControl(kLearnSkillList, 0, 0, 100, 100, 1, nullptr, 0, 0, &list));
  for (int i = 0; i < 3; ++i) list->AddRow(u"row", 0xFFFFFFFFu, 0, 0);
  GUIManager.dialogList.Add(&learning);
  Run(&OnSkillLearnResult, WordMessage(604, 20, {1, 10101}));  // not in the table
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1090043"});
  EXPECT_EQ(results_.refreshes, 1);
  Run(&OnSkillLearnResult, WordMessage(604, 20, {0, 0}));
  Run(&OnSkillLearnResult, WordMessage(604, 20, {static_cast<uint32_t>(-3), 0}));
  EXPECT_EQ(results_.refreshes, 3);
  LoadOneSkill(10101);
  results_.learnable = 2;
  Run(&OnSkillLearnResult, WordMessage(604, 20, {1, 10101}));
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1090043", u"T1090044", u"Learned Skill"}));
  EXPECT_EQ(results_.refreshes, 5);
  EXPECT_EQ(list->selected, 0);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ResultMessagesTest, TheRequestAnswerNamesTheKeptName) {
  ResultTexts.requestName739 = u"Orin";
  Run(&OnResult739, WordMessage(739, 20, {1, 42}));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"Sent to Orin"});
  EXPECT_EQ(ResultTexts.requestValue739, 42u);
}

TEST_F(ResultMessagesTest, SideSlotsMapTheirPositionsAndDrawThePage) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  std::array<CGUIStatic*, 4> pages{};
  for (uint32_t k = 0; k < 4; ++k)
    ASSERT_TRUE(
        inventory.AddStatic(kInventoryConvenienceFirstEntry + k, 0, 0, nullptr, 0, 0, &pages[k]));
  GUIManager.dialogList.Add(&inventory);
  // Five live records, one empty between them; page 1 shows the fifth live one.
  side_.Put(0, 900, 3, 4, 31);
  side_.Put(1, 901, 3, 5, 32);  // the second record with slot 3: the first one maps
  side_.Put(3, 902, 7, 6, 33);
  side_.Put(4, 903, 0xFF, 7, 34);
  side_.Put(5, 904, 9, 19, 35);
  std::vector<uint8_t> m(36, 0);
  WriteFieldMsgHeader(m.data(), 743, 36, 0);
  PutLe32(m.data() + 12, 1);
  m[16 + 3] = 1;
  m[16 + 9] = 2;
  m[16 + 7] = static_cast<uint8_t>(-1);  // not above 0: slot 7 stays unmapped
  Run(&OnSideSlots743, m);
  std::array<int8_t, 20> expected{};
  expected.fill(-1);
  expected[4] = 3;
  expected[19] = 9;
  EXPECT_EQ(side_.map, expected);
  ASSERT_EQ(side_.shown.size(), 4u);
  EXPECT_EQ(side_.active, (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ((std::tuple{pages[1]->value, pages[1]->visible}), (std::tuple{32u, uint8_t{1}}));
  EXPECT_EQ(NoticeRecords().back().text, u"T1010208");
  side_.page = 1;
  Run(&OnSideSlots743, m);
  ASSERT_EQ(side_.shown.size(), 1u);
  EXPECT_EQ(side_.active, std::vector<uint8_t>{1});
  EXPECT_EQ(side_.shown[0].DisplayValue(), 35);
  // Code 3 only maps.
  PutLe32(m.data() + 12, 3);
  const int32_t redraws = side_.redraws;
  const size_t notices = NoticeRecords().size();
  Run(&OnSideSlots743, m);
  EXPECT_EQ(side_.map_sets, 3);
  EXPECT_EQ(side_.redraws, redraws);
  EXPECT_EQ(NoticeRecords().size(), notices);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ResultMessagesTest, LeavingThePartyClearsItsWindowsOnlyInAParty) {
  CGUIDialog party;
  party.id = kPartyOptionDialogId;
  party.SetVisible(1);
  party.height = 120;
  GUIManager.dialogList.Add(&party);
  Run(&OnPartyResult749, WordMessage(749, 20, {1, 1}));
  EXPECT_TRUE(party_.ended.empty());
  EXPECT_EQ(party.visible, 1);
  party_.in_party = true;
  Run(&OnPartyResult749, WordMessage(749, 20, {1, 1}));
  EXPECT_EQ(party_.ended, std::vector<std::string>{"PartyLeft"});
  EXPECT_EQ((std::tuple{party.visible, party.height}), (std::tuple{uint8_t{0}, 36}));
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ResultMessagesTest, AnUnknownPartyValueHidesTheRecruitWindow) {
  CGUIDialog recruit;
  recruit.id = kSelectBoxDialogId;
  recruit.SetVisible(1);
  GUIManager.dialogList.Add(&recruit);
  Run(&OnPartyResult749, WordMessage(749, 20, {2, 30}));
  EXPECT_EQ(recruit.visible, 0);
  EXPECT_TRUE(NoticeRecords().empty());
  GUIManager.dialogList.RemoveAll();
}

class DuelConfirmTest : public FieldCheckedSenderTest {
 protected:
  StringTableFixture duel_texts_{{1140377, 1140378}};
};

TEST_F(DuelConfirmTest, AYesSendsTheConfirmationAndTheValueIsKept) {
  const auto confirm = [](uint8_t kind, uint8_t answer, uint32_t value) {
    std::vector<uint8_t> m(20, 0);
    WriteFieldMsgHeader(m.data(), 770, 20, 0);
    m[12] = kind;
    m[13] = answer;
    PutLe32(m.data() + 16, value);
    return m;
  };
  auto m = confirm(0, 0, 77);
  OnDuelConfirm770(m.data(), m.size());
  EXPECT_EQ(ResultTexts.duelConfirmValue, 77u);
  m = confirm(1, 0, 0);
  OnDuelConfirm770(m.data(), m.size());
  m = confirm(1, 1, 0);
  OnDuelConfirm770(m.data(), m.size());
  m = confirm(2, 1, 0);
  OnDuelConfirm770(m.data(), m.size());
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{769});
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ((std::tuple{sent[0][12], sent[0][13], GetLe32(sent[0].data() + 16)}),
            (std::tuple{uint8_t{0}, uint8_t{0xFF}, 0u}));
  std::vector<std::u16string> boxes;
  for (const auto& b : Boxes()) boxes.push_back(b.text);
  EXPECT_EQ(boxes, (std::vector<std::u16string>{u"T1140378", u"T1140377"}));
}

}  // namespace
}  // namespace vaelmoor::test
