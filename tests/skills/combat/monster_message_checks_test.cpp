// Monster messages whose values reach sprite frames, formats and the flat sound list.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat_test_fixture.h"
#include "field/field_state.h"
#include "skills/combat/monster_action.h"
#include "skills/combat/monster_death.h"
#include "skills/combat/monster_sound_tables.h"
#include "state/own_quests.h"
#include "support/notice_lines_record.h"
#include "support/quest_script_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class MonsterMessageChecksTest : public CombatTest {
 protected:
  void TearDown() override {
    g_pProject->gateMarkSprite = nullptr;
    CombatTest::TearDown();
  }
};

TEST_F(MonsterMessageChecksTest, TheHeadIconDrawsOnlyFramesTheIconSpriteHas) {
  std::vector<DrawCall> icon_calls;
  const auto icons = MakeSprite({{8, 8}, {8, 8}}, &icon_calls);
  g_pProject->gateMarkSprite = icons.get();
  struct Case {
    int8_t icon;
    size_t draws;
  };
  for (const Case& c :
       {Case{1, 1}, Case{2, 1}, Case{3, 0}, Case{127, 0}, Case{0, 0}, Case{-1, 0}, Case{-128, 0}}) {
    SCOPED_TRACE(int(c.icon));
    icon_calls.clear();
    jObject_Monster& monster = Monster(0, 0, 1000301);
    monster.layer = 1;
    monster.visible = 1;
    MonsterActionMsg m = Message(4, 0);
    m.icon = c.icon;
    OnMonsterAction(*stage_, m);
    EXPECT_EQ(monster.gateMark, c.icon);
    g_pProject->DrawMonsters(1, nullptr);
    EXPECT_EQ(icon_calls.size(), c.draws);
  }
}

TEST_F(MonsterMessageChecksTest, TheSpinningBossHearsItsFourthTechniqueFlatOutOfView) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/130_2_Attack2.wav"});
  Monster(0, 0, 1013003, 1900.0, 1900.0);
  MonsterActionMsg m = Message(MSG_TECH4, 0);
  m.x = 1900;
  m.y = 1900;
  OnMonsterAction(*stage_, m);
  // Out of view only the flat list plays: centre balance, once, not looped.
  const auto& plays = sounds.output()->plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].label, "1096 sound/Mob_Effect/130_2_Attack2.wav");
  EXPECT_EQ(plays[0].pan, 0.5f);
  EXPECT_EQ(plays[0].loop_count, 1);
  // A monster far from the listener is still heard at the flat play's full volume.
  const float flat_gain = plays[0].gain;
  EXPECT_GT(flat_gain, 0.0f);

  // In view, off to the listener's left: the flat play, then the positional one of the same row.
  Monster(0, 0, 1013003, 250.0, 300.0);
  m.x = 250;
  m.y = 300;
  OnMonsterAction(*stage_, m);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[1].label, "1096 sound/Mob_Effect/130_2_Attack2.wav");
  EXPECT_EQ(plays[1].pan, 0.5f);
  EXPECT_EQ(plays[1].gain, flat_gain);
  EXPECT_EQ(plays[2].label, "1096 sound/Mob_Effect/130_2_Attack2.wav");
  EXPECT_NE(plays[2].pan, 0.5f);
}

TEST_F(MonsterMessageChecksTest, TheTrapStartWithoutALocalPlayerIsHeardWhereTheTrapIs) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/trap_1_start.wav"});
  stage_->LocalPlayer = nullptr;
  // In view, but more than 700 from the map's origin: a listener there would hear nothing.
  Monster(0, 0, 1060014, 760.0, 540.0);
  MonsterActionMsg m = Message(MSG_START, 0);
  m.x = 760;
  m.y = 540;
  OnMonsterAction(*stage_, m);
  const auto& plays = sounds.output()->plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].label, "1050 sound/Mob_Effect/trap_1_start.wav");
  EXPECT_EQ(plays[0].pan, 0.5f);
}

TEST_F(MonsterMessageChecksTest, TheLiftWaitsForTwoEntriesAfterTheHitListWraps) {
  Monster(0, 0, 1000301);
  MonsterActionMsg m = Message(MSG_DAMAGE2, 0);
  m.damage = 40;
  m.hitY = 250;
  // Eight different places fill entries 0 to 7.
  for (uint16_t i = 0; i < 8; ++i) {
    m.hitX = static_cast<uint16_t>(100 + i);
    OnMonsterAction(*stage_, m);
  }
  // Entries 8, 9, 0 and 1 at one place. After the second and third of them the position is 0
  // and then 1: their two latest entries are equal, but the list has wrapped, so no lift until
  // the fourth.
  m.hitX = 500;
  for (int i = 0; i < 4; ++i) OnMonsterAction(*stage_, m);
  ASSERT_EQ(numbers_.numbers.size(), 12u);
  EXPECT_EQ(numbers_.numbers[8].y, 218);
  EXPECT_EQ(numbers_.numbers[9].y, 218);
  EXPECT_EQ(numbers_.numbers[10].y, 218);
  EXPECT_EQ(numbers_.numbers[11].y, 268);
  EXPECT_EQ(GetSkillsState().RecentHitPos, 2);
}

TEST_F(MonsterMessageChecksTest, DeathFilesPairWithTheirIdsAndNoIdNamesTwoFiles) {
  std::set<std::pair<std::string, int32_t>> pairs;
  std::map<int32_t, std::string> files;
  auto add = [&](int32_t id, const char* file) {
    pairs.insert({file, id});
    const auto [it, added] = files.emplace(id, file);
    EXPECT_EQ(it->second, file) << id;
  };
  for (const MonsterDeathSound& e : MonsterDeathSounds()) {
    add(e.soundId, e.file);
    if (e.file2 != nullptr) add(e.soundId2, e.file2);
  }
  EXPECT_EQ(pairs.size(), 233u);
  // The attack rows share the sound slots: an id keeps its file there too.
  for (const MonsterAttackSound& r : MonsterAttackSounds()) {
    const auto [it, added] = files.emplace(r.soundId, r.file);
    EXPECT_EQ(it->second, r.file) << r.soundId;
  }
}

class MonsterKillNoticeFormatTest : public MonsterMessageChecksTest {
 protected:
  void SetUp() override {
    MonsterMessageChecksTest::SetUp();
    MyInfoState& info = InstallOwnInfo();
    info.Quests().m_QuestData[30].idx = 30;
    info.Quests().m_QuestData[30].state = 1;
    info.Quests().m_QuestData[30].killMonster[1000301] = 2;
    quests_.integers[{"getkillMonsterCount", 30}] = 5;
  }
  void Kill() {
    Monster(0, 0, 1000301);
    MonsterActionMsg m = Message(MSG_DIE, 0);
    m.damage = 10;
    m.hitX = 400;
    m.hitY = 250;
    m.targetId = kOwnId;
    OnMonsterAction(*stage_, m);
  }
  QuestScriptPortFake quests_;
};

TEST_F(MonsterKillNoticeFormatTest, TableTextsAndQuestNamesAreNotReadAsOtherArguments) {
  // A progress text that asks for text where it is given a number, and a name with conversions:
  // neither reads an argument it was not given.
  StringTableFixture strings{{}, {{1010135, "done"}, {1032205, "%s and %d %n left %S"}}};
  quests_.names[30] = u"Wolves %d%s%n";
  Kill();
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"Wolves %d%s%n 2 / 5 (%s and %d %n left %S)");
}

}  // namespace
}  // namespace vaelmoor::test
