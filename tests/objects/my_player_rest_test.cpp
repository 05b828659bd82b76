#include "my_player_test_support.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kRestSound = "sound/Cha_Effect/Cha_rest.wav";
constexpr std::string_view kSkySound = "sound/Cha_Effect/Skill_Sky.wav";

// The local player seated (motion 19) at (300, 200) on floor layer 1, inside the map view, on the
// tick whose frame time runs out.
class MyPlayerRestTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    CrtSrand(7);
    player_.SetPos(300.0, 200.0);
    player_.layer = 1;
    player_.SetAction(19);
  }
  void Tick(int32_t frame = 1) {
    player_.SetFrame(frame);
    player_.SetDelay(1);
    player_.UpdateRestMotion();
  }
  // Ticks until a burst of the wanted kind (vy 0.5 for A, 2.0 for B) came out; its emission.
  ParticleEmitPortFake::Emission TickUntilBurst(bool burstA) {
    for (int i = 0; i < 200; ++i) {
      particles_.emissions.clear();
      Tick();
      if (!particles_.emissions.empty() && (particles_.emissions[0].vy == 0.5f) == burstA)
        return particles_.emissions[0];
    }
    ADD_FAILURE() << "no burst " << (burstA ? "A" : "B");
    return {};
  }

  ScratchDir dir_;
  RecordingSoundPlayer sound_{kRestSound, kSkySound};
  ObjectMapPortFake map_;
  ParticleEmitPortFake particles_;
};

// The groups by skill id, in and out of soul form: sound of the first frame and the sprites.
TEST_F(MyPlayerRestTest, TheSkillInUsePicksSoundAndSprites) {
  struct Case {
    int32_t skill;
    uint8_t soul;
    int32_t sound;  // 0 none
    int32_t spriteA;
    int32_t spriteB;
  };
  const Case cases[] = {
      {3, 0, 12, 2203, 2224},      {103, 1, 12, 2203, 2224},    {108, 1, 810, 2521, 2521},
      {103, 0, 0, 0, 0},           {108, 0, 0, 0, 0},           {3, 1, 0, 0, 0},
      {51401, 0, 810, 2748, 2748}, {52601, 0, 810, 2749, 2749}, {53501, 0, 810, 2755, 2755},
      {53601, 0, 0, 0, 0},         {23404, 0, 810, 2525, 2525}, {24504, 0, 810, 2521, 2521},
      {24505, 0, 0, 0, 0},         {34504, 0, 0, 0, 0},         {51101, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " soul " << int(c.soul));
    player_.SetPendingAction(c.skill, 1);
    player_.m_soulForm = c.soul;
    EXPECT_EQ(player_.RestParticleSprite(true), c.spriteA);
    EXPECT_EQ(player_.RestParticleSprite(false), c.spriteB);
    const size_t before = sound_.Started().size();
    particles_.emissions.clear();
    Tick(0);
    const auto started = sound_.Started();
    if (c.sound == 0) {
      EXPECT_EQ(started.size(), before);
      EXPECT_TRUE(particles_.emissions.empty());
    } else {
      ASSERT_EQ(started.size(), before + 1);
      EXPECT_EQ(started.back().id, c.sound);
      EXPECT_EQ(started.back().path, c.sound == 12 ? kRestSound : kSkySound);
      EXPECT_EQ(particles_.emissions.size(), 1u);
    }
  }
}

// The sound only on frame 0 while the character is in view; the particle on every frame whose
// time runs out, and nothing on the other ticks.
TEST_F(MyPlayerRestTest, SoundOnTheFirstFrameInViewParticleOnEveryFrame) {
  player_.SetPendingAction(3, 1);
  Tick(1);
  EXPECT_TRUE(sound_.Started().empty());
  EXPECT_EQ(particles_.emissions.size(), 1u);

  map_.view = Rect{2000, 0, 2800, 600};
  Tick(0);
  EXPECT_TRUE(sound_.Started().empty());
  EXPECT_EQ(particles_.emissions.size(), 2u);

  player_.SetFrame(0);
  player_.SetDelay(2);
  player_.UpdateRestMotion();
  EXPECT_EQ(particles_.emissions.size(), 2u);
  EXPECT_EQ(player_.GetMotion(), 19);  // the pose never ends by itself
}

// The particle's values: the seated groups spread 40 px with motion 0, the others 80 px with
// motions 0..3 (burst A) or 4..6 (burst B); A rises at 0.5, B at 2.0.
TEST_F(MyPlayerRestTest, ParticleSpreadMotionAndRiseByBurst) {
  struct Case {
    int32_t skill;
    int32_t spread;
    bool seated;
  };
  for (const Case& c : {Case{3, 20, true}, Case{51101, 40, false}}) {
    SCOPED_TRACE(c.skill);
    player_.SetPendingAction(c.skill, 1);
    for (bool burstA : {true, false}) {
      for (int n = 0; n < 20; ++n) {
        const auto e = TickUntilBurst(burstA);
        EXPECT_EQ(e.kind, 1010);
        EXPECT_EQ(e.count, 1);
        EXPECT_FLOAT_EQ(e.gravity, -1.0f);
        EXPECT_EQ(e.layer, 1u);
        EXPECT_EQ(e.collide, 0);
        EXPECT_EQ(e.tag, 0);
        EXPECT_FLOAT_EQ(e.vx, 0.0f);
        EXPECT_FLOAT_EQ(e.angle, 0.0f);
        EXPECT_FLOAT_EQ(e.scale, 1.0f);
        EXPECT_EQ(e.facing, 1);
        EXPECT_EQ(e.noCull, 0);
        EXPECT_GE(e.x, 300.0f - c.spread);
        EXPECT_LT(e.x, 300.0f + c.spread);
        EXPECT_GT(e.y, 150.0f);
        EXPECT_LE(e.y, 200.0f);
        if (c.seated) {
          EXPECT_EQ(e.motion, 0);
        } else if (burstA) {
          EXPECT_GE(e.motion, 0);
          EXPECT_LE(e.motion, 3);
        } else {
          EXPECT_GE(e.motion, 4);
          EXPECT_LE(e.motion, 6);
        }
      }
    }
  }
}

// A fishing line out, or both omok seats taken, hold the first frame with no sound or particle;
// one seat of -1 rests normally.
TEST_F(MyPlayerRestTest, AFishingLineOrAnOmokSeatHoldsTheFirstFrame) {
  player_.SetPendingAction(3, 1);
  player_.SetLoop(0);
  player_.m_fishingState = 1;
  Tick(1);
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.IsLoop(), 1);
  player_.m_fishingState = 0;
  player_.m_omokSeatA = 0;
  player_.m_omokSeatB = 1;
  Tick(1);
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_TRUE(particles_.emissions.empty());
  EXPECT_TRUE(sound_.Started().empty());

  player_.m_omokSeatB = -1;
  Tick(1);
  EXPECT_EQ(player_.GetFrame(), 1);
  EXPECT_EQ(particles_.emissions.size(), 1u);
}

// A new player in the field makes the next burst A of a plain or sky rest announce it once, as
// a PlayerSpell to the peers and the relay.
TEST_F(MyPlayerRestTest, ANewPeerHearsOfTheRestOnce) {
  MyCharacterId = 9001;
  player_.SetPendingAction(3, 2);
  player_.SetPendingSkillB(1300);
  player_.m_skillId = 777;
  player_.m_nSpellSerial = 0x1FF;
  player_.m_wActionStep = 5;
  player_.m_fSkillValue = 1.5f;
  player_.m_nSkillOption1 = 4;
  player_.m_bSpellFlag = 1;
  NewPeerAnnouncePending = 1;

  TickUntilBurst(false);
  EXPECT_TRUE(sent_.sent.empty());  // burst B announces nothing
  TickUntilBurst(true);
  ASSERT_EQ(sent_.sent.size(), 2u);
  EXPECT_EQ(NewPeerAnnouncePending, 0);
  EXPECT_EQ(player_.m_fSkillValue, 0.0f);
  EXPECT_EQ(player_.m_bSpellFlag, 0);
  const auto& b = sent_.sent[0].bytes;
  EXPECT_EQ(sent_.sent[0].to, 'b');
  EXPECT_EQ(sent_.sent[1].to, 'r');
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ(GetLe16(b.data() + 2), 46);
  EXPECT_EQ(GetLe32(b.data() + 12), 42u);
  EXPECT_EQ(GetLe16(b.data() + 16), 300);
  EXPECT_EQ(GetLe16(b.data() + 18), 200);
  EXPECT_EQ(GetLe32(b.data() + 20), 0u);  // no linked kind
  EXPECT_EQ(GetLe16(b.data() + 26), 1300);
  EXPECT_EQ(GetLe32(b.data() + 28), 777u);
  EXPECT_EQ(GetLe16(b.data() + 32), 0xFFFF);  // low byte 0xFF sign-extended
  EXPECT_EQ(GetLe16(b.data() + 34), 5);
  EXPECT_EQ(GetLe32(b.data() + 36), 3u);
  EXPECT_FLOAT_EQ(F32At(b, 40), 1.5f);
  EXPECT_EQ(b[44], 2);
  EXPECT_EQ(b[45], 4);
  EXPECT_EQ(GetLe16(b.data() + 48), 65535);
  EXPECT_EQ(GetLe32(b.data() + 60), static_cast<uint32_t>(player_.m_nSpellValueB));
  EXPECT_EQ(GetLe32(b.data() + 68), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent_.sent[1].bytes.data() + 8), 9001u);

  TickUntilBurst(true);
  EXPECT_EQ(sent_.sent.size(), 2u);

  // With a linked kind the target words keep their defaults.
  NewPeerAnnouncePending = 1;
  player_.m_targetKind = 2;
  TickUntilBurst(true);
  ASSERT_EQ(sent_.sent.size(), 4u);
  EXPECT_EQ(GetLe32(sent_.sent[2].bytes.data() + 20), 0xFFFFFFFFu);
  EXPECT_EQ(sent_.sent[2].bytes[47], 2);
}

// A soul-form rest and a rest of the group other never announce; the flag waits for a
// qualifying rest.
TEST_F(MyPlayerRestTest, SoulAndOtherRestsLeaveTheAnnouncementPending) {
  NewPeerAnnouncePending = 1;
  player_.m_soulForm = 1;
  player_.SetPendingAction(103, 1);
  TickUntilBurst(true);
  player_.m_soulForm = 0;
  player_.SetPendingAction(500, 1);
  for (int i = 0; i < 40; ++i) Tick();
  EXPECT_TRUE(sent_.sent.empty());
  EXPECT_EQ(NewPeerAnnouncePending, 1);
  player_.SetPendingAction(23104, 1);
  TickUntilBurst(true);
  EXPECT_EQ(sent_.sent.size(), 2u);
}

// Motion 19 runs the rest handler in the frame update.
TEST_F(MyPlayerRestTest, TheFrameUpdateRunsTheRestPose) {
  map_.AddFloor(1, 0, 800, 200);
  map_.AddFloor(0, 0, 800, 200);
  player_.SetPendingAction(3, 1);
  player_.m_fishingState = 1;
  player_.SetFrame(1);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetFrame(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
