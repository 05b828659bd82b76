// The dungeon message (481): dungeon texts from the table or sent as text, and the boss gauge.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "net/messenger_stage_port.h"
#include "net/wire_bytes.h"
#include "objects/monster_object.h"
#include "stage/boss_gauge.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/image_record_bytes.h"
#include "support/pack_file_builder.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

FieldMsg481 Message(uint16_t kind, int16_t id, const std::string& text = {}) {
  FieldMsg481 m;
  m.Init();
  m.SetU16(12, kind);
  m.SetU16(14, static_cast<uint16_t>(id));
  std::memcpy(m.data() + 16, text.data(), std::min<size_t>(text.size(), 256));
  return m;
}

InDunEntry Entry(int32_t id, int32_t showTime, int32_t cameraX, int32_t cameraY) {
  InDunEntry e;
  e.Clear();
  e.Id = id;
  e.ShowTime = showTime;
  e.CameraX = cameraX;
  e.CameraY = cameraY;
  const std::u16string text = u"Entry " + std::u16string(1, static_cast<char16_t>(u'0' + id));
  std::copy(text.begin(), text.end(), e.Text.begin());
  return e;
}

// The gauge sprite in the interface folder: frame 0 without an image, frame 1 (one segment's bar)
// a 24 x 7 image.
void WriteBossGaugeSprite() {
  std::vector<uint8_t> bytes;
  PackField(bytes, "BossGauge.spr", 128);
  PackField(bytes, "BossGauge.spr", 128);
  PackLe(bytes, 2, 4);
  for (uint32_t frame = 0; frame < 2; ++frame) {
    PackLe(bytes, frame, 4);  // value
    PackLe(bytes, 0, 4);      // no boxes
    PackLe(bytes, 0, 4);      // no second boxes
    bytes.push_back(frame == 1 ? 1 : 0);
  }
  const std::vector<uint8_t> bar = Record(4, 0, 24, 7, 24 * 7, Bgra(24 * 7, 0, 0, 255, 255));
  bytes.insert(bytes.end(), bar.begin(), bar.end());
  WriteFileBytes("zKorea/Ui/Main/BossGauge.spr", bytes);
}

class DungeonMessageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    stage_->InDun().InDunEntries = {Entry(3, 5, 700, 300), Entry(4, 2, -1, 300), Entry(3, 9, 0, 0)};
  }
  void TearDown() override {
    // The field boss gauge is process-wide.
    raid::GetFieldBossGauge().Reset();
    StageTest::TearDown();
  }
  jObject_Monster& PlaceMonster(int32_t id, int32_t type) {
    jObject_Monster* m = g_pProject->GetFreeMonster();
    EXPECT_NE(m, nullptr);
    m->inUse = 1;
    m->SetServerId(id);
    m->typeId = type;
    return *m;
  }
};

TEST_F(DungeonMessageTest, TextKindsSetTheirColourAndTakeTheFirstEntryWithTheId) {
  struct Case {
    uint16_t kind;
    int32_t result_kind;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{5, 2}, Case{6, 1}}) {
    stage_->InDun().InDunCameraMove = 1;
    OnDungeonMessage(*stage_, Message(c.kind, 3));
    EXPECT_EQ(stage_->InDun().InDunResultKind, c.result_kind) << c.kind;
    EXPECT_EQ(stage_->InDun().InDunMessageKind, c.kind);
    EXPECT_EQ(stage_->InDun().InDunEntryId, 3);
    EXPECT_EQ(stage_->InDun().InDunTextAlpha, 0);
    EXPECT_EQ(stage_->InDun().InDunTextTimer, 5 * 40) << "the first entry with id 3";
    EXPECT_EQ(stage_->InDun().InDunTextDuration, 5 * 40);
    EXPECT_EQ(stage_->InDun().InDunCameraX, 700);
    EXPECT_EQ(stage_->InDun().InDunCameraY, 300);
    EXPECT_EQ(stage_->InDun().InDunCameraMove, 1);
  }
  // A camera coordinate of -1 means no camera move.
  OnDungeonMessage(*stage_, Message(1, 4));
  EXPECT_EQ(stage_->InDun().InDunTextTimer, 80);
  EXPECT_EQ(stage_->InDun().InDunCameraMove, 0);
  EXPECT_EQ(stage_->InDun().InDunCameraX, -1);
}

TEST_F(DungeonMessageTest, AnUnknownEntryLeavesTheTextTimersAtZero) {
  stage_->InDun().InDunTextTimer = 77;
  stage_->InDun().InDunCameraMove = 1;
  OnDungeonMessage(*stage_, Message(2, 99));
  EXPECT_EQ(stage_->InDun().InDunTextTimer, 0);
  EXPECT_EQ(stage_->InDun().InDunTextDuration, 0);
  EXPECT_EQ(stage_->InDun().InDunCameraMove, 0);
  EXPECT_EQ(stage_->InDun().InDunEntryId, 99);
}

TEST_F(DungeonMessageTest, ASentTextShowsFor400UpdatesWhateverTheTableHolds) {
  stage_->InDun().InDunEntries.push_back(Entry(-1, 30, 1, 1));
  const std::string text = "Boss appears!";
  const FieldMsg481 m = Message(1, -1, text);
  // As the field dispatcher hands it on: the received bytes, to the handler of 481.
  FeatureMessage(481, m.data(), FieldMsg481::kBytes);
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"Boss appears!");
  EXPECT_EQ(stage_->InDun().InDunTextTimer, 400);
  EXPECT_EQ(stage_->InDun().InDunEntryId, -1);
  EXPECT_EQ(stage_->InDun().InDunCameraMove, 0);
  int updates = 0;
  int32_t peak = 0;
  while (stage_->InDun().InDunTextTimer > 0 && updates < 1000) {
    UpdateInDunDisplay(*stage_);
    peak = std::max(peak, stage_->InDun().InDunTextAlpha);
    ++updates;
  }
  EXPECT_EQ(updates, 400);
  EXPECT_EQ(peak, 240) << "20 fade-in steps of 12";
  EXPECT_LT(stage_->InDun().InDunTextAlpha, 20) << "faded out over the last 19 updates";
}

// The messenger's string notice of display mode 4 is the same field text message: kind 2 with its
// text, shown by the handler of 481 for 400 updates.
TEST_F(DungeonMessageTest, TheMessengersFieldTextNoticeShowsAsASentText) {
  GetMessengerStagePort().ShowFieldTextMessage(u"Gate opens");
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"Gate opens");
  EXPECT_EQ(stage_->InDun().InDunTextTimer, 400);
  EXPECT_EQ(stage_->InDun().InDunEntryId, -1);
}

TEST_F(DungeonMessageTest, TheSentTextIsBoundedByItsField) {
  // A text field without a terminator ends with the field; the bytes after it are not read.
  FieldMsg481 m = Message(2, -1, std::string(256, 'a'));
  OnDungeonMessage(*stage_, m);
  EXPECT_EQ(stage_->InDun().InDunDirectText, std::u16string(256, u'a'));

  // A short received message keeps the initialiser's zeros after what arrived.
  std::vector<uint8_t> shortMessage(m.data(), m.data() + 20);
  PutLe16(shortMessage.data() + 4, 20);
  FeatureMessage(481, shortMessage.data(), shortMessage.size());
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"aaaa");
}

TEST_F(DungeonMessageTest, TheBossGaugeStartsOnceAndGoesOffWithItsValue) {
  ScopedResourcePathTable paths({"BossGauge.spr"}, "Main");
  WriteBossGaugeSprite();
  raid::BossGauge& gauge = raid::GetFieldBossGauge();
  PlaceMonster(40, 9001);
  stage_->InDun().BossGaugeValue = 5000;
  OnDungeonMessage(*stage_, Message(3, 40));
  EXPECT_EQ(stage_->Combat().BossGaugeShown, 1);
  EXPECT_EQ(stage_->Combat().BossMonsterId, 40);
  EXPECT_EQ(GetStageState().BossMonsterKind, 9001);
  // The gauge sprite from the interface folder; one segment is as large as frame 1.
  ASSERT_NE(gauge.sprite, nullptr);
  EXPECT_EQ(gauge.sprite->fileName.view(), u"./zKorea/Ui/Main/BossGauge.spr");
  EXPECT_EQ(gauge.sprite->frameCount, 2);
  EXPECT_EQ(gauge.frameWidth, 24);
  EXPECT_EQ(gauge.frameHeight, 7);
  // Full at the value in eight segments, fading in.
  EXPECT_FLOAT_EQ(gauge.maxValue, 5000.0f);
  EXPECT_FLOAT_EQ(gauge.shownValue, 5000.0f);
  EXPECT_EQ(gauge.segments, 8);
  EXPECT_EQ(gauge.fadeAlpha, 255);
  EXPECT_EQ(gauge.filling, 0);

  // A second boss while shown only changes the id and the kind: the gauge keeps its run.
  PlaceMonster(41, 9002);
  gauge.AddValue(-1000);
  OnDungeonMessage(*stage_, Message(3, 41));
  EXPECT_EQ(stage_->Combat().BossMonsterId, 41);
  EXPECT_EQ(GetStageState().BossMonsterKind, 9002);
  EXPECT_FLOAT_EQ(gauge.targetValue, 4000.0f);

  OnDungeonMessage(*stage_, Message(4, 0));
  EXPECT_EQ(stage_->Combat().BossGaugeShown, 0);
  EXPECT_EQ(stage_->InDun().BossGaugeValue, -1);
  EXPECT_FLOAT_EQ(gauge.maxValue, 0.0f);
  EXPECT_EQ(gauge.segments, 1);
  EXPECT_EQ(gauge.sprite, nullptr);
  EXPECT_EQ(gauge.frameWidth, 1);
  EXPECT_EQ(gauge.frameHeight, 1);

  // Without a new value from the server the gauge starts again from -1.
  OnDungeonMessage(*stage_, Message(3, 40));
  EXPECT_FLOAT_EQ(gauge.maxValue, -1.0f);
}

TEST_F(DungeonMessageTest, ABossIdWithoutMonsterAndOtherKindsChangeNothing) {
  raid::BossGauge& gauge = raid::GetFieldBossGauge();
  gauge.SetMax(700, 8);
  OnDungeonMessage(*stage_, Message(3, 55));
  OnDungeonMessage(*stage_, Message(7, 3));
  OnDungeonMessage(*stage_, Message(0, 3));
  EXPECT_EQ(stage_->Combat().BossGaugeShown, 0);
  EXPECT_EQ(stage_->Combat().BossMonsterId, -1);
  EXPECT_EQ(stage_->InDun().InDunTextTimer, -1);
  // The gauge set before is left as it was.
  EXPECT_FLOAT_EQ(gauge.maxValue, 700.0f);
  EXPECT_EQ(gauge.segments, 8);
}

// The table's show time is seconds; a time whose frames would pass the int32 range (536,896,768
// seconds from a damaged table, or the largest the table can hold) shows for the most frames that
// fit, and a negative one not at all; the text then fades in as any other.
TEST_F(DungeonMessageTest, TheLargestShowTimesShowWithoutOverflow) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max() / 40 * 40;
  struct Case {
    int32_t seconds;
    int32_t frames;
  };
  for (const Case c : {Case{536896768, kMost}, Case{std::numeric_limits<int32_t>::max(), kMost},
                       Case{53687091, 53687091 * 40}, Case{-536896768, 0},
                       Case{std::numeric_limits<int32_t>::min(), 0}}) {
    SCOPED_TRACE(c.seconds);
    stage_->InDun().InDunEntries = {Entry(7, c.seconds, -1, -1)};
    OnDungeonMessage(*stage_, Message(2, 7));
    EXPECT_EQ(stage_->InDun().InDunTextTimer, c.frames);
    EXPECT_EQ(stage_->InDun().InDunTextDuration, c.frames);
    for (int i = 0; i < 3; ++i) UpdateInDunDisplay(*stage_);
    EXPECT_EQ(stage_->InDun().InDunTextTimer, c.frames > 0 ? c.frames - 3 : c.frames);
  }
}

// A text of ours goes through as a sent one: a percent sign stays, an over-long text is cut to
// the field.
TEST_F(DungeonMessageTest, AShownTextIsASentTextOfItsKind) {
  ShowDungeonText(*stage_, u"100% done", 1);
  EXPECT_EQ(stage_->InDun().InDunDirectText, u"100% done");
  EXPECT_EQ(stage_->InDun().InDunEntryId, -1);
  EXPECT_EQ(stage_->InDun().InDunMessageKind, 1);
  EXPECT_GT(stage_->InDun().InDunTextTimer, 0);
  ShowDungeonText(*stage_, std::u16string(300, u'a'), 5);
  EXPECT_EQ(stage_->InDun().InDunDirectText, std::u16string(255, u'a'));
  EXPECT_EQ(stage_->InDun().InDunMessageKind, 5);
}

}  // namespace
}  // namespace vaelmoor::test
