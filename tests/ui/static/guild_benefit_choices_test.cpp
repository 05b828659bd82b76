// The guild benefits window's benefit icons: who may choose, which benefit may be chosen now, and
// the purchase question with the benefit's name and price.
#include "ui/static/guild_benefit_choices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../tables/tbl_file_builder.h"
#include "core/code_page_fonts.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/guild_benefit_state.h"
#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "state/own_character.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"

namespace vaelmoor {
namespace {

// One row of the benefits table as the tests vary it. Kinds 2, 3, 4 and 5 go with the rank,
// member, greater and buff icons. The index counts from 1, so index 4 belongs to the icon at first
// + 3. Currency 0 is gold and 1 is points.
struct Choice {
  uint32_t id;
  uint8_t kind;
  uint8_t index;
  uint8_t currency;
  uint64_t price;
  uint32_t level;
};

// Starts each test in a state where buying is allowed: the character is Heath, the first name
// field of the guild information says the same, and the guild is level 3. The tests then take away
// one condition at a time.
class GuildBenefitChoicesTest : public test::StaticTest {
 protected:
  void SetUp() override {
    test::StaticTest::SetUp();
    // This dialog is shared by the whole process, so the statics added here have to be removed
    // again in TearDown.
    CGUIDialog& d = GetGuildDialogs().GuildBenefitsDialog;
    d.id = kGuildBenefitsDialogId;
    // Relies on the icon ids running without a gap from the first rank icon to the sixth buff
    // icon.
    for (uint32_t id = kGuildBenefitsRankFirstIcon; id <= kGuildBenefitsBuffFirstIcon + 5; ++id)
      d.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    const std::u16string name = u"Heath";
    std::copy(name.begin(), name.end(), Own().Character().characterName);
    Chooser(48, "Heath");
    Level(3);
    // The code page takes part in comparing the names and is global, so its value is kept for
    // TearDown.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 1252;
  }
  void TearDown() override {
    GetGuildDialogs().GuildBenefitsDialog.RemoveAllControls();
    DefaultGuildInfoRecord(GetMessengerServer().guildInfo);
    g_GuildBenefitState = {};
    g_pGuildbenefitsTbl.reset();
    ClearRecentSystemMessages();
    ClientCodePage = saved_code_page_;
    test::StaticTest::TearDown();
  }
  // The two names that may choose stand at offsets 48 and 68, each in a field of 20 bytes. The
  // field is zeroed first so a shorter name leaves nothing of the old one, and a name must fit in
  // those 20 bytes.
  static void Chooser(size_t offset, const char* name) {
    uint8_t* text = GetMessengerServer().guildInfo.data() + offset;
    std::memset(text, 0, 20);
    std::memcpy(text, name, std::strlen(name));
  }
  // The guild level is the little-endian number at bytes 8 to 11 of the guild information.
  static void Level(int32_t level) {
    PutLe32(GetMessengerServer().guildInfo.data() + 8, static_cast<uint32_t>(level));
  }
  // Writes a table file with the given rows. The columns and the values of each record must keep
  // the same order and types: 1 goes with U8, 5 with U32, 9 with U64 and 7 with Text. Each benefit
  // is named "B" and its id, so a question shows which row it came from.
  static void Table(std::initializer_list<Choice> rows) {
    test::TblFileBuilder builder;
    for (auto [type, name] :
         std::initializer_list<std::pair<uint32_t, const char*>>{{5, "nID"},
                                                                 {1, "kind"},
                                                                 {1, "number"},
                                                                 {1, "c6"},
                                                                 {7, "name"},
                                                                 {5, "c11"},
                                                                 {5, "c15"},
                                                                 {1, "c19"},
                                                                 {1, "currency"},
                                                                 {9, "price"},
                                                                 {1, "c29"},
                                                                 {5, "level"},
                                                                 {7, "t34"},
                                                                 {7, "t38"}})
      builder.Column(type, name);
    for (const Choice& c : rows)
      builder.Record()
          .U32(c.id)
          .U8(c.kind)
          .U8(c.index)
          .U8(0)
          .Text("B" + std::to_string(c.id))
          .U32(0)
          .U32(0)
          .U8(0)
          .U8(c.currency)
          .U64(c.price)
          .U8(0)
          .U32(c.level)
          .Text("")
          .Text("");
    builder.WriteChart("tb_GuildBenefits.tbl");
    // Drops a table loaded earlier in the test, which would otherwise still answer with the old
    // rows.
    g_pGuildbenefitsTbl.reset();
  }
  // The boxes a press on each control asked, as (text, kind).
  static std::vector<std::pair<std::u16string, int32_t>> Press(
      std::initializer_list<uint32_t> ids) {
    // Only the boxes of this call are wanted, so earlier ones are dropped first. A press that asks
    // nothing adds no entry, and an empty result therefore means silence, not a refusal notice.
    ClearRecentSystemMessages();
    for (uint32_t id : ids) {
      CGUIStatic* s = GetGuildDialogs().GuildBenefitsDialog.GetStatic(id);
      // The press returns false whether or not it asks a box. The ids have to be among those SetUp
      // added, because the control is used without a check.
      EXPECT_FALSE(s->HandleMouse(0x201, 0, 0, 0, 0)) << id;
    }
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.emplace_back(r.text, r.kind);
    return out;
  }
  using Boxes = std::vector<std::pair<std::u16string, int32_t>>;
  uint32_t saved_code_page_ = 0;

  // The ids of the first list read as "T" and their number. The question takes the benefit's name,
  // the price with thousands separators and the word for the currency, as in "B2004 for 400,000
  // gold?".
  test::StringTableFixture strings_{
      {1051154, 1051160, 1051161},
      {{1051151, "%s for %s %s?"}, {1051152, "gold"}, {1051153, "points"}}};
};

TEST_F(GuildBenefitChoicesTest, OnlyTheTwoNamesOfTheGuildInformationMayChoose) {
  Table({{2004, 2, 4, 0, 400000, 3}});
  // With a stranger's name the refusal comes before anything else is looked at: the member and
  // buff icons have no row in this table and still give the notice.
  Chooser(48, "Bram");
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3, kGuildBenefitsMemberFirstIcon,
                   kGuildBenefitsBuffFirstIcon}),
            (Boxes{{u"T1051154", kPlainNoticeKind},
                   {u"T1051154", kPlainNoticeKind},
                   {u"T1051154", kPlainNoticeKind}}));
  // The second name field is enough by itself, as the first still holds Bram.
  Chooser(68, "Heath");
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3}),
            (Boxes{{u"B2004 for 400,000 gold?", kGuildBenefitsRankBuyQuestion}}));
  // A character without a name does not match a guild information without names.
  Chooser(68, "");
  Chooser(48, "");
  // All three names are now empty and would be equal in a plain comparison, yet the press must be
  // refused.
  Own().Character().characterName[0] = 0;
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3}), (Boxes{{u"T1051154", kPlainNoticeKind}}));
}

TEST_F(GuildBenefitChoicesTest, ANameTheCodePageCannotHoldNeverMatchesThroughItsQuestionMark) {
  Table({{2004, 2, 4, 0, 400000, 3}});
  // U+4E00 is not in code page 1252: the name converts to "Heath?", which the guild text holds.
  const std::u16string name = u"Heath\u4E00";
  std::copy(name.begin(), name.end(), Own().Character().characterName);
  // The new name is longer than the one SetUp stored, so its end is set explicitly.
  Own().Character().characterName[name.size()] = 0;
  Chooser(48, "Heath?");
  // Level and row would allow this purchase, as they do in the test above, so the notice can only
  // come from the name.
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3}), (Boxes{{u"T1051154", kPlainNoticeKind}}));
}

TEST_F(GuildBenefitChoicesTest, OnlyTheLevelStepAfterTheGuildsLevelIsOffered) {
  // At guild level 3 only the row with level 3 is on offer: level 2 lies behind the guild and
  // level 4 is still ahead. The offered row costs points, which covers the second currency word.
  Table({{2003, 2, 3, 0, 300, 2}, {2004, 2, 4, 1, 1234567, 3}, {2005, 2, 5, 0, 500, 4}});
  // Icons 0, 1 and 9 have no row, and icons 2 and 4 have a row of the wrong level. All five stay
  // silent instead of showing a notice.
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon, kGuildBenefitsRankFirstIcon + 1,
                   kGuildBenefitsRankFirstIcon + 2, kGuildBenefitsRankFirstIcon + 4,
                   kGuildBenefitsRankFirstIcon + 9}),
            Boxes{});
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3}),
            (Boxes{{u"B2004 for 1,234,567 points?", kGuildBenefitsRankBuyQuestion}}));
}

TEST_F(GuildBenefitChoicesTest, TheMemberStepsAreOfferedInOrder) {
  Table({{3001, 3, 1, 0, 10, 0}, {3002, 3, 2, 0, 20, 0}, {3003, 3, 3, 0, 30, 0}});
  EXPECT_EQ(Press({kGuildBenefitsMemberFirstIcon + 1, kGuildBenefitsMemberFirstIcon + 2}), Boxes{})
      << "with none owned only the first";
  EXPECT_EQ(Press({kGuildBenefitsMemberFirstIcon}),
            (Boxes{{u"B3001 for 10 gold?", kGuildBenefitsMemberBuyQuestion}}));
  // The question leaves the chosen index, counted from 1, in the shared state as pending; the
  // first icon stores 1.
  EXPECT_EQ(g_GuildBenefitState.pendingKind3Index, 1);
  // Owning the first step moves the offer to the second: the first is now silent because it is
  // owned, the third because the second is missing.
  g_GuildBenefitState.kind3BenefitId = 3001;
  EXPECT_EQ(Press({kGuildBenefitsMemberFirstIcon, kGuildBenefitsMemberFirstIcon + 2}), Boxes{});
  EXPECT_EQ(Press({kGuildBenefitsMemberFirstIcon + 1}),
            (Boxes{{u"B3002 for 20 gold?", kGuildBenefitsMemberBuyQuestion}}));
  EXPECT_EQ(g_GuildBenefitState.pendingKind3Index, 2);
  Level(0);
  EXPECT_EQ(Press({kGuildBenefitsMemberFirstIcon + 1}), Boxes{})
      << "a guild below level 1 has none";
}

TEST_F(GuildBenefitChoicesTest, AGreaterBenefitNeedsItsLevelAndNoneOwned) {
  // A row level equal to the guild's is enough, so 4001 with level 3 may be bought and 4002 with
  // level 4 may not.
  Table({{4001, 4, 1, 0, 1, 3}, {4002, 4, 2, 0, 2, 4}});
  EXPECT_EQ(Press({kGuildBenefitsGreaterFirstIcon + 1, kGuildBenefitsGreaterFirstIcon + 2}),
            Boxes{})
      << "above the level, and no record";
  EXPECT_EQ(Press({kGuildBenefitsGreaterFirstIcon}),
            (Boxes{{u"B4001 for 1 gold?", kGuildBenefitsGreaterBuyQuestion}}));
  EXPECT_EQ(g_GuildBenefitState.pendingKind4Index, 1);
  // The owned benefit is number 2, yet pressing number 1 is refused as well: owning one greater
  // benefit closes the others, and with a notice rather than in silence.
  g_GuildBenefitState.kind4Index = 2;
  EXPECT_EQ(Press({kGuildBenefitsGreaterFirstIcon}), (Boxes{{u"T1051160", kPlainNoticeKind}}));
}

TEST_F(GuildBenefitChoicesTest, ABuffOfAPairTheGuildHoldsOneOfIsRefused) {
  Table(
      {{5001, 5, 1, 0, 1, 1}, {5003, 5, 3, 0, 3, 1}, {5004, 5, 4, 0, 4, 1}, {5005, 5, 5, 0, 5, 1}});
  // Numbers 3 and 4 form a pair. With 3 held, 4 is refused with its own notice, while 5 belongs to
  // another pair and can still be bought.
  g_GuildBenefitState.kind5FirstIndex = 3;
  EXPECT_EQ(Press({kGuildBenefitsBuffFirstIcon + 3}), (Boxes{{u"T1051161", kPlainNoticeKind}}));
  EXPECT_EQ(Press({kGuildBenefitsBuffFirstIcon + 4}),
            (Boxes{{u"B5005 for 5 gold?", kGuildBenefitsBuffBuyQuestion}}));
  EXPECT_EQ(g_GuildBenefitState.pendingKind5Index, 5);
  EXPECT_EQ(Press({kGuildBenefitsBuffFirstIcon + 2, kGuildBenefitsBuffFirstIcon + 1}), Boxes{})
      << "the owned one, and one the table lacks";
  // Both buff places are now taken, and that is decided first: number 6 has no row in the table
  // and still gets the notice instead of silence.
  g_GuildBenefitState.kind5SecondIndex = 5;
  EXPECT_EQ(Press({kGuildBenefitsBuffFirstIcon, kGuildBenefitsBuffFirstIcon + 5}),
            (Boxes{{u"T1051160", kPlainNoticeKind}, {u"T1051160", kPlainNoticeKind}}));
}

TEST_F(GuildBenefitChoicesTest, ABenefitOfAnUnknownCurrencyAsksWithAnEmptyText) {
  // Currency 7 is neither gold nor points, so no text is built, but the box is still asked with
  // its usual kind.
  Table({{2004, 2, 4, 7, 400, 3}});
  EXPECT_EQ(Press({kGuildBenefitsRankFirstIcon + 3}),
            (Boxes{{u"", kGuildBenefitsRankBuyQuestion}}));
}

}  // namespace
}  // namespace vaelmoor
