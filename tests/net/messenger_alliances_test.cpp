// The alliance directory and alliance windows, leaving an alliance and the castle-war list.
#include <cstring>
#include <string>
#include <vector>

#include "gui/alliance_battle_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "messenger_link_fixture.h"
#include "net/my_guild_info.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Writes one 48-byte alliance record: the id at 0 and two 20-byte names at 4 and 24. A name of 20
// characters fills its field without a terminator. Nothing is cleared first, so a shorter name
// written over a longer one keeps the old tail.
void PutAlliance(uint8_t* at, uint32_t id, const std::string& name, const std::string& second) {
  PutLe32(at, id);
  std::memcpy(at + 4, name.data(), std::min<size_t>(name.size(), 20));
  std::memcpy(at + 24, second.data(), std::min<size_t>(second.size(), 20));
}

// Registers four dialogs that are members of the fixture with the global GUI manager, so that a
// message sent through On() finds them by id. The tests then read the rows, texts and visibility
// that the message left behind.
class MessengerAlliancesTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    // All windows start hidden, so a visible value of 1 later proves that the message opened the
    // window.
    for (CGUIDialog* d : {&directory_, &info_, &joins_, &guild_}) d->visible = 0;
    directory_.id = kAllianceListDialogId;
    ASSERT_TRUE(
        directory_.AddListControl(kAllianceList, 0, 0, 200, 100, 2, nullptr, 0, 0, &alliances_));
    info_.id = kAllianceInfoDialogId;
    for (uint32_t id = kAllianceInfoFirstText; id <= kAllianceInfoLastText; ++id)
      ASSERT_TRUE(info_.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr));
    joins_.id = kCwJoinListDialogId;
    ASSERT_TRUE(joins_.AddListControl(kJoinList, 0, 0, 200, 100, 2, nullptr, 0, 0, &joinList_));
    guild_.id = kGuildMessengerDialogId;
    ASSERT_TRUE(guild_.AddListControl(kGuildMessengerAllianceList, 0, 0, 200, 100, 2, nullptr, 0, 0,
                                      &members_));
    ASSERT_TRUE(
        guild_.AddRadioButton(kGuildMessengerAllianceRadio, 1, 0, 0, nullptr, 0, 0, 0, nullptr));
    // A second radio button in the same group gives the leave test another page to select.
    ASSERT_TRUE(guild_.AddRadioButton(14501, 1, 0, 0, nullptr, 0, 0, 0, nullptr));
    for (CGUIDialog* d : {&directory_, &info_, &joins_, &guild_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // The manager was given the addresses of this fixture's members, so its list is emptied before
    // they are destroyed. The guild record is global too and would otherwise carry over into the
    // next test.
    GUIManager.dialogList.RemoveAll();
    MyGuildInfo = MyGuildInfoRecord{};
    MessengerLinkFixture::TearDown();
  }
  static std::u16string Cell(CGUIListControl* list, int32_t row, size_t column) {
    const ListControlRow* r = list->GetRow(row);
    return r != nullptr && column < r->cells.size() ? r->cells[column] : u"<none>";
  }

  // Texts registered here by id alone come out as T and the id, such as T1051018, so a notice can
  // be matched to its string id.
  test::StringTableFixture strings_{{1051026, 1051018, 1061088, 1061087, 1061085, 1061090, 1061081,
                                     1061094, 1061089, 1061093, 1061065, 1061082, 1061066}};
  CGUIDialog directory_, info_, joins_, guild_;
  CGUIListControl* alliances_ = nullptr;
  CGUIListControl* joinList_ = nullptr;
  CGUIListControl* members_ = nullptr;
};

// The count is at byte 4 and the 48-byte records start at byte 8. An id of 0xFFFFFFFF marks an
// unfilled record: it stays in the stored table and counts towards the four, but gets no row,
// which leaves three.
TEST_F(MessengerAlliancesTest, TheDirectoryKeepsEveryRecordAndListsOnlyTheFilledOnes) {
  auto m = Msg(3305, 8 + 48 * 4);
  PutLe32(m.data() + 4, 4);
  PutAlliance(m.data() + 8, 5, "North", "Wolves");
  PutAlliance(m.data() + 56, 0xFFFFFFFFu, "Gone", "x");
  PutAlliance(m.data() + 104, 6, "South", "Bears");
  // This name runs straight into the second one, so reading past its 20 bytes would show up as
  // extra letters in the cell.
  PutAlliance(m.data() + 152, 7, std::string(20, 'n'), "Owls");
  On(m);
  EXPECT_EQ(directory_.visible, 1);
  EXPECT_EQ(link_.Records().allianceCount, 4u);
  // The table holds the records without the message header, so the second record starts at byte
  // 48.
  EXPECT_EQ(GetLe32(link_.Records().allianceTable.data() + 48), 0xFFFFFFFFu);
  ASSERT_EQ(alliances_->GetRowCount(), 3);
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"North", u"Wolves"}, {u"South", u"Bears"}, {std::u16string(20, u'n'), u"Owls"}};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Cell(alliances_, i, 0), rows[i].first) << i;
    EXPECT_EQ(Cell(alliances_, i, 1), rows[i].second) << i;
  }

  // A count larger than the message holds lists what it holds.
  auto big = Msg(3305, 8 + 48);
  // The message has room for (56 - 8) / 48 = 1 record, and that bound replaces the 900 in the
  // stored count.
  PutLe32(big.data() + 4, 900);
  PutAlliance(big.data() + 8, 9, "East", "Elk");
  On(big);
  EXPECT_EQ(link_.Records().allianceCount, 1u);
  EXPECT_EQ(alliances_->GetRowCount(), 1);
}

// Three records follow the 4-byte header at 4, 52 and 100. Their name pairs go in order into six
// statics with consecutive ids.
TEST_F(MessengerAlliancesTest, AllianceInfoFillsTheHiddenWindowAndLeavesAShownOneAsItWas) {
  auto m = Msg(3307, 148);
  PutAlliance(m.data() + 4, 1, "A1", "a1");
  PutAlliance(m.data() + 52, 2, "B1", "b1");
  PutAlliance(m.data() + 100, 3, "C1", "c1");
  On(m);
  EXPECT_EQ(info_.visible, 1);
  const char16_t* texts[] = {u"A1", u"a1", u"B1", u"b1", u"C1", u"c1"};
  for (uint32_t i = 0; i < 6; ++i)
    EXPECT_EQ(std::u16string(info_.GetStatic(kAllianceInfoFirstText + i)->text), texts[i]) << i;
  // The window is visible since the first message, so this changed name must not reach it.
  PutAlliance(m.data() + 4, 1, "Z9", "z9");
  On(m);
  EXPECT_EQ(std::u16string(info_.GetStatic(kAllianceInfoFirstText)->text), u"A1");
}

// After the 2-byte id come two blocks of thirty 20-byte names, at 2 and at 602, which makes 1202
// bytes. Row i pairs name i of the second block, in column 0, with name i of the first block, in
// column 1.
TEST_F(MessengerAlliancesTest, TheCastleWarListAlwaysHasThirtyRowsWithTheSecondBlockFirst) {
  auto m = Msg(3507, 1202);
  std::memcpy(m.data() + 2, "Keep", 4);      // first block, name 0
  std::memcpy(m.data() + 602, "Wolves", 6);  // second block, name 0
  // The last name of the second block starts at 602 + 580 = 1182 and ends with the message.
  std::memcpy(m.data() + 602 + 20 * 29, "Owls", 4);
  On(m);
  EXPECT_EQ(joins_.visible, 1);
  ASSERT_EQ(joinList_->GetRowCount(), 30);
  EXPECT_EQ(Cell(joinList_, 0, 0), u"Wolves");
  EXPECT_EQ(Cell(joinList_, 0, 1), u"Keep");
  EXPECT_EQ(Cell(joinList_, 1, 0), u"");
  EXPECT_EQ(Cell(joinList_, 29, 0), u"Owls");
  // The stored copy includes the message id, so its offsets equal those of the message.
  EXPECT_EQ(std::memcmp(link_.Records().castleWarJoinList.data(), m.data(), 1202), 0);

  // A short message still gives thirty rows and keeps no old names.
  On(Msg(3507, 10));
  ASSERT_EQ(joinList_->GetRowCount(), 30);
  EXPECT_EQ(Cell(joinList_, 0, 0), u"");
  // This byte held the W of Wolves, so a zero shows that the part beyond the short message was
  // cleared.
  EXPECT_EQ(link_.Records().castleWarJoinList[602], 0);
}

TEST_F(MessengerAlliancesTest, LeavingAnAllianceClearsTheAllianceValuesAndTheMemberList) {
  MyGuildInfo = MyGuildInfoRecord{12, 8, 4, 40, 1};
  ASSERT_EQ(members_->AddRow(u"Ann", 0xFFFFFFFFu, 0, 1), S_OK);
  guild_.visible = 1;
  guild_.GetRadioButton(14501)->SetChecked(1, 1, 0);  // another page
  // The result word at byte 4 stays 0, which means the alliance was left. Result 1 is a refusal
  // with a notice and result 2 is one without.
  auto m = Msg(3317, 8);
  On(m);
  EXPECT_EQ(guild_.visible, 1) << "the window stays open on another page";
  EXPECT_EQ(members_->GetRowCount(), 0);
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T1051018"});
  // Leaving the alliance must not touch guild membership, so the id and grade keep their values
  // while the alliance fields return to -1, -1 and 0.
  EXPECT_EQ(MyGuildInfo.guildId, 12);
  EXPECT_EQ(MyGuildInfo.grade, 8);
  EXPECT_EQ(MyGuildInfo.allianceId, -1);
  EXPECT_EQ(MyGuildInfo.allianceCode, -1);
  EXPECT_EQ(MyGuildInfo.allianceFlag, 0);

  ClearRecentSystemMessages();
  MyGuildInfo = MyGuildInfoRecord{12, 8, 4, 40, 1};
  PutLe32(m.data() + 4, 1);
  On(m);
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T1051026"});
  EXPECT_EQ(MyGuildInfo.allianceId, 4) << "a refusal changes nothing";
  PutLe32(m.data() + 4, 2);
  On(m);
  // The messages were not cleared after result 1, so a size still at 1 means result 2 added no
  // notice.
  EXPECT_EQ(Shown().size(), 1u);
}

// Builds the 28-byte answer to a guild war request: the result at byte 4 and the guild's name at
// byte 8. The answer carries no guild id, so the receiver has to look the name up in the
// directory.
std::vector<uint8_t> WarAnswer(uint32_t result, const std::string& guild) {
  auto m = Msg(3401, 28);
  PutLe32(m.data() + 4, result);
  std::memcpy(m.data() + 8, guild.data(), std::min<size_t>(guild.size(), 20));
  return m;
}

TEST_F(MessengerAlliancesTest, AGuildWarAnswerStartsTheWarAgainstTheNamedGuild) {
  // The directory: guild 31 "Wolves" at its second record.
  auto directory = Msg(3107, 8 + 52 * 2);
  PutLe32(directory.data() + 4, 2);
  PutLe32(directory.data() + 8, 30);
  std::memcpy(directory.data() + 12, "Bears", 5);
  // Directory records are 52 bytes apart from byte 8, so the second has its id at 60 and its name
  // at 64.
  PutLe32(directory.data() + 60, 31);
  std::memcpy(directory.data() + 64, "Wolves", 6);
  On(directory);
  ASSERT_EQ(link_.FindGuildByName(u"Wolves"), 31);

  MyGuildInfo.grade = 10;
  link_.guildWarRequestPending = 1;
  On(WarAnswer(0, "Wolves"));
  // The third value is the id found for the name, here 31.
  EXPECT_EQ(own_.warStates, (std::vector<std::array<int32_t, 3>>{{1, 4800, 31}}));
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T1061088"});
  EXPECT_EQ(link_.guildWarRequestPending, 0);

  // An unknown guild still starts the war, against -1; a grade below 10 has no notice.
  ClearRecentSystemMessages();
  MyGuildInfo.grade = 9;
  On(WarAnswer(0, "Nobody"));
  // A failed lookup gives -1, which is passed on as the opponent instead of stopping the war.
  EXPECT_EQ(own_.warStates.back(), (std::array<int32_t, 3>{1, 4800, -1}));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MessengerAlliancesTest, GuildWarRefusalsNoticeByResultAndTheme103IgnoresTheAnswer) {
  const struct {
    uint32_t result;
    const char16_t* text;
  } cases[] = {{1, u"T1061087"}, {2, u"T1061085"},  {3, u"T1061090"},  {4, u"T1061081"},
               {5, u"T1061094"}, {6, u"T1061089"},  {7, u"T1061093"},  {8, u"T1061065"},
               {9, nullptr},     {10, u"T1061082"}, {11, u"T1061066"}, {12, nullptr}};
  // Results 9 and 12 have no notice, yet they still end the pending request like the others.
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    link_.guildWarRequestPending = 1;
    On(WarAnswer(c.result, "Wolves"));
    EXPECT_EQ(Shown(), c.text ? std::vector<std::u16string>{c.text} : std::vector<std::u16string>{})
        << c.result;
    EXPECT_EQ(link_.guildWarRequestPending, 0) << c.result;
  }
  EXPECT_TRUE(own_.warStates.empty());

  // Under this theme both a success and a refusal are dropped before they take effect, so even the
  // pending flag stays set.
  stage_.theme = 103;
  link_.guildWarRequestPending = 1;
  ClearRecentSystemMessages();
  On(WarAnswer(0, "Wolves"));
  On(WarAnswer(1, "Wolves"));
  EXPECT_EQ(link_.guildWarRequestPending, 1);
  EXPECT_TRUE(own_.warStates.empty());
  EXPECT_TRUE(Shown().empty());
}

// With no war phase set the call returns false. In phase 2 it sends 12 bytes: the id, a zero word,
// the own level at 4 and the guild grade at 8.
TEST_F(MessengerAlliancesTest, TheWarReportGoesOnlyWhileAGuildWarRuns) {
  own_.level = 77;
  MyGuildInfo.grade = 8;
  EXPECT_FALSE(link_.SendGuildWarReport());
  stage_.warPhase = 2;
  EXPECT_TRUE(link_.SendGuildWarReport());
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3408);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 0);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 77u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 8u);
}

}  // namespace
}  // namespace vaelmoor
