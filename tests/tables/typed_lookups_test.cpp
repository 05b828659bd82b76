/*
 * Writes table files from record images and checks what the typed table classes answer: texts,
 * flags, keys and totals, with their fallbacks and message boxes. A first lookup reads the file,
 * so tests write it beforehand; the last one looks up first on purpose, to show a failed load and
 * its retry. Rows are often written out of key order, so that an answer in key order can be told
 * from one in file order. Account level, service area, code page and the fake ports are shared
 * state that changes what some lookups do.
 */
#include "tables/typed_lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "record_file_writer.h"
#include "support/dungeon_window_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "support/table_notice_port_fake.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"

namespace vaelmoor {
namespace {

using test::RecordFileWriter;
using Texts = std::map<size_t, std::string>;

// The texts are keyed by the byte offset of their cell in the record, so {4, "Warrior"} fills the
// cell at offset 4. Fields not named in a record's braces are zero.
template <typename Record>
struct Row {
  Record record;
  Texts texts;
};

// Writes the table's own file from record images; text cells as the class declares them.
template <typename Table>
void WriteTable(const std::vector<Row<typename Table::RecordType>>& rows) {
  Table probe;  // names its file without reading it
  RecordFileWriter<typename Table::RecordType> writer(Table::TextCells::kPositions);
  for (const auto& row : rows) writer.Add(row.record, row.texts);
  writer.Write(Utf16ToUtf8(probe.FileName()));
}

// Gives null a visible form, so a lookup that returns null fails with a readable difference and is
// not confused with one that returns an empty text.
std::string U8(const char16_t* text) {
  return text == nullptr ? std::string("<null>") : Utf16ToUtf8(text);
}

// AccountLevel and ServiceArea are globals that decide who sees certain boxes and which folder a
// path starts with. They start at 0, so each test sets just what it needs.
class TypedLookupsTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetTablesState();
    AccountLevel = 0;
    ServiceArea = 0;
  }
  void TearDown() override {
    ResetTablesState();
    AccountLevel = 0;
  }
  RecordedMessageBoxes boxes_;
};

// A text lookup, what it should answer, and the boxes it should show.
struct TextCase {
  const char* name;
  // Stored as a function so that it runs after the boxes are cleared. The lambdas capture the
  // tables by reference, so the tables must outlive the run.
  std::function<const char16_t*()> lookup;
  std::string expected;
  // Left empty, it demands silence: a case that names no boxes fails if its lookup shows one.
  std::vector<std::u16string> boxes = {};
};

// Clears the boxes before each lookup, so a box is charged to the case that raised it. Texts and
// boxes are both compared in full.
void RunTextCases(const std::vector<TextCase>& cases, RecordedMessageBoxes& boxes) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    EXPECT_EQ(U8(c.lookup()), c.expected);
    std::vector<std::u16string> shown;
    for (const auto& box : boxes.boxes()) shown.push_back(box.text);
    EXPECT_EQ(shown, c.boxes);
  }
}

TEST_F(TypedLookupsTest, NameAndTextLookupsReturnTheirTextsOrFallbacks) {
  WriteTable<JobBaseTbl>({{{7}, {{4, "Warrior"}}}});
  WriteTable<ConditionTbl>({{{0xFFFF}, {{2, "Stunned"}, {8, "x"}}}});
  // Key 10 is written before key 5 and both carry the same three values, so "Knight" as the answer
  // proves that key order decides, not file order.
  TB_JOBGROWTH later{10}, earlier{5}, negative{7};
  later.c = earlier.c = 1;
  later.f = earlier.f = 2;
  later.j = earlier.j = 3;
  // A signed byte: it must match a lookup for -1, not for 255.
  negative.c = -1;
  WriteTable<JobGrowthTbl>({{later, {{4, "Later"}, {8, "Later2"}}},
                            {earlier, {{4, "Knight"}, {8, "Paladin"}}},
                            {negative, {{4, "Neg"}, {8, "Neg2"}}}});
  // Two rows under one key; the lookup answers with the one written first.
  WriteTable<SetequipitemTblValue>({{{2}, {{9, "Set two"}}}, {{2}, {{9, "Set two again"}}}});
  TB_TITLE title{1};
  // The title has two texts: the one at offset 2 is searched, the one at offset 6 is returned. An
  // unknown, null or empty name gives an empty text, not "NonData".
  WriteTable<TitleTbl>({{title, {{2, "King"}, {6, "of the hill"}}}});
  // Groups alternate 1, 2, 1, so n has to count within a group: n = 1 in group 1 skips "b" and
  // gives "c", and n = 2 finds nothing.
  TB_YANGYAKTEXT a{1}, b{2}, c{3};
  a.group = 1;
  b.group = 2;
  c.group = 1;
  WriteTable<YangYakTextTbl>({{a, {{14, "a"}}}, {b, {{14, "b"}}}, {c, {{14, "c"}}}});
  // Map 1 appears twice with different sub-maps, so a match on the first number alone would return
  // "Town" where "Field" is due.
  TB_MAP town{1, 0}, field{1, 2}, cave{2, 0};
  WriteTable<MapTbl>({{town, {{8, "Town"}}}, {field, {{8, "Field"}}}, {cave, {{8, "Cave"}}}});
  WriteTable<ThemeStageTbl>({{{4, 9}, {{8, "Nine"}}}, {{4, 3}, {{8, "Three"}}}});
  // Two rows, keys 20 and 10, so index 0 is "ten". Index 2, equal to the count, still answers
  // "NonData"; 3 and -1 are out of range and answer "NonIndex".
  WriteTable<HelpSayTbl>({{{20}, {{26, "twenty"}}}, {{10}, {{26, "ten"}}}});

  JobBaseTbl jobs;
  ConditionTbl conditions;
  JobGrowthTbl growth;
  SetequipitemTblValue set_values;
  TitleTbl titles;
  YangYakTextTbl yangyak;
  MapTbl maps;
  ThemeStageTbl stages;
  HelpSayTbl help;
  RunTextCases(
      {
          {"job name", [&] { return jobs.GetName(7); }, "Warrior"},
          {"missing job", [&] { return jobs.GetName(8); }, "NonData"},
          {"2-byte key 0xFFFF is 65535", [&] { return conditions.GetName(65535); }, "Stunned"},
          {"no negative key", [&] { return conditions.GetName(-1); }, "NonData"},
          {"growth: first in key order", [&] { return growth.GetName(1, 2, 3); }, "Knight"},
          {"growth second name", [&] { return growth.GetSecondName(1, 2, 3); }, "Paladin"},
          {"growth signed byte", [&] { return growth.GetName(-1, 0, 0); }, "Neg"},
          {"growth no match", [&] { return growth.GetName(1, 2, 4); }, "NonData"},
          {"set text: first of the set", [&] { return set_values.GetText(2); }, "Set two"},
          {"no set", [&] { return set_values.GetText(3); }, "NonData"},
          {"title by name", [&] { return titles.FindByName(u"King"); }, "of the hill"},
          {"title unknown", [&] { return titles.FindByName(u"Queen"); }, ""},
          {"title null", [&] { return titles.FindByName(nullptr); }, ""},
          {"title empty", [&] { return titles.FindByName(u""); }, ""},
          {"group 1, n 0", [&] { return yangyak.GetText(0, 1); }, "a"},
          {"group 1, n 1", [&] { return yangyak.GetText(1, 1); }, "c"},
          {"n equal to the group's count", [&] { return yangyak.GetText(2, 1); }, "NonData"},
          {"group 2", [&] { return yangyak.GetText(0, 2); }, "b"},
          {"map and sub-map", [&] { return maps.GetMapName(1, 2); }, "Field"},
          {"map, other sub-map", [&] { return maps.GetMapName(2, 0); }, "Cave"},
          {"sub-map missing", [&] { return maps.GetMapName(1, 5); }, "NonData"},
          {"theme stage", [&] { return stages.GetText(4, 3); }, "Three"},
          {"theme stage missing", [&] { return stages.GetText(5, 3); }, "NonData"},
          {"help index 0 is the smallest key", [&] { return help.GetTextByIndex(0); }, "ten"},
          {"help index at the count", [&] { return help.GetTextByIndex(2); }, "NonData"},
          {"help index past the count", [&] { return help.GetTextByIndex(3); }, "NonIndex"},
          {"help negative index", [&] { return help.GetTextByIndex(-1); }, "NonIndex"},
      },
      boxes_);
}

TEST_F(TypedLookupsTest, SkillAttributeFlagsAndJobMask) {
  TB_SKILLATTRIBUTE fire{1}, ice{2};
  // One bit per job: 0x0002 bars job 1 and 0x8000 bars job 15.
  fire.invalidJobMask = 0x0002;
  fire.show = 1;
  ice.invalidJobMask = 0x8000;
  WriteTable<SkillAttrTbl>({{fire, {{2, "Fire"}}}, {ice, {{2, "Ice"}}}});
  SkillAttrTbl table;

  EXPECT_EQ(U8(table.GetName(1)), "Fire");
  EXPECT_EQ(U8(table.GetName(9)), "NonData");
  EXPECT_TRUE(table.IsShow(1));
  EXPECT_FALSE(table.IsShow(2));

  struct JobCase {
    int32_t id;
    int32_t job;
    bool invalid;
  };
  // Job numbers wrap at 32: 33 tests bit 1 and 47 tests bit 15. Jobs 16 and 31 are not barred for
  // id 2, which shows that the 16-bit mask is widened without its top bit spreading upwards.
  for (const JobCase& c :
       {JobCase{1, 1, true}, JobCase{1, 0, false}, JobCase{1, 33, true}, JobCase{2, 15, true},
        JobCase{2, 16, false}, JobCase{2, 31, false}, JobCase{2, 47, true}}) {
    EXPECT_EQ(table.IsInvalidJob(c.id, c.job), c.invalid) << c.id << " job " << c.job;
  }
  // The name lookup of the missing id 9 has already run, and it shows no box; the two flag lookups
  // below do for the same id.
  EXPECT_EQ(boxes_.size(), 0u);

  EXPECT_FALSE(table.IsShow(9));
  EXPECT_FALSE(table.IsInvalidJob(9, 1));
  const auto boxes = boxes_.boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"SkillAttrTbl::IsShow BLANK [nID : 9]");
  EXPECT_EQ(boxes[0].caption, u"Table Error");
  EXPECT_EQ(boxes[1].text, u"SkillAttrTbl::InvalidJob BLANK [nID : 9]");
}

TEST_F(TypedLookupsTest, RandomTextsNeverAskForTheKeyOutsideTheirRange) {
  // Keys 0..2: the tip draws keys 1..3 and so never shows key 0; the rolling message draws
  // 0..2 and so never shows key 3.
  WriteTable<GameTipTbl>({{{0}, {{4, "zero"}}}, {{1}, {{4, "one"}}}, {{2}, {{4, "two"}}}});
  WriteTable<CashShopRollingMsgTbl>(
      {{{1}, {{4, "one"}}}, {{2}, {{4, "two"}}}, {{3}, {{4, "three"}}}});
  GameTipTbl tips;
  CashShopRollingMsgTbl rolling;
  // A fixed seed makes the draws, and so the sets below, the same on every run.
  CrtSrand(12345);
  std::set<std::string> tip_texts, rolling_texts;
  // The sets are compared exactly, so 300 draws have to produce every outcome. "NonData" appears
  // when the key drawn has no row: 3 for the tips, 0 for the rolling message.
  for (int i = 0; i < 300; ++i) {
    tip_texts.insert(U8(tips.GetRandomTip()));
    rolling_texts.insert(U8(rolling.GetText()));
  }
  EXPECT_EQ(tip_texts, (std::set<std::string>{"one", "two", "NonData"}));
  EXPECT_EQ(rolling_texts, (std::set<std::string>{"one", "two", "NonData"}));
}

TEST_F(TypedLookupsTest, RandomTextOfAnEmptyTableDrawsNothing) {
  WriteTable<GameTipTbl>({});
  GameTipTbl tips;
  CrtSrand(7);
  EXPECT_EQ(U8(tips.GetRandomTip()), "NonData");
  // If the empty table had drawn a number, this would be the second value after seed 7 and not the
  // first, and the comparison below would fail.
  const int32_t next = CrtRand();
  CrtSrand(7);
  EXPECT_EQ(CrtRand(), next);
}

TEST_F(TypedLookupsTest, SetItemsByItemAndBySet) {
  // Item 101 belongs to set 2 and to set 1, with set 2 written first.
  TB_SETEQUIPITEM a{2}, b{2}, c{1}, d{0xFFFF};
  a.itemId = 100;
  b.itemId = 101;
  c.itemId = 101;
  d.itemId = 555;
  WriteTable<SetequipitemTbl>({{a, {}}, {b, {}}, {c, {}}, {d, {}}});
  SetequipitemTbl sets;
  EXPECT_EQ(sets.FindSetOfItem(101), 1);  // key order: set 1 before set 2
  EXPECT_EQ(sets.FindSetOfItem(100), 2);
  // The 2-byte key 0xFFFF comes back as 65535, so it cannot be taken for the -1 that means no set.
  EXPECT_EQ(sets.FindSetOfItem(555), 65535);
  EXPECT_EQ(sets.FindSetOfItem(999), -1);
  EXPECT_EQ(sets.CountSetItems(2), 2);
  EXPECT_EQ(sets.CountSetItems(9), 0);
}

TEST_F(TypedLookupsTest, ResourceFoldersMatchWithoutCaseOfAsciiLetters) {
  // The file name \xC3\x84 is kept apart from "bc" because a hex escape takes every hex digit
  // after it, and b and c are hex digits.
  std::vector<Row<TB_RESOURCE_PATH>> rows = {
      {{1}, {{6, "Btn_Main.spr"}, {10, "Main"}}},
      {{2},
       {{6,
         "\xC3\x84"
         "bc.spr"},
        {10, "Other"}}},  // Äbc.spr
  };
  // The text positions and the file name are given by hand here: offset 6 holds the file name
  // searched for and offset 10 its folder.
  RecordFileWriter<TB_RESOURCE_PATH> writer(std::vector<size_t>{6, 10});
  for (const auto& row : rows) writer.Add(row.record, row.texts);
  writer.Write("tb_ResourceDir.tbl");
  ResourcePathTbl paths;

  EXPECT_EQ(U8(paths.GetDir(u"btn_MAIN.SPR")), "Main");
  // Differs from the stored name in the ASCII letters b and c, which are folded; the leading
  // letter is already the same.
  EXPECT_EQ(U8(paths.GetDir(u"\u00C4BC.spr")), "Other");
  EXPECT_EQ(boxes_.size(), 0u);
  EXPECT_EQ(paths.GetDir(u"\u00E4bc.spr"), nullptr);  // ä is not folded
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"FilePathNon [\u00E4bc.spr]");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Error");

  std::u16string out = u"old";
  // The path is built in the caller's string and that same string is returned, with its old
  // content replaced.
  EXPECT_EQ(&paths.MakeUiPath(out, u"BTN_main.spr"), &out);
  // The folder comes from the table, but the file name keeps the caller's spelling.
  EXPECT_EQ(out, u"./zKorea/Ui/Main/BTN_main.spr");
  ServiceArea = 2;
  EXPECT_EQ(paths.MakeUiPath(out, u"Btn_Main.spr"), u"./zChina/Ui/Main/Btn_Main.spr");
  boxes_.clear();
  // A failed lookup empties the string, so the path of the previous call is not left behind.
  EXPECT_EQ(paths.MakeUiPath(out, u"none.spr"), u"");
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(TypedLookupsTest, ChatBuffByTextInTheClientCodePage) {
  // FindByText takes bytes in this code page while the table file holds UTF-8, so the Hangul text
  // needs a conversion before the two can match.
  SetServiceCodePage(949);
  TB_CHATBUFF on{10}, off{11}, hangul{12};
  on.enabled = 1;
  hangul.enabled = 1;
  WriteTable<ChatBuffTbl>({{on, {{5, "hello"}}},
                           {off, {{5, "bye"}}},
                           {hangul, {{5, "\xEC\x95\x88\xEB\x85\x95"}}}});  // 안녕
  ChatBuffTbl buffs;
  const std::string hangul_cp949 = WideToMultiByte(949, u"\uC548\uB155");
  EXPECT_EQ(buffs.FindByText("hello"), 10);
  // The text exists, but its row is not enabled, and that answers 0 just like an unknown text, a
  // partial one or null.
  EXPECT_EQ(buffs.FindByText("bye"), 0);
  EXPECT_EQ(buffs.FindByText("hell"), 0);
  EXPECT_EQ(buffs.FindByText(hangul_cp949.c_str()), 12);
  EXPECT_EQ(buffs.FindByText(nullptr), 0);
}

TEST_F(TypedLookupsTest, DungeonButtonsByControlIdAndHiddenOnes) {
  TB_INDUNUIINFO a{1}, b{2}, c{3};
  a.buttonId = 500;
  b.buttonId = 501;
  b.hidden = 1;
  c.buttonId = 502;
  // Together with the 1 above, this shows that the flag counts as set for values other than 1 too.
  c.hidden = 7;
  WriteTable<IndunUiInfo>({{a, {}}, {b, {}}, {c, {}}});
  IndunUiInfo info;
  // This table is keyed by button id, not by nID: 501 finds the row whose nID is 2.
  ASSERT_NE(info.Find(501), nullptr);
  // The unary plus makes a temporary, because the matcher takes its argument by reference and a
  // packed field may be misaligned for that.
  EXPECT_EQ(+info.Find(501)->nID, 2);
  EXPECT_EQ(info.Find(2), nullptr);  // a key is not a control id
  info.HideFlaggedButtons();         // the null window: nothing to hide, nothing breaks
  // From here on the fake is the window, and it records the ids it is told to hide. The call
  // before it ran without one.
  test::DungeonWindowPortFake window;
  info.HideFlaggedButtons();
  EXPECT_EQ(window.hidden, (std::vector<uint16_t>{501, 502}));
}

TEST_F(TypedLookupsTest, DisusedIdsOnTheCurrentMap) {
  // Every rule covers themes 1 to 2 and stages 3 to 4, so the cases differ by key, kind and ids.
  // With lower at 0 the rule names one id; otherwise it spans lower to idOrUpper.
  auto rule = [](uint32_t key, uint8_t kind, uint32_t id_or_upper, uint32_t lower) {
    TB_DISUSE r{key, kind};
    r.themeLow = 1;
    r.themeHigh = 2;
    r.stageLow = 3;
    r.stageHigh = 4;
    r.idOrUpper = id_or_upper;
    r.lower = lower;
    return Row<TB_DISUSE>{r, {}};
  };
  // Kind 4 counts with keys 4001 and 4002 but not with 5000. The last row has kind 6, which bars
  // nothing.
  WriteTable<DisuseTbl>({rule(4001, 4, 500, 0), rule(4002, 4, 700, 600), rule(5000, 4, 800, 0),
                         rule(10, 5, 900, 0), rule(11, 6, 950, 0)});
  test::MapLocationPortFake location;
  test::TableNoticePortFake notice;
  DisuseTbl disuse;

  struct Case {
    const char* name;
    int32_t theme, stage, id;
    bool barred;
    bool notice;
  };
  // Single ids, 500 and 900, raise a notice, while the range 600 to 700 bars without one. The
  // range holds at its end 700 and not at 599; stage 5 and theme 3 fall outside the rules.
  const Case cases[] = {
      {"kind 4 single id", 1, 3, 500, true, true},
      {"kind 4 range, silent", 2, 4, 650, true, false},
      {"range bounds inclusive", 1, 3, 700, true, false},
      {"below the range", 1, 3, 599, false, false},
      {"kind 4 keyed 5000 never bars", 1, 3, 800, false, false},
      {"kind 5", 1, 4, 900, true, true},
      {"kind 5 on another stage", 1, 5, 900, false, false},
      {"kind 4 on another theme", 3, 3, 500, false, false},
      {"other kinds bar nothing", 1, 3, 950, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    location.theme = c.theme;
    location.stage = c.stage;
    // The fake gathers notices, so they are cleared for each case to be judged alone.
    notice.notices.clear();
    EXPECT_EQ(disuse.IsDisusedHere(c.id), c.barred);
    // Without a string table the notice's text 1090073 is the missing-text answer.
    EXPECT_EQ(notice.notices,
              c.notice ? std::vector<std::u16string>{u"NonData"} : std::vector<std::u16string>{});
  }
}

TEST_F(TypedLookupsTest, GuildBenefitsByPair) {
  TB_GUILDBENEFITS low{1}, high{2};
  low.first = 3;
  low.second = 4;
  // The two halves form one 64-bit number, with numberHigh in the upper 32 bits: 0x01234567 and
  // 0x89ABCDEF give 0x0123456789ABCDEF.
  low.numberLow = 0x89ABCDEF;
  low.numberHigh = 0x01234567;
  high.first = 3;
  high.second = 4;
  high.numberLow = 1;
  // Both rows hold the pair 3, 4 and key 2 is written first; the answers below come from key 1.
  WriteTable<GuildbenefitsTbl>({{high, {}}, {low, {}}});
  GuildbenefitsTbl guild;
  EXPECT_EQ(guild.FindByPair(3, 4), 0x0123456789ABCDEFull);
  ASSERT_NE(guild.FindByPairLoaded(3, 4), nullptr);
  EXPECT_EQ(+guild.FindByPairLoaded(3, 4)->nID, 1);
  // The order of the pair matters: 4, 3 is not 3, 4. A miss gives 0, which a caller cannot tell
  // from a stored 0.
  EXPECT_EQ(guild.FindByPair(4, 3), 0u);
  EXPECT_EQ(guild.GetValueByPair(4, 3), 0);
  EXPECT_EQ(guild.FindByPairLoaded(3, 5), nullptr);
}

TEST_F(TypedLookupsTest, LinkSlotsUnderOneKey) {
  TB_POCKETINFOTABLE a{5}, b{5}, c{6};
  a.linkSlot = 1;
  // A slot of -1 is an ordinary value to search for, not a sign that the slot is absent.
  b.linkSlot = -1;
  c.linkSlot = 2;
  WriteTable<PocketInfoTbl>({{a, {}}, {b, {}}, {c, {}}});
  PocketInfoTbl pockets;
  const TB_POCKETINFOTABLE* found = pockets.GetLinkSlot(5, -1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->linkSlot, -1);
  EXPECT_EQ(pockets.GetLinkSlot(5, 2), nullptr);  // slot 2 is under key 6 only
  EXPECT_EQ(boxes_.size(), 0u);                   // players see no box

  // The same miss shows a box at account levels 1 and 2, but none at 0 above or at 3 below.
  for (int32_t level : {1, 2}) {
    AccountLevel = level;
    boxes_.clear();
    EXPECT_EQ(pockets.GetLinkSlot(5, 2), nullptr);
    ASSERT_EQ(boxes_.size(), 1u) << level;
    EXPECT_EQ(boxes_.boxes()[0].text, u"nId = 5 / linkSlot = 2");
    EXPECT_EQ(boxes_.boxes()[0].caption, u"TB_POCKETINFOTABLE Error");
  }
  AccountLevel = 3;
  boxes_.clear();
  EXPECT_EQ(pockets.GetLinkSlot(5, 2), nullptr);
  EXPECT_EQ(boxes_.size(), 0u);
}

TEST_F(TypedLookupsTest, MantleFieldsByIndex) {
  // Key 9 is written before key 3, so index 0 must be the second row.
  TB_MANTLE first{9}, second{3};
  first.value4 = 40;
  first.value8 = 8;
  // Read back as 255, while value10 keeps its sign: the getters follow the signedness of each
  // field.
  first.value9 = 0xFF;
  first.value10 = -5;
  first.value12 = 1200;
  second.value4 = 7;
  WriteTable<MantleTbl>({{first, {}}, {second, {}}});
  TB_MANTLEFRM frame{77};
  frame.value4 = 0xFFFF;
  frame.value6 = 6;
  frame.value7 = 700;
  frame.value9 = 9;
  frame.value10 = 1000;
  frame.value12 = 12;
  WriteTable<MantleFrmTbl>({{frame, {}}});
  MantleTbl mantles;
  MantleFrmTbl frames;

  EXPECT_EQ(mantles.GetValue4(0), 7);  // index 0 is key 3
  EXPECT_EQ(mantles.GetValue4(1), 40);
  EXPECT_EQ(mantles.GetValue8(1), 8);
  EXPECT_EQ(mantles.GetValue9(1), 255);
  EXPECT_EQ(mantles.GetValue10(1), -5);
  EXPECT_EQ(mantles.GetValue12(1), 1200);
  // Two rows make index 2 the first one out of range. It answers 0, as does a negative index, so 0
  // may be a stored value or no row.
  EXPECT_EQ(mantles.GetValue4(2), 0);
  EXPECT_EQ(mantles.GetValue10(-1), 0);

  EXPECT_EQ(frames.GetKey(0), 77);
  EXPECT_EQ(frames.GetValue4(0), 65535);
  EXPECT_EQ(frames.GetValue6(0), 6);
  EXPECT_EQ(frames.GetValue7(0), 700);
  EXPECT_EQ(frames.GetValue9(0), 9);
  EXPECT_EQ(frames.GetValue10(0), 1000);
  EXPECT_EQ(frames.GetValue12(0), 12);
  EXPECT_EQ(frames.GetKey(1), 0);
}

TEST_F(TypedLookupsTest, ScansReturnTheFirstMatchInKeyOrder) {
  TB_UPGRADEEQUIP up1{2}, up2{1};
  // The value 50 sits in value12 of key 2 and in value4 of key 1. The scan compares both fields of
  // one row before it moves on, so key 1 wins.
  up1.value12 = 50;
  up2.value4 = 50;
  up2.value12 = 60;
  WriteTable<UpgradeEquipTbl>({{up1, {}}, {up2, {}}});
  TB_EQUIPREFINE refine{4};
  refine.value6 = 66;
  WriteTable<EquipRefineTbl>({{refine, {}}});
  TB_TGAAVATARLIST avatar{1};
  avatar.avatarId = 123456;
  WriteTable<TgaAvatarlist>({{avatar, {}}});
  TB_LEVELUPEVENT level_low{1}, level_high{2};
  // The two values fit an unsigned byte; 200 has the same bits as the signed byte -56, which the
  // lookup below must not match.
  level_low.value = 100;
  level_high.value = 200;
  WriteTable<LevelUpEventTbl>({{level_low, {}}, {level_high, {}}});
  TB_RANKINGEVENT rank{3};
  rank.value = -2;
  WriteTable<RankingEventTbl>({{rank, {{14, "r"}}}});
  TB_LETTERQUEST letter{8};
  letter.areaGroup = 250;
  WriteTable<LetterQuestTbl>({{letter, {}}});
  // Just the first field is set, and that is the value the lookup compares.
  WriteTable<NestOfAncientDragonReward>({{{0x7FFFFFFF}, {}}});

  UpgradeEquipTbl upgrade;
  EquipRefineTbl refines;
  TgaAvatarlist avatars;
  LevelUpEventTbl levels;
  RankingEventTbl ranks;
  LetterQuestTbl letters;
  NestOfAncientDragonReward dragon;

  ASSERT_NE(upgrade.FindByValue(50), nullptr);
  EXPECT_EQ(upgrade.FindByValue(50)->nID, 1);  // key 1 matches at 4 before key 2 at 12
  EXPECT_EQ(upgrade.FindByValue(60)->nID, 1);
  EXPECT_EQ(upgrade.FindByValue(70), nullptr);
  EXPECT_NE(refines.FindByValue(66), nullptr);
  // 4 is the key of the row, and the scan does not look at the key.
  EXPECT_EQ(refines.FindByValue(4), nullptr);
  EXPECT_NE(avatars.FindByValue(123456), nullptr);
  EXPECT_NE(levels.FindByValue(100), nullptr);
  // A field of 200 is not the signed byte -56 with the same bits.
  EXPECT_EQ(levels.FindByValue(static_cast<int8_t>(-56)), nullptr);
  EXPECT_NE(ranks.FindByValue(-2), nullptr);
  EXPECT_NE(letters.FindByValue(250), nullptr);
  EXPECT_NE(dragon.FindByValue(0x7FFFFFFF), nullptr);
  EXPECT_EQ(dragon.FindByValue(0), nullptr);
}

TEST_F(TypedLookupsTest, ChartWalksKeysAndIndexes) {
  TB_POCKETINFOTABLE seven{7}, other_seven{7}, three{3};
  WriteTable<PocketInfoTbl>({{seven, {}}, {other_seven, {}}, {three, {}}});
  PocketInfoTbl pockets;
  // Starts with a foreign entry to show that AppendKeys adds to the list and does not replace it.
  // Keys arrive in key order, repeated ones included.
  std::vector<int32_t> keys{99};
  pockets.AppendKeys(keys);
  EXPECT_EQ(keys, (std::vector<int32_t>{99, 3, 7, 7}));

  TblCursor<PocketInfoTbl::ContainerType> cursor;
  pockets.Begin(cursor);
  std::vector<int32_t> walked;
  // Stops at the record count, so the call after the loop is the first one past the end and must
  // give null.
  for (size_t i = 0; i < pockets.Records().size(); ++i) walked.push_back(+cursor.Next()->nID);
  EXPECT_EQ(walked, (std::vector<int32_t>{3, 7, 7}));
  EXPECT_EQ(cursor.Next(), nullptr);

  EXPECT_EQ(pockets.GetByIndex(0)->nID, 3);
  EXPECT_EQ(pockets.GetByIndex(3), nullptr);
  EXPECT_EQ(pockets.GetByIndex(-1), nullptr);
}

// No file exists at first. The lookup gives the normal missing answer and the table stays
// unloaded, so callers need no separate path for a failed load.
TEST_F(TypedLookupsTest, ATableThatFailsToLoadAnswersLikeAnEmptyOneAndRetries) {
  JobBaseTbl jobs;
  EXPECT_EQ(U8(jobs.GetName(1)), "NonData");
  EXPECT_FALSE(jobs.IsLoaded());
  TblCursor<JobBaseTbl::ContainerType> cursor;
  // A cursor over an unloaded table is still usable: its first Next gives null, as at the end of a
  // walk.
  jobs.Begin(cursor);
  EXPECT_EQ(cursor.Next(), nullptr);
  EXPECT_FALSE(boxes_.boxes().empty());

  WriteTable<JobBaseTbl>({{{1}, {{4, "Mage"}}}});
  // The same object finds the new file, because a failed load is not remembered and the next
  // lookup tries again.
  EXPECT_EQ(U8(jobs.GetName(1)), "Mage");
  EXPECT_TRUE(jobs.IsLoaded());
}

}  // namespace
}  // namespace vaelmoor
