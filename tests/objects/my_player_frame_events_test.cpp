#include <gtest/gtest.h>

#include "field/field_state.h"
#include "objects/my_player_skill_effects_fixture.h"

namespace vaelmoor::test {
namespace {

using FrameEventsTest = SkillEffectsTest;

// The launch event acts once per animation frame: only on the tick whose delay counter is 1.
TEST_F(FrameEventsTest, TheLaunchEventActsOnlyWhenTheDelayIsOne) {
  for (int32_t delay : {3, 2, 1, 0}) {
    SCOPED_TRACE(delay);
    Clear();
    particles_.emissions.clear();
    Event(1201, delay);
    RunFrameEventEffects(player_);
    const size_t expected = delay == 1 ? 1u : 0u;
    EXPECT_EQ(particles_.emissions.size(), expected);
    EXPECT_EQ(spawner_.Of(Call::kMine).size(), expected * 2);  // effect A, then effect B
  }
}

// In normal form the launch emits particle 1009 at the exact position with the fixed tail; in
// soul form it does not, but the launch effects still come.
TEST_F(FrameEventsTest, TheLaunchParticleOnlyInNormalForm) {
  Event(1201);
  RunFrameEventEffects(player_);
  ASSERT_EQ(particles_.emissions.size(), 1u);
  const auto& p = particles_.emissions[0];
  EXPECT_EQ(p.kind, 1009);
  EXPECT_EQ(p.motion, 0);
  EXPECT_FLOAT_EQ(p.x, 500.04f);
  EXPECT_FLOAT_EQ(p.y, 300.06f);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.layer, 1u);
  EXPECT_FLOAT_EQ(p.scale, 1.0f);
  EXPECT_EQ(p.facing, 1);

  particles_.emissions.clear();
  Clear();
  player_.m_soulForm = 1;
  Event(1201);
  RunFrameEventEffects(player_);
  EXPECT_TRUE(particles_.emissions.empty());
  EXPECT_FALSE(spawner_.Of(Call::kMine).empty());
}

// Footsteps need weather 3 or 4 and a player not in hidden state 2; event 501 gives flag 1.
TEST_F(FrameEventsTest, FootstepsByWeatherAndHiddenState) {
  struct Case {
    int16_t event;
    int32_t weather;
    uint8_t hide;
    bool emits;
    int32_t flag;
  };
  const Case cases[] = {{500, 3, 0, true, 0},
                        {501, 4, 1, true, 1},
                        {500, 3, 2, false, 0},
                        {501, 2, 0, false, 0},
                        {500, 0, 0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event * 100 + c.weather * 10 + c.hide);
    particles_.emissions.clear();
    stage_.weather = c.weather;
    player_.m_nHideState = c.hide;
    Event(c.event);
    RunFrameEventEffects(player_);
    ASSERT_EQ(particles_.emissions.size(), c.emits ? 1u : 0u);
    if (!c.emits) continue;
    EXPECT_EQ(particles_.emissions[0].kind, 1027);
    EXPECT_EQ(particles_.emissions[0].motion, c.flag);
    EXPECT_FLOAT_EQ(particles_.emissions[0].x, 500.0f);
    EXPECT_FLOAT_EQ(particles_.emissions[0].y, 300.1f);
  }
}

// Soul state 1 holds the rest pose every frame.
TEST_F(FrameEventsTest, SoulStateOneHoldsTheRestPose) {
  player_.m_soulState = 1;
  RunFrameEventEffects(player_);
  EXPECT_EQ(player_.GetMotion(), 19);
  player_.m_soulState = 3;
  player_.SetAction(0);
  RunFrameEventEffects(player_);
  EXPECT_EQ(player_.GetMotion(), 0);
}

class HandOverTest : public SkillEffectsTest {
 public:
  using SkillEffectsTest::boxes_;
  using SkillEffectsTest::events_;
  using SkillEffectsTest::player_;
  using SkillEffectsTest::pools_;

 protected:
  void SetUp() override {
    SkillEffectsTest::SetUp();
    MyCharacterId = 4242;
    events_.minigame_armed = true;
    pools_.has_pet = true;
    pools_.pet_owner_id = 4242;
  }
  jObject_Player& Other(int32_t slot, int32_t serverId) {
    jObject_Player& o = (*pools_.players)[static_cast<size_t>(slot)];
    o.active = 1;
    o.SetServerId(serverId);
    boxes_.touching.insert(serverId);
    return o;
  }
  std::vector<PlayerReportSinkFake::Sent> Sent323() const {
    std::vector<PlayerReportSinkFake::Sent> out;
    for (const auto& s : sent_.sent)
      if (s.to == 'f' && s.bytes.size() >= 4 && s.bytes[2] == 0x43 && s.bytes[3] == 0x01)
        out.push_back(s);
    return out;
  }
};

// The lowest qualifying player gets the pet; one message 323 goes out, byte for byte; the
// reserved id 99999999 is passed over, and the player's damage becomes -1.
TEST_F(HandOverTest, TheLowestQualifyingPlayerGetsThePet) {
  Other(3, 99999999);
  jObject_Player& first = Other(5, 0x01020304);
  Other(9, 777);
  RunFrameEventEffects(player_);
  const auto sent = Sent323();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x43, 0x01, 0x14, 0x00, 0x5C,
                                         0x02, 0x00, 0x00, 0x00, 0x00, 0x92, 0x10,
                                         0x00, 0x00, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(sent[0].bytes, expected);
  EXPECT_EQ(pools_.pet.owner, &first);
  EXPECT_EQ(player_.GetLockState(), -1);
}

// Nothing is handed over without a mini-game, without the own pet, while the player is hidden
// or its timer runs, or when only a busy or untouched player is near.
TEST_F(HandOverTest, NothingIsHandedOverWhenAConditionFails) {
  struct Case {
    const char* what;
    void (*change)(HandOverTest&, jObject_Player&);
  };
  const Case cases[] = {
      {"no mini-game", [](HandOverTest& t, jObject_Player&) { t.events_.minigame_armed = false; }},
      {"no own pet", [](HandOverTest& t, jObject_Player&) { t.pools_.has_pet = false; }},
      {"player not shown", [](HandOverTest& t, jObject_Player&) { t.player_.active = 0; }},
      {"own timer runs", [](HandOverTest& t, jObject_Player&) { t.player_.SetTimer(3); }},
      {"other's timer runs", [](HandOverTest&, jObject_Player& o) { o.SetTimer(1); }},
      {"other not shown", [](HandOverTest&, jObject_Player& o) { o.active = 0; }},
      {"no box overlap", [](HandOverTest& t, jObject_Player&) { t.boxes_.touching.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent_.sent.clear();
    jObject_Player& other = Other(2, 55);
    other.SetTimer(0);
    player_.active = 1;
    player_.SetTimer(0);
    events_.minigame_armed = true;
    pools_.has_pet = true;
    c.change(*this, other);
    RunFrameEventEffects(player_);
    EXPECT_TRUE(Sent323().empty());
  }
}

}  // namespace
}  // namespace vaelmoor::test
