/*
 * Checks how a skill use becomes a pooled effect and a sound. Two spawn forms are compared, one
 * for the local player and one for other players; they differ in their sound table, in where the
 * sound is placed and in the caster fields they copy. Each test spawns through the two helpers of
 * the fixture, then reads back the effect or the recorded sounds. What is copied at the spawn
 * matters later, because the hit pass reads sides and element from the effect and not from its
 * caster.
 */
#include "skills/skill_effect_spawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/player_object.h"
#include "objects/skill_effect_fields.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/skill_effect_sounds.h"
#include "stage/my_stage_combat.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "support/recording_sound_player.h"

namespace vaelmoor {
namespace {

using test::RecordingSoundPlayer;

constexpr std::string_view kBow = "sound/Cha_Effect/Cha_bow.wav";
constexpr std::string_view kPierce = "sound/Cha_Effect/Cha_MJ_width.wav";  // 1071
constexpr std::string_view kTh = "sound/Skill_Effect/Skill_TH_M_2.wav";    // 1554
constexpr std::string_view kPs = "sound/JQV_SND/qz_ps_07.wav";             // 1685
constexpr std::string_view kSky = "sound/Skill_Effect/brokensky1.wav";     // 1519, 1708
constexpr std::string_view kR22 = "sound/Skill_Effect/Skill_2R_22.wav";    // 1519, 1539

class SkillEffectSpawnerTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    // Only these kinds have a sprite in the tests. A kind left out, such as 1500, cannot spawn, so
    // a new test must add its kind here first.
    LoadSkillEffects({1071, 1112, 1539, 1554, 1685, 1708, 2000, 10001, 10002});
    // The other caster has server id 55 and stands at (500, 300), 100 to the right of the local
    // player at x 400.
    other_ = &Player(3, 55, 500.0, 300.0);
  }
  // The last two arguments choose the use serial: with false the effect takes the caster's own,
  // with true it takes the number that follows. Power 77 here and 66 in the other helper show
  // which form made an effect.
  jObject_Effect* Mine(int32_t kind, bool sound = true) {
    return SkillEffectSpawner::SpawnMySkillEffect(*stage_, own_, kind, 77, sound, false, 0);
  }
  jObject_Effect* Others(int32_t kind, bool sound = true) {
    return SkillEffectSpawner::SpawnPlayerSkillEffect(*stage_, other_, kind, 66, sound);
  }
  static std::vector<int32_t> Ids(const RecordingSoundPlayer& sounds) {
    std::vector<int32_t> ids;
    for (const auto& s : sounds.Started()) ids.push_back(s.id);
    return ids;
  }

  jObject_Player* other_ = nullptr;
};

TEST_F(SkillEffectSpawnerTest, KindBands) {
  RecordingSoundPlayer sounds({kBow});
  struct Case {
    int32_t kind;
    bool spawns;
  };
  // The lambda-free table runs both forms on each kind, since they must agree on which kinds spawn
  // even though their sounds differ.
  for (const Case c : {Case{2000, true}, Case{2001, false}, Case{1000, false}, Case{0, false},
                       Case{10001, true}, Case{10002, true}, Case{11000, false}}) {
    EXPECT_EQ(Mine(c.kind) != nullptr, c.spawns) << c.kind;
    EXPECT_EQ(Others(c.kind) != nullptr, c.spawns) << c.kind;
  }
  // Only the local form's odd bow kind made a sound.
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 900);
  EXPECT_EQ(sounds.Started()[0].path, kBow);
}

// The sprite has to be looked up before an effect is taken from the pool. In the other order a
// failed spawn would leave an effect in use, and the count after the two refusals would not be 0.
TEST_F(SkillEffectSpawnerTest, AKindWithoutSpriteTakesNoPoolEffect) {
  EXPECT_EQ(Mine(1500), nullptr);
  EXPECT_EQ(Others(1500), nullptr);
  EXPECT_EQ(EffectsInUse(), 0);
  EXPECT_NE(Mine(2000), nullptr);
  EXPECT_EQ(EffectsInUse(), 1);
}

TEST_F(SkillEffectSpawnerTest, HiddenEffectsAndNoMapGiveNothing) {
  stage_->Combat().EffectsHidden = 1;
  EXPECT_EQ(Mine(2000), nullptr);
  EXPECT_EQ(Others(2000), nullptr);
  // Shown again before the map goes, so that the missing map alone explains the next two refusals.
  stage_->Combat().EffectsHidden = 0;
  g_pProject->mapView.reset();
  EXPECT_EQ(Mine(2000), nullptr);
  EXPECT_EQ(Others(2000), nullptr);
}

TEST_F(SkillEffectSpawnerTest, TheTwoFormsHaveTheirOwnTables) {
  RecordingSoundPlayer sounds({kPierce, kPs});
  Mine(1071);    // the local table only
  Others(1071);  // silent
  Others(1685);  // the other table only
  Mine(1685);    // silent
  // Two sounds from four spawns: id 2 is the local form's for kind 1071, id 2669 the other form's
  // for kind 1685. A kind known to one table is silent in the other, though both forms still run.
  EXPECT_EQ(Ids(sounds), (std::vector<int32_t>{2, 2669}));
}

TEST_F(SkillEffectSpawnerTest, OtherCastersSoundsArePlacedExceptTheListedKinds) {
  RecordingSoundPlayer sounds({"sound/Cha_Effect/Cha_bow.wav", kTh});
  // Moves the listener away from the caster: the effect appears at x 500, so 500 - 100 gives the
  // 400 pixels.
  own_->SetPos(100.0, 300.0);
  Others(1112);  // without position
  Others(1554);  // at the effect, 400 pixels from the local player
  Mine(1554);    // the local form: without position
  // Held as a reference, so the play added further down shows up in the same list as its fourth
  // entry.
  const auto& plays = sounds.output()->plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(sounds.Started()[1].id, 153);
  EXPECT_EQ(sounds.Started()[1].path, kTh);
  // Plays 0 and 2 have no position and share the same pan. Play 1 is placed, so it leans to one
  // side and is quieter than the same sound played by the local form.
  EXPECT_FLOAT_EQ(plays[0].pan, plays[2].pan);
  EXPECT_NE(plays[1].pan, plays[0].pan);
  EXPECT_LT(plays[1].gain, plays[2].gain);

  // Without a local player the caster hears itself: no distance.
  stage_->LocalPlayer = nullptr;
  Others(1554);
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_FLOAT_EQ(plays[3].pan, plays[0].pan);
}

TEST_F(SkillEffectSpawnerTest, OffScreenOrUnaskedEffectsAreSilent) {
  RecordingSoundPlayer sounds({kTh});
  // The sound flag silences the effect but does not stop it from spawning; the same holds below
  // for a caster far off the screen, where the sound is asked for and still not started.
  EXPECT_NE(Others(1554, false), nullptr);
  other_->SetPos(3500.0, 3500.0);
  EXPECT_NE(Others(1554), nullptr);
  EXPECT_TRUE(sounds.Started().empty());
}

TEST_F(SkillEffectSpawnerTest, EffectsCarryTheCastersIdentity) {
  own_->layer = 2;
  own_->m_partyId = 12;
  own_->m_skillUseSerial = 41;
  own_->m_soulForm = 1;
  jObject_Effect* mine = Mine(2000);
  // Asserted before the fields are read, because a refused spawn returns null.
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->serverId, kOwnId);
  EXPECT_EQ(mine->layer, 2);
  EXPECT_EQ(mine->attackPower, 77);
  EXPECT_EQ(mine->fromMonster, 0);
  EXPECT_EQ(mine->fxIntC, 12);
  EXPECT_EQ(mine->fxIntI, 41);
  EXPECT_DOUBLE_EQ(mine->GetX(), 400.0);
  jObject_Effect* given =
      SkillEffectSpawner::SpawnMySkillEffect(*stage_, own_, 2000, 0, true, true, 0);
  ASSERT_NE(given, nullptr);
  // The caller's 0 wins over the caster's serial 41. Zero is therefore a real value here and does
  // not mean "take the caster's".
  EXPECT_EQ(given->fxIntI, 0);

  other_->m_isShadow = 1;
  other_->m_guildId = 900;
  other_->name.Assign(u"Rin");
  jObject_Effect* theirs = Others(2000);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(theirs->serverId, 55);
  EXPECT_EQ(theirs->attackPower, 66);
  EXPECT_EQ(theirs->fxFlagK, 1);
  EXPECT_EQ(theirs->fxIntB, 900);
  EXPECT_EQ(std::u16string(theirs->name.c_str()), u"Rin");
  EXPECT_EQ(theirs->fxIntI, -1);  // the other form sets no serial
}

// The side rules of the hit pass and its element relation read what the spawn copied from the
// caster: its guild, battle side, chaos war team, battle-map role and element.
TEST_F(SkillEffectSpawnerTest, EffectsCarryTheCastersSidesAndElement) {
  own_->m_guildId = 31;
  own_->m_teamA = 1;
  own_->m_sideByte = 2;
  // The effect's battle side is the first of these two bytes, 3 for the local player and 2 for the
  // other one below.
  own_->m_battleBytes = {3, 4};
  // The local player's element and its level come from the own combat state, as 5 and 6, and not
  // from the player object. For another player both are read from the object itself.
  InstallOwnInfo().Combat().elementBytes = {5, 6};
  jObject_Effect* mine = Mine(2000);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(EffectHitFields::GuildId(*mine), 31);
  EXPECT_EQ(EffectHitFields::TeamA(*mine), 1);
  EXPECT_EQ(EffectHitFields::TeamB(*mine), 2);
  EXPECT_EQ(EffectHitFields::BattleSide(*mine), 3);
  EXPECT_EQ(EffectHitFields::Element(*mine), 5);
  EXPECT_EQ(EffectHitFields::ElementLevel(*mine), 6);

  // The other form takes team A from the team id, where the local form used a different field.
  // Team 0 must arrive as 0: it is a real team, and only -1 stands for none.
  other_->m_teamId = 0;
  other_->m_sideByte = 1;
  other_->m_battleBytes = {2, 0};
  other_->m_element = 4;
  other_->m_combat.elementLevel = 9;
  jObject_Effect* theirs = Others(2000);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(EffectHitFields::TeamA(*theirs), 0);
  EXPECT_EQ(EffectHitFields::TeamB(*theirs), 1);
  EXPECT_EQ(EffectHitFields::BattleSide(*theirs), 2);
  EXPECT_EQ(EffectHitFields::Element(*theirs), 4);
  EXPECT_EQ(EffectHitFields::ElementLevel(*theirs), 9);

  // Casters without teams give the "none" values the side rules skip.
  other_->m_teamId = -1;
  other_->m_sideByte = -1;
  jObject_Effect* unteamed = Others(2000);
  ASSERT_NE(unteamed, nullptr);
  EXPECT_EQ(EffectHitFields::TeamA(*unteamed), -1);
  EXPECT_EQ(EffectHitFields::TeamB(*unteamed), -1);
}

// A caster's skill step gives the effect its travel; the caster's guild and party stay for the
// hit pass, which spares them.
TEST_F(SkillEffectSpawnerTest, AStepsTravelLeavesTheCastersGuildAndParty) {
  other_->m_guildId = 900;
  jObject_Effect* theirs = Others(2000);
  ASSERT_NE(theirs, nullptr);
  // The party was not set in this test, so the value is noted before the step and compared after
  // it.
  const int32_t party = EffectHitFields::PartyId(*theirs);
  // One call writes the range to two places, the hit pass's counter and workB, and both must read
  // 150. Neither may share storage with the guild or party, or the hit pass would lose the sides
  // it has to spare.
  SkillEffectFields::SetRange(*theirs, 150);
  EXPECT_EQ(EffectHitFields::Counter(*theirs), 150);
  EXPECT_EQ(theirs->workB, 150);
  EXPECT_EQ(EffectHitFields::GuildId(*theirs), 900);
  EXPECT_EQ(EffectHitFields::PartyId(*theirs), party);
}

// Sound id 1519 belongs to two files: kind 1539 plays one and kind 1708 the other. Playing them in
// turn shows that the file is chosen by path each time; a sound kept by id alone would repeat the
// first file.
TEST_F(SkillEffectSpawnerTest, SoundOneFiveOneNinePlaysEachOfItsFiles) {
  RecordingSoundPlayer sounds({kR22, kSky});
  Mine(1539);
  Mine(1708);
  Mine(1539);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].path, kR22);
  EXPECT_EQ(started[1].path, kSky);
  EXPECT_EQ(started[2].path, kR22);
  for (const auto& s : started) EXPECT_EQ(s.id, 1519);
}

TEST(SkillEffectSoundsTest, TableSizesAndKnownEntries) {
  int32_t local = 0;
  int32_t other = 0;
  // Counting the whole band catches an entry lost or added by accident in either table. The totals
  // differ because each form has kinds the other lacks, so a deliberate table change must update
  // its own total.
  for (int32_t kind = 1001; kind <= 1999; ++kind) {
    local += FindSkillEffectSound(kind, true).has_value() ? 1 : 0;
    other += FindSkillEffectSound(kind, false).has_value() ? 1 : 0;
  }
  EXPECT_EQ(local, 473);
  EXPECT_EQ(other, 444);
  const auto s = FindSkillEffectSound(1742, true);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->id, 1543);
  EXPECT_STREQ(s->path, "sound/Skill_Effect/Skill_CS3_2.wav");
  EXPECT_EQ(FindSkillEffectSound(1772, false)->id, 1560);
  // Kind 10001 does spawn an effect, but it has no entry in this table, so a missing entry says
  // nothing about whether a kind can spawn.
  EXPECT_FALSE(FindSkillEffectSound(10001, true).has_value());
  EXPECT_TRUE(PlaysWithoutPosition(1966));
  EXPECT_FALSE(PlaysWithoutPosition(1967));
  EXPECT_FALSE(PlaysWithoutPosition(1403));
}

}  // namespace
}  // namespace vaelmoor
