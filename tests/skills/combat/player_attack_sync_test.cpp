/*
 * Checks how a character reacts to relayed attack and defence messages. The builders write raw
 * byte vectors, Relay passes them to the relay dispatcher as if a peer had sent them, and the
 * tests then read the character's fields, the recorded sparks and numbers, and the messages left
 * in sink_. An answer that is broadcast is played back into the dispatcher while the outer message
 * is still being handled. The recorders add up within a test, so several tests clear them between
 * steps.
 */
#include "skills/combat/player_attack_sync.h"

#include <gtest/gtest.h>

#include "platform/crt_random.h"
#include "skills/combat/player_combat_fixture.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "support/dialog_rules_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kAttackPeer = 21;

class PlayerAttackSyncTest : public PlayerCombatTest {
 protected:
  // The type is a parameter because 43 and 387 share this layout. Negative ids keep their bit
  // pattern in the cast, so -1 travels as 0xFFFF. Bytes not set here stay 0, and a test can patch
  // more fields into the returned vector.
  static std::vector<uint8_t> Attack(uint16_t type, int32_t id, int16_t player, int16_t monster) {
    std::vector<uint8_t> m = Message(type, 60);
    PutLe32(m.data() + attack_at::kCharacter, static_cast<uint32_t>(id));
    PutLe16(m.data() + attack_at::kPlayerTarget, static_cast<uint16_t>(player));
    PutLe16(m.data() + attack_at::kMonsterTarget, static_cast<uint16_t>(monster));
    return m;
  }
  // A defence report by `victim` about a hit of `attacker`.
  static std::vector<uint8_t> Defence(int32_t victim, int8_t state, int32_t damage,
                                      int32_t attacker = 3, uint8_t status = 0) {
    std::vector<uint8_t> m = Message(44, 60);
    PlayerDefenceMsg init;
    init.Init();
    // The body starts from what Init writes, so fields without a parameter here hold that
    // message's defaults instead of zeros. The first 12 bytes are skipped to keep what Message
    // wrote there. The copy has to come before the writes below, or it would overwrite them.
    std::copy(init.data() + 12, init.data() + 60, m.begin() + 12);
    PutLe32(m.data() + defence_at::kVictim, static_cast<uint32_t>(victim));
    m[defence_at::kHitState] = static_cast<uint8_t>(state);
    PutLe32(m.data() + defence_at::kDamage, static_cast<uint32_t>(damage));
    PutLe32(m.data() + defence_at::kAttacker, static_cast<uint32_t>(attacker));
    m[defence_at::kStatusKind] = status;
    return m;
  }
};

// The target from the two ids: both 0 clear it, a player id wins over a monster id, both
// negative keep the kind and first entry; the other entries always clear.
TEST_F(PlayerAttackSyncTest, AttackTargetsAndMotion) {
  // A player id of 0 still counts as a player when the monster id is not 0 as well: {0, 7} gives
  // kind 1 with first entry 0. With {-1, 7} the monster is taken, kind 2 and entry 7.
  struct Case {
    int16_t player, monster;
    uint8_t mode;
    int16_t first;
  } cases[] = {{0, 0, 0, -1}, {0, 7, 1, 0}, {-1, 7, 2, 7}, {-1, -1, 9, 33}};
  jObject_Player& p = Character(3, kAttackPeer);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << ", " << c.monster);
    p.SetAction(0);
    // The other rows expect neither 9 nor 33, so the {-1, -1} row shows that kind and first entry
    // were left alone.
    p.m_targetKind = 9;
    for (int32_t i = 0; i < 6; ++i) p.SetTargetId(i, 33);
    Relay(Attack(43, kAttackPeer, c.player, c.monster));
    EXPECT_EQ(p.m_targetKind, c.mode);
    EXPECT_EQ(p.m_targetIds[0], c.first);
    for (int32_t i = 1; i < 6; ++i) EXPECT_EQ(p.m_targetIds[i], -1);
    EXPECT_EQ(p.GetMotion(), 10);
  }
}

TEST_F(PlayerAttackSyncTest, AttackCarriesSkillAndElementAndRevealsTheAttacker) {
  jObject_Player& p = Character(3, kAttackPeer);
  p.m_untargetable = 3;
  p.m_combat.hitValue = 50;
  p.m_lockState = 12;
  std::vector<uint8_t> m = Attack(43, kAttackPeer, -1, 4);
  m[attack_at::kAttackKind] = 2;
  // 0xFE is read as a signed byte, -2, and the 0xFFFF of the second effect below as a signed
  // 16-bit -1.
  m[attack_at::kStep] = 0xFE;
  PutLe16(m.data() + attack_at::kEffectA, 1401);
  PutLe16(m.data() + attack_at::kEffectB, 0xFFFF);
  PutLe32(m.data() + attack_at::kSkillId, 31207);
  m[attack_at::kSkillLevel] = 12;
  m[attack_at::kSkillGroup] = 3;
  m[attack_at::kElement] = 4;
  m[attack_at::kElementLevel] = 6;
  Relay(m);
  EXPECT_EQ(p.m_attackKind, 2);
  EXPECT_EQ(p.m_actionStep, -2);
  EXPECT_EQ(p.m_effectKind, 1401);
  EXPECT_EQ(p.m_effectKind2, -1);
  EXPECT_EQ(p.m_attackSkillId, 31207);
  EXPECT_EQ(p.m_skillLevel, 12);
  EXPECT_EQ(p.m_hitCount, 3);
  EXPECT_EQ(p.m_element, 4);
  EXPECT_EQ(p.m_combat.elementLevel, 6);
  EXPECT_EQ(p.m_combat.hitValue, 0);
  EXPECT_EQ(p.m_lockState, 0);
  EXPECT_EQ(p.m_untargetable, 0);
}

// 43 reaches other players, 387 player shadows; motion 20 and the own id are left.
TEST_F(PlayerAttackSyncTest, AttackFindsItsPool) {
  // Both objects carry the same server id, so the message type alone decides which one reacts:
  // after 387 the shadow plays 10 and the player still stands at 0.
  jObject_Player& p = Character(3, kAttackPeer);
  jObject_PlayerShadow& s = Shadow(5, kAttackPeer);
  p.SetAction(0);
  s.SetAction(0);
  Relay(Attack(387, kAttackPeer, 0, 0));
  EXPECT_EQ(s.GetMotion(), 10);
  EXPECT_EQ(p.GetMotion(), 0);
  s.SetAction(20);
  p.SetAction(20);
  Relay(Attack(387, kAttackPeer, 0, 0));
  Relay(Attack(43, kAttackPeer, 0, 0));
  EXPECT_EQ(s.GetMotion(), 20);
  EXPECT_EQ(p.GetMotion(), 20);
}

TEST_F(PlayerAttackSyncTest, MissesShowTheirEffectUnlessQuiet) {
  jObject_Player& p = Character(3, kAttackPeer);
  // Damage -1 is a miss. The quiet flag removes the slide, the effect and the number, but the
  // reaction motion 14 still starts.
  std::vector<uint8_t> quiet = Defence(kAttackPeer, 2, -1);
  quiet[defence_at::kQuietMiss] = 1;
  Relay(quiet);
  EXPECT_EQ(p.GetMotion(), 14);
  EXPECT_EQ(p.m_sliding, 0);
  EXPECT_TRUE(Sparks().empty());
  EXPECT_TRUE(numbers_.numbers.empty());

  Relay(Defence(kAttackPeer, 2, -1));
  EXPECT_EQ(p.m_sliding, 1);
  EXPECT_FLOAT_EQ(p.m_slideSpeed, 8.0f);
  ASSERT_EQ(SparksOfKind(2102).size(), 1u);
  EXPECT_EQ(SparksOfKind(2102)[0].y, 270);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].kind, 3);
  EXPECT_EQ(numbers_.numbers[0].value, -1);
}

TEST_F(PlayerAttackSyncTest, HitStatesWithoutNumbers) {
  jObject_Player& p = Character(3, kAttackPeer);
  p.m_actionStep = 4;
  p.m_targetKind = 2;
  // The hit state decides here, not the damage: 30 would show a number in state 2, but in state 1
  // there is none and no spark.
  Relay(Defence(kAttackPeer, 1, 30));
  EXPECT_EQ(p.GetMotion(), 14);
  EXPECT_EQ(p.m_actionStep, 0);
  EXPECT_EQ(p.m_targetKind, 0);
  EXPECT_TRUE(Sparks().empty());
  EXPECT_TRUE(numbers_.numbers.empty());
  // State 0 on a character standing still: the stop stance.
  p.moveSpeed = 0.0f;
  Relay(Defence(kAttackPeer, 0, 30));
  EXPECT_EQ(p.GetMotion(), 9);
  p.moveSpeed = 4.0f;
  Relay(Defence(kAttackPeer, 0, 30));
  EXPECT_EQ(p.GetMotion(), 1);
}

// The damage-reduction flag takes a tenth, cut toward zero: 25 gives 23, 7 stays 7.
TEST_F(PlayerAttackSyncTest, ReductionFlagAndNumbers) {
  jObject_Player& p = Character(3, kAttackPeer);
  for (auto [damage, shown] : {std::pair{25, 23}, std::pair{7, 7}}) {
    numbers_.numbers.clear();
    p.SetResultFlag(4, 1);
    Relay(Defence(kAttackPeer, 2, damage));
    ASSERT_EQ(numbers_.numbers.size(), 1u);
    EXPECT_EQ(numbers_.numbers[0].value, shown);
    EXPECT_EQ(numbers_.numbers[0].kind, 0);
    EXPECT_EQ(numbers_.numbers[0].y, 210);
    // The lock state takes the reduced damage too: a tenth of 25 is 2.5, cut to 2, so the number
    // and the lock state are both 23.
    EXPECT_EQ(p.m_lockState, shown);
    EXPECT_EQ(p.GetMotion(), 14);
  }
  ASSERT_FALSE(SparksOfKind(2104).empty());
  EXPECT_EQ(SparksOfKind(2104)[0].value, kAttackPeer);
  // The local player's number is kind 1 and labelled by the relations.
  numbers_.numbers.clear();
  std::vector<uint8_t> own = Defence(kOwnId, 2, 30);
  PutLe32(own.data() + defence_at::kRelationB, 2);
  Relay(own);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].kind, 1);
  EXPECT_EQ(numbers_.numbers[0].flag, 2);
}

TEST_F(PlayerAttackSyncTest, ElementHitSetsTheReflectFlag) {
  jObject_Player& p = Character(3, kAttackPeer);
  std::vector<uint8_t> m = Defence(kAttackPeer, 2, 0);
  PutLe16(m.data() + defence_at::kElementWord, 0x104);
  Relay(m);
  EXPECT_EQ(p.m_resultFlags[3], 1);
  EXPECT_TRUE(numbers_.numbers.empty());
}

// An element hit shows the element's effect through the element hit spawner: kind 2550 for
// element 1, grown from scale 1.3 with its own sound, owned by the victim.
TEST_F(PlayerAttackSyncTest, ElementHitShowsTheGrowingElementEffect) {
  DialogRulesPortFake rules;
  WriteEffectPack(40, "data/obj/effect/normal", {2104, 2550});
  RecordingSoundPlayer sounds({"sound/Skill_Effect/Skill_2B_11.wav"});
  Character(3, kAttackPeer, 600.0, 300.0);
  std::vector<uint8_t> m = Defence(kAttackPeer, 2, 30);
  PutLe16(m.data() + defence_at::kElementWord, 0x101);
  Relay(m);
  jObject_Effect* element = nullptr;
  // Scale and growth live on the spawned object, so the search goes through the project's effect
  // pool instead of the recorded spawn requests. The inUse test skips free slots, whatever typeId
  // they hold.
  for (jObject_Effect& e : g_pProject->effects)
    if (e.inUse != 0 && e.typeId == 2550) element = &e;
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->serverId, kAttackPeer);
  EXPECT_FLOAT_EQ(element->GetScale(), 1.3f);
  EXPECT_EQ(element->growing, 1);
  EXPECT_FLOAT_EQ(element->scaleStep, 0.05f);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 666);
}

// Kind 35 lasts 200 ticks on the local player and 400 on others; kind 6 is stored alone; 37 is
// ignored; kind 11 with damage 10 keeps a strength of 25.
TEST_F(PlayerAttackSyncTest, DefenceStatusKinds) {
  jObject_Player& p = Character(3, kAttackPeer);
  Relay(Defence(kOwnId, 2, 30, 3, 35));
  EXPECT_EQ(own_->m_nCondition, 35);
  EXPECT_EQ(own_->m_wConditionFrames, 200);
  EXPECT_EQ(info_->Combat().statusKind, 35);
  EXPECT_EQ(info_->Combat().statusTime, 200);
  Relay(Defence(kAttackPeer, 2, 30, 3, 35));
  EXPECT_EQ(p.m_combat.statusKind, 35);
  EXPECT_EQ(p.m_combat.statusDuration, 400);
  // The recorder was not cleared after the hit on the local player, so a count of 1 also shows
  // that the local effect is not requested as kHeldB.
  EXPECT_EQ(sparks_.Of(SkillEffectSpawnPortFake::Call::kHeldB).size(), 1u);

  sparks_.requests.clear();
  p.m_sliding = 0;
  Relay(Defence(kAttackPeer, 2, 30, 3, 6));
  EXPECT_EQ(p.m_combat.statusKind, 6);
  EXPECT_TRUE(sparks_.Of(SkillEffectSpawnPortFake::Call::kHeldB).empty());
  Relay(Defence(kAttackPeer, 2, 30, 3, 37));
  EXPECT_EQ(p.m_combat.statusKind, 6);
  Relay(Defence(kAttackPeer, 2, 10, 3, 11));
  EXPECT_EQ(p.m_combat.statusStrength, 25);
  EXPECT_EQ(p.m_combat.statusDuration, 200);
}

// On the battle-match maps the second number and a miss number show only over the opponent.
TEST_F(PlayerAttackSyncTest, BattleMatchNumbers) {
  SetMap(102, 5);
  Character(3, kAttackPeer);
  Character(4, 22);
  games_.opponent = 22;
  auto with_second = [](int32_t victim) {
    std::vector<uint8_t> m = Defence(victim, 2, 30);
    PutLe32(m.data() + defence_at::kSecondKind, 5);
    PutLe32(m.data() + defence_at::kSecondValue, 9);
    return m;
  };
  // This victim is not the opponent, so the second number, kind 5, is dropped and the first one
  // shows as kind 0. Over the opponent the first turns to kind 1 and the second follows it.
  Relay(with_second(kAttackPeer));
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  EXPECT_EQ(numbers_.numbers[0].kind, 0);
  numbers_.numbers.clear();
  Relay(with_second(22));
  ASSERT_EQ(numbers_.numbers.size(), 2u);
  EXPECT_EQ(numbers_.numbers[0].kind, 1);
  EXPECT_EQ(numbers_.numbers[1].kind, 5);
  numbers_.numbers.clear();
  Relay(Defence(kAttackPeer, 2, -1));
  EXPECT_TRUE(numbers_.numbers.empty());
  EXPECT_EQ(SparksOfKind(2102).size(), 1u);
}

TEST_F(PlayerAttackSyncTest, KnockBackGuardsHoldTheVictim) {
  jObject_Player& p = Character(3, kAttackPeer);
  // One raised entry is enough to stop the slide. Without a guard the reaction slides at 8.0, as
  // the loud miss in MissesShowTheirEffectUnlessQuiet does.
  p.m_combat.antiKnockBack[1] = 1;
  Relay(Defence(kAttackPeer, 2, 30));
  EXPECT_EQ(p.m_sliding, 0);
  EXPECT_FLOAT_EQ(p.m_slideSpeed, 0.0f);
}

// The done-when of the reflect: item 8872041 holding 30 and D = 100 takes 30 hit points, reports
// the hit and extra damage of 30, then message 70 (30, 0); D = 2 gives 1.
TEST_F(PlayerAttackSyncTest, ReflectAnswerOfTheAttacker) {
  AddReflectItem(30);
  jObject_Player& p = Character(3, kAttackPeer);
  for (auto [damage, amount] : {std::pair{100, 30}, std::pair{2, 1}}) {
    sink_.sent.clear();
    info_->Stats().hp = 100;
    p.SetResultFlag(3, 1);
    // The answer is given by the client whose own character made the hit, so the attacker has to
    // be kOwnId; Defence's default of 3 would bring none.
    Relay(Defence(kAttackPeer, 2, damage, kOwnId));
    EXPECT_EQ(info_->Stats().hp, 100 - amount);
    EXPECT_EQ(p.m_resultFlags[3], 0);
    const auto reports = sink_.Of('b', 45);
    // The broadcast is looped back and played on the local player. A single report means that this
    // replay starts no second answer.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].I32(damage_at::kHitValue), amount);
    EXPECT_EQ(reports[0].I32(damage_at::kExtraDamage), amount);
    const auto server = sink_.Of('f', 70);
    ASSERT_EQ(server.size(), 1u);
    EXPECT_EQ(server[0].I32(12), amount);
    EXPECT_EQ(server[0].U16(16), 0);
  }
}

// Drain and aura answers; none runs for somebody else's hit, a miss or a hit without numbers.
TEST_F(PlayerAttackSyncTest, DrainAndAuraAnswers) {
  LoadSkillFile({{32204, {{2, 20.0f}}}, {10110, {}}});
  jObject_Player& p = Character(3, kAttackPeer);
  p.m_combat.drainLevel = 45;  // skill 32204 at level 5
  p.m_combat.aura10110Level = 3;
  std::vector<uint8_t> hit = Defence(kAttackPeer, 2, 50, kOwnId);
  hit[defence_at::kProcFlag1] = 1;
  // Each of these breaks one condition: attacker 3 is not the local character, damage -1 is a
  // miss, and hit state 1 shows no number.
  for (const std::vector<uint8_t>& other :
       {Defence(kAttackPeer, 2, 50, 3), Defence(kAttackPeer, 2, -1, kOwnId),
        Defence(kAttackPeer, 1, 50, kOwnId)})
    Relay(other);
  EXPECT_TRUE(sink_.sent.empty());
  Relay(hit);
  // Drain answers before the aura, so entry 0 belongs to skill 32204 and entry 1 to aura 10110;
  // the reports below keep that order.
  const auto server = sink_.Of('f', 70);
  ASSERT_EQ(server.size(), 2u);
  EXPECT_EQ(server[0].I32(12), 10);  // 20 % of 50
  EXPECT_EQ(server[0].U16(16), 0);
  EXPECT_EQ(server[0].I32(20), -1);  // only amount and kind are filled
  EXPECT_EQ(server[1].I32(12), 1);
  EXPECT_EQ(server[1].U16(16), 6);
  const auto reports = sink_.Of('b', 45);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].U8(damage_at::kStatusKind), 6);
  EXPECT_EQ(reports[1].I32(damage_at::kSkillId), 10110);
  EXPECT_EQ(reports[1].U8(damage_at::kSkillLevel), 3);
  // Aura 10110 at level 21 does nothing.
  sink_.sent.clear();
  p.m_combat.drainLevel = 0;
  p.m_combat.aura10110Level = 21;
  Relay(hit);
  EXPECT_TRUE(sink_.sent.empty());
}

// The recoil reads the victim's recoil level in the table of the local character's own skill,
// 13310 before 14310; r equal to the truncated rate still recoils.
TEST_F(PlayerAttackSyncTest, RecoilUsesTheOwnSkillsTable) {
  LoadSkillFile({{13310, {{3, 30.0f}}}, {14310, {{3, 99.0f}}}});
  info_->loaded = 1;
  // 14310 takes the first slot and has the higher rate of 99. A lookup by slot order would recoil
  // on a draw of 31 as well, and the first half would fail.
  info_->Skills().skillTab1[0] = {.id = 14310, .level = 1};
  info_->Skills().skillTab1[1] = {.id = 13310, .level = 1};
  jObject_Player& p = Character(3, kAttackPeer);
  p.m_combat.recoilLevel = 5;
  // Tries seeds from 0 up until the first draw modulo 100 is `wanted`. The search itself uses up
  // that draw, so the caller seeds again with the result. This works as long as the recoil's draw
  // is the first one after seeding; an extra CrtRand call before it would shift the result.
  auto seed_drawing = [](int32_t wanted) {
    for (uint32_t seed = 0;; ++seed) {
      CrtSrand(seed);
      if (CrtRand() % 100 == wanted) return seed;
    }
  };
  CrtSrand(seed_drawing(31));
  Relay(Defence(kAttackPeer, 2, 50, kOwnId));
  EXPECT_TRUE(sink_.Of('b', 45).empty());
  CrtSrand(seed_drawing(30));
  Relay(Defence(kAttackPeer, 2, 50, kOwnId));
  const auto reports = sink_.Of('b', 45);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].I32(damage_at::kSkillId), 13310);
  // The level reported is the victim's recoil level 5, not the level 1 of the own skill.
  EXPECT_EQ(reports[0].U8(damage_at::kSkillLevel), 5);
  EXPECT_EQ(reports[0].U8(damage_at::kStatusKind), 6);
  const auto effects = sink_.Of('b', 703);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].I32(16), kAttackPeer);
  EXPECT_EQ(effects[0].I32(20), 2734);
  ASSERT_EQ(sink_.Of('f', 70).size(), 1u);
  EXPECT_EQ(sink_.Of('f', 70)[0].U16(16), 6);
}

}  // namespace
}  // namespace vaelmoor::test
