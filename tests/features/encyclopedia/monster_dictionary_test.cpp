/*
 * Drives the monster dictionary from its table file and server messages through to the pages,
 * animation and ports that show it. LoadTable makes the entries, ApplyPieceMessage sets their
 * pieces from a message read alongside a file of ids, and ApplyPieceUpdate replaces the pieces of
 * one entry. ShowPage then lists the entries of a page range that have a piece, provided the
 * window is visible. The table must therefore be loaded before pieces arrive, and the window shown
 * before pages are asked for. Dictionary and window are shared globals, reset around each test.
 */
#include "features/encyclopedia/monster_dictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "../../support/scratch_dir.h"
#include "core/core_state.h"
#include "features/encyclopedia/encyclopedia_wiring.h"
#include "features/events/frame_feature_draw_adapter.h"
#include "features/features_state.h"
#include "features/field_handlers/stage_event_rewards.h"
#include "gui/gui_dialog.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/resource_services.h"
#include "stage/frame_feature_draw_port.h"
#include "support/map_location_port_fake.h"
#include "support/scoped_resource_path_table.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "world/monster_dictionary_port.h"
#include "world/world_canvas.h"
#include "world/world_files.h"

namespace vaelmoor {
namespace {

using world::EtbFileBytes;
using world::EtbValue;

// The columns that differ between tests; TableBytes fills the others with the same values for each
// row.
struct Row {
  int32_t id;
  const char* name;
  int32_t page;
};

std::vector<uint8_t> TableBytes(const std::vector<Row>& rows) {
  std::vector<std::vector<EtbValue>> cells;
  for (const Row& r : rows) {
    // A cell carries a number and a text, and the column kind decides which of them counts; the
    // other is left at 0 or empty.
    cells.push_back({EtbValue{r.id, ""}, EtbValue{0, r.name}, EtbValue{r.page, ""},
                     EtbValue{0, "detail"}, EtbValue{0, "east"}, EtbValue{0, "west"},
                     EtbValue{0, "description"}, EtbValue{3, ""}, EtbValue{0, "12"}});
  }
  // One kind per column, in the order of the cells above: 0 for a number, 2 for text. The last
  // column is the text "12", which the dictionary turns into the number Extra.
  return EtbFileBytes({0, 2, 0, 2, 2, 2, 2, 0, 2}, cells);
}

// The ids follow the count as little-endian words. The count is passed separately so that a test
// can promise more ids than it writes.
std::vector<uint8_t> PieceFileBytes(uint32_t promised, const std::vector<uint32_t>& ids) {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(promised);
  for (uint32_t id : ids) put(id);
  return out;
}

// The word for the k-th id of the piece file stands at byte 12 + 2 * k; the 12 bytes before the
// words stay zero. The message holds no ids, so it has meaning only together with that file.
std::array<uint8_t, MonsterDictionary::kPieceMessageSize> PieceMessage(
    const std::vector<std::pair<uint8_t, uint8_t>>& words) {
  std::array<uint8_t, MonsterDictionary::kPieceMessageSize> m{};
  for (size_t k = 0; k < words.size(); ++k) {
    m[12 + 2 * k] = words[k].first;   // low byte
    m[13 + 2 * k] = words[k].second;  // high byte
  }
  return m;
}

// The id is at bytes 12 to 15, low byte first: 1000021 is 0x000F4255 and is written as 55 42 0F
// 00. Byte 16 holds eight pieces and bit 0 of byte 17 the ninth.
std::array<uint8_t, MonsterDictionary::kPieceUpdateSize> PieceUpdate(int32_t id, uint8_t low,
                                                                     uint8_t high) {
  std::array<uint8_t, MonsterDictionary::kPieceUpdateSize> m{};
  for (int i = 0; i < 4; ++i)
    m[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(id) >> (8 * i));
  m[16] = low;
  m[17] = high;
  return m;
}

class MonsterDictionaryTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCoreState();
    ResetFeaturesState();
    CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
    // The window outlives the test, so buttons left from an earlier one are removed before
    // ShowWindow adds its own.
    window.RemoveAllControls();
    window.visible = 0;
  }
  void TearDown() override {
    CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
    window.RemoveAllControls();
    window.visible = 0;
    ResetFeaturesState();
    // InstallEncyclopedia sets this port in some tests; it is detached here so that it does not
    // carry over.
    SetMonsterDictionaryPort(nullptr);
  }

  void Load(const std::vector<Row>& rows) {
    ASSERT_TRUE(WriteFileAtomic("Mon_Data.etb", TableBytes(rows)));
    ASSERT_TRUE(dictionary().LoadTable(u"./Mon_Data.etb"));
  }
  void WritePieces(uint32_t promised, const std::vector<uint32_t>& ids) {
    ASSERT_TRUE(WriteFileAtomic("mob.mdd", PieceFileBytes(promised, ids)));
  }
  // The window shown with its two page buttons, as the game dialogs build it.
  void ShowWindow() {
    // ShowPage shows or hides these buttons by id, so they have to exist before a test looks at
    // them.
    CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
    ASSERT_TRUE(window.AddButton(kMonsterDictionaryPrevButton, 0, 0, nullptr, 0, 1, nullptr));
    ASSERT_TRUE(window.AddButton(kMonsterDictionaryNextButton, 0, 0, nullptr, 0, 1, nullptr));
    window.visible = 1;
  }
  bool ButtonShown(uint32_t id) {
    CGUIControl* control = GetFreeWarpDialogs().MonsterDictionaryDialog.GetControlById(id);
    // A button that was never added counts as not shown.
    return control != nullptr && control->visible != 0;
  }
  static MonsterDictionary& dictionary() { return GetMonsterDictionary(); }
};

TEST_F(MonsterDictionaryTest, TableRowsBecomeEntriesWithTheirTextsCut) {
  // 40 characters, well over the 23 that are kept.
  const std::string long_name(40, 'n');
  Load({{1000021, long_name.c_str(), 1}, {1000022, "Moss Imp", 2}});
  ASSERT_EQ(dictionary().EntryCount, 2);
  const MonsterEntry& first = dictionary().Entries[0];
  EXPECT_EQ(first.Id, 1000021);
  EXPECT_EQ(first.Name, std::u16string(23, u'n'));
  EXPECT_EQ(first.Page, 1);
  EXPECT_EQ(first.Detail, u"detail");
  // Two separate columns, "east" and "west", are joined into this one text.
  EXPECT_EQ(first.Pair, u"east / west");
  EXPECT_EQ(first.Description, u"description");
  EXPECT_EQ(first.ImageFrame, 3);
  EXPECT_EQ(first.Extra, 12);
  EXPECT_EQ(dictionary().Entries[1].Name, u"Moss Imp");
}

// What the monster labels keep of the names is worked out again after every load, read or not.
TEST_F(MonsterDictionaryTest, EveryLoadMovesTheNamesVersion) {
  // Only a change of the number matters, so the test compares for inequality and does not expect a
  // certain step.
  const uint32_t first = MonsterDictionary::NamesVersion();
  Load({{1000021, "Moss Imp", 1}});
  const uint32_t loaded = MonsterDictionary::NamesVersion();
  EXPECT_NE(loaded, first);
  RecordedMessageBoxes boxes;
  EXPECT_FALSE(dictionary().LoadTable(u"./missing.etb"));
  EXPECT_NE(MonsterDictionary::NamesVersion(), loaded);
  std::u16string name;
  // The failed load has also dropped the entry read before it, so the name stays empty.
  dictionary().GetEntryName(1000021, name);
  EXPECT_EQ(name, u"");
}

TEST_F(MonsterDictionaryTest, UnreadableTableShowsItsBoxAndLeavesNoEntries) {
  // Catches the message box, so it must exist before the load that fails.
  RecordedMessageBoxes boxes;
  EXPECT_FALSE(dictionary().LoadTable(u"./missing.etb"));
  EXPECT_TRUE(dictionary().Entries.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"error_MonExecl88888");
  std::u16string name = u"kept";
  dictionary().GetEntryName(1000021, name);
  // Without a matching entry the caller's string is left as it was, not emptied.
  EXPECT_EQ(name, u"kept");
  // -1 stands for an unknown monster, which differs from 0 for a known one without pieces.
  EXPECT_EQ(dictionary().CountPieces(1000021), -1);
}

// The case: the high byte 0x3F is doubled in the message, 0x7F is not.
TEST_F(MonsterDictionaryTest, PieceMessageReadsTheWordsOfTheFilesIds) {
  Load({{1000021, "Ash Wisp", 1}, {1000022, "Moss Imp", 2}});
  WritePieces(2, {1000021, 1000022});
  // 0x3F is 63, below 64, and becomes 0x7E, whose bits 1 to 5 give five pieces; with the three of
  // the low byte 0x07 that makes 8. 0x7F stays as it is and gives six, so the second monster has
  // all 9.
  auto message = PieceMessage({{0x07, 0x3F}, {0x07, 0x7F}});
  dictionary().ApplyPieceMessage(u"mob.mdd", message.data());
  // The doubling is written back into the caller's buffer, which therefore has to be writable.
  // Applying the same buffer again would start from the changed byte.
  EXPECT_EQ(message[13], 0x7E);
  EXPECT_EQ(message[15], 0x7F);
  EXPECT_EQ(dictionary().CountPieces(1000021), 8);
  EXPECT_EQ(dictionary().IsComplete(1000021), 0);
  EXPECT_EQ(dictionary().CountPieces(1000022), 9);
  EXPECT_EQ(dictionary().IsComplete(1000022), 1);
  // In a piece item id the hundreds give the page and the tens the piece, counted from 1: 1100121
  // is page 1, piece 2. Piece 1 is missing because doubling cleared bit 0.
  EXPECT_TRUE(dictionary().HasPiece(1100121));
  EXPECT_FALSE(dictionary().HasPiece(1100111));
  EXPECT_FALSE(dictionary().HasPiece(1100101));  // piece digit 0
  EXPECT_FALSE(dictionary().HasPiece(1100921));  // no entry on page 9
}

TEST_F(MonsterDictionaryTest, HighBytesSetTheirPieces) {
  struct Case {
    uint8_t high;
    std::array<uint8_t, 6> pieces;
  };
  // After doubling, bit i of the high byte is Pieces[i]. 0x45 is 69 and stays, so bits 0 and 2
  // count and bit 6 has no piece here. 0x81 read as a signed byte is -127, and twice that leaves
  // 0x02 in the low eight bits.
  const Case cases[] = {
      {0x05, {0, 1, 0, 1, 0, 0}},  // doubled to 0x0A
      {0x45, {1, 0, 1, 0, 0, 0}},  // not below 64
      {0x81, {0, 1, 0, 0, 0, 0}},  // negative: doubled to 0x02 in eight bits
  };
  Load({{1000021, "Ash Wisp", 1}});
  WritePieces(1, {1000021});
  // The cases share one entry, so each also shows that a message replaces the earlier pieces: the
  // first sets pieces 1 and 3, and the second expects both to be 0.
  for (const Case& c : cases) {
    auto message = PieceMessage({{0x00, c.high}});
    dictionary().ApplyPieceMessage(u"mob.mdd", message.data());
    const MonsterEntry& entry = dictionary().Entries[0];
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(entry.Pieces[i], c.pieces[i]) << int(c.high) << i;
  }
}

// The file promises more ids than it holds, and more than the 600 words: only what is present
// and within the message is read.
TEST_F(MonsterDictionaryTest, PieceFileCountsAreBoundedByTheFileAndTheMessage) {
  Load({{1000021, "Ash Wisp", 1}, {1000022, "Moss Imp", 2}});
  WritePieces(0xFFFFFFFFu, {1000021});
  // The second word is full, but the file has no second id, so it must not reach any monster.
  auto message = PieceMessage({{0x07, 0x7F}, {0x07, 0x7F}});
  dictionary().ApplyPieceMessage(u"mob.mdd", message.data());
  EXPECT_EQ(dictionary().CountPieces(1000021), 9);
  EXPECT_EQ(dictionary().CountPieces(1000022), 0);

  // Id 1 matches no entry; it merely fills the places of the 600 words. The word for index 600
  // would begin at byte 12 + 2 * 600 = 1212.
  std::vector<uint32_t> ids(601, 1);
  ids[600] = 1000022;  // the 601st id has no word
  WritePieces(601, ids);
  auto full = PieceMessage({});
  dictionary().ApplyPieceMessage(u"mob.mdd", full.data());
  EXPECT_EQ(dictionary().CountPieces(1000022), 0);
}

TEST_F(MonsterDictionaryTest, MissingPieceFileShowsItsBoxAndKeepsPiecesCleared) {
  Load({{1000021, "Ash Wisp", 1}});
  WritePieces(1, {1000021});
  // All nine pieces are set first, so that the zero after the failed call can only come from
  // clearing.
  auto message = PieceMessage({{0x07, 0x7F}});
  dictionary().ApplyPieceMessage(u"mob.mdd", message.data());
  ASSERT_EQ(dictionary().CountPieces(1000021), 9);
  RecordedMessageBoxes boxes;
  dictionary().ApplyPieceMessage(u"gone.mdd", message.data());
  // The old pieces are cleared even though the file can't be opened; a failed message does not
  // leave the previous state standing.
  EXPECT_EQ(dictionary().CountPieces(1000021), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"error_MonOpen88888");
}

TEST_F(MonsterDictionaryTest, PieceUpdateSetsTheNinePiecesOfItsEntry) {
  Load({{1000021, "Ash Wisp", 1}});
  // 0xFF sets eight pieces and bit 0 of 0x01 the ninth.
  auto update = PieceUpdate(1000021, 0xFF, 0x01);
  dictionary().ApplyPieceUpdate(update.data());
  EXPECT_EQ(dictionary().CountPieces(1000021), 9);
  update = PieceUpdate(1000021, 0x03, 0xFE);  // only bit 0 of the second byte counts
  dictionary().ApplyPieceUpdate(update.data());
  // The update replaces the pieces and does not add to them, so nine become the two of 0x03.
  EXPECT_EQ(dictionary().CountPieces(1000021), 2);
  // No entry has this id, and the update is dropped without touching the others.
  update = PieceUpdate(1000099, 0xFF, 0x01);
  dictionary().ApplyPieceUpdate(update.data());
  EXPECT_EQ(dictionary().CountPieces(1000021), 2);
}

TEST_F(MonsterDictionaryTest, NamesFollowPageAndLastDigit) {
  Load({{1000301, "Ash Wisp", 3}, {1004101, "Stone Lord", 41}, {1000123, "Moss Imp", 1}});
  struct Case {
    int32_t id;
    const char16_t* entry_name;  // nullptr: left untouched
  };
  // 1100321 is page 3 with last digit 1 and so finds 1000301, whatever its piece digit. The entry
  // 1004101 answers to 1004111 but not to its own id.
  const Case cases[] = {
      {1000301, u"Ash Wisp"},   {1100321, u"Ash Wisp"}, {1100123, u"Moss Imp"},
      {1004111, u"Stone Lord"}, {1004101, nullptr},     {1090002, nullptr},
      {1000999, nullptr},       {5, nullptr},
  };
  for (const Case& c : cases) {
    std::u16string name = u"kept";
    dictionary().GetEntryName(c.id, name);
    EXPECT_EQ(name, c.entry_name != nullptr ? c.entry_name : u"kept") << c.id;
  }
  std::u16string label;
  EXPECT_TRUE(dictionary().GetMonsterName(1000301, label));
  EXPECT_EQ(label, u"Ash Wisp");
  // These ids give no label. False also means that the caller's string was not changed.
  for (int32_t id : {1006003, 1006013, 1010003, 1010202, 1004101, 1000999}) {
    std::u16string none = u"kept";
    EXPECT_FALSE(dictionary().GetMonsterName(id, none)) << id;
    EXPECT_EQ(none, u"kept");
  }
}

TEST_F(MonsterDictionaryTest, AliasCountsThePiecesOfItsEntry) {
  Load({{1004101, "Stone Lord", 41}});
  // The update names the entry by its own id 1004101, while the count below is asked for by the
  // alias 1004111. Of the two, only the alias is counted.
  auto update = PieceUpdate(1004101, 0x07, 0x00);
  dictionary().ApplyPieceUpdate(update.data());
  EXPECT_EQ(dictionary().CountPieces(1004111), 3);
  EXPECT_EQ(dictionary().CountPieces(1004101), -1);
}

TEST_F(MonsterDictionaryTest, ListedMonsters) {
  // Together with the list below this pins edges: 1000021 and 1000027 are in, 1000020 and 1000028
  // are out, and 1004110 and 1015003 are the last before an unlisted id.
  for (int32_t id : {1000021, 1000027, 1004101, 1004110, 1008801, 1015003, 1013103})
    EXPECT_TRUE(MonsterDictionary::IsListedMonster(id)) << id;
  for (int32_t id : {1000020, 1000028, 1004111, 1015004, 0})
    EXPECT_FALSE(MonsterDictionary::IsListedMonster(id)) << id;
}

TEST_F(MonsterDictionaryTest, SelectByPieceItemNeedsACollectedPiece) {
  Load({{1000021, "Ash Wisp", 1}});
  // The entry exists but has no piece yet, so Selected keeps its -1.
  dictionary().SelectByPieceItem(1100121);
  EXPECT_EQ(dictionary().Selected, -1);
  // 0x10 sets a single piece by bit 4, while the item names piece 2. One collected piece of the
  // entry is enough, not necessarily the one named.
  auto update = PieceUpdate(1000021, 0x10, 0x00);
  dictionary().ApplyPieceUpdate(update.data());
  dictionary().SelectByPieceItem(1100121);
  EXPECT_EQ(dictionary().Selected, 1000021);
}

// The case: three listed monsters show two pages, then the third alone.
TEST_F(MonsterDictionaryTest, TabPagesTurnTwoAtATime) {
  // The rows are out of page order on purpose: the slots below follow the pages 3, 4 and 5, not
  // the order of the table.
  Load({{1000023, "C", 5},
        {1000021, "A", 3},
        {1000022, "B", 4},
        {1000024, "none", 6},
        {1000025, "other tab", 40}});
  // 1000024 gets no piece and is left out for that reason; 1000025 has one, but its page 40 lies
  // outside the range 1 to 30.
  for (int32_t id : {1000021, 1000022, 1000023, 1000025}) {
    auto update = PieceUpdate(id, 0x01, 0x00);
    dictionary().ApplyPieceUpdate(update.data());
  }
  ShowWindow();
  dictionary().ShowPage(1, 30);
  EXPECT_EQ(dictionary().Slots[0], 1000021);
  EXPECT_EQ(dictionary().Slots[1], 1000022);
  EXPECT_EQ(dictionary().Slots[2], 1000023);
  EXPECT_EQ(dictionary().Slots[3], -1);
  EXPECT_EQ(dictionary().Cursor, 0);
  // PageButtons is 1 while more pages follow, with both buttons shown, and 2 on the last pair,
  // with only the previous button. It is 0 when nothing is listed.
  EXPECT_EQ(dictionary().PageButtons, 1);
  EXPECT_TRUE(ButtonShown(kMonsterDictionaryPrevButton));
  EXPECT_TRUE(ButtonShown(kMonsterDictionaryNextButton));

  dictionary().NextPage();
  // Cursor is a slot index and moves by two, so slot 2 is now the left page and the empty slot 3
  // the right one.
  EXPECT_EQ(dictionary().Cursor, 2);
  EXPECT_EQ(dictionary().PageButtons, 2);
  EXPECT_FALSE(ButtonShown(kMonsterDictionaryNextButton));
  dictionary().NextPage();  // no page after it
  EXPECT_EQ(dictionary().Cursor, 2);

  dictionary().PrevPage();
  EXPECT_EQ(dictionary().Cursor, 0);
  EXPECT_EQ(dictionary().PageButtons, 1);
  EXPECT_TRUE(ButtonShown(kMonsterDictionaryNextButton));
}

TEST_F(MonsterDictionaryTest, OneOrNoListedMonster) {
  Load({{1000021, "A", 3}, {1000022, "B", 40}});
  auto update = PieceUpdate(1000021, 0x01, 0x00);
  dictionary().ApplyPieceUpdate(update.data());
  ShowWindow();
  dictionary().ShowPage(1, 30);
  // A single monster is already the last pair, so the state is 2 and the previous button stays
  // visible even at the start.
  EXPECT_EQ(dictionary().PageButtons, 2);
  EXPECT_TRUE(ButtonShown(kMonsterDictionaryPrevButton));
  EXPECT_FALSE(ButtonShown(kMonsterDictionaryNextButton));
  // Going back from the first pair leaves Cursor at 0 and does not take it below.
  dictionary().PrevPage();
  EXPECT_EQ(dictionary().Cursor, 0);

  // Page 40 is in this range, but its monster has no piece, so the list is empty.
  dictionary().ShowPage(31, 60);
  EXPECT_EQ(dictionary().PageButtons, 0);
  EXPECT_EQ(dictionary().Slots[0], -1);
  EXPECT_FALSE(ButtonShown(kMonsterDictionaryPrevButton));
  EXPECT_FALSE(ButtonShown(kMonsterDictionaryNextButton));
  // The range is remembered even when it lists nothing.
  EXPECT_EQ(dictionary().RangeFrom, 31);
}

TEST_F(MonsterDictionaryTest, SelectedMonsterOpensAtItsPair) {
  std::vector<Row> rows;
  for (int32_t i = 0; i < 5; ++i) rows.push_back({1000021 + i, "M", 2 + i});
  Load(rows);
  for (const Row& r : rows) {
    auto update = PieceUpdate(r.id, 0x01, 0x00);
    dictionary().ApplyPieceUpdate(update.data());
  }
  ShowWindow();
  // The cursor must be the left slot of a pair, so an odd index is rounded down: index 3 opens at
  // 2, while index 4 opens at 4.
  dictionary().Selected = 1000024;  // index 3
  dictionary().ShowPage(1, 30);
  EXPECT_EQ(dictionary().Cursor, 2);
  // The selection is used up by opening, so a later ShowPage is not drawn back to it.
  EXPECT_EQ(dictionary().Selected, -1);
  dictionary().Selected = 1000025;  // index 4, the odd last one
  dictionary().ShowPage(1, 30);
  EXPECT_EQ(dictionary().Cursor, 4);
  EXPECT_EQ(dictionary().PageButtons, 2);
  EXPECT_FALSE(ButtonShown(kMonsterDictionaryNextButton));
}

TEST_F(MonsterDictionaryTest, HiddenWindowShowsNoPage) {
  Load({{1000021, "A", 3}});
  auto update = PieceUpdate(1000021, 0x01, 0x00);
  dictionary().ApplyPieceUpdate(update.data());
  // ShowWindow was not called, so the call returns without listing the monster or storing the
  // range, although the monster has a piece.
  dictionary().ShowPage(1, 30);
  EXPECT_EQ(dictionary().Slots[0], -1);
  EXPECT_EQ(dictionary().RangeFrom, -1);
}

// The completion animation: once per monster, over the page that shows it, stepped frame by frame
// by the stage's hook and released at its last frame or when the window hides.
TEST_F(MonsterDictionaryTest, TheLastPieceWhileShownPlaysTheEffectOnceOverItsPage) {
  test::ScopedResourcePathTable paths{
      {{"MonPieceFull.spr", "Effect"}, {"MonPieceFull.mot", "Effect"}}};
  const world::Canvas frame(8, 8, world::Canvas::Colour{200, 180, 40, 255});
  // Three frames, so the animation runs through frames 0, 1 and 2.
  ASSERT_TRUE(WriteFileAtomic(ResourceUiPath(u"MonPieceFull.spr"),
                              world::SpriteFileBytes("MonPieceFull.spr", {frame, frame, frame})));
  ASSERT_TRUE(WriteFileAtomic(ResourceUiPath(u"MonPieceFull.mot"),
                              world::MotionFileBytes("MonPieceFull.mot", 3, 1)));
  // Cleared once the files are written, so that no earlier lookup result stands in for them.
  ClearPathCache();
  Load({{1000021, "A", 3}, {1000022, "B", 4}, {1000023, "C", 5}});
  for (int32_t id : {1000021, 1000022}) {
    auto update = PieceUpdate(id, 0x01, 0x00);
    dictionary().ApplyPieceUpdate(update.data());
  }
  // Complete while the window is hidden: no animation, and it is still owed.
  auto hidden = PieceUpdate(1000023, 0xFF, 0x01);
  // All nine pieces arrive, yet the complete flag stays 0 because the window is hidden. That flag
  // is what stops a replay, so it must not be set before the animation had its chance.
  dictionary().ApplyPieceUpdate(hidden.data());
  EXPECT_EQ(dictionary().Effect, nullptr);
  EXPECT_EQ(dictionary().IsComplete(1000023), 0);

  ShowWindow();
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  window.x = 100;
  window.y = 50;
  dictionary().ShowPage(1, 30);
  // The left slot holds 1000021, so completing 1000022 has to place the effect over the right
  // page.
  ASSERT_EQ(dictionary().Slots[1], 1000022);

  auto full = PieceUpdate(1000022, 0xFF, 0x01);  // the right page's monster
  dictionary().ApplyPieceUpdate(full.data());
  ASSERT_NE(dictionary().Effect, nullptr);
  jObject& effect = *dictionary().Effect;
  // The effect is placed relative to the window: 404 to the right of its x for the right page, 95
  // below its y.
  EXPECT_DOUBLE_EQ(effect.GetX(), 100 + 404);
  EXPECT_DOUBLE_EQ(effect.GetY(), 50 + 95);
  EXPECT_FLOAT_EQ(effect.GetScale(), 2.0f);
  EXPECT_EQ(effect.IsVisible(), 0) << "only the hook draws it";
  EXPECT_EQ(dictionary().IsComplete(1000022), 1);

  std::vector<int32_t> frames;
  // The frame is noted before DrawEffect, because that call may release the effect. The limit of
  // 50 turns an animation that never ends into a failed check and not an endless loop.
  for (int32_t i = 0; i < 50 && dictionary().Effect; ++i) {
    frames.push_back(dictionary().Effect->GetFrame());
    dictionary().DrawEffect();
  }
  EXPECT_EQ(dictionary().Effect, nullptr) << "released at its last frame";
  // The sprite goes together with the effect, so the next completion has to load it again.
  EXPECT_EQ(dictionary().EffectSprite, nullptr);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 2) << "every frame is shown before the release";

  // A later update of the complete monster does not replay it.
  dictionary().ApplyPieceUpdate(full.data());
  EXPECT_EQ(dictionary().Effect, nullptr);

  // The left page's monster plays at the left; hiding the window releases it.
  auto left = PieceUpdate(1000021, 0xFF, 0x01);
  dictionary().ApplyPieceUpdate(left.data());
  ASSERT_NE(dictionary().Effect, nullptr);
  // The left page has its own offset of 163, which gives 263 here.
  EXPECT_DOUBLE_EQ(dictionary().Effect->GetX(), 100 + 163);
  // The effect is still running when the window hides; the next frame's draw call is what notices
  // and releases it.
  window.visible = 0;
  FrameFeatureDrawAdapter draws;  // the stage's frame reaches it through its feature draw port
  SetFrameFeatureDrawPort(&draws);
  GetFrameFeatureDrawPort().DrawMonsterDictionary();
  // The adapter is a local object, so the port must let go of it before the test ends.
  SetFrameFeatureDrawPort(nullptr);
  EXPECT_EQ(dictionary().Effect, nullptr);
  EXPECT_EQ(dictionary().EffectMotion, nullptr);
}

TEST_F(MonsterDictionaryTest, WithoutItsFilesTheCompletionIsMarkedButNothingPlays) {
  Load({{1000021, "A", 3}});
  // The window is visible but no sprite or motion file was written, so loading the effect is the
  // step that fails.
  ShowWindow();
  auto full = PieceUpdate(1000021, 0xFF, 0x01);
  dictionary().ApplyPieceUpdate(full.data());
  EXPECT_EQ(dictionary().Effect, nullptr);
  // The flag is set even though nothing played, so the missing animation is not tried again at
  // each update.
  EXPECT_EQ(dictionary().IsComplete(1000021), 1);
  dictionary().DrawEffect();  // nothing to draw
  EXPECT_EQ(dictionary().Effect, nullptr);
}

// The installed label port's map test: the war, raid and event maps and the themes above 100
// show no monster labels, the edges of each band included.
TEST_F(MonsterDictionaryTest, InstalledLabelsAreOffOnTheWarRaidAndEventMaps) {
  InstallEncyclopedia();
  test::MapLocationPortFake map;
  // Theme 10 turns off from stage 21, theme 15 is off up to 99 and on again at 100, theme 23 is
  // off at 16 and 18, and theme 35 at 1 and 4. Theme 100 still shows labels, 101 does not.
  const struct {
    int32_t theme, stage;
    bool labels;
  } cases[] = {{1, 1, true},    {10, 20, true},  {10, 21, false}, {15, 99, false}, {15, 100, true},
               {12, 50, true},  {23, 15, true},  {23, 16, false}, {23, 18, false}, {23, 19, true},
               {35, 0, true},   {35, 1, false},  {35, 4, false},  {35, 5, true},   {100, 43, true},
               {101, 1, false}, {2003, 1, false}};
  for (const auto& c : cases) {
    map.theme = c.theme;
    map.stage = c.stage;
    EXPECT_EQ(GetMonsterDictionaryPort().IsMonsterLabelMap(), c.labels)
        << c.theme << "/" << c.stage;
  }
}

// The kinds a restricted-view player still sees, with the kinds just outside each band.
TEST_F(MonsterDictionaryTest, InstalledLabelsKeepOnlyTheRestrictedViewKinds) {
  InstallEncyclopedia();
  // The cases mark the bands 1000021 to 1000024, 1000031 to 1000037 and 1060051 to 1060055, and
  // the single kind 1010002. 1000301 is an ordinary dictionary id outside them.
  const struct {
    int32_t kind;
    bool seen;
  } cases[] = {{1000020, false}, {1000021, true}, {1000024, true},  {1000025, false},
               {1000030, false}, {1000031, true}, {1000037, true},  {1000038, false},
               {1010001, false}, {1010002, true}, {1010003, false}, {1060050, false},
               {1060051, true},  {1060055, true}, {1060056, false}, {1000301, false}};
  for (const auto& c : cases)
    EXPECT_EQ(GetMonsterDictionaryPort().IsRestrictedViewMonster(c.kind), c.seen) << c.kind;
}

// The installed ports: the labels and the quest lines read the dictionary's names, the item
// rows its pieces, and the stage's timed-event messages reach it.
TEST_F(MonsterDictionaryTest, InstalledPortsAnswerFromTheDictionary) {
  InstallEncyclopedia();
  Load({{1000301, "Ash Wisp", 3}});
  EXPECT_EQ(GetMonsterDictionaryPort().EntryName(1000301), u"Ash Wisp");
  // Through the port an unknown id gives an empty text, unlike GetEntryName, which leaves the
  // caller's string alone.
  EXPECT_EQ(GetMonsterDictionaryPort().EntryName(1000302), u"");
  std::u16string label;
  // LabelText reports success as 1 and a monster without a label as 0.
  EXPECT_EQ(GetMonsterDictionaryPort().LabelText(1000301, label), 1);
  EXPECT_EQ(label, u"Ash Wisp");
  EXPECT_EQ(GetMonsterDictionaryPort().LabelText(1006003, label), 0);

  WritePieces(1, {1000301});
  StageEventRewards events;
  // The high byte 0x01 is below 64 and doubled to 0x02, which is piece 2 and not piece 1.
  auto message = PieceMessage({{0x00, 0x01}});
  events.LoadMonsterDictionaryPage(u"mob.mdd", message.data());
  // Here the caller's bytes stay as they were, unlike a direct call to ApplyPieceMessage, which
  // changes them.
  EXPECT_EQ(message[13], 0x01);  // the dispatcher's copy is the one rewritten
  EXPECT_TRUE(GetMonsterDictionaryPort().HasPiece(1100321));  // piece 2: 0x01 doubled
  EXPECT_FALSE(GetMonsterDictionaryPort().HasPiece(1100311));
  auto update = PieceUpdate(1000301, 0x01, 0x00);
  events.SetMonsterDictionaryPieces(update.data());
  // Bit 0 of the update's first byte is piece 1; no doubling applies to updates.
  EXPECT_TRUE(GetMonsterDictionaryPort().HasPiece(1100311));
}

}  // namespace
}  // namespace vaelmoor
