// The messenger's answers about the own guild: the information record (3113), the benefits
// record with its contributors (3915), the active benefits (3916) and the purchase log (3918).
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../tables/tbl_file_builder.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "messenger_link_fixture.h"
#include "net/guild_benefit_log.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/net_state.h"
#include "support/guild_benefit_log_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Feeds guild messages to the link and looks at what they leave behind: the link's records, the
// global benefit state and log, and the statics and list of a benefits window registered with the
// global manager. A fake port records the requests to open the log window.
class MessengerGuildBenefitsTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetGuildBenefitLogPort(&log_port_);  // the fixture's start put the null window back
    benefits_.id = kGuildBenefitsDialogId;
    // These two statics and the list are the controls the tests read back by id. Text() and List()
    // use what they look up without a check, so they need these to exist.
    benefits_.AddStatic(kGuildBenefitsMoney, 0, 0, nullptr, 0, 1, nullptr);
    benefits_.AddStatic(kGuildBenefitsFund, 0, 0, nullptr, 0, 1, nullptr);
    benefits_.AddListControl(kGuildBenefitsLog, 0, 0, 100, 100, 4, nullptr, 0, 0, nullptr);
    GUIManager.dialogList.Add(&benefits_);
  }
  // The manager lets go of benefits_ before that member is destroyed. The benefits table, the
  // link's records and the guild information then go back to their empty or default state, so
  // values such as the fund don't carry over into the next test; the base class ends last, as
  // link_ is still used here.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    g_pGuildbenefitsTbl.reset();
    link_.Records() = MessengerRecords{};
    DefaultGuildInfoRecord(link_.guildInfo);
    MessengerLinkFixture::TearDown();
  }
  // A benefits table of (id, kind, index) records, loaded from a scratch folder.
  static void Table(std::initializer_list<std::tuple<uint32_t, uint8_t, uint8_t>> rows) {
    // The scratch folder lasts only until this function returns, so the table has to be written
    // and loaded before then.
    const test::ScratchDir scratch;
    test::TblFileBuilder builder;
    // The 13 columns are declared in the same order in which each record below supplies its 13
    // values, and the types must agree: 5 goes with U32, 1 with U8, 3 with U16, 9 with U64 and 7
    // with Text. A column added or moved here needs the same change below.
    for (auto [type, name] : std::initializer_list<std::pair<uint32_t, const char*>>{{5, "nID"},
                                                                                     {1, "kind"},
                                                                                     {1, "number"},
                                                                                     {1, "c6"},
                                                                                     {7, "name"},
                                                                                     {5, "c11"},
                                                                                     {5, "c15"},
                                                                                     {3, "c19"},
                                                                                     {9, "cost"},
                                                                                     {1, "c29"},
                                                                                     {5, "level"},
                                                                                     {7, "t34"},
                                                                                     {7, "t38"}})
      builder.Column(type, name);
    // Id, kind and index come from the caller; the rest is filler that keeps each record complete.
    for (auto [id, kind, index] : rows)
      builder.Record()
          .U32(id)
          .U8(kind)
          .U8(index)
          .U8(0)
          .Text("b")
          .U32(0)
          .U32(0)
          .U16(0)
          .U64(0)
          .U8(0)
          .U32(0)
          .Text("")
          .Text("");
    builder.WriteChart("tb_GuildBenefits.tbl");
    g_pGuildbenefitsTbl.reset();
    CreateAndLoad(g_pGuildbenefitsTbl);
    ClearPathCache();  // the scratch folder goes
  }
  // Puts the pairs one after another from byte 2, each an id and a value of 4 bytes: the second
  // pair has its id at 10 and its value at 14. The 82 bytes hold 2 + 10 * 8, so at most ten pairs
  // fit, and the list is not checked for length.
  static std::vector<uint8_t> Pairs(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    auto m = Msg(3916, 82);
    size_t i = 0;
    for (auto [id, value] : pairs) {
      PutLe32(m.data() + 2 + 8 * i, static_cast<uint32_t>(id));
      PutLe32(m.data() + 6 + 8 * i, static_cast<uint32_t>(value));
      ++i;
    }
    return m;
  }
  CGUIListControl* List() { return benefits_.GetListControl(kGuildBenefitsLog); }
  std::u16string Text(uint32_t id) { return benefits_.GetStatic(id)->text; }

  CGUIDialog benefits_;
  test::GuildBenefitLogPortFake log_port_;
};

// The slots start at byte 92 and take 48 bytes each, with the item id 20 bytes in: slot 2 has its
// id at 92 + 96 + 20 = 208. Five slots end at 332, the length of the message.
TEST_F(MessengerGuildBenefitsTest, TheInformationRecordIsKeptWithItsLevelFundAndSlotItems) {
  test::StringTableFixture strings{{}, {{1131001, "S %d %d"}}};
  auto m = Msg(3113, 332);
  PutLe32(m.data() + 8, 4);
  PutLe32(m.data() + 12, 250000);
  PutLe32(m.data() + 20, 17);
  for (uint32_t slot : {0u, 2u, 4u})
    PutLe32(m.data() + 92 + 48 * slot + 20, slot == 2 ? 8849033u : 8849058u);
  // Slot 1 gets an id that isn't counted: four slots are filled, yet the count below is 3.
  PutLe32(m.data() + 92 + 48 * 1 + 20, 8849019);
  On(m);
  EXPECT_EQ(GuildInfoLevel(link_), 4);
  EXPECT_EQ(GuildInfoFund(link_), 250000);
  EXPECT_EQ(g_NetState.guildSlotItemCount, 3);
  // The 17 comes from byte 20 of the record, the 3 from the counted slots.
  EXPECT_EQ(test::Line(MainNoticeLines), u"S 17 3");

  On(Msg(3113, 10));  // cut short: the rest reads 0
  EXPECT_EQ(GuildInfoLevel(link_), 0);
  // The id is still kept from the short message, while the level of 4 from the record before it is
  // gone.
  EXPECT_EQ(GetLe16(link_.guildInfo.data()), 3113);
}

// The record's value at 4 goes onto the local player, unless it is -1 (none).
TEST_F(MessengerGuildBenefitsTest, TheRecordsGuildValueReachesTheLocalPlayerUnlessItIsNone) {
  auto m = Msg(3113, 332);
  PutLe32(m.data() + 4, 12);
  On(m);
  PutLe32(m.data() + 4, 0xFFFFFFFFu);
  On(m);
  On(Msg(3113, 4));  // cut before the value: it reads 0
  // Three messages leave two entries: 12, nothing for -1, and 0 for the message cut short.
  EXPECT_EQ(stage_.secondGuildValues, (std::vector<int32_t>{12, 0}));
}

TEST_F(MessengerGuildBenefitsTest, TheBenefitsListTheNonZeroContributorsAndBothFunds) {
  // The guild's fund is read from the information record kept earlier, not from the 3915 message,
  // so it is put in place before the message arrives.
  PutLe32(link_.guildInfo.data() + 12, 1234567);
  auto m = Msg(3915, 490);
  PutLe32(m.data() + 2, 0x2A05F200u);  // 5,000,000,000
  // The amount is 64 bits wide, low half first: 1 * 4,294,967,296 + 705,032,704 = 5,000,000,000,
  // too large for 32 bits.
  PutLe32(m.data() + 6, 1);
  const char* names_a[] = {"Al", "Bea", "", "Dot"};
  const char* names_b[] = {"Guild1", "Guild2", "", "Guild4"};
  const uint32_t amounts[] = {1500, 20, 0, 7};
  // Ten entries fit each block: amounts from byte 10 in steps of 8, the first names from 90 and
  // the second names from 290 in steps of 20, ending at 490. Entry 2 stays empty, with an amount
  // of 0.
  for (size_t i = 0; i < 4; ++i) {
    PutLe32(m.data() + 10 + 8 * i, amounts[i]);
    std::memcpy(m.data() + 90 + 20 * i, names_a[i], std::strlen(names_a[i]));
    std::memcpy(m.data() + 290 + 20 * i, names_b[i], std::strlen(names_b[i]));
  }
  On(m);
  EXPECT_EQ(Text(kGuildBenefitsMoney), u"5,000,000,000");
  EXPECT_EQ(GuildBenefitsMoney(link_), 5000000000);
  EXPECT_EQ(Text(kGuildBenefitsFund), u"1,234,567");
  ASSERT_EQ(List()->GetRowCount(), 3) << "the zero amount leaves no row";
  EXPECT_EQ(List()->GetRow(0)->cells[0], u"Guild1");
  EXPECT_EQ(List()->GetRow(0)->cells[2], u"Al");
  EXPECT_EQ(List()->GetRow(0)->cells[3], u"1,500");
  // Row 2 holds entry 3, since entry 2 was left out. Cells filled by entry number instead of row
  // number would go wrong from here on.
  EXPECT_EQ(List()->GetRow(2)->cells[0], u"Guild4");
  EXPECT_EQ(List()->GetRow(2)->cells[2], u"Dot") << "the cells follow their own row";
  EXPECT_EQ(List()->GetRow(2)->cells[3], u"7");

  GUIManager.dialogList.RemoveAll();
  // Nothing but the id arrives, so the 5,000,000,000 kept before must give way to 0.
  On(Msg(3915, 2));
  EXPECT_EQ(GuildBenefitsMoney(link_), 0) << "kept without the window too";
}

TEST_F(MessengerGuildBenefitsTest, TheActiveBenefitsAreSortedByKindUntilTheFirstEmptyId) {
  // The table supplies the index for kinds 4 and 5: id 4002 gives index 2, and 5003 gives 3. Ids
  // 3004, 4999 and 7001 have no row; 3004 is still kept as the kind 3 benefit, by its id, and the
  // other two change nothing.
  Table({{4002, 4, 2}, {5001, 5, 1}, {5003, 5, 3}, {5006, 5, 6}});
  On(Pairs({{3004, 1}, {4002, 77}, {5001, 11}, {5003, 33}, {4999, 5}, {7001, 1}}));
  // A reference, so the checks after each later message see the new values.
  const GuildBenefitState& s = g_GuildBenefitState;
  EXPECT_EQ(s.kind3BenefitId, 3004);
  EXPECT_EQ(s.kind4Index, 2);
  EXPECT_EQ(s.kind4Value, 77);
  EXPECT_EQ(s.kind5FirstIndex, 1);
  EXPECT_EQ(s.kind5FirstValue, 11);
  EXPECT_EQ(s.kind5SecondIndex, 3);
  EXPECT_EQ(s.kind5SecondValue, 33);

  // 5001 takes the first place and 5003 the second, until 5006 replaces it.
  On(Pairs({{5001, 1}, {5003, 3}, {5006, 6}}));
  EXPECT_EQ(s.kind3BenefitId, 0) << "every value is cleared first";
  EXPECT_EQ(s.kind4Index, 0);
  EXPECT_EQ(s.kind5SecondIndex, 6) << "a third kind-5 benefit overwrites the second";

  // An id of -1 in the first pair ends the list at once, so 3002 behind it is not recorded and the
  // values from the message before are cleared.
  On(Pairs({{-1, 0}, {3002, 1}}));
  EXPECT_EQ(s.kind5FirstIndex, 0);
  EXPECT_EQ(s.kind3BenefitId, 0) << "nothing after the empty id";
}

TEST_F(MessengerGuildBenefitsTest, TheLogIsKeptAndItsWindowOpensOnTheFirstPage) {
  auto m = Msg(3918, GuildBenefitLog::kRecordSize);
  PutLe32(m.data() + 2, 900);
  std::memcpy(m.data() + 242, "Ana", 3);
  PutLe32(m.data() + 1442, 2001);
  // Starts on another page, so that opening on the first one is a real change.
  g_GuildBenefitLog.page = 2;
  On(m);
  EXPECT_EQ(g_GuildBenefitLog.valid, 1);
  EXPECT_EQ(g_GuildBenefitLog.UsedEntries(), 1);
  EXPECT_EQ(g_GuildBenefitLog.Amount(0), 900);
  int32_t length = 0;
  // The name comes as a pointer with its length given separately, so the string is built from a
  // count and doesn't rely on a terminator.
  EXPECT_EQ(std::string(g_GuildBenefitLog.Name(0, length), 3), "Ana");
  EXPECT_EQ(length, 3);
  ASSERT_EQ(log_port_.calls.size(), 1u);
  EXPECT_EQ(log_port_.calls[0], (std::pair<uint8_t, int32_t>{0, 1}))
      << "page 1 and a step back, so the first page shows";

  On(Msg(3918, 100));  // cut short: no entries
  EXPECT_EQ(g_GuildBenefitLog.UsedEntries(), 0);
  EXPECT_EQ(g_GuildBenefitLog.Amount(40), 0) << "no entry past the thirtieth";
}

}  // namespace
}  // namespace vaelmoor
