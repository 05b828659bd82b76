/*
 * Drives the local player through UpdateAction and inspects the messages a tick leaves in the
 * record sent_. A tick compares values such as speed, facing, air state, skill step, spell serial
 * and death flag with those last sent, and what differs decides the message type. The peers' copy
 * ('b') comes first, followed in most cases by the relay's ('r') and on some maps by one for the
 * field server ('f'). Because the sent values persist between ticks, a test settles or presets
 * them and clears the record before the change it examines. A second fixture fills the player with
 * known values and checks whole bodies.
 */
#include <vector>

#include "message_body.h"
#include "my_player_test_support.h"
#include "support/event_map_port_fake.h"

namespace vaelmoor::test {
namespace {

class MyPlayerReportsTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    // The two ids differ so that a test can tell which one a copy carries at byte 8: SendSerial
    // for the peers, MyCharacterId for the relay.
    SendSerial = 0x1234;
    MyCharacterId = 0x0A0B0C0D;
    // Settle the first report of the facing, then start from a clean record.
    player_.UpdateAction();
    sent_.sent.clear();
  }
};

TEST_F(MyPlayerReportsTest, ASpeedChangeSendsOnePlayerMoveToPeersAndRelay) {
  player_.SetAction(13);  // no handler changes the speed
  // This first tick makes 3.0 the last sent speed, so the later step to 3.1 is measured against a
  // known value.
  player_.moveSpeed = 3.0f;
  player_.UpdateAction();
  sent_.sent.clear();
  player_.SetPos(100.26, 50.0);
  player_.x = 100.26;  // the raw position goes to the peers unrounded
  player_.moveSpeed = 3.1f;
  player_.UpdateAction();
  ASSERT_EQ(sent_.sent.size(), 2u);
  const auto& peers = sent_.sent[0];
  const auto& relay = sent_.sent[1];
  EXPECT_EQ(peers.to, 'b');
  EXPECT_EQ(relay.to, 'r');
  // Read as little-endian words this is 0x0105, type 39 (0x27), length 48 (0x30) and 0x015C, which
  // equals the sum of the other three: 0x0105 + 0x27 + 0x30 = 0x15C. A change of type or length
  // therefore changes the last word too.
  const std::vector<uint8_t> header = {0x05, 0x01, 0x27, 0x00, 0x30, 0x00, 0x5C, 0x01};
  ASSERT_EQ(peers.bytes.size(), 48u);
  EXPECT_EQ(std::vector<uint8_t>(peers.bytes.begin(), peers.bytes.begin() + 8), header);
  EXPECT_EQ(GetLe32(peers.bytes.data() + 8), 0x1234u);
  EXPECT_EQ(GetLe32(relay.bytes.data() + 8), 0x0A0B0C0Du);
  EXPECT_EQ(GetLe32(peers.bytes.data() + 12), 42u);
  EXPECT_EQ(F32At(peers.bytes, 16), static_cast<float>(100.26));
  EXPECT_EQ(F32At(peers.bytes, 24), 3.1f);
  EXPECT_EQ(peers.bytes[28], 1);
  EXPECT_EQ(GetLe32(peers.bytes.data() + 32), 0u);  // no guild: war value 0
  EXPECT_EQ(GetLe16(peers.bytes.data() + 36), 0u);  // bonus 0, side -1
  // The id at byte 8 is where the copies are meant to differ, so the comparison starts behind it,
  // at byte 12.
  EXPECT_EQ(std::vector<uint8_t>(relay.bytes.begin() + 12, relay.bytes.end()),
            std::vector<uint8_t>(peers.bytes.begin() + 12, peers.bytes.end()));

  // The tick that sent 3.1 also recorded it as sent, so a second tick with nothing changed finds
  // no difference. Without that record the same report would go out again on each tick.
  sent_.sent.clear();
  player_.UpdateAction();
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(MyPlayerReportsTest, MoveReportCarriesTheGuildAndItemValues) {
  own_.guild_id = 4;
  own_.guild_side = 1;
  own_.bonus_item_kind = 3;
  own_.preview_item_kind = 7;
  own_.series_item_step = 9;
  player_.SetAction(13);
  // The speed is left alone here: turning away from the facing settled in SetUp is enough to cause
  // a movement report.
  player_.SetDirection(-1);
  player_.UpdateAction();
  ASSERT_EQ(sent_.sent.size(), 2u);
  const auto& m = sent_.sent[0].bytes;
  EXPECT_EQ(m[28], 255);  // facing left
  EXPECT_EQ(m[29], 7);
  EXPECT_EQ(GetLe32(m.data() + 32), 5u);
  // The kind fills the thousands and the side, raised by one, the rest: 3 * 1000 + (1 + 1) = 3002.
  // The same sum gives the 0 expected in the previous test for kind 0 and side -1.
  EXPECT_EQ(GetLe16(m.data() + 36), 3002u);
  EXPECT_EQ(GetLe32(m.data() + 40), 9u);
}

// Byte 44 of the movement report tells whether the own summoned spirit is out.
TEST_F(MyPlayerReportsTest, TheMoveReportFlagsTheOwnSummonedSpirit) {
  player_.SetAction(13);
  pools_.has_seance = true;
  // A spirit exists in both halves of the test, so the flag has to come from comparing its owner
  // with MyCharacterId and not from its mere presence.
  pools_.seance_owner_id = MyCharacterId + 1;  // another character's spirit
  player_.moveSpeed = 2.0f;
  player_.UpdateAction();
  ASSERT_EQ(sent_.sent.size(), 2u);
  EXPECT_EQ(sent_.sent[0].bytes[44], 0);
  sent_.sent.clear();
  pools_.seance_owner_id = MyCharacterId;
  // Another new speed makes sure that this tick has a report to carry the flag.
  player_.moveSpeed = 2.5f;
  player_.UpdateAction();
  ASSERT_EQ(sent_.sent.size(), 2u);
  EXPECT_EQ(sent_.sent[0].bytes[44], 1);
  EXPECT_EQ(sent_.sent[1].bytes[44], 1);
}

TEST_F(MyPlayerReportsTest, AirborneSpeedChangeIsRelayedOnlyOutsideThemeZero) {
  player_.SetAction(13);
  player_.m_bAirborne = 1;
  player_.m_airState = 1;
  // Presetting the sent state to the current one keeps the jump report (type 42) out of the way,
  // so the speed is what is left to report.
  player_.m_nSentActState = 1;
  player_.moveSpeed = 2.0f;
  stage_.theme = 0;
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 41}}));
  // The same header rule as for the PlayerMove, now with type 41 and length 44: 0x0105 + 0x29 +
  // 0x2C = 0x15A.
  const std::vector<uint8_t> header = {0x05, 0x01, 0x29, 0x00, 0x2C, 0x00, 0x5A, 0x01};
  EXPECT_EQ(std::vector<uint8_t>(sent_.sent[0].bytes.begin(), sent_.sent[0].bytes.begin() + 8),
            header);
  sent_.sent.clear();
  stage_.theme = 3;
  player_.moveSpeed = 2.5f;
  player_.UpdateAction();
  EXPECT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 41}, {'r', 41}}));

  // Riding in the air reports a PlayerMove.
  sent_.sent.clear();
  // State 4 takes precedence over the airborne flag, which is still 1 from above: the type is 39
  // and no longer 41. The sent state is moved along again so that the change of state itself is
  // not reported.
  player_.m_airState = 4;
  player_.m_nSentActState = 4;
  player_.moveSpeed = 2.0f;
  player_.UpdateAction();
  EXPECT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 39}, {'r', 39}}));
}

TEST_F(MyPlayerReportsTest, BrakingSuppressesTheReportButRecordsTheSpeed) {
  player_.SetAction(20);  // brakes only when dead
  player_.m_bBraking = 1;
  player_.moveSpeed = 2.0f;
  player_.UpdateAction();
  EXPECT_TRUE(sent_.sent.empty());
  // The speed counts as sent although no message left. That is why releasing the brake at the same
  // speed stays silent as well: 2.0 is compared with 2.0.
  EXPECT_EQ(player_.m_fSentMoveSpeed, 2.0f);
  player_.m_bBraking = 0;
  player_.UpdateAction();
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(MyPlayerReportsTest, SkillStepsReportAttackOrSkillAndResetsSendNothing) {
  player_.SetAction(13);
  player_.m_actionStep = 3;
  // The target kind selects the word that receives the target id. Kind 2 puts 17 at byte 20 and
  // leaves 65535 at byte 18; kind 1, used in the body test further down, does the reverse.
  player_.m_targetKind = 2;
  player_.m_targetIds[0] = 17;
  player_.m_effectKind = 1005;
  own_.attack[0] = 10;
  own_.attack[1] = 20;
  own_.attack[2] = 30;
  own_.attack[3] = 40;
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 43}, {'r', 43}}));
  const auto& a = sent_.sent[0].bytes;
  EXPECT_EQ(a.size(), 60u);
  EXPECT_EQ(a[17], 3);
  EXPECT_EQ(GetLe16(a.data() + 18), 65535u);
  EXPECT_EQ(GetLe16(a.data() + 20), 17u);
  EXPECT_EQ(GetLe16(a.data() + 22), 1005u);
  EXPECT_EQ(GetLe32(a.data() + 36), 20u);  // slots sent as 2, 1, 4, 3
  EXPECT_EQ(GetLe32(a.data() + 40), 10u);
  EXPECT_EQ(GetLe32(a.data() + 44), 40u);
  EXPECT_EQ(GetLe32(a.data() + 48), 30u);

  sent_.sent.clear();
  // Going back to step 0 sends nothing but is still recorded. Without that record the next step 3
  // would equal the last one sent and would not be reported.
  player_.m_actionStep = 0;
  player_.UpdateAction();
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(player_.m_nSentSkillStep, 0);

  // With this mode set, the same step 3 travels as type 49 instead of 43 and takes the skill value
  // along at byte 52.
  player_.m_bFrameEffectMode = 1;
  player_.m_fSkillValue = 2.5f;
  player_.m_actionStep = 3;
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 49}, {'r', 49}}));
  EXPECT_EQ(F32At(sent_.sent[0].bytes, 52), 2.5f);
  // The value is used up by the message, so a later report does not repeat it.
  EXPECT_EQ(player_.m_fSkillValue, 0.0f);
}

TEST_F(MyPlayerReportsTest, SpellOfTheSpecialSkillReportsMinusOne) {
  player_.SetAction(13);
  player_.m_bFrameEffectMode = 2;
  player_.m_nUseSkillId = 31304;
  player_.SetSpecialFlag(1);
  // A spell is detected by its serial differing from the last one sent, not by a step;
  // m_actionStep is not touched here.
  player_.m_nSpellSerial = 1;
  player_.m_nSpellValueA = 5;
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 49}, {'r', 49}}));
  // The test never sets m_fSkillValue, so the -1 comes from the combination of this skill, the
  // flag and the spell.
  EXPECT_EQ(F32At(sent_.sent[0].bytes, 52), -1.0f);
  EXPECT_EQ(GetLe32(sent_.sent[0].bytes.data() + 44), 0u);
  EXPECT_EQ(player_.m_nSentSpellSerial, 1);
  // Sending puts both spell values back to their idle settings, 0 for A and -1 for B, so the 5
  // cannot leak into the next spell.
  EXPECT_EQ(player_.m_nSpellValueA, 0);
  EXPECT_EQ(player_.m_nSpellValueB, -1);
}

TEST_F(MyPlayerReportsTest, PlayerSpellOfAnAreaSkillListsItsTargets) {
  player_.SetAction(13);
  player_.m_nUseSkillId = 2013;
  // Kind 4 moves the targets into the six-word list at byte 48 and leaves both single-target words
  // at 65535. With kind 1 the body test expects the opposite, one target at byte 20 and a list
  // full of 65535.
  player_.m_targetKind = 4;
  for (int i = 0; i < 6; ++i) player_.m_targetIds[i] = static_cast<int16_t>(100 + i);
  player_.m_nSpellSerial = 0x85;
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 46}, {'r', 46}}));
  const auto& s = sent_.sent[0].bytes;
  EXPECT_EQ(s.size(), 72u);
  EXPECT_EQ(GetLe16(s.data() + 20), 65535u);
  EXPECT_EQ(GetLe16(s.data() + 22), 65535u);
  // 0x85 read as a signed byte is -123, which is 0xFF85 as a 16-bit word. A serial below 0x80
  // would keep a zero high byte.
  EXPECT_EQ(GetLe16(s.data() + 32), 0xFF85u);  // low byte sign-extended
  EXPECT_EQ(s[47], 4);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetLe16(s.data() + 48 + 2 * i), 100u + i);
  // This is m_nSpellValueB, left at -1 by the test.
  EXPECT_EQ(GetLe32(s.data() + 60), 0xFFFFFFFFu);
}

TEST_F(MyPlayerReportsTest, DeathIsReportedOnceWhenNothingElseChanged) {
  player_.SetAction(13);
  player_.m_dead = 1;
  // The death flag and the air state both differ from what was sent, but a tick reports just one
  // of them. The jump wins, and the death stays pending until the next tick finds nothing ahead of
  // it.
  player_.m_airState = 1;  // reported first, as a jump
  player_.UpdateAction();
  EXPECT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 42}, {'r', 42}}));
  sent_.sent.clear();
  player_.UpdateAction();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', 47}, {'r', 47}}));
  EXPECT_EQ(sent_.sent[0].bytes[16], 1);
  sent_.sent.clear();
  player_.UpdateAction();
  EXPECT_TRUE(sent_.sent.empty());

  // On the gt battle maps the field server hears of it too.
  EventMapPortFake events;
  events.gt_event = true;
  // Clearing the flag is a change as well, so type 47 goes out again, this time with the extra
  // message 71 behind the usual two copies.
  player_.m_dead = 0;
  player_.UpdateAction();
  EXPECT_EQ(sent_.Types(),
            (std::vector<std::pair<char, uint16_t>>{{'b', 47}, {'r', 47}, {'f', 71}}));
  EXPECT_EQ(sent_.sent[2].bytes.size(), 12u);
}

TEST_F(MyPlayerReportsTest, RelayMoveGoesToTheRelayOnlyWithTheRoundedPosition) {
  // The values are chosen on either side of a rounding step to one decimal: 10.04 goes down to
  // 10.0 and 20.06 up to 20.1. The report sent by UpdateAction carries the raw x instead.
  player_.x = 10.04;
  player_.y = 20.06;
  player_.moveSpeed = 4.0f;
  player_.SendRelayMove();
  ASSERT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'r', 39}}));
  const auto& m = sent_.sent[0].bytes;
  EXPECT_EQ(GetLe32(m.data() + 8), 0x0A0B0C0Du);
  EXPECT_EQ(F32At(m, 16), static_cast<float>(10.0));
  EXPECT_EQ(F32At(m, 20), static_cast<float>(20.1));
  // Bytes 29, 32 and 36 hold the item and guild values in an ordinary movement report.
  // SendRelayMove fills them with -1, where a player without guild or bonus would otherwise show 0
  // at bytes 32 and 36.
  EXPECT_EQ(m[29], 255);
  EXPECT_EQ(GetLe32(m.data() + 32), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe16(m.data() + 36), 65535u);
}

// Whole bodies of the reports: every field of each layout in its place, nothing else written.
class MyPlayerReportBodyTest : public MyPlayerReportsTest {
 protected:
  // Neighbouring fields get different values, such as targets 17 to 22 and effect kinds 1005 and
  // 1006, so that two swapped fields show up as a mismatch.
  void SetUp() override {
    MyPlayerReportsTest::SetUp();
    own_.guild_id = 4;  // war value 5
    own_.guild_side = 1;
    own_.bonus_item_kind = 3;  // mark value 3002
    own_.preview_item_kind = 7;
    player_.SetAction(13);
    player_.SetPos(300.0, 200.0);
    player_.m_nUseSkillId = 31001;
    player_.m_targetKind = 1;
    for (int i = 0; i < 6; ++i) player_.m_targetIds[i] = static_cast<int16_t>(17 + i);
    player_.m_effectKind = 1005;
    player_.m_effectKind2 = 1006;
    player_.m_skillId = 777;
    player_.m_wActionStep = 4;
    player_.SetSkillStateByte(2);
    player_.m_cUseSkillLevel = 6;
    player_.m_nSkillOption1 = 8;
    player_.m_nSkillOption2 = 9;
    player_.m_tempWeaponId = 555;
    player_.m_skillUseSerial = 66;
  }
  // Checks that the tick sent exactly one message of this type to each receiver, then hands out
  // the peers' copy. A failed EXPECT does not stop the function, so at(0) is used to throw on an
  // empty record instead of reading past it. The reference points into the record and must not be
  // used after sent_.sent.clear().
  const std::vector<uint8_t>& Peers(uint16_t type) {
    EXPECT_EQ(sent_.Types(), (std::vector<std::pair<char, uint16_t>>{{'b', type}, {'r', type}}));
    return sent_.sent.at(0).bytes;
  }
};

TEST_F(MyPlayerReportBodyTest, SkillStepAsPlayerSkill) {
  player_.m_bFrameEffectMode = 1;
  player_.m_fSkillValue = 2.5f;
  player_.m_actionStep = 3;
  player_.UpdateAction();
  // Each triple is a byte offset, a width in bytes and the expected value. The position travels as
  // whole 16-bit numbers here, unlike the floats of the movement report.
  ExpectBody(Peers(49), {{12, 4, 42},
                         {16, 2, 300},
                         {18, 2, 200},
                         {20, 4, 31001},
                         {24, 1, 1},
                         {25, 1, 3},
                         {26, 1, 1},
                         {28, 2, 17},
                         {30, 2, 18},
                         {32, 2, 19},
                         {34, 2, 20},
                         {36, 2, 21},
                         {38, 2, 22},
                         {40, 2, 1005},
                         {42, 2, 1006},
                         {44, 4, 777},
                         {48, 1, 4},
                         {49, 1, 2},
                         {52, 4, FloatWord(2.5f)},
                         {56, 1, 6},
                         {57, 1, 8},
                         {58, 1, 9},
                         {60, 4, 0xFFFFFFFFu},
                         {72, 4, 0xFFFFFFFFu},
                         {76, 4, 0xFFFFFFFFu},
                         {80, 2, 0xFFFF},
                         {84, 4, 555},
                         {88, 4, 66}});
}

TEST_F(MyPlayerReportBodyTest, SkillStepAsPlayerAttack) {
  player_.m_bHandShot = 5;
  player_.m_actionStep = 3;
  own_.attack[0] = 10;
  own_.attack[1] = 20;
  own_.attack[2] = 30;
  own_.attack[3] = 40;
  player_.UpdateAction();
  // A single target id is sent: 17 appears at byte 18, and 18 to 22 from the fixture have no place
  // in this layout.
  ExpectBody(Peers(43), {{12, 4, 42},
                         {16, 1, 5},
                         {17, 1, 3},
                         {18, 2, 17},
                         {20, 2, 65535},
                         {22, 2, 1005},
                         {24, 2, 1006},
                         {28, 4, 777},
                         {32, 1, 4},
                         {33, 1, 2},
                         {36, 4, 20},
                         {40, 4, 10},
                         {44, 4, 40},
                         {48, 4, 30},
                         {52, 1, 8},
                         {53, 1, 9},
                         {56, 4, 66}});
}

TEST_F(MyPlayerReportBodyTest, SpellAsPlayerSpell) {
  player_.m_fSkillValue = 1.5f;
  player_.m_nSpellValueA = 12;
  player_.m_nSpellValueB = 13;
  player_.m_nSpellSerial = 0x85;
  player_.UpdateAction();
  // Value B (13) comes before value A (12) in the message, the reverse of the order in which they
  // are set.
  ExpectBody(Peers(46), {{12, 4, 42},     {16, 2, 300},   {18, 2, 200},   {20, 2, 17},
                         {22, 2, 65535},  {24, 2, 1005},  {26, 2, 1006},  {28, 4, 777},
                         {32, 2, 0xFF85}, {34, 2, 4},     {36, 4, 31001}, {40, 4, FloatWord(1.5f)},
                         {44, 1, 6},      {45, 1, 8},     {46, 1, 9},     {47, 1, 1},
                         {48, 2, 65535},  {50, 2, 65535}, {52, 2, 65535}, {54, 2, 65535},
                         {56, 2, 65535},  {58, 2, 65535}, {60, 4, 13},    {64, 4, 12},
                         {68, 4, 66}});
}

TEST_F(MyPlayerReportBodyTest, AirborneSpeedAndJump) {
  player_.m_bAirborne = 1;
  player_.m_airState = 2;
  player_.m_nSentActState = 2;
  player_.moveSpeed = 2.5f;
  // Any theme but 0 would do, as long as the relay gets its copy, which Peers insists on.
  stage_.theme = 3;
  player_.UpdateAction();
  ExpectBody(Peers(41), {{12, 4, 42},
                         {16, 1, 1},
                         {20, 4, FloatWord(2.5f)},
                         {24, 4, FloatWord(300.0f)},
                         {28, 4, FloatWord(200.0f)},
                         {32, 1, 7},
                         {36, 4, 5},
                         {40, 2, 3002}});

  sent_.sent.clear();
  // State 3 against the sent 2 turns the next report into a jump. The speed of 2.5 was already
  // sent by the tick above.
  player_.m_airState = 3;
  player_.speed = -4.0f;
  player_.UpdateAction();
  // Here the position precedes the speeds, while type 41 has the speed first.
  ExpectBody(Peers(42), {{12, 4, 42},
                         {16, 1, 3},
                         {20, 4, FloatWord(300.0f)},
                         {24, 4, FloatWord(200.0f)},
                         {28, 4, FloatWord(2.5f)},
                         {32, 4, FloatWord(-4.0f)},
                         {36, 1, 7}});
}

}  // namespace
}  // namespace vaelmoor::test
