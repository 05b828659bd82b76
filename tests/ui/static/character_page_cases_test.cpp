// The character window's character page, own and viewed.
#include "ui/static/character_page_cases.h"

#include <cstring>
#include <string>

#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/character_window_ids.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "static_test_fixture.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// A held title of the title list.
TitleRow Title(int32_t key, std::u16string_view name) {
  TitleRow t;
  // Rows are looked up by this key and not by their place in the list.
  t.key = key;
  // At most 63 characters are taken, and copy itself writes no terminator.
  name.copy(t.name, 63);
  // The number 1 marks a title that can be shown; a test below changes it to hide one.
  t.status = 1;
  return t;
}

// Rows are drawn in one window at (100, 50), from the own state or, while ViewingOtherPlayer is
// set, from the viewed player's raw record. Tests fill that record by byte offset and compare the
// queued texts with their colours.
class CharacterPageTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    window_ = &Dialog(kCharacterDialogId, 100, 50, 300, 400);
  }
  CGUIStatic& Row(uint32_t id) { return Static(*window_, id, 20, 30, nullptr); }
  // Pairs each text with its colour in the order of drawing, so one comparison covers content,
  // colour, order and count.
  std::vector<std::pair<std::string, uint32_t>> Drawn() const {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (const QueuedText& t : Texts()) out.emplace_back(t.text, t.colour);
    return out;
  }
  // The viewed record is plain bytes, so values are copied in at their offset, which need not be
  // aligned for the type. The offset is not checked against the record's size.
  void PutViewed32(size_t at, uint32_t v) { std::memcpy(&Ui().ViewedPlayerInfo.bytes[at], &v, 4); }
  void PutViewed16(size_t at, uint16_t v) { std::memcpy(&Ui().ViewedPlayerInfo.bytes[at], &v, 2); }
  CGUIDialog* window_ = nullptr;
  // The title test shows how such an entry reads: id 1022205 comes out as "T1022205".
  StringTableFixture texts_{{1022205, 1090140}};
};

// An attack is written as one number when minimum and maximum agree, otherwise as "min ~ max". The
// bonus is a second text, the sum of the own value and the three buff values.
TEST_F(CharacterPageTest, AttackRangesTakeTheBandOfTheirMinimumAndTheBonusesTheirSign) {
  Own().Combat().attack[2] = 1200;
  Own().Combat().attack[3] = 1200;
  CGUIStatic& attack2 = Row(kCharacterSecondAttackText);
  Draw(attack2);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"1200", 0xFF9CCF00}}));
  ClearDrawn();
  Own().Combat().attack[3] = 1350;
  Draw(attack2);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"1200 ~ 1350", 0xFF9CCF00}}));
  ClearDrawn();
  // The whole 32-bit minimum picks the band: 66036 is past 2000 although its low half is 500.
  Own().Combat().attack[2] = 66036;
  Own().Combat().attack[3] = 66036;
  Draw(attack2);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"66036", 0xFFCE9AFF}}));
  ClearDrawn();
  Own().Combat().attack[2] = 1200;
  struct Case {
    int16_t own;
    std::array<uint16_t, 3> buffs;
    const char* shown;  // null: none
  };
  // The own -10 alone shows no bonus, but with a buff of 4 the sum -6 does appear, so a negative
  // sum is not hidden as such. A positive sum appears from either source, +5 from a buff or +3
  // from the own value.
  for (const Case& c : {Case{0, {0, 0, 5}, "+5"}, Case{-10, {0, 0, 0}, nullptr},
                        Case{-10, {4, 0, 0}, "-6"}, Case{3, {0, 0, 0}, "+3"}}) {
    Own().Stats().statusValuesB[5] = c.own;
    Ui().BuffBonuses.attack2 = c.buffs;
    // Equal to the minimum again, so the attack is the single text "1200" and a second text can be
    // nothing but the bonus.
    Own().Combat().attack[3] = 1200;
    Draw(attack2);
    if (c.shown == nullptr) {
      EXPECT_EQ(Texts().size(), 1u) << c.own;
    } else {
      ASSERT_EQ(Texts().size(), 2u) << c.shown;
      EXPECT_EQ(Texts()[1].text, c.shown);
      // The bonus is red whatever its sign, for "-6" as for "+5".
      EXPECT_EQ(Texts()[1].colour, 0xFFFF0000u);
      EXPECT_GT(Texts()[1].x, Texts()[0].x + 3);
    }
    ClearDrawn();
  }
  // 1500, 1750, 1875 and 2000 each give a colour of their own, and 999 is white; 1200 above showed
  // the band between white and 1500.
  for (auto [value, colour] :
       {std::pair{999u, 0xFFFFFFFFu}, std::pair{1500u, 0xFF00FF40u}, std::pair{1750u, 0xFF008284u},
        std::pair{1875u, 0xFF00FFFFu}, std::pair{2000u, 0xFFCE9AFFu}})
    EXPECT_EQ(AttackBandColour(value), colour) << value;
  Ui().SoulCharPageShown = 1;
  Draw(attack2);
  EXPECT_TRUE(Texts().empty()) << "the soul page hides the attack";
}

// Walks through the conditions in turn: without a local player nothing is written, with a player
// but no weapon a white "0", and with an item in slot 0 the real range. Soul form looks at slot 17
// instead, which is empty here, so the "0" returns although slot 0 is still filled.
TEST_F(CharacterPageTest, TheFirstAttackNeedsTheLocalPlayerAndAWeapon) {
  CGUIStatic& attack1 = Row(kCharacterFirstAttackText);
  Own().Combat().attack[0] = 1200;
  Own().Combat().attack[1] = 1350;
  Draw(attack1);
  EXPECT_TRUE(Texts().empty()) << "no local player";
  // The scene is a local that the global pointer refers to, so the pointer is cleared at the end,
  // before the scene goes out of scope.
  jProject project;
  g_pProject = &project;
  jSprite body;
  MakeSprite(body, {{10, 10}}, &calls_, &releases_);
  jMotionSet motions;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(project.GetMyPlayer(), nullptr);
  Draw(attack1);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"0", 0xFFFFFFFF}}));
  ClearDrawn();
  Own().Pockets().equipment[0].itemId = 1100001;
  Draw(attack1);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"1200 ~ 1350", 0xFF9CCF00}}));
  ClearDrawn();
  project.GetMyPlayer()->m_soulForm = 1;
  Draw(attack1);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"0"})) << "soul form tests slot 17";
  g_pProject = nullptr;
}

TEST_F(CharacterPageTest, TheOwnScoreIsClampedAndKeptTheViewedOneDrawnAsItIs) {
  CGUIStatic& score = Row(kCharacterPvpScoreText);
  Own().Character().pvpPoint = 12000;
  Draw(score);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"10000", "10000"}));
  // Drawing writes the clamped score back: 12000 is stored as 10000, and -5 further down as 0. A
  // draw of this row therefore changes the state.
  EXPECT_EQ(Own().Character().pvpPoint, 10000);
  // The score is written twice, the second copy 46 pixels to the right of the first.
  EXPECT_EQ(Texts()[1].x - Texts()[0].x, 91 - 45);
  ClearDrawn();
  Own().Character().pvpPoint = -5;
  Draw(score);
  EXPECT_EQ(TextStrings().at(0), "0");
  EXPECT_EQ(Own().Character().pvpPoint, 0);
  ClearDrawn();
  ViewingOtherPlayer = 1;
  // The viewed score lies at byte 28888 of the record. 12345 is above the own limit and still
  // appears unchanged.
  PutViewed32(28888, 12345);
  Draw(score);
  EXPECT_EQ(TextStrings().at(0), "12345");
}

TEST_F(CharacterPageTest, StatBonusesShowByTheirSignOwnAndViewed) {
  Own().Stats().baseStats = {10, 20, 30, 40};
  // The same -3 is given to stats 1 and 2 to show that their rows differ: the first writes "-3" in
  // red, the second leaves a negative bonus out.
  Own().Stats().statusValuesB[0] = -3;
  Own().Stats().statusValuesB[1] = -3;
  CGUIStatic& stat1 = Row(kCharacterFirstStatText);
  Draw(stat1);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"10", 0xFFFFFFFF},
                                                                    {"-3", 0xFFFF0000}}));
  ClearDrawn();
  CGUIStatic& stat2 = Static(*window_, kCharacterSecondStatText, 20, 60, nullptr);
  Draw(stat2);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"20"})) << "stat 2 shows no minus";
  ClearDrawn();
  ViewingOtherPlayer = 1;
  PutViewed16(108, 55);
  // The viewed bonus is read as unsigned 16 bits: 65533 has the same bits as -3, but it counts as
  // positive and is written with a plus.
  PutViewed16(162, 65533);
  Draw(stat2);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"55", "+65533"}));
}

TEST_F(CharacterPageTest, ExperienceTitleAndDefenceRows) {
  // expA is the span of the level and expB the part gained: 500 of 2000 is 25.00 %.
  Own().Character().expA = 2000;
  Own().Character().expB = 500;
  Draw(Row(kCharacterExpText));
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"25.00 %"}));
  ClearDrawn();
  // The viewed record's two 64-bit values, the high words counted.
  ViewingOtherPlayer = 1;
  // The span at byte 80 has low word 0 and high word 1, which is 2 to the 32nd; the gained value
  // at byte 88 is 2 to the 31st, so half. Reading the low words alone would give a span of 0.
  PutViewed32(80, 0);
  PutViewed32(84, 1);
  PutViewed32(88, 0x80000000u);
  PutViewed32(92, 0);
  Draw(Row(kCharacterExpText));
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"50.00 %"}));
  ClearDrawn();
  ViewingOtherPlayer = 0;
  CGUIStatic& title = Static(*window_, kCharacterTitleText, 20, 90, nullptr);
  // -1 means no chosen title and brings up the text from the string table.
  Own().Character().selectedTitle = -1;
  Draw(title);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"T1022205"}));
  ClearDrawn();
  // Key 7 belongs to the second row, so finding "Hero" proves the search by key.
  Own().Character().selectedTitle = 7;
  GetStageState().TitleRows = {Title(3, u"Other"), Title(7, u"Hero")};
  Draw(title);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"Hero"}));
  // The title is written 40 pixels above the control's top edge.
  EXPECT_EQ(Texts()[0].y, 50 + 90 - 40);
  ClearDrawn();
  // The character '0' is the number 48 and not 1. The chosen title then vanishes altogether; the
  // default text does not take its place.
  GetStageState().TitleRows[1].status = '0';
  Draw(title);
  EXPECT_TRUE(Texts().empty());
  GetStageState().TitleRows.clear();
  CGUIStatic& defence = Static(*window_, kCharacterDefenceText, 20, 120, nullptr);
  Own().Combat().combatValue = 800;
  Draw(defence);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"800"})) << "B = 0: the value alone";
  ClearDrawn();
  // A buff alone is enough for a bonus text, and a negative one gets a blue of its own.
  Ui().BuffBonuses.defence32[0] = -4;
  Draw(defence);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"800", 0xFFFFFFFF},
                                                                    {"-4", 0xFF5064FF}}));
}

// The bonus of 10 comes from statusValueC. The armour in slot 1 has an option byte of 2, which
// counts for nothing until its weight is set; then the figure stays "+10" and just the colour
// changes from FF0000 to FF3232.
TEST_F(CharacterPageTest, UpgradedArmourTurnsTheDefenceBonusIntoItsOwnColour) {
  CGUIStatic& defence = Static(*window_, kCharacterDefenceText, 20, 120, nullptr);
  Own().Combat().combatValue = 800;
  Own().Stats().statusValueC = 10;
  Own().Pockets().equipment[1].itemId = 8110001;
  Own().Pockets().equipment[1].HeadValues[0] = 2;
  Draw(defence);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"800", 0xFFFFFFFF},
                                                                    {"+10", 0xFFFF0000}}))
      << "without upgrade weights the armour carries no share";
  ClearDrawn();
  // Armour ids weigh their option bytes by column 1, the first byte by row 9.
  GetItemDatabase().header[9][1] = 3;
  Draw(defence);
  EXPECT_EQ(Drawn(), (std::vector<std::pair<std::string, uint32_t>>{{"800", 0xFFFFFFFF},
                                                                    {"+10", 0xFFFF3232}}));
  ClearDrawn();
  // The 4 in slot 11 is taken off the bonus: 10 - 4 = 6.
  Own().Pockets().equipment[11].OptionBytes[14] = 4;
  Draw(defence);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{"800", "+6"})) << "less slot 11's refinement";
  // The weight was written into the shared item database, so the whole table is replaced by an
  // empty one to keep it out of other tests.
  GetItemDatabase() = ItemDatabase{};
}

TEST_F(CharacterPageTest, TheJobLineCarriesTheOwnCaptionAndTheViewedLineOnlyItsSeparator) {
  jProject project;
  g_pProject = &project;
  jSprite body;
  MakeSprite(body, {{10, 10}}, &calls_, &releases_);
  jMotionSet motions;
  project.CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(project.GetMyPlayer(), nullptr);
  CGUIStatic& line = Row(kCharacterJobLineText);
  Draw(line);
  ASSERT_EQ(Texts().size(), 1u);
  // The line without a caption serves as the measure, so the test need not know how the job part
  // is worded.
  const std::string plain = Texts()[0].text;
  ClearDrawn();
  project.GetMyPlayer()->SetCaption(u"Room", 1);
  Draw(line);
  EXPECT_EQ(TextStrings(), (std::vector<std::string>{plain + "-Room"}));
  ClearDrawn();
  // The own player still carries the caption "Room", so the viewed line shows what it takes from
  // it: the trailing '-', but not the text.
  ViewingOtherPlayer = 1;
  Draw(line);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text.back(), '-') << "the viewed line keeps the own separator only";
  EXPECT_EQ(Texts()[0].text.find("Room"), std::string::npos);
  g_pProject = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
