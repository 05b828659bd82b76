/*
 * Checks which reports the own pet sends, to whom, in what order and with which bytes. Live fields
 * are compared with copies of what was last reported, and the sink fake records each send with its
 * message type and a letter: b for the peers, r for the relay, f for the server. ReportEvents
 * handles damage, death, jump, attack and warp, one event per call. PetB_Report for walking pets
 * and PetA_Report for flying ones deal with movement; a walking pet that is not ridden holds its
 * events back in a frame that sent movement.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "field/field_state.h"
#include "message_body.h"
#include "net/field_msg_header.h"
#include "objects/pet_object.h"
#include "support/pet_report_sink_fake.h"

namespace vaelmoor {
namespace {

using Types = std::vector<std::pair<char, uint16_t>>;

class PetReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyCharacterId = 41;
    owner_.serverId = 41;
    pet_.owner = &owner_;
    pet_.hp = 25;
    pet_.recordN = 17;
    pet_.petClass = 2;
  }
  void TearDown() override {
    MyCharacterId = 0;
    SendSerial = 1;
  }

  jObject owner_;
  jObject_PET pet_;
  test::PetReportSinkFake sent_{pet_};
};

TEST_F(PetReportsTest, FatalDamageSendsTheServerReportThenTheDeath) {
  // 30 against 25 hit points: hp stops at 0 instead of -5, but the server still gets the full 30.
  // The peers get no damage report; the next call tells them of the death, and the third finds
  // nothing new.
  pet_.damageTaken = 30;
  pet_.ReportEvents();
  EXPECT_EQ(pet_.hp, 0);
  EXPECT_EQ(pet_.dead, 1);
  ASSERT_EQ(sent_.Types(), (Types{{'f', 260}}));
  const auto& report = sent_.sent[0];
  ASSERT_EQ(report.bytes.size(), 24u);
  EXPECT_EQ(report.U32(8), 0u);
  EXPECT_EQ(report.I16(12), 30);
  EXPECT_EQ(report.U32(16), 17u);
  EXPECT_EQ(report.I16(20), -1);

  sent_.sent.clear();
  pet_.ReportEvents();
  ASSERT_EQ(sent_.Types(), (Types{{'b', 277}, {'r', 277}}));
  EXPECT_EQ(sent_.sent[1].bytes.size(), 20u);
  EXPECT_EQ(sent_.sent[1].U32(12), 41u);
  EXPECT_EQ(sent_.sent[1].bytes[16], 1);
  EXPECT_EQ(sent_.sent[1].U32(8), 41u);

  sent_.sent.clear();
  pet_.ReportEvents();
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(PetReportsTest, SurvivedDamageTellsThePeersWithTheHitFlag) {
  // A serial that differs from the own id 41, so the two copies of the report can be told apart.
  SendSerial = 5;
  pet_.damageTaken = 10;
  pet_.hitFlag = 1;
  pet_.ReportEvents();
  EXPECT_EQ(pet_.hp, 15);
  // The flag goes out in byte 23 before it is cleared, so it marks one report only.
  EXPECT_EQ(pet_.hitFlag, 0);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 275}, {'r', 275}, {'f', 260}}));
  EXPECT_EQ(sent_.sent[0].U32(8), 5u);   // the peers get the serial as built
  EXPECT_EQ(sent_.sent[1].U32(8), 41u);  // the relay the own id
  EXPECT_EQ(sent_.sent[1].U32(16), 10u);
  EXPECT_EQ(sent_.sent[1].bytes[23], 1);
}

TEST_F(PetReportsTest, MissLeavesTheHitPointsAndReportsNoDamage) {
  // -1 marks a miss: hp stays and the server is told 0, while the copy keeps the raw -1, so the
  // same miss no longer differs from it.
  pet_.damageTaken = -1;
  pet_.ReportEvents();
  EXPECT_EQ(pet_.hp, 25);
  ASSERT_EQ(sent_.Types(), (Types{{'f', 260}}));
  EXPECT_EQ(sent_.sent[0].I16(12), 0);
  EXPECT_EQ(pet_.sentDamage, -1);
}

TEST_F(PetReportsTest, OneEventPerFrameInItsOrder) {
  // Jump and attack are both pending; the jump takes the first call and the attack waits for the
  // second.
  pet_.jumpKind = 1;
  pet_.skillId = 6;
  pet_.targetKind = 2;
  pet_.targetIds[0] = 300;
  pet_.ReportEvents();
  ASSERT_EQ(sent_.Types(), (Types{{'b', 272}, {'r', 272}}));
  sent_.sent.clear();
  pet_.ReportEvents();
  ASSERT_EQ(sent_.Types(), (Types{{'b', 273}, {'r', 273}}));
  const auto& attack = sent_.sent[1];
  ASSERT_EQ(attack.bytes.size(), 44u);
  EXPECT_EQ(attack.bytes[17], 6);
  EXPECT_EQ(attack.I16(18), -1);
  EXPECT_EQ(attack.I16(20), 300);
  EXPECT_EQ(attack.U32(28), 10u);
  EXPECT_EQ(attack.bytes[33], 1);
  EXPECT_EQ(attack.I16(40), 1);

  // A pending attack cleared again only updates the copy.
  sent_.sent.clear();
  // 0 differs from the 6 last sent, but it means no attack, so the copy follows without a message.
  pet_.skillId = 0;
  pet_.ReportEvents();
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(pet_.sentSkillId, 0);
}

TEST_F(PetReportsTest, WarpReportCarriesThePhase) {
  pet_.SetPos(120.0, 340.0);
  pet_.warpPhase = 1;
  pet_.ReportEvents();
  ASSERT_EQ(sent_.Types(), (Types{{'b', 279}, {'r', 279}}));
  const auto& warp = sent_.sent[1];
  ASSERT_EQ(warp.bytes.size(), 28u);
  EXPECT_EQ(warp.bytes[24], 1);
  EXPECT_EQ(warp.bytes[25], 2);
  EXPECT_EQ(pet_.sentWarpPhase, 1);
}

TEST_F(PetReportsTest, HeadersCarryTheirCheckWord) {
  const auto m = MakePetDead(3, 1);
  const FieldMsgHeader h = ReadFieldMsgHeader(m.data());
  EXPECT_EQ(h.type, 277);
  EXPECT_EQ(h.size, 20);
  // 0x0105 is 261, so the check word is 261 + 277 + 20 = 558; the two body values 3 and 1 do not
  // enter the sum.
  EXPECT_EQ(h.check, 0x0105 + 277 + 20);
}

// The report steps of the two kinds, at the end of the own pet's frame.
class PetReportStepTest : public PetReportsTest {
 protected:
  float F32(const test::PetReportSinkFake::Sent& m, size_t at) {
    const uint32_t bits = m.U32(at);
    float f = 0.0f;
    // Copies the bits instead of converting the number: the word 0x43520000 becomes 210.0f, not a
    // huge value.
    std::memcpy(&f, &bits, 4);
    return f;
  }
};

TEST_F(PetReportStepTest, MovementEveryFrameHoldsTheEventsBack) {
  pet_.moveKind = 1;
  pet_.SetPos(210.0, 330.0);
  pet_.damageTaken = 5;
  for (int frame = 0; frame < 3; ++frame) {
    sent_.sent.clear();
    // A new speed in each frame (1, 2, 3) differs from the sent copy, so movement goes out three
    // times and the damage stays pending. The fourth step finds no change and reports the damage:
    // 25 - 5 = 20.
    pet_.targetSpeed = 1.0f + static_cast<float>(frame);
    pet_.moveMode = 2;
    PetB_Report(&pet_);
    ASSERT_EQ(sent_.Types(), (Types{{'b', 267}, {'r', 267}})) << frame;
  }
  const auto& move = sent_.sent[1];
  ASSERT_EQ(move.bytes.size(), 36u);
  EXPECT_EQ(move.U32(12), 41u);
  EXPECT_FLOAT_EQ(F32(move, 16), 210.0f);
  EXPECT_FLOAT_EQ(F32(move, 24), 3.0f) << "the normal form carries targetSpeed";
  EXPECT_EQ(move.bytes[28], 2);
  EXPECT_EQ(move.bytes[32], 2);
  EXPECT_EQ(pet_.hp, 25) << "the damage waits";

  sent_.sent.clear();
  PetB_Report(&pet_);
  EXPECT_EQ(sent_.Types(), (Types{{'b', 275}, {'r', 275}, {'f', 260}}));
  EXPECT_EQ(pet_.hp, 20);
}

TEST_F(PetReportStepTest, FatalDamageGoesToTheServerAndTheDeathFollows) {
  pet_.moveKind = 1;
  pet_.workFlagA = 1;
  pet_.damageTaken = 30;
  PetB_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'f', 260}}));
  EXPECT_EQ(sent_.sent[0].I16(12), 30);
  sent_.sent.clear();
  PetB_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 277}, {'r', 277}}));
  EXPECT_EQ(sent_.sent[1].bytes[16], 1);
}

TEST_F(PetReportStepTest, AnAirborneWalkingPetSendsNoMoveButKeepsTheCopies) {
  pet_.moveKind = 1;
  // While this flag is set no movement goes out, but the copies still follow, so mode 1 and speed
  // 9 no longer count as a change afterwards.
  pet_.workFlagD = 1;
  pet_.moveMode = 1;
  pet_.targetSpeed = 9.0f;
  PetB_Report(&pet_);
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(pet_.sentMoveMode, 1);
  EXPECT_FLOAT_EQ(pet_.sentTargetSpeed, 9.0f);
}

TEST_F(PetReportStepTest, FlyingPetReportsItsAttachmentOnce) {
  pet_.moveKind = 2;
  pet_.attachKind = 2;
  pet_.attachId = 77;
  pet_.attachOffsetX = 90.0f;
  pet_.attachOffsetY = -70.0f;
  PetA_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 269}, {'r', 269}}));
  const auto& bird = sent_.sent[1];
  ASSERT_EQ(bird.bytes.size(), 52u);
  EXPECT_EQ(bird.bytes[16], 2);
  EXPECT_EQ(bird.U32(20), 77u);
  EXPECT_FLOAT_EQ(F32(bird, 40), 90.0f);
  EXPECT_FLOAT_EQ(F32(bird, 44), -70.0f);
  EXPECT_EQ(bird.bytes[49], 2);
  sent_.sent.clear();
  PetA_Report(&pet_);
  EXPECT_TRUE(sent_.sent.empty()) << "nothing changed";
  // The flag forces a report although the values equal their copies, and sending it clears the
  // flag.
  pet_.moveChanged = 1;
  PetA_Report(&pet_);
  EXPECT_EQ(sent_.Types(), (Types{{'b', 269}, {'r', 269}}));
  EXPECT_EQ(pet_.moveChanged, 0);
}

TEST_F(PetReportStepTest, RiddenWalkingPetSendsItsSpeedAndJump) {
  pet_.moveKind = 1;
  pet_.ridden = 1;
  pet_.moveSpeed = 4.0f;
  // For a ridden pet the jump goes out in the same step as the movement, where the normal form
  // would hold it back. Index 1 below is the relay's movement, index 3 the relay's jump.
  pet_.jumpKind = 1;
  PetB_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 267}, {'r', 267}, {'b', 272}, {'r', 272}}));
  EXPECT_FLOAT_EQ(F32(sent_.sent[1], 24), 4.0f) << "the ridden form carries moveSpeed";
  EXPECT_EQ(sent_.sent[1].bytes[31], 1);
  EXPECT_EQ(sent_.sent[3].bytes[40], 1);
  sent_.sent.clear();
  PetB_Report(&pet_);
  EXPECT_TRUE(sent_.sent.empty());
}

// Whole bodies of the pet's movement and jump reports: every field in its place, nothing else.
TEST_F(PetReportStepTest, MovementAndJumpBodiesHoldTheirFields) {
  using test::BodyWord;
  using test::ExpectBody;
  using test::FloatWord;
  pet_.SetPos(210.0, 330.0);
  pet_.SetDirection(-1);
  pet_.moveKind = 1;
  pet_.moveMode = 2;
  pet_.targetSpeed = 3.0f;
  pet_.workFlagD = 0;
  PetB_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 267}, {'r', 267}}));
  // Each entry is offset, width and expected value; floats are compared by their bits, and
  // direction -1 fills its single byte as 0xFF.
  ExpectBody(sent_.sent[0].bytes, {{12, 4, 41},
                                   {16, 4, FloatWord(210.0f)},
                                   {20, 4, FloatWord(330.0f)},
                                   {24, 4, FloatWord(3.0f)},
                                   {28, 1, 2},
                                   {29, 1, 0xFF},
                                   {32, 1, 2}});

  sent_.sent.clear();
  pet_.moveKind = 2;
  pet_.attachKind = 2;
  pet_.attachId = 77;
  pet_.attachOffsetX = 90.0f;
  pet_.attachOffsetY = -70.0f;
  pet_.moveChanged = 1;
  PetA_Report(&pet_);
  ASSERT_EQ(sent_.Types(), (Types{{'b', 269}, {'r', 269}}));
  ExpectBody(sent_.sent[0].bytes, {{12, 4, 41},
                                   {16, 1, 2},
                                   {20, 4, 77},
                                   {24, 4, FloatWord(210.0f)},
                                   {28, 4, FloatWord(330.0f)},
                                   {32, 4, FloatWord(3.0f)},
                                   {36, 1, 2},
                                   {37, 1, 0xFF},
                                   {40, 4, FloatWord(90.0f)},
                                   {44, 4, FloatWord(-70.0f)},
                                   {49, 1, 2}});

  sent_.sent.clear();
  // moveKind is still 2 and the direction still -1, so the 1 in byte 17 cannot come from the
  // direction.
  pet_.jumpKind = 3;
  pet_.moveSpeed = 2.5f;
  pet_.speed = -6.0f;
  pet_.goalX = 400.0f;
  pet_.ReportEvents();
  ASSERT_EQ(sent_.Types(), (Types{{'b', 272}, {'r', 272}}));
  ExpectBody(sent_.sent[0].bytes, {{12, 4, 41},
                                   {16, 1, 3},
                                   {17, 1, 1},  // a flying pet's jump faces right
                                   {20, 4, FloatWord(210.0f)},
                                   {24, 4, FloatWord(330.0f)},
                                   {28, 4, FloatWord(2.5f)},
                                   {32, 4, FloatWord(-6.0f)},
                                   {36, 4, FloatWord(400.0f)},
                                   {41, 1, 2}});
}

}  // namespace
}  // namespace vaelmoor
