/*
 * Checks a summoned spirit through its life: Summon copies its item record and ties it to an
 * owner, each update fades it, moves it beside the owner, relays its action and spawns effects
 * from its frame codes, and a dismissal or a lost owner ends it. The fixture plays the outside
 * parts: a fake pool holds the owner, the stage fake records spawns and resets, and the sink keeps
 * the bytes sent. Tests call Update for a whole step or FollowOwner for the follow and relay part
 * alone. Global state such as MyCharacterId is set before and cleared after each test.
 */
#include "objects/seance_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "net/field_msg_header.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_report_sink.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_script_port_fake.h"
#include "support/quest_mark_port_fake.h"
#include "support/seance_ports_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;

// The relay rule compares the owner with MyCharacterId, so the own player and that global share
// this id.
constexpr int32_t kOwnId = 77;

// Records what a spirit relays.
class RelaySink final : public PlayerReportSink {
 public:
  // The letter tells the route: b for broadcast, r for relay, f for field. One list for all three
  // keeps the order of sending.
  struct Sent {
    char to;
    std::vector<uint8_t> bytes;
  };
  // The bytes are copied into a vector, so that a message can be read after the caller's buffer is
  // gone.
  void Broadcast(const uint8_t* m, int32_t n) override { sent.push_back({'b', {m, m + n}}); }
  void SendToRelay(const uint8_t* m, int32_t n) override { sent.push_back({'r', {m, m + n}}); }
  void SendToField(const uint8_t* m, int32_t n) override { sent.push_back({'f', {m, m + n}}); }
  std::vector<Sent> sent;
};

// Reads four bytes, low byte first: D2 04 00 00 gives 1234. The top byte is cast before the shift,
// as a byte promotes to int and 24 places could reach its sign bit.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Puts a spirit record of section 19 into the item database.
void AddSpiritRecord(int32_t typeId, uint8_t element, uint8_t level, const std::u16string& name) {
  ItemRecord<19> record{};
  std::memset(&record, 0, sizeof(record));
  const auto id = static_cast<uint32_t>(typeId);
  // The id goes in low byte first: 6810001 is stored as 91 E9 67 00.
  for (int i = 0; i < 4; ++i) record.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  // The name takes bytes 4 to 65, two for each of at most 31 characters. A 32nd would land on byte
  // 66, which holds the level.
  for (size_t i = 0; i < name.size() && i < 31; ++i) {
    record.bytes[4 + 2 * i] = static_cast<uint8_t>(name[i]);
    record.bytes[5 + 2 * i] = static_cast<uint8_t>(name[i] >> 8);
  }
  record.bytes[66] = level;
  record.bytes[608] = element;
  record.bytes[616] = 0x34;
  record.bytes[617] = 0x12;
  record.UpdateName();
  // A failed ASSERT leaves only this helper, not the test that called it; the later summon would
  // then fail for lack of a record.
  ASSERT_TRUE(GetItemDatabase().Section<19>().Append(record));
}

class SeanceObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    ResetGameDataState();
    ResetFieldState();
    CrtSrand(1);
    MyCharacterId = kOwnId;
    sprite_ = test::MakeSprite({{40, 60}}, &calls_);
    // 0 stand, 1 follow, 2 attack, 3 second attack.
    motions_ = MakeMotionSet({{u"stand", {Frame(2), Frame(2)}},
                              {u"follow", {Frame(2), Frame(2)}},
                              {u"attack", {Frame(2), Frame(2), Frame(2)}},
                              {u"attack2", {Frame(2), Frame(2)}}});
    pools_.has_my_player = true;
    jObject_MyPlayer& own = pools_.my_player;
    own.serverId = kOwnId;
    own.inUse = 1;
    own.SetPos(500.0, 300.0);
    own.direction = 1;
    own.layer = 2;
    spirit_.SetReportSink(&sink_);
  }
  void TearDown() override {
    MyCharacterId = 0;
    ResetFieldState();
    ResetGameDataState();
    ResetObjectsState();
  }

  // A created spirit of the type (as the scene's creator leaves it), summoned by the own player.
  bool SummonOwn(int32_t typeId, uint8_t element = 0) {
    // Level 7 is fixed here; tests that expect a record level or caster level of 7 rely on it.
    AddSpiritRecord(typeId, element, 7, u"Wisp");
    spirit_.typeId = typeId;
    spirit_.sprite = sprite_.get();
    spirit_.motionSet = motions_.get();
    spirit_.inUse = 1;
    spirit_.active = 1;
    spirit_.drawMode = kDrawModeWorld;
    spirit_.SetAction(0);
    return spirit_.Summon(&pools_.my_player);
  }

  bool Update() { return spirit_.ProcessInView(Rect{0, 0, 800, 600}); }

  // Alpha byte and scale of the spirit's own image, drawn now.
  std::pair<uint32_t, float> Drawn() {
    calls_.clear();
    spirit_.DrawSpirit(Rect{0, 0, 800, 600});
    // An alpha byte cannot exceed 255, so this result marks that nothing was drawn.
    if (calls_.empty()) return {0xFFFFFFFFu, -1.0f};
    // After-images are drawn first and the spirit's own image last, so the last call is the one
    // wanted.
    return {calls_.back().colour >> 24, calls_.back().scale};
  }

  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_;
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::ObjectScriptPortFake scripts_;
  test::SeanceStagePortFake stage_;
  test::SeanceOwnerPortFake owners_;
  RelaySink sink_;
  jObject_Seance spirit_;
};

TEST_F(SeanceObjectTest, SummonedSpiritFadesInAndGrowsOverTwentyUpdates) {
  ASSERT_TRUE(SummonOwn(6810001));
  ASSERT_TRUE(Update());
  // The alpha of 170 is reached in 20 steps of 8.5, so the first step shows 8 as a whole byte; the
  // scale grows by 1 / 20 = 0.05.
  EXPECT_EQ(Drawn(), std::make_pair(8u, 0.05f));
  for (int update = 2; update <= 20; ++update) Update();
  EXPECT_EQ(Drawn().first, 170u);
  EXPECT_FLOAT_EQ(Drawn().second, 1.0f);
  EXPECT_EQ(spirit_.fadeMode, 1);
  Update();
  EXPECT_EQ(spirit_.fadeMode, 0);
  EXPECT_EQ(Drawn().first, 170u);
  Update();
  EXPECT_EQ(Drawn().first, 170u);
}

TEST_F(SeanceObjectTest, OpaqueTypesShowFullyFromTheTwentySecondUpdate) {
  ASSERT_TRUE(SummonOwn(6830001));
  for (int update = 1; update <= 21; ++update) Update();
  EXPECT_EQ(Drawn().first, 170u);
  // Up to update 21 the type fades like the others; the jump to 255 comes one update after the
  // fade-in has ended.
  Update();
  EXPECT_EQ(Drawn().first, 255u);
}

TEST_F(SeanceObjectTest, SummonCopiesTheRecordAndRunsTheQuestCheck) {
  // The path is set before the summon because the quest check runs inside it and passes this path
  // on.
  spirit_.scriptPath = "./Script/npc_810001.luc";
  ASSERT_TRUE(SummonOwn(6810001, 2));
  EXPECT_EQ(spirit_.owner, &pools_.my_player);
  EXPECT_EQ(spirit_.recordLevel, 7);
  EXPECT_EQ(spirit_.element, 2);
  EXPECT_EQ(spirit_.recordShort, 0x1234);
  EXPECT_EQ(std::u16string(spirit_.spiritName.data()), u"Wisp");
  EXPECT_EQ(spirit_.layer, 2);
  EXPECT_EQ(spirit_.fadeMode, 1);
  // From the owner at (500, 300) facing right, 50 behind and 80 above.
  EXPECT_DOUBLE_EQ(spirit_.GetX(), 450.0);
  EXPECT_DOUBLE_EQ(spirit_.GetY(), 220.0);
  ASSERT_EQ(scripts_.quest_state_calls.size(), 1u);
  EXPECT_EQ(scripts_.quest_state_calls[0].first, "./Script/npc_810001.luc");
}

TEST_F(SeanceObjectTest, SpiritNameIsBoundedToTheRecordsThirtyOneCharacters) {
  AddSpiritRecord(6810002, 0, 1, std::u16string(40, u'n'));
  spirit_.typeId = 6810002;
  spirit_.sprite = sprite_.get();
  spirit_.motionSet = motions_.get();
  ASSERT_TRUE(spirit_.Summon(&pools_.my_player));
  EXPECT_EQ(std::u16string(spirit_.spiritName.data()), std::u16string(31, u'n'));
  // A name set directly may be longer than one from a record: 63 characters instead of 31.
  spirit_.SetSpiritName(std::u16string(100, u'z').c_str());
  EXPECT_EQ(std::u16string(spirit_.spiritName.data()).size(), 63u);
}

TEST_F(SeanceObjectTest, SummonWithSomethingMissingChangesNothing) {
  spirit_.typeId = 6810001;
  spirit_.sprite = sprite_.get();
  spirit_.motionSet = motions_.get();
  // The three calls lack the record, the owner and the sprite in turn; the fields checked
  // afterwards show that none of them left a half-made summon.
  EXPECT_FALSE(spirit_.Summon(&pools_.my_player));  // no record
  AddSpiritRecord(6810001, 1, 1, u"A");
  EXPECT_FALSE(spirit_.Summon(nullptr));
  spirit_.sprite = nullptr;
  EXPECT_FALSE(spirit_.Summon(&pools_.my_player));
  EXPECT_EQ(spirit_.owner, nullptr);
  EXPECT_EQ(spirit_.fadeMode, 0);
  EXPECT_EQ(spirit_.element, 0);
  spirit_.inUse = 1;
  EXPECT_FALSE(Update());  // no owner: reset
  EXPECT_EQ(spirit_.inUse, 0);
}

TEST_F(SeanceObjectTest, SpiritWhoseOwnerLeftIsResetInsteadOfReadingIt) {
  jObject_Player& other = (*pools_.players)[5];
  other.inUse = 1;
  other.serverId = 88;
  other.SetPos(200.0, 100.0);
  AddSpiritRecord(6810001, 0, 1, u"A");
  spirit_.typeId = 6810001;
  spirit_.sprite = sprite_.get();
  spirit_.motionSet = motions_.get();
  spirit_.inUse = 1;
  ASSERT_TRUE(spirit_.Summon(&other));
  EXPECT_TRUE(Update());
  EXPECT_DOUBLE_EQ(spirit_.GetX(), 150.0);
  // The pool slot still exists, so the pointer alone cannot tell; the in-use mark has to be
  // checked before the owner is read.
  other.inUse = 0;  // the player left; its slot may be reused by anyone
  EXPECT_FALSE(Update());
  EXPECT_EQ(spirit_.inUse, 0);
  EXPECT_EQ(spirit_.owner, nullptr);
}

TEST_F(SeanceObjectTest, DismissedSpiritFadesOutAndIsResetOnTheTwentyFirstUpdate) {
  ASSERT_TRUE(SummonOwn(6810001));
  // Twenty steps of 8.5 take 170 to 0, and the reset is asked for on the following update, by
  // owner id.
  spirit_.alpha = 170.0f;
  spirit_.fadeMode = 2;
  for (int update = 1; update <= 20; ++update) Update();
  EXPECT_FLOAT_EQ(spirit_.alpha, 0.0f);
  EXPECT_TRUE(stage_.owner_resets.empty());
  Update();
  EXPECT_EQ(stage_.owner_resets, std::vector<int32_t>({kOwnId}));
}

TEST_F(SeanceObjectTest, TrailRecordsFadeAndAreRefreshedEveryThirteenUpdates) {
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.trailEnabled = 1;
  std::vector<int32_t> alphas;
  for (int update = 1; update <= 17; ++update) {
    Update();
    alphas.push_back(spirit_.trail[0].alpha);
  }
  // Refreshed on the update that finds the clock at 3, and again 13 updates later.
  const std::vector<int32_t> expected = {0,   0,  0,  180, 170, 159, 147, 134, 120,
                                         105, 89, 72, 54,  35,  15,  15,  180};
  // After a refresh the drops grow by one each time: 10, 11, 12 up to 20, from 180 down to 15. The
  // next drop, 21, would be more than is left, and 15 is held until the refresh.
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(int{spirit_.trail[1].alpha}, 54);   // refreshed at clock 7, nine updates ago
  EXPECT_EQ(int{spirit_.trail[2].alpha}, 120);  // and at 11, five updates ago
}

TEST_F(SeanceObjectTest, AfterImagesShowOnlyOutsideTheStandingMotion) {
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.trailEnabled = 1;
  // Twelve updates are the fewest that fill all three records, refreshed at updates 4, 8 and 12.
  for (int update = 0; update < 12; ++update) Update();
  calls_.clear();
  spirit_.DrawSpirit(Rect{0, 0, 800, 600});
  EXPECT_EQ(calls_.size(), 1u);
  spirit_.SetAction(2);
  calls_.clear();
  spirit_.DrawSpirit(Rect{0, 0, 800, 600});
  // Three after-images, record 2 first and record 0 last, then the spirit itself.
  ASSERT_EQ(calls_.size(), 4u);
  EXPECT_EQ(calls_[0].colour >> 24, spirit_.trail[2].alpha);
  EXPECT_EQ(calls_[2].colour >> 24, spirit_.trail[0].alpha);
  spirit_.trailEnabled = 0;
  calls_.clear();
  spirit_.DrawSpirit(Rect{0, 0, 800, 600});
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(SeanceObjectTest, SpiritFloatsBesideItsOwnerByType) {
  struct Case {
    int32_t type;
    int8_t facing;
    double x, y;
  };
  // The distance behind is 80, 65 or 50 and the height 100, 90 or 80 by type; facing left mirrors
  // x only, so 500 - 80 = 420 becomes 500 + 80 = 580.
  const Case cases[] = {{6810004, 1, 420, 200}, {6830001, 1, 435, 210},  {6810001, 1, 450, 220},
                        {6820003, 1, 435, 200}, {6810004, -1, 580, 200}, {6830001, -1, 565, 210},
                        {6810001, -1, 550, 220}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " facing " << int{c.facing});
    pools_.my_player.SetDirection(c.facing);
    spirit_.typeId = c.type;
    spirit_.owner = &pools_.my_player;
    spirit_.ownerId = kOwnId;
    spirit_.FollowOwner();
    EXPECT_DOUBLE_EQ(spirit_.GetX(), c.x);
    EXPECT_DOUBLE_EQ(spirit_.GetY(), c.y);
  }
}

TEST_F(SeanceObjectTest, FollowMotionTracksTheRunningOwner) {
  ASSERT_TRUE(SummonOwn(6810001));
  jObject_MyPlayer& own = pools_.my_player;
  // The spirit does not copy the motion number: the owner's motion 2 is answered with the spirit's
  // own motion 1.
  own.motionSet = motions_.get();
  own.SetMotion(2);  // runs
  spirit_.FollowOwner();
  EXPECT_EQ(spirit_.GetMotion(), 1);
  spirit_.FollowOwner();
  EXPECT_EQ(spirit_.GetMotion(), 1);
  own.SetMotion(0);
  spirit_.FollowOwner();
  EXPECT_EQ(spirit_.GetMotion(), 0);
  EXPECT_EQ(spirit_.followFlag, 0);

  own.SetMotion(2);
  spirit_.FollowOwner();
  owners_.state.edgeFlag = 1;  // held at the map's edge
  spirit_.FollowOwner();
  EXPECT_EQ(spirit_.GetMotion(), 0);

  owners_.state.edgeFlag = 0;
  owners_.state.actionStateA = 3;  // running in an action: rules a and c alternate
  std::vector<int32_t> motions;
  for (int i = 0; i < 4; ++i) {
    spirit_.FollowOwner();
    motions.push_back(spirit_.GetMotion());
  }
  EXPECT_EQ(motions, std::vector<int32_t>({1, 0, 1, 0}));

  owners_.state.spiritFlag = 0;  // no spirit out: the spirit stays
  spirit_.SetPos(1.0, 2.0);
  spirit_.FollowOwner();
  EXPECT_DOUBLE_EQ(spirit_.GetX(), 1.0);
}

TEST_F(SeanceObjectTest, OwnersValuesAndLayerAreCopiedEveryUpdate) {
  ASSERT_TRUE(SummonOwn(6810001));
  owners_.state.spiritValueA = 41;
  owners_.state.spiritValueB = 42;
  pools_.my_player.layer = 1;
  Update();
  EXPECT_EQ(spirit_.ownerValueA, 41);
  EXPECT_EQ(spirit_.ownerValueB, 42);
  EXPECT_EQ(spirit_.layer, 1);
}

TEST_F(SeanceObjectTest, ActionIsRelayedOnceWithItsFields) {
  ASSERT_TRUE(SummonOwn(6810001));
  SendSerial = 1234;
  stage_.card_value = 5;
  // An id above 255 tests both bytes: the message carries 0x01 at 24 and 0xA5 at 25, high byte
  // first, unlike the wider numbers read below.
  spirit_.actionId = 0x1A5;
  spirit_.relayMode = 1;
  spirit_.actionValue = 999;
  spirit_.targetKind = 3;
  spirit_.targetIds = {10, 11, -1, -1, -1, -1};
  spirit_.effectSkillId = 91017;
  spirit_.skillLevel = 4;
  spirit_.effectMode = 2;
  spirit_.linkedSkillId = 92004;
  spirit_.SetAction(2);
  spirit_.FollowOwner();
  // The second call finds the action already relayed, so the two messages are one broadcast and
  // one relay of the same action.
  spirit_.FollowOwner();
  ASSERT_EQ(sink_.sent.size(), 2u);
  const std::vector<uint8_t>& b = sink_.sent[0].bytes;
  EXPECT_EQ(sink_.sent[0].to, 'b');
  ASSERT_EQ(b.size(), 92u);
  EXPECT_EQ(Le16(b, 0), 0x0105);
  EXPECT_EQ(Le16(b, 2), 49);
  EXPECT_EQ(Le16(b, 4), 92);
  EXPECT_EQ(Le16(b, 6), 402);
  EXPECT_EQ(Le32(b, 8), 1234u);
  EXPECT_EQ(Le32(b, 12), static_cast<uint32_t>(kOwnId));
  EXPECT_EQ(Le16(b, 16), 450);
  EXPECT_EQ(Le16(b, 18), 220);
  EXPECT_EQ(Le32(b, 20), 91017u);
  EXPECT_EQ(b[24], 1);
  EXPECT_EQ(b[25], 0xA5);
  EXPECT_EQ(b[26], 3);
  EXPECT_EQ(Le16(b, 28), 10);
  EXPECT_EQ(Le16(b, 30), 11);
  EXPECT_EQ(Le16(b, 32), 0xFFFF);
  EXPECT_EQ(Le32(b, 44), 999u);
  EXPECT_EQ(b[48], 4);
  EXPECT_EQ(b[56], 1);
  EXPECT_EQ(b[59], 1);
  EXPECT_EQ(Le32(b, 60), 5u);
  EXPECT_EQ(Le32(b, 64), 2u);
  EXPECT_EQ(Le32(b, 68), 92004u);
  EXPECT_EQ(b[72], 0);  // relay mode 1 carries no target bytes
  const std::vector<uint8_t>& relay = sink_.sent[1].bytes;
  EXPECT_EQ(sink_.sent[1].to, 'r');
  // The relay copy carries the character id at byte 8, where the broadcast has the send serial
  // 1234; from byte 12 on they are equal.
  EXPECT_EQ(Le32(relay, 8), static_cast<uint32_t>(kOwnId));
  EXPECT_TRUE(std::equal(relay.begin() + 12, relay.end(), b.begin() + 12));
}

TEST_F(SeanceObjectTest, TheSkillsSettersFillTheNextReport) {
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.actionId = 7;
  // As the skill execution prepares one of the spirit's skills, then the relay mode that sends.
  spirit_.SetTargetKind(0);
  for (int32_t i = 0; i < 6; ++i) spirit_.SetTargetId(i, -1);
  spirit_.SetTargetId(6, 99);  // outside the six: ignored
  spirit_.SetSkill(91003, 2);
  spirit_.SetEffectKind(8001);
  spirit_.SetEffectKind2(0);
  spirit_.SetSkillLevel(3);
  spirit_.SetEffectState(5);
  spirit_.SetEffectMode(-1);
  spirit_.SetEffectFloat(1.5f);
  spirit_.SetLinkedSkillId(92001);
  spirit_.SetRelayMode(1);
  spirit_.SetAction(2);
  spirit_.FollowOwner();
  ASSERT_FALSE(sink_.sent.empty());
  const std::vector<uint8_t>& b = sink_.sent[0].bytes;
  EXPECT_EQ(Le32(b, 20), 91003u);
  EXPECT_EQ(b[26], 0);
  // Six ids of two bytes fill 28 to 39, which puts the effect kind at 40.
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Le16(b, 28 + 2 * i), 0xFFFF);
  EXPECT_EQ(Le16(b, 40), 8001);
  EXPECT_EQ(b[48], 3);
  EXPECT_EQ(b[49], 5);
  float f = 0;
  std::memcpy(&f, b.data() + 52, 4);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(b[56], 2);
  EXPECT_EQ(Le32(b, 64), 0xFFFFFFFFu) << "the effect mode is widened with its sign";
  EXPECT_EQ(Le32(b, 68), 92001u);
}

TEST_F(SeanceObjectTest, RelayModeDecidesWhatIsSent) {
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.actionId = 3;
  spirit_.relayMode = 0;
  spirit_.FollowOwner();
  EXPECT_TRUE(sink_.sent.empty());
  // Mode 0 sends nothing but still records the action as relayed.
  EXPECT_EQ(spirit_.relayedActionId, 3);

  spirit_.actionId = 4;
  spirit_.relayMode = 2;
  spirit_.actionValue = 999;
  spirit_.relayTargets = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  spirit_.FollowOwner();
  ASSERT_EQ(sink_.sent.size(), 2u);
  const std::vector<uint8_t>& b = sink_.sent[0].bytes;
  // Mode 2 swaps the payload: the action value is sent as 0 and the ten target bytes go out at 72
  // to 81.
  EXPECT_EQ(Le32(b, 44), 0u);
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 72, b.begin() + 82),
            std::vector<uint8_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  // Another player's spirit never relays.
  sink_.sent.clear();
  MyCharacterId = 5;
  spirit_.actionId = 6;
  spirit_.relayMode = 1;
  spirit_.FollowOwner();
  EXPECT_TRUE(sink_.sent.empty());
}

TEST_F(SeanceObjectTest, ActionEndClearsTheActionAndStandsAgain) {
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.actionId = 9;
  spirit_.relayMode = 1;
  spirit_.effectSkillFlag = 0;
  spirit_.targetIds = {1, 2, 3, 4, 5, 6};
  spirit_.SetAction(2);
  Update();
  EXPECT_EQ(sink_.sent.size(), 2u);
  // The bound of 10 makes a motion that never ends fail the next check instead of looping forever.
  for (int update = 0; update < 10 && spirit_.GetMotion() == 2; ++update) Update();
  EXPECT_EQ(spirit_.GetMotion(), 0);
  EXPECT_EQ(spirit_.actionId, 0);
  EXPECT_EQ(spirit_.effectSkillFlag, 1);
  for (const int16_t id : spirit_.targetIds) EXPECT_EQ(id, -1);
  // With the action id back at 0 another update has nothing to relay, so the count stays at 2.
  Update();
  EXPECT_EQ(sink_.sent.size(), 2u);
  ASSERT_FALSE(stage_.ends.empty());
  EXPECT_EQ(stage_.ends[0].kinds, std::vector<int32_t>({8009, 8010, 8014, 8015, 8024, 8025}));
  EXPECT_TRUE(stage_.ends[0].stopFade);
}

class SeanceFrameEventTest : public SeanceObjectTest {
 protected:
  // The attack motion's first frame spawns `kind` and lasts three ticks.
  void UseEventFrame(int16_t kind) {
    // Assigning here frees the old motion set while the spirit still points to it, so the pointer
    // has to be replaced before the next update. Call this after SummonOwn, whose SetAction(0)
    // would otherwise take the spirit out of the attack motion.
    motions_ = MakeMotionSet({{u"stand", {Frame(2)}},
                              {u"follow", {Frame(2)}},
                              {u"attack", {Frame(3, 0, 0, 0, kind), Frame(2), Frame(2)}}});
    spirit_.motionSet = motions_.get();
    spirit_.SetAction(2);
  }
};

TEST_F(SeanceFrameEventTest, OneEffectFrameSpawnsOnceOnItsLastTick) {
  ASSERT_TRUE(SummonOwn(6810001));
  UseEventFrame(8030);
  spirit_.actionValue = 12;
  spirit_.skillLevel = 3;
  spirit_.effectFloat = 2.5f;
  spirit_.targetKind = 2;
  spirit_.targetIds[0] = 7;
  Update();
  Update();
  EXPECT_TRUE(stage_.spawns.empty());
  Update();
  ASSERT_EQ(stage_.spawns.size(), 1u);
  EXPECT_EQ(stage_.spawns[0], std::make_tuple(kOwnId, 8030, 12));
  for (int update = 0; update < 3; ++update) Update();
  EXPECT_EQ(stage_.spawns.size(), 1u);
  const jObject_Effect& e = *stage_.effects[0];
  // Work values are 50 per skill level above the first: (3 - 1) * 50 = 100.
  EXPECT_EQ(e.workA, 100);
  EXPECT_EQ(e.workB, 100);
  EXPECT_EQ(e.targetKind, 2);
  EXPECT_EQ(e.targetId, 7);
  EXPECT_FLOAT_EQ(e.alphaStep, -5.0f);
  EXPECT_EQ(e.fading, 1);
  EXPECT_FLOAT_EQ(e.fxFloatA, 2.5f);
  // This is the 7 of the spirit's record, not the skill level of 3 set above.
  EXPECT_EQ(e.casterLevel, 7);
}

// An effect of a linked skill takes that skill's hit kind from the skill file, when the
// skill is there, and the spirit's float in any case.
TEST_F(SeanceFrameEventTest, ALinkedSkillGivesItsHitKindToTheEffect) {
  struct Case {
    int16_t kind;
    uint8_t effectMode;
    int32_t linkedSkillId;
    int32_t skillInFile;
    uint8_t ailment;
  };
  // Kinds 8030 and 8031 look up skill 91017, 8032 and 8033 look up 91018, and 8012, 8026 and 8028
  // use the linked id. A different skill in the file or a linked id of 0 leaves the ailment at 0.
  for (const Case& c :
       {Case{8030, 0, 0, 91017, 9}, Case{8032, 0, 0, 91018, 9}, Case{8032, 0, 0, 91017, 0},
        Case{8012, 0, 92001, 92001, 9}, Case{8012, 0, 0, 92001, 0}, Case{8028, 0, 92004, 92004, 9},
        Case{8026, 2, 92004, 92004, 9}, Case{8031, 2, 0, 91017, 9}, Case{8033, 2, 0, 91018, 9}}) {
    test::LoadOneSkill(c.skillInFile, u"1.0", u"9");
    stage_.spawns.clear();
    stage_.effects.clear();
    // The fixture is reused, so the same record is appended again on each pass and has to be
    // accepted.
    ASSERT_TRUE(SummonOwn(6810001));
    UseEventFrame(c.kind);
    spirit_.effectMode = c.effectMode;
    spirit_.linkedSkillId = c.linkedSkillId;
    spirit_.effectFloat = 1.5f;
    for (int update = 0; update < 3; ++update) Update();
    ASSERT_FALSE(stage_.effects.empty()) << c.kind;
    const jObject_Effect& e = *stage_.effects[0];
    EXPECT_EQ(e.ailmentKind, c.ailment) << c.kind << " " << c.skillInFile;
    if (c.ailment != 0) {
      EXPECT_FLOAT_EQ(e.fxFloatA, 1.5f) << c.kind;
    }
  }
  GetSkillTable().Clear();
}

TEST_F(SeanceFrameEventTest, LevelZeroGivesNegativeWorkValues) {
  ASSERT_TRUE(SummonOwn(6810001));
  UseEventFrame(8050);
  for (int update = 0; update < 3; ++update) Update();
  ASSERT_EQ(stage_.effects.size(), 1u);
  // The level is still 0, and (0 - 1) * 50 = -50: the product is signed and not clamped at zero.
  EXPECT_EQ(stage_.effects[0]->workA, -50);
  EXPECT_EQ(stage_.effects[0]->targetId, -1);
}

TEST_F(SeanceFrameEventTest, TwoEffectModeSpawnsBothEffects) {
  ASSERT_TRUE(SummonOwn(6810001));
  UseEventFrame(8030);
  spirit_.effectMode = 2;
  spirit_.secondEffectKind = 8040;
  for (int update = 0; update < 3; ++update) Update();
  ASSERT_EQ(stage_.spawns.size(), 2u);
  EXPECT_EQ(std::get<1>(stage_.spawns[0]), 8030);
  EXPECT_EQ(std::get<1>(stage_.spawns[1]), 8040);
  EXPECT_EQ(stage_.effects[1]->workA, 2000);
  EXPECT_EQ(stage_.effects[1]->targetId, -1);

  stage_.spawn = false;  // no first effect: the second is still asked for
  stage_.spawns.clear();
  UseEventFrame(8030);
  for (int update = 0; update < 3; ++update) Update();
  EXPECT_EQ(stage_.spawns.size(), 2u);
}

TEST_F(SeanceFrameEventTest, TwoEffectTargetRule) {
  struct Case {
    uint8_t kind;
    int16_t first;
    uint8_t want_kind;
    int16_t want_id;
  };
  // Under kind 4, 10005 loses 10000 and gives id 5, a plain 7 passes unchanged, and -1 drops the
  // kind to 0; kind 2 is passed through as it is.
  const Case cases[] = {{4, 10005, 4, 5}, {4, 7, 4, 7}, {4, -1, 0, -1}, {2, 7, 2, 7}};
  ASSERT_TRUE(SummonOwn(6810001));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    stage_.effects.clear();
    UseEventFrame(8050);
    spirit_.effectMode = 2;
    spirit_.targetKind = c.kind;
    spirit_.targetIds[0] = c.first;
    for (int update = 0; update < 3; ++update) Update();
    ASSERT_FALSE(stage_.effects.empty());
    EXPECT_EQ(stage_.effects[0]->targetKind, c.want_kind);
    EXPECT_EQ(stage_.effects[0]->targetId, c.want_id);
  }
}

TEST_F(SeanceObjectTest, ElementEffectKindsAndRelayTargetBounds) {
  struct Case {
    int32_t type;
    uint8_t element;
    int32_t kind;
  };
  // The kind does not follow the element's number: 1, 4, 2, 3 give 140 to 143. Type 6830002 turns
  // 142 into 140 for element 2, and elements 0 and 5 have no effect.
  const Case cases[] = {{6810001, 1, 140}, {6810001, 4, 141}, {6810001, 2, 142}, {6830002, 2, 140},
                        {6810001, 3, 143}, {6810001, 0, 0},   {6810001, 5, 0}};
  for (const Case& c : cases) {
    spirit_.typeId = c.type;
    spirit_.element = c.element;
    EXPECT_EQ(spirit_.ElementEffectKind(), c.kind) << c.type << " " << int{c.element};
  }
  spirit_.relayTargets[9] = 4;
  EXPECT_EQ(spirit_.GetRelayTarget(9), 4);
  // Valid indexes are 0 to 9; one step outside on either side is answered with 255.
  EXPECT_EQ(spirit_.GetRelayTarget(10), 255);
  EXPECT_EQ(spirit_.GetRelayTarget(-1), 255);
}

TEST_F(SeanceObjectTest, SummonEffectSitsBehindTypeFiveAndEndsAfterItsAnimation) {
  for (const int32_t type : {6810005, 6810001}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(SummonOwn(type));
    auto effect = std::make_unique<jObject>();
    effect->motionSet = motions_.get();
    effect->inUse = 1;
    effect->SetAction(0);
    // Without looping the animation comes to an end, which is the sign for the spirit to drop the
    // effect it owns.
    effect->SetLoop(0);
    spirit_.summonEffect = std::move(effect);
    Update();
    ASSERT_NE(spirit_.summonEffect, nullptr);
    EXPECT_DOUBLE_EQ(spirit_.summonEffect->GetX(), spirit_.GetX() - (type == 6810005 ? 12 : 0));
    for (int update = 0; update < 10 && spirit_.summonEffect; ++update) Update();
    EXPECT_EQ(spirit_.summonEffect, nullptr);
  }
}

TEST_F(SeanceObjectTest, QuestMarkChangesOnlyAfterARemovalAndFollowsTheSpirit) {
  test::QuestMarkPortFake marks;
  marks.motion_set = motions_.get();
  ASSERT_TRUE(SummonOwn(6810001));
  spirit_.SetQuestMark(0);
  EXPECT_EQ(marks.spirit_kinds, std::vector<int32_t>({0}));
  auto mark = std::make_unique<jObject>();
  mark->typeId = 1;
  mark->inUse = 1;
  mark->motionSet = motions_.get();
  mark->SetAction(0);
  spirit_.questMark = std::move(mark);
  spirit_.SetQuestMark(1);  // a mark is attached: nothing changes
  EXPECT_EQ(marks.spirit_kinds.size(), 1u);
  Update();
  ASSERT_NE(spirit_.questMark, nullptr);
  // The mark hangs 90 above the spirit and is looping after the update.
  EXPECT_DOUBLE_EQ(spirit_.questMark->GetY(), spirit_.GetY() - 90.0);
  EXPECT_EQ(spirit_.questMark->IsLoop(), 1);
  // Kind -1 removes the mark, and only then is kind 2 passed on to the port; kind 1 never got
  // there.
  spirit_.SetQuestMark(-1);
  EXPECT_EQ(spirit_.questMark, nullptr);
  spirit_.SetQuestMark(2);
  EXPECT_EQ(marks.spirit_kinds, std::vector<int32_t>({0, 2}));
}

}  // namespace
}  // namespace vaelmoor
