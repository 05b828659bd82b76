/*
 * Drives PlayItemSkill and the effect creators, and checks the effects, sounds, shuffled offsets
 * and notices that result. The skill id picks the path: 9001 makes two kind 400 sparks at the
 * given place, while 9004 reorders the shared BurstOffsets and spreads twenty kind 401 effects
 * from the screen centre. An id without a record or a case makes no effect. The values stored in
 * an effect are read back through ItemEffectFields. Skills state, game data, messages, clock and
 * AccountLevel outlive a single test, so the fixture resets them.
 */
#include "skills/item_skill_effects.h"
#include "gui/system_message_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gamedata/gamedata_state.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/item_effect_fields.h"
#include "skills/skills_state.h"
#include "state/state_test_items.h"
#include "support/recording_sound_player.h"

namespace vaelmoor {
namespace {

using F = ItemEffectFields;
using test::RecordingSoundPlayer;

constexpr const char* kSparkSound = "sound/JQV_SND/qz_is_04.wav";
constexpr int32_t kOtherId = 55;

// Kinds 400 and 401 have sprites; the item skills 9001 (value 0 = 250.7, value 1 = 12.5, four
// targets, display byte 9), 9002 and 9004 have records; the local player (id 7) stands at
// (400, 300) facing left with mode code 3 and mode byte 4.
class ItemSkillEffectsTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    ResetSkillsState();
    ResetSystemMessageState();
    ResetGameDataState();
    LoadSevenMotionPack({400, 401});
    ASSERT_TRUE(test::LoadTestSkills(
        "M000011.spr",
        {{.id = 9001, .sendByte = 4, .rows = {{0, 250.7f}, {1, 12.5f}}, .displayByte = 9},
         {.id = 9002, .rows = {{0, 5.0f}}},
         {.id = 9004, .rows = {}}}));
    own_->SetDirection(-1);
    own_->m_nModeCode = 3;
    own_->m_nModeSub = 4;
  }
  void TearDown() override {
    ClearTestClock();
    AccountLevel = 0;
    ResetGameDataState();
    ResetSystemMessageState();
    ResetSkillsState();
    EffectSpawnTest::TearDown();
  }

  // Effect group 47 with a one-frame sprite and seven one-frame motions for each kind, so that
  // the effects can take motion 6.
  static void LoadSevenMotionPack(std::initializer_list<uint32_t> kinds) {
    std::vector<uint8_t> motions;
    PackField(motions, "fx", 128);
    PackField(motions, "fx", 128);
    // Seven motions are numbered 0 to 6, and 6 is the one the new effects must take.
    PackLe(motions, 7, 4);
    for (int32_t m = 0; m < 7; ++m) {
      PackLe(motions, 0, 4);
      PackField(motions, "m", 20);
      PackLe(motions, 1, 4);
      for (const int16_t v : {0, 4, 0, 0, 0, 0, -1, 0, 0, 1, -1, 0, 0, 2, 0})
        PackLe(motions, static_cast<uint16_t>(v), 2);
    }
    std::vector<test::PackRecord> sprite_records, motion_records;
    for (uint32_t kind : kinds) {
      sprite_records.push_back({0, 0, {kind}, test::PlainSpriteRecord("fx", 1)});
      motion_records.push_back({0, 0, {kind}, motions});
    }
    WriteBytes("data/OBJ/effect/other.csp", test::SpritePackBytes(sprite_records));
    WriteBytes("data/OBJ/effect/other.cmo", test::MotionPackBytes(motion_records));
    ASSERT_TRUE(LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo",
                                 false));
  }
  // Returns the effects in slot order. The tests rely on new effects filling the free slots
  // upwards, since they take sparks[0] as the first one made and burst[i] as number i.
  static std::vector<jObject_Effect*> EffectsOf(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  // Every pool effect but `free` in use, of a kind nothing reads.
  static void FillPool(int32_t free) {
    // Slots below free stay open: FillPool(1) leaves room for one more effect, FillPool(5) for
    // five.
    for (size_t i = static_cast<size_t>(free); i < static_cast<size_t>(g_pProject->effects.Size());
         ++i)
      PooledEffect(static_cast<int32_t>(i), 999);
  }
};

TEST_F(ItemSkillEffectsTest, OwnSparksGoLeftThenRightToThePlaceWithOneFlatSound) {
  RecordingSoundPlayer sounds({kSparkSound});
  PlayItemSkill(*stage_, own_, 9001, 3, 600.0, 320.0);
  const std::vector<jObject_Effect*> sparks = EffectsOf(400);
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->GetDirection(), -1);
  EXPECT_EQ(sparks[1]->GetDirection(), 1);
  for (jObject_Effect* s : sparks) {
    EXPECT_DOUBLE_EQ(s->GetX(), 600.0);
    EXPECT_DOUBLE_EQ(s->GetY(), 320.0);
    EXPECT_EQ(s->motion, 6);
    EXPECT_EQ(F::OwnerId(*s), kOwnId);
    EXPECT_EQ(F::FacingByte(*s), 255) << "the owner's facing";
    EXPECT_EQ(F::Param(*s), 250) << "value 0 truncated";
    EXPECT_EQ(F::FlagByte(*s), 0);
    EXPECT_EQ(F::OwnerModeCode(*s), 3);
    EXPECT_EQ(F::OwnerModeByte(*s), 4);
    EXPECT_EQ(F::DisplayByte(*s), 0) << "only other players' sparks take it";
    EXPECT_FLOAT_EQ(F::DisplayFloat(*s), 0.0f);
    EXPECT_EQ(F::TargetId(*s), -1);
    EXPECT_EQ(F::TargetKind(*s), 0);
    EXPECT_EQ(F::MaxTargets(*s), 4);
    EXPECT_EQ(F::Level(*s), 3);
    EXPECT_EQ(F::SkillId(*s), 9001);
    EXPECT_EQ(F::LifeCounter(*s), 150);
  }
  const std::vector<RecordingSoundPlayer::Sound> started = sounds.Started();
  ASSERT_EQ(started.size(), 1u) << "the second spark only";
  EXPECT_EQ(started[0].id, 2634);
  EXPECT_EQ(started[0].path, kSparkSound);
  // 0.5 is the middle. The sparks are 200 to the right of the local player, so a placed sound
  // would be off centre.
  EXPECT_FLOAT_EQ(sounds.output()->plays().back().pan, 0.5f) << "without position";
}

TEST_F(ItemSkillEffectsTest, OtherPlayersSparksTakeTheRecordsDisplayValuesAndArePlacedInSound) {
  RecordingSoundPlayer sounds({kSparkSound});
  jObject_Player& other = Player(4, kOtherId, 900.0, 300.0, 1);
  // The local player's code is set in m_nModeCode, another player's in m_modeCode. The value 2
  // differs from the local player's 3, so reading the wrong player would fail.
  other.m_modeCode = 2;
  PlayItemSkill(*stage_, &other, 9001, 2, 950.0, 310.0);
  const std::vector<jObject_Effect*> sparks = EffectsOf(400);
  ASSERT_EQ(sparks.size(), 2u);
  for (jObject_Effect* s : sparks) {
    EXPECT_EQ(F::OwnerId(*s), kOtherId);
    EXPECT_EQ(F::FacingByte(*s), 1);
    EXPECT_EQ(F::OwnerModeCode(*s), 2);
    EXPECT_EQ(F::DisplayByte(*s), 9);
    EXPECT_FLOAT_EQ(F::DisplayFloat(*s), 12.5f);
    EXPECT_DOUBLE_EQ(s->GetX(), 950.0);
  }
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_NE(sounds.output()->plays().back().pan, 0.5f)
      << "heard from the local player at 400, the spark to the side";
}

TEST_F(ItemSkillEffectsTest, SparksOutOfViewAreMadeSilently) {
  RecordingSoundPlayer sounds({kSparkSound});
  // Far outside the view around the local player at 400. Only the sound depends on the view: both
  // sparks are still made.
  jObject_Player& other = Player(4, kOtherId, 3000.0, 3000.0);
  PlayItemSkill(*stage_, &other, 9001, 1, 3000.0, 3000.0);
  EXPECT_EQ(EffectsOf(400).size(), 2u);
  EXPECT_TRUE(sounds.Started().empty());
}

TEST_F(ItemSkillEffectsTest, AFailedSparkEndsTheUse) {
  RecordingSoundPlayer sounds({kSparkSound});
  // Just slot 0 is free, so the first spark gets it and the second fails. The sound belongs to the
  // second, hence none starts.
  FillPool(1);
  PlayItemSkill(*stage_, own_, 9001, 1, 400.0, 300.0);
  const std::vector<jObject_Effect*> sparks = EffectsOf(400);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->GetDirection(), -1);
  EXPECT_EQ(F::LifeCounter(*sparks[0]), 150) << "the first spark is finished before the second";
  EXPECT_TRUE(sounds.Started().empty());
}

// The offsets as the burst must shuffle them from `seed`, with the C library's sequence
// written out here.
std::array<BurstOffset, 20> BurstOrderFrom(uint32_t seed, std::array<BurstOffset, 20> offsets) {
  // The generator of rand() in the Windows C runtime: multiply, add, then take bits 16 to 30. The
  // state is unsigned so that it wraps at 2^32, which the sequence depends on. Seed 42 gives 42 *
  // 214013 + 2531011 = 11519557, and that shifted right by 16 is 175.
  uint32_t state = seed;
  const auto next = [&state] {
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
  };
  // Position i swaps with one from i to 19, so positions already settled are not touched again.
  // With a first draw of 175, 175 % 20 = 15, and offsets 0 and 15 change places.
  for (int32_t i = 0; i < 20; ++i)
    std::swap(offsets[static_cast<size_t>(i)], offsets[static_cast<size_t>(i + next() % (20 - i))]);
  return offsets;
}

bool SameBurstOrder(const std::array<BurstOffset, 20>& a, const std::array<BurstOffset, 20>& b) {
  // Offsets are only moved about, not computed, so an exact comparison is enough.
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST_F(ItemSkillEffectsTest, TheBurstShufflesByTheSettableClockAndSpreadsFromTheScreenCentre) {
  constexpr int64_t kUnix = 1700000123;
  SetTestClock(1000, LocalTime{}, kUnix);
  // Copied before the call, because PlayItemSkill shuffles the shared offsets in place.
  const std::array<BurstOffset, 20> initial = GetSkillsState().BurstOffsets;
  PlayItemSkill(*stage_, own_, 9004, 5, 0.0, 0.0);

  const std::array<BurstOffset, 20> expected =
      BurstOrderFrom(static_cast<uint32_t>(kUnix), initial);
  EXPECT_TRUE(SameBurstOrder(GetSkillsState().BurstOffsets, expected));
  // Backs up the check above: if this seed left the order as it was, a burst that did not shuffle
  // would pass too.
  EXPECT_FALSE(SameBurstOrder(expected, initial));
  EXPECT_EQ(GetSkillsState().BurstShown, 1);
  const std::vector<jObject_Effect*> burst = EffectsOf(401);
  ASSERT_EQ(burst.size(), 20u);
  const double cx = GetScreenWidth() / 2;
  const double cy = GetScreenHeight() / 2;
  for (int32_t i = 0; i < 20; ++i) {
    jObject_Effect& e = *burst[static_cast<size_t>(i)];
    // Effect 0 takes the centre and effect i the offset i - 1, so twenty effects use nineteen
    // offsets: effect 19 takes expected[18], and expected[19] goes unused.
    const BurstOffset shift = i == 0 ? BurstOffset{} : expected[static_cast<size_t>(i - 1)];
    EXPECT_DOUBLE_EQ(e.GetX(), cx + shift.x) << i;
    EXPECT_DOUBLE_EQ(e.GetY(), cy + shift.y) << i;
    EXPECT_EQ(e.drawMode, kDrawModeScreen) << i;
    EXPECT_EQ(F::OwnerId(e), kOwnId);
    EXPECT_EQ(F::FacingByte(e), 255);
    EXPECT_EQ(F::LifeCounter(e), 120);
    EXPECT_EQ(F::Index(e), i);
    EXPECT_EQ(F::Index2(e), i) << "0 stays 0 for the centre one";
    EXPECT_EQ(F::SkillId(e), 9004);
    EXPECT_EQ(F::Level(e), 5);
    EXPECT_EQ(F::TargetId(e), -1);
  }

  // The next use reshuffles the shuffled order, from the clock as it then reads.
  AdvanceTestClock(1000);
  PlayItemSkill(*stage_, own_, 9004, 5, 0.0, 0.0);
  EXPECT_TRUE(SameBurstOrder(GetSkillsState().BurstOffsets,
                             BurstOrderFrom(static_cast<uint32_t>(kUnix + 1), expected)));
}

TEST_F(ItemSkillEffectsTest, ABurstWithoutALocalPlayerShufflesAndMarksButMakesNothing) {
  SetTestClock(1000, LocalTime{}, 42);
  const std::array<BurstOffset, 20> initial = GetSkillsState().BurstOffsets;
  // Without a local player no burst effect is made, even though the caster is valid; the shuffle
  // and the BurstShown mark happen regardless.
  stage_->LocalPlayer = nullptr;
  jObject_Player& other = Player(4, kOtherId, 900.0, 300.0);
  PlayItemSkill(*stage_, &other, 9004, 1, 0.0, 0.0);
  EXPECT_TRUE(SameBurstOrder(GetSkillsState().BurstOffsets, BurstOrderFrom(42, initial)));
  EXPECT_EQ(GetSkillsState().BurstShown, 1);
  EXPECT_EQ(EffectsInUse(), 0);
}

TEST_F(ItemSkillEffectsTest, ABurstStopsAtTheFirstEffectThePoolCannotGive) {
  FillPool(5);
  PlayItemSkill(*stage_, own_, 9004, 1, 0.0, 0.0);
  EXPECT_EQ(EffectsOf(401).size(), 5u);
}

TEST_F(ItemSkillEffectsTest, IdsWithoutACaseNullCastersAndMissingRecordsShowNothing) {
  RecordingSoundPlayer sounds({kSparkSound});
  // 9002 has a record but no case, 9001 would make sparks but gets no caster, and 9003 has no
  // record.
  PlayItemSkill(*stage_, own_, 9002, 1, 400.0, 300.0);
  PlayItemSkill(*stage_, nullptr, 9001, 1, 400.0, 300.0);
  PlayItemSkill(*stage_, own_, 9003, 1, 400.0, 300.0);
  EXPECT_EQ(EffectsInUse(), 0);
  EXPECT_TRUE(sounds.Started().empty());
  EXPECT_EQ(GetSkillsState().BurstShown, 0);
  EXPECT_TRUE(RecentSystemMessages().empty()) << "a player account is told nothing";

  struct Row {
    int32_t account;
    int32_t skill;
    bool told;
  };
  // Levels 1 and 3 are told about the missing record and level 4 is not. Ids of 0 or less stay
  // silent even at level 2, which lies between two levels that are told.
  for (const Row r : {Row{1, 9003, true}, Row{3, 9003, true}, Row{4, 9003, false}, Row{2, 0, false},
                      Row{2, -9001, false}}) {
    ClearRecentSystemMessages();
    AccountLevel = r.account;
    PlayItemSkill(*stage_, own_, r.skill, 1, 400.0, 300.0);
    const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
    ASSERT_EQ(shown.size(), r.told ? 1u : 0u) << r.account << " " << r.skill;
    if (!r.told) continue;
    EXPECT_EQ(shown[0].text, u"Not Exist in Table");
    EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  }
  EXPECT_EQ(EffectsInUse(), 0);
}

TEST_F(ItemSkillEffectsTest, TheCreatorsNeedAMapAKindWithASpriteAndAnOwner) {
  // This creator takes an owner id instead of a player, so 31 needs no player behind it. The last
  // argument, 255, is kept as the facing byte and also turns the effect to -1.
  jObject_Effect* screen = CreateScreenEffect(*stage_, 31, 401, 120.0, 80.0, 1, 255);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(F::OwnerId(*screen), 31);
  EXPECT_EQ(F::FacingByte(*screen), 255);
  EXPECT_EQ(screen->GetDirection(), -1);
  EXPECT_EQ(screen->motion, 6);
  EXPECT_DOUBLE_EQ(screen->GetX(), 120.0);

  EXPECT_EQ(CreateScreenEffect(*stage_, 31, 0, 0.0, 0.0, 1, 1), nullptr) << "kind 0";
  EXPECT_EQ(CreateScreenEffect(*stage_, 31, 402, 0.0, 0.0, 1, 1), nullptr) << "no sprite";
  EXPECT_EQ(CreateOwnItemEffect(*stage_, nullptr, 400, 1, 1, 1), nullptr);
  EXPECT_EQ(CreateOtherItemEffect(*stage_, nullptr, 400, 1, 1, 1), nullptr);
  // Kind 401 was made above while there was a map, so its failure below comes from the missing map
  // alone.
  g_pProject->mapView.reset();
  EXPECT_EQ(CreateOwnItemEffect(*stage_, own_, 400, 1, 1, 1), nullptr) << "no map";
  EXPECT_EQ(CreateScreenEffect(*stage_, 31, 401, 0.0, 0.0, 1, 1), nullptr) << "no map";
  // Only the first effect holds a slot; a refused one leaves nothing in the pool.
  EXPECT_EQ(EffectsInUse(), 1);
}

}  // namespace
}  // namespace vaelmoor
