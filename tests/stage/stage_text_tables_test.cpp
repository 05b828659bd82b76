// The stage's text tables read from .etb files the tests write, and the displays' resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/gamedata_test_files.h"
#include "gamedata/startup_data.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_npc_text.h"
#include "stage_test_fixture.h"
#include "support/dungeon_direction_port_fake.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

// Reads up to the first NUL, so the field must hold one.
std::u16string Text(const std::array<char16_t, 512>& field) {
  return std::u16string(field.data());
}

// Columns are declared in order A to Q, and the tests address cells by these letters. Only D is
// text. A number cell that is never set reads back as 0, which the Params check relies on.
EtbWriter NpcTable(int32_t rows) {
  EtbWriter w(rows, 1);
  w.IntColumn(u"A").IntColumn(u"B").IntColumn(u"C").TextColumn(u"D").IntColumn(u"E");
  for (const char16_t* c : {u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P", u"Q"})
    w.IntColumn(c);
  return w;
}

// Twelve columns, A to L, with the text in B instead of D. The order of the calls is the order of
// the columns in the file.
EtbWriter InDunTable(int32_t rows) {
  EtbWriter w(rows, 1);
  w.IntColumn(u"A").TextColumn(u"B");
  for (const char16_t* c : {u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L"})
    w.IntColumn(c);
  return w;
}

// A sprite file of `frames` frames in the UI folder the resource-path table names.
void WriteUiSprite(const std::string& name, int32_t frames) {
  // WriteFileBytes also clears the path cache, so a sprite written after a failed load is found by
  // the next one.
  WriteFileBytes("zKorea/Ui/Main/" + name, PlainSpriteRecord(name, frames));
}

// Adds nothing of its own: StageTest gives the stage, and its scratch folder takes the relative
// table paths.
class StageTextTablesTest : public StageTest {};

// The columns map in order: A to C give Kind, Key1 and Key2, D the text, E ShowTime, F Style, G to
// L the six Params, M DelayTime, N to P the three extras and Q NextStep. Values too wide for a
// field lose their high bits without an error, so 0x101 (257) in A becomes Kind 1.
TEST_F(StageTextTablesTest, NpcTextRowsFillEveryFieldNarrowedToItsWidth) {
  NpcTable(2)
      .Set(0, 0, u"A", 1)
      .Set(0, 0, u"B", 700)
      .Set(0, 0, u"C", 2)
      .Set(0, 0, u"D", u"Welcome, traveller.")
      .Set(0, 0, u"E", 3)
      .Set(0, 0, u"F", 255)  // a byte: reads back as -1, the right-hand layout
      .Set(0, 0, u"G", 4)
      .Set(0, 0, u"H", 70000)  // a 16-bit field keeps its low half
      .Set(0, 0, u"L", -1)
      .Set(0, 0, u"M", 2)
      .Set(0, 0, u"N", 10)
      .Set(0, 0, u"O", 20)
      .Set(0, 0, u"P", 1)
      .Set(0, 0, u"Q", 1)
      .Set(1, 0, u"A", 0x101)  // a byte: 1
      .Set(1, 0, u"D", u"Second.")
      .Save("table/npc_text.etb");
  stage_->NpcText().NpcTextEntries.resize(5);  // a reload starts from an empty list
  LoadNpcTexts(*stage_, u"./table/npc_text.etb");
  ASSERT_EQ(stage_->NpcText().NpcTextEntries.size(), 2u);
  const NpcTextEntry& e = stage_->NpcText().NpcTextEntries[0];
  EXPECT_EQ(e.Kind, 1);
  EXPECT_EQ(e.Key1, 700);
  EXPECT_EQ(e.Key2, 2);
  EXPECT_EQ(Text(e.Text), u"Welcome, traveller.");
  EXPECT_EQ(e.ShowTime, 3);
  EXPECT_EQ(e.Style, -1);
  // G to L in order: H holds 70000, which leaves 4464 in 16 bits, the unset I, J and K read as 0,
  // and L keeps its sign as -1.
  EXPECT_EQ(e.Params, (std::array<int32_t, 6>{4, 70000 - 65536, 0, 0, 0, -1}));
  EXPECT_EQ(e.DelayTime, 2);
  EXPECT_EQ(e.Extra1, 10);
  EXPECT_EQ(e.Extra2, 20);
  EXPECT_EQ(e.Extra3, 1);
  EXPECT_EQ(e.NextStep, 1);
  EXPECT_EQ(stage_->NpcText().NpcTextEntries[1].Kind, 1);
  EXPECT_EQ(Text(stage_->NpcText().NpcTextEntries[1].Text), u"Second.");
}

// Both records hold 512 characters, so a cell of 700 must end as 511 characters and a NUL. Both
// loaders are checked, since each fills a record type of its own.
TEST_F(StageTextTablesTest, TextCellsLongerThanTheRecordAreCutTo511Characters) {
  // The table's own line reader stops at 511 too; the record copy must hold either way.
  const std::u16string long_text(700, u'x');
  NpcTable(1).Set(0, 0, u"D", long_text).Save("table/npc_text.etb");
  InDunTable(1).Set(0, 0, u"B", long_text).Save("table/indun_text.etb");
  LoadNpcTexts(*stage_, u"./table/npc_text.etb");
  LoadInDunData(*stage_, u"./table/indun_text.etb");
  ASSERT_EQ(stage_->NpcText().NpcTextEntries.size(), 1u);
  ASSERT_EQ(stage_->InDun().InDunEntries.size(), 1u);
  for (const auto* text :
       {&stage_->NpcText().NpcTextEntries[0].Text, &stage_->InDun().InDunEntries[0].Text}) {
    EXPECT_EQ(Text(*text), std::u16string(511, u'x'));
    // The comparison above shows that no NUL comes early; this one pins the terminator to the last
    // element.
    EXPECT_EQ((*text)[511], u'\0');
  }
}

TEST_F(StageTextTablesTest, AnEmptyTableGivesAnEmptyListAndAMissingOneItsBox) {
  RecordedMessageBoxes boxes;
  NpcTable(0).Save("table/npc_text.etb");
  LoadNpcTexts(*stage_, u"./table/npc_text.etb");
  EXPECT_TRUE(stage_->NpcText().NpcTextEntries.empty());
  EXPECT_EQ(boxes.size(), 0u) << "zero rows is no failure";

  // The three stale entries make the check meaningful: a list found empty afterwards was cleared
  // by the failed load, not merely never filled.
  stage_->NpcText().NpcTextEntries.resize(3);
  LoadNpcTexts(*stage_, u"./table/missing.etb");
  stage_->InDun().InDunEntries.resize(3);
  LoadInDunData(*stage_, u"./table/missing.etb");
  EXPECT_TRUE(stage_->NpcText().NpcTextEntries.empty());
  EXPECT_TRUE(stage_->InDun().InDunEntries.empty());
  std::vector<std::u16string> texts;
  for (const MessageBoxRecord& b : boxes.boxes()) {
    texts.push_back(b.text);
    EXPECT_EQ(b.caption, u"") << "no caption of its own";
  }
  // The texts are looked up anywhere in the list, so neither the order of the boxes nor a further
  // box fails the test, as long as its caption is empty too.
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"NpcText.etb Load Failed"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"InDunText Load Failed"), texts.end());
}

TEST_F(StageTextTablesTest, DungeonRowsFillEveryField) {
  InDunTable(1)
      .Set(0, 0, u"A", 31)
      .Set(0, 0, u"B", u"The gate opens.")
      .Set(0, 0, u"C", 5)
      .Set(0, 0, u"D", 640)
      .Set(0, 0, u"E", -1)
      .Set(0, 0, u"F", 255)
      .Set(0, 0, u"G", 7)
      .Set(0, 0, u"H", 8)
      .Set(0, 0, u"I", 65535)
      .Set(0, 0, u"J", 42)
      .Set(0, 0, u"K", 4)
      .Set(0, 0, u"L", 7200)
      .Save("table/indun_text.etb");
  LoadInDunData(*stage_, u"./table/indun_text.etb");
  ASSERT_EQ(stage_->InDun().InDunEntries.size(), 1u);
  const InDunEntry& e = stage_->InDun().InDunEntries[0];
  EXPECT_EQ(e.Id, 31);
  EXPECT_EQ(Text(e.Text), u"The gate opens.");
  EXPECT_EQ(e.ShowTime, 5);
  EXPECT_EQ(e.CameraX, 640);
  EXPECT_EQ(e.CameraY, -1);
  EXPECT_EQ(e.Style, -1);
  EXPECT_EQ(e.Params, (std::array<int32_t, 3>{7, 8, -1}));
  EXPECT_EQ(e.Theme, 42);
  EXPECT_EQ(e.Stage, 4);
  EXPECT_EQ(e.LimitTime, 7200);
}

TEST_F(StageTextTablesTest, AFailedDungeonSpriteDropsTheOnesBeforeItButNotTheLaterOnes) {
  ScopedResourcePathTable paths(
      {"InDun_Theme.spr", "InDun_Result.spr", "InDun_LimitTime.spr", "cwtime.spr"}, "Main");
  // InDun_Result.spr is left out on purpose. The theme sprite loads first and is dropped when the
  // result sprite fails, while the limit-time and cwtime sprites after it still load.
  WriteUiSprite("InDun_Theme.spr", 1);
  WriteUiSprite("InDun_LimitTime.spr", 1);
  WriteUiSprite("cwtime.spr", 10);
  DungeonDirectionPortFake direction;
  RecordedMessageBoxes boxes;
  // A table without rows loads without failure, so the sprites alone decide what this test sees.
  InDunTable(0).Save("table/indun_text.etb");
  LoadInDunData(*stage_, u"./table/indun_text.etb");
  EXPECT_EQ(stage_->InDun().InDunThemeSprite, nullptr) << "released by the failed result sprite";
  EXPECT_EQ(stage_->InDun().InDunResultSprite, nullptr);
  EXPECT_NE(stage_->InDun().InDunLimitTimeSprite, nullptr);
  ASSERT_NE(stage_->InDun().CwTimeSprite, nullptr);
  EXPECT_EQ(stage_->InDun().CwTimeSprite->frameCount, 10);
  // One load releases the dungeon direction before it reloads it, even when a sprite has failed.
  // This is checked before the second load, which would add to the recorded calls.
  EXPECT_EQ(direction.calls, (std::vector<std::string>{"release", "reload"}));

  // With the missing file in place, a second load on the same stage brings back both sprites, so
  // the earlier failure leaves no lasting mark.
  WriteUiSprite("InDun_Result.spr", 2);
  LoadInDunData(*stage_, u"./table/indun_text.etb");
  EXPECT_NE(stage_->InDun().InDunThemeSprite, nullptr);
  EXPECT_NE(stage_->InDun().InDunResultSprite, nullptr);
}

TEST_F(StageTextTablesTest, HiddenPricesHoldTheFileOnceAfterEveryStageCreation) {
  EtbWriter w(2, 1);
  w.IntColumn(u"A").IntColumn(u"B").IntColumn(u"C").IntColumn(u"D").IntColumn(u"E");
  w.Set(0, 0, u"C", 5001).Set(0, 0, u"E", 300).Set(1, 0, u"C", 5002).Set(1, 0, u"E", 900);
  // LoadHiddenCash takes no path, so the file must be saved where TableFilePath points. Only C
  // (ItemId) and E (Price) are set, as these are the two values the test reads back.
  w.Save(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"Hidden_cash.etb"))));
  LoadHiddenCash(*stage_);
  // The second call finds two entries already in the list; appending would give four.
  LoadHiddenCash(*stage_);
  ASSERT_EQ(stage_->NpcText().HiddenCashEntries.size(), 2u) << "not appended again";
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries[0].ItemId, 5001);
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries[0].Price, 300);
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries[1].ItemId, 5002);
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries[1].Price, 900);

  // A missing file shows its box and keeps the list as it was.
  std::filesystem::remove(std::filesystem::path(Utf16ToUtf8(TableFilePath(u"Hidden_cash.etb"))));
  // The file was removed directly, not through a helper that clears the cache, so the remembered
  // path has to be dropped by hand before the load.
  ClearPathCache();
  RecordedMessageBoxes boxes;
  LoadHiddenCash(*stage_);
  // Unlike the NPC and dungeon texts, whose lists are emptied by a missing file, these prices
  // survive one.
  EXPECT_EQ(stage_->NpcText().HiddenCashEntries.size(), 2u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"error_MonExecl88888");
}

// The second argument decides about the loaded data: 1 puts only the display values back and keeps
// entries and sprites, 0 drops those too. All display values are first set to something other than
// idle, so a field the reset skips would show.
TEST_F(StageTextTablesTest, ResetsPutTheDisplaysToIdleAndKeepOrDropTheTables) {
  DungeonDirectionPortFake direction;
  stage_->NpcText().NpcTextEntries.resize(2);
  stage_->InDun().InDunEntries.resize(2);
  // An empty sprite is enough here, because only the pointer is checked.
  stage_->InDun().InDunThemeSprite = std::make_unique<jSprite>();
  stage_->NpcText().NpcTextKind = 1;
  stage_->NpcText().NpcTextTimer = 50;
  stage_->NpcText().NpcTextDuration = 80;
  stage_->NpcText().NpcTextDelay = 40;
  stage_->NpcText().NpcTextAlpha1 = 10;
  stage_->NpcText().NpcTextAlpha2 = 20;
  stage_->NpcText().NpcTextStyle = -1;
  stage_->NpcText().NpcTextParams.fill(3);
  stage_->NpcText().NpcTextExtra.fill(3);
  stage_->NpcText().NpcTextKey2 = 2;
  stage_->InDun().InDunTextTimer = 9;
  stage_->InDun().InDunTextAlpha = 9;
  stage_->InDun().InDunResultKind = 1;
  stage_->InDun().InDunEntryId = 9;
  stage_->InDun().InDunMessageKind = 2;
  stage_->InDun().InDunResultValue = 1;
  stage_->InDun().InDunResultTimer = 9;
  stage_->InDun().InDunResultAlpha = 9;
  stage_->InDun().InDunLimitTimer = 9;

  ResetNpcTextState(*stage_, 1);
  ResetInDunState(*stage_, 1);
  EXPECT_EQ(stage_->NpcText().NpcTextKind, -1);
  EXPECT_EQ(stage_->NpcText().NpcTextTimer, -1);
  EXPECT_EQ(stage_->NpcText().NpcTextDuration, 0);
  EXPECT_EQ(stage_->NpcText().NpcTextDelay, 0);
  // Idle is not -1 throughout: the two alphas go back to 255, and duration, delay and style to 0.
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha1, 255);
  EXPECT_EQ(stage_->NpcText().NpcTextAlpha2, 255);
  EXPECT_EQ(stage_->NpcText().NpcTextStyle, 0);
  EXPECT_EQ(stage_->NpcText().NpcTextParams, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(stage_->NpcText().NpcTextExtra, (std::array<int32_t, 2>{-1, -1}));
  EXPECT_EQ(stage_->NpcText().NpcTextKey2, -1);
  // The dungeon display differs from the NPC text here: its alphas, too, are idle at -1.
  for (int32_t v : {stage_->InDun().InDunTextTimer, stage_->InDun().InDunTextAlpha,
                    stage_->InDun().InDunResultKind, stage_->InDun().InDunEntryId,
                    stage_->InDun().InDunMessageKind, stage_->InDun().InDunResultValue,
                    stage_->InDun().InDunResultTimer, stage_->InDun().InDunResultAlpha,
                    stage_->InDun().InDunLimitTimer})
    EXPECT_EQ(v, -1);
  EXPECT_EQ(stage_->NpcText().NpcTextEntries.size(), 2u);
  EXPECT_EQ(stage_->InDun().InDunEntries.size(), 2u);
  EXPECT_NE(stage_->InDun().InDunThemeSprite, nullptr);
  // Keeping the tables must leave the dungeon direction alone; the reset with 0 below releases it
  // once and does not reload it.
  EXPECT_TRUE(direction.calls.empty());

  ResetNpcTextState(*stage_, 0);
  ResetInDunState(*stage_, 0);
  EXPECT_TRUE(stage_->NpcText().NpcTextEntries.empty());
  EXPECT_TRUE(stage_->InDun().InDunEntries.empty());
  EXPECT_EQ(stage_->InDun().InDunThemeSprite, nullptr);
  EXPECT_EQ(direction.calls, (std::vector<std::string>{"release"}));
}

}  // namespace
}  // namespace vaelmoor::test
