// The guild messenger's lists: members (3103), applicants (3105), alliance members (3319) and
// the related guilds (3324).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/minimap_ids.h"
#include "messenger_link_fixture.h"
#include "net/messenger_records.h"
#include "net/my_guild_info.h"
#include "support/guild_mark_store_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Feeds guild list messages to the messenger link and compares the resulting rows, colours and
// kept records with hand-built expectations. The first fixture puts two dialogs in GUIManager, so
// the link's handlers find their lists by dialog and control id. Records go either straight to a
// handler with their length, or through On() when the dispatching itself is under test. Related
// guilds and guild marks refer to guilds by id, so their tests send a directory (3107) first. The
// second fixture swaps in a fake mark store and does without dialogs.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Grey follows the online flag in the member and alliance lists, but the channel in the small
// list.
constexpr uint32_t kGrey = 0xFF969696u;
constexpr uint32_t kGreen = 0xFF96FF64u;

// Holding n to the vector's size makes a list that is too short fail the comparison instead of
// reading past its end.
template <typename T>
std::vector<T> FirstOf(const std::vector<T>& v, size_t n) {
  return std::vector<T>(v.begin(), v.begin() + static_cast<ptrdiff_t>(std::min(n, v.size())));
}

// One entry as a test writes it. The channel counts from 0 and is shown plus one, so 2 appears as
// "3"; -1 means no channel.
struct GuildMemberRow {
  int32_t rank;
  uint32_t number;
  const char* name;
  uint8_t online;
  int8_t channel;
};

class MessengerGuildListsTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    guild_.id = kGuildMessengerDialogId;
    for (uint32_t id :
         {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerRequestList,
          kGuildMessengerSecondRelationList, kGuildMessengerAllianceList}) {
      CGUIListControl* list = nullptr;
      guild_.AddListControl(id, 0, 0, 100, 100, 4, nullptr, 0, 0, &list);
      lists_.push_back(list);
    }
    small_.id = kMinimapGuildListDialogId;
    small_.AddListControl(kMinimapGuildList, 0, 0, 100, 100, 2, nullptr, 0, 0, &small_list_);
    // The manager gets the addresses of fixture members, so TearDown has to empty its list before
    // the fixture is destroyed.
    GUIManager.dialogList.Add(&guild_);
    GUIManager.dialogList.Add(&small_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    MessengerLinkFixture::TearDown();
  }
  // The id must be one that SetUp added to guild_, because the result of the cast is dereferenced
  // at once.
  CGUIListControl& List(uint32_t id) {
    return *dynamic_cast<CGUIListControl*>(guild_.GetControl(id, kGuiListControl));
  }
  // A parsed member list: the count as given, the members in the first entries and `filled`
  // more entries named "m<i>" behind them.
  static std::vector<uint8_t> Members(uint16_t id, uint32_t count, int32_t slots,
                                      const std::vector<GuildMemberRow>& members) {
    // Entries without a row stay zero. Their empty name is what makes the handler skip them: the
    // alliance test passes 180 slots with 5 rows and expects 5 rows in the list.
    std::vector<uint8_t> r(8 + 32 * static_cast<size_t>(slots), 0);
    PutLe16(r.data(), id);
    // The count is written apart from the number of entries, so a test can make the two disagree.
    PutLe32(r.data() + 4, count);
    for (size_t i = 0; i < members.size(); ++i) {
      uint8_t* e = r.data() + 8 + 32 * i;
      PutLe32(e, static_cast<uint32_t>(members[i].rank));
      PutLe32(e + 4, members[i].number);
      // The name field is bytes 8 to 27 of the entry. A name of 20 bytes would fill it with no
      // terminator; a shorter one ends at the zeros already there.
      std::memcpy(e + 8, members[i].name, std::min<size_t>(20, std::strlen(members[i].name)));
      e[28] = members[i].online;
      e[29] = static_cast<uint8_t>(members[i].channel);
    }
    return r;
  }
  // Takes one cell from each row, top to bottom, so a single comparison checks text, order and row
  // count.
  static std::vector<std::u16string> Column(const CGUIListControl& list, size_t cell) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i) out.push_back(list.GetRow(i)->cells[cell]);
    return out;
  }
  static std::vector<uint32_t> Colours(const CGUIListControl& list) {
    std::vector<uint32_t> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i) out.push_back(list.GetRow(i)->colour);
    return out;
  }

  // Each id in the first list gets the text "S" plus its number, so an expected "S1051032" shows
  // which table entry was chosen. 1051067 needs a real format because the number of applicants
  // goes into it.
  test::StringTableFixture names_{
      {1051104, 1112026, 1051077, 1051032, 1044054, 1150097, 1150096, 1150031},
      {{1051067, "%d applicants"}},
      "S"};
  CGUIDialog guild_;
  CGUIDialog small_;
  std::vector<CGUIListControl*> lists_;
  CGUIListControl* small_list_ = nullptr;
};

TEST_F(MessengerGuildListsTest, TheMemberListShowsEveryNamedEntryWhateverTheCount) {
  std::vector<GuildMemberRow> members = {
      {10, 5, "Lead", 1, 2},  // online in channel 3
      {9, 6, "", 1, 0},       // an empty entry is skipped
      {8, 7, "Vice", 1, -1},  // online without a channel
      {0, 8, "Rook", 0, 4},   // offline
      {3, 9, "Mid", 1, 0},    // a rank with no text
  };
  // Brings the entries to 60. With the one empty name skipped, 59 rows must appear although the
  // record claims a count of 3.
  for (int32_t i = 5; i < 60; ++i) members.push_back({11, 1, "m", 0, -1});
  const auto record = Members(3103, 3, 60, members);
  link_.OnGuildMemberList(record.data(), static_cast<int32_t>(record.size()));

  const CGUIListControl& list = List(kGuildMessengerMemberList);
  ASSERT_EQ(list.GetRowCount(), 59);
  // Ranks 10, 8 and 0 have a text, ranks 3 and 11 none. The nameless entry of rank 9 leaves no
  // gap, so Vice stands in the second row.
  EXPECT_EQ(FirstOf(Column(list, 0), 5),
            (std::vector<std::u16string>{u"S1051032", u"S1112026", u"S1051104", u"", u""}));
  EXPECT_EQ(FirstOf(Column(list, 1), 4), (std::vector<std::u16string>{u"5", u"7", u"8", u"9"}));
  EXPECT_EQ(Column(list, 2)[3], u"Mid");
  // Lead's channel 2 shows as "3" and Mid's 0 as "1". Rook is offline, so the offline text wins
  // over channel 4; Vice is online without a channel and gets an empty cell.
  EXPECT_EQ(FirstOf(Column(list, 3), 4),
            (std::vector<std::u16string>{u"3", u"", u"S1150097", u"1"}));
  EXPECT_EQ(FirstOf(Colours(list), 4), (std::vector<uint32_t>{kWhite, kWhite, kGrey, kWhite}));

  // The small list: the name, grey without a channel, and the status in the row just added
  // (the skipped entry moves no status).
  ASSERT_EQ(small_list_->GetRowCount(), 59);
  EXPECT_EQ(FirstOf(Column(*small_list_, 0), 4),
            (std::vector<std::u16string>{u"Lead", u"Vice", u"Rook", u"Mid"}));
  // The status needs both the online flag and a channel. Vice lacks the channel and Rook the flag,
  // so both get 1150031.
  EXPECT_EQ(FirstOf(Column(*small_list_, 1), 4),
            (std::vector<std::u16string>{u"S1150096", u"S1150031", u"S1150031", u"S1150096"}));
  // The colour here looks at the channel alone: Rook is offline but has channel 4 and stays white,
  // while Vice is online with -1 and turns grey.
  EXPECT_EQ(FirstOf(Colours(*small_list_), 4),
            (std::vector<uint32_t>{kWhite, kGrey, kWhite, kWhite}));

  // A second answer replaces the rows; one without the small list changes nothing.
  small_.RemoveAllControls();
  const auto one = Members(3103, 1, 60, {{10, 1, "Solo", 1, 0}});
  link_.OnGuildMemberList(one.data(), static_cast<int32_t>(one.size()));
  // Still 59 and not 1: the member list must not be cleared before the small list has been found.
  EXPECT_EQ(List(kGuildMessengerMemberList).GetRowCount(), 59);
}

TEST_F(MessengerGuildListsTest, AShortMemberRecordFillsOnlyTheEntriesItHolds) {
  auto record = Members(3103, 60, 2, {{10, 1, "Ann", 1, 0}, {9, 2, "Bo", 1, 0}});
  // 8 + 2 * 32 = 72 bytes become 62. The first entry ends at byte 40, which leaves 22 of the
  // second's 32 bytes. Bo's name did arrive, but an incomplete entry gives no row, whatever the
  // count of 60 says.
  record.resize(record.size() - 10);  // the second entry cut short
  link_.OnGuildMemberList(record.data(), static_cast<int32_t>(record.size()));
  EXPECT_EQ(Column(List(kGuildMessengerMemberList), 2), std::vector<std::u16string>{u"Ann"});
}

TEST_F(MessengerGuildListsTest, TheDispatcherParsesTheListsForTheirHandlers) {
  auto m = Msg(3103, 8 + 32);
  PutLe32(m.data() + 4, 1);
  // The first entry starts at byte 8 and its name 8 bytes later. The name is enough for a row,
  // though rank and number are 0.
  std::memcpy(m.data() + 16, "Cy", 2);
  On(m);
  EXPECT_EQ(Column(List(kGuildMessengerMemberList), 2), std::vector<std::u16string>{u"Cy"});
  EXPECT_TRUE(port_.ids.empty());
}

TEST_F(MessengerGuildListsTest, ApplicantsAreListedAndCountedForAGradeOf8) {
  // Grade 7 lies just below the limit and gets no notice; 8 and 10 get one each. The list itself
  // is filled at all three grades.
  for (const auto& [grade, notices] : {std::pair{7, 0u}, {8, 1u}, {10, 1u}}) {
    MyGuildInfo.grade = grade;
    const size_t before = Messages().size();
    std::vector<uint8_t> r(8 + 28 * 40, 0);
    PutLe16(r.data(), 3105);
    for (int32_t i = 0; i < 40; ++i) PutLe32(r.data() + 8 + 28 * i + 4, 0xFFFFFFFFu);
    // The first, third and last of the 40 slots are used, so the handler has to pass over gaps and
    // reach the end. Slot 39 gives number 139 and the letter 'a' + 13, which is 'n'.
    for (int32_t i : {0, 2, 39}) {
      uint8_t* e = r.data() + 8 + 28 * static_cast<size_t>(i);
      PutLe32(e, static_cast<uint32_t>(100 + i));
      e[8] = static_cast<uint8_t>('a' + i % 26);
    }
    link_.OnGuildApplicantList(r.data(), static_cast<int32_t>(r.size()));
    const CGUIListControl& list = List(kGuildMessengerRequestList);
    // Three rows in every round, not six or nine, show that each record replaces the rows before
    // it.
    EXPECT_EQ(Column(list, 0), (std::vector<std::u16string>{u"100", u"102", u"139"}));
    EXPECT_EQ(Column(list, 1), (std::vector<std::u16string>(3, u"NonData")));  // no job table
    EXPECT_EQ(Column(list, 2), (std::vector<std::u16string>{u"a", u"c", u"n"}));
    ASSERT_EQ(Messages().size(), before + notices) << grade;
    if (notices != 0) {
      // Bytes 4 to 7 of the record stay 0, so the 3 comes from the applicants found and not from a
      // count in the message.
      EXPECT_EQ(Messages().back().text, u"3 applicants");
    }
  }
  // No applicant: no notice at any grade.
  const size_t before = Messages().size();
  const auto none = Msg(3105, 8);
  link_.OnGuildApplicantList(none.data(), static_cast<int32_t>(none.size()));
  EXPECT_EQ(List(kGuildMessengerRequestList).GetRowCount(), 0);
  EXPECT_EQ(Messages().size(), before);
}

TEST_F(MessengerGuildListsTest, TheAllianceListNamesEveryMemberRankAndTheFirstLeaderApart) {
  const auto record = Members(3319, 5, 180,
                              {{10, 1, "Head", 1, 0},
                               {10, 2, "Lord", 0, -1},
                               {-1, 3, "New", 1, -1},
                               {5, 4, "Mid", 1, 6},
                               {12, 5, "Odd", 1, 0}});
  link_.OnGuildMemberList2(record.data(), static_cast<int32_t>(record.size()));
  const CGUIListControl& list = List(kGuildMessengerAllianceList);
  // The first entry of rank 10 gets a text of its own, 1044054, and the next one the ordinary
  // 1051032. Ranks -1 and 5 share 1051104, and 12 has no text.
  EXPECT_EQ(Column(list, 0),
            (std::vector<std::u16string>{u"S1044054", u"S1051032", u"S1051104", u"S1051104", u""}));
  EXPECT_EQ(Column(list, 3), (std::vector<std::u16string>{u"1", u"S1150097", u"", u"7", u"1"}));
  // The online flag decides: New has no channel and is still green, and Lord, the one offline, is
  // grey.
  EXPECT_EQ(Colours(list), (std::vector<uint32_t>{kGreen, kGrey, kGreen, kGreen, kGreen}));
}

TEST_F(MessengerGuildListsTest, TheRelatedGuildsListOnlyGuildsWithBothNames) {
  auto directory = Msg(3107, 8 + 3 * 52);
  PutLe32(directory.data() + 4, 3);
  const struct {
    uint32_t id;
    const char* name;
    const char* second;
  } guilds[] = {{7, "Ravens", "Black"}, {8, "Owls", ""}, {9, "Bears", "Brown"}};
  for (size_t i = 0; i < 3; ++i) {
    // A directory record is 52 bytes, with the id at 0, the name at 4 and the second name at 24.
    uint8_t* e = directory.data() + 8 + 52 * i;
    PutLe32(e, guilds[i].id);
    std::memcpy(e + 4, guilds[i].name, std::strlen(guilds[i].name));
    std::memcpy(e + 24, guilds[i].second, std::strlen(guilds[i].second));
  }
  // The directory has to arrive before 3324, which carries ids alone and takes both names from
  // here.
  On(directory);
  EXPECT_EQ(link_.FindGuild(9), "Bears");
  EXPECT_EQ(link_.FindGuildSecondName(7), "Black");
  EXPECT_EQ(link_.FindGuild(40), "");

  auto m = Msg(3324, 164);
  // The 160 bytes are two lists of 20 ids. All ones marks an unused slot.
  std::memset(m.data() + 4, 0xFF, 160);
  PutLe32(m.data() + 4, 7);
  PutLe32(m.data() + 8, 8);        // no second name: no row
  PutLe32(m.data() + 12, 40);      // not in the directory: no row
  PutLe32(m.data() + 84 + 76, 9);  // the last slot of list B
  On(m);
  EXPECT_EQ(Column(List(kGuildMessengerRelationList), 0), std::vector<std::u16string>{u"Ravens"});
  EXPECT_EQ(Column(List(kGuildMessengerRelationList), 1), std::vector<std::u16string>{u"Black"});
  EXPECT_EQ(Column(List(kGuildMessengerSecondRelationList), 0),
            std::vector<std::u16string>{u"Bears"});
  // The kept copy has the ids at the same offsets as the message, so list B's last slot, 84 + 76,
  // is found at 160.
  EXPECT_EQ(GetLe32(link_.Records().relatedListsA.data() + 160), 9u);

  // Drawn again from the kept lists.
  List(kGuildMessengerRelationList).RemoveAllRows();
  // Null with length 0 asks for a redraw. The rows were removed first, so Ravens can only come
  // back from the kept lists.
  link_.OnRelatedGuildLists(nullptr, 0);
  EXPECT_EQ(Column(List(kGuildMessengerRelationList), 0), std::vector<std::u16string>{u"Ravens"});
}

class MessengerGuildMarkTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    // marks_ is a fixture member, so TearDown takes the port out again before it is destroyed.
    SetGuildMarkStorePort(&marks_);
    auto directory = Msg(3107, 8 + 2 * 52);
    PutLe32(directory.data() + 4, 2);
    const struct {
      uint32_t id;
      const char* name;
      uint8_t file_number;
    } guilds[] = {{7, "Ravens", 3}, {9, "Bears", 12}};
    for (size_t i = 0; i < 2; ++i) {
      uint8_t* e = directory.data() + 8 + 52 * i;
      PutLe32(e, guilds[i].id);
      std::memcpy(e + 4, guilds[i].name, std::strlen(guilds[i].name));
      // Byte 48 of the record is the number that begins the mark key, written with two digits: 3
      // and Ravens give "03_Ravens".
      e[48] = guilds[i].file_number;
    }
    On(directory);
  }
  void TearDown() override {
    SetGuildMarkStorePort(nullptr);
    MessengerLinkFixture::TearDown();
  }
  // The guild id stands at byte 4 and the mark's data from byte 8, which leaves 512 bytes of the
  // 520 for it.
  static std::vector<uint8_t> Mark(uint32_t guild, uint8_t first_pixel_byte) {
    auto m = Msg(3111, 520);
    PutLe32(m.data() + 4, guild);
    m[8] = first_pixel_byte;
    return m;
  }
  test::GuildMarkStorePortFake marks_;
};

TEST_F(MessengerGuildMarkTest, TheOwnGuildsMarkSetsTheMarkKeyFromItsRecordBeforeItIsStored) {
  MyGuildInfo.guildId = 7;
  On(Mark(7, 0x5A));
  EXPECT_EQ(stage_.guildMarkKeys, std::vector<std::u16string>{u"03_Ravens"});
  ASSERT_EQ(marks_.stored.size(), 1u);
  EXPECT_EQ(marks_.stored[0].guildId, 7u);
  EXPECT_EQ(marks_.stored[0].firstPixelByte, 0x5A);
}

// A mark key needs both conditions, the own guild and a directory record. Guild 9 fails the first
// and guild 40 the second, yet both marks reach the store.
TEST_F(MessengerGuildMarkTest, AnotherGuildsMarkOrOneWithoutARecordIsOnlyStored) {
  MyGuildInfo.guildId = 7;
  On(Mark(9, 1));  // another guild, though it has a record
  MyGuildInfo.guildId = 40;
  On(Mark(40, 2));  // the own guild, without a record
  EXPECT_TRUE(stage_.guildMarkKeys.empty());
  ASSERT_EQ(marks_.stored.size(), 2u);
  EXPECT_EQ(marks_.stored[0].guildId, 9u);
  EXPECT_EQ(marks_.stored[1].guildId, 40u);
}

}  // namespace
}  // namespace vaelmoor
