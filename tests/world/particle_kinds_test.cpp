/*
 * Checks what particles of each tested kind are given at birth and how they change from update to
 * update. The birth tests emit a kind and read its group at once, while the behaviour tests step
 * the manager and often overwrite life, alpha or the still flag to reach a rule without waiting
 * for it. The fixture supplies one manager, sprite and motion set; Clear between kinds makes the
 * new group the first one, but also ends the use of references taken before it. Random kinds are
 * run over many seeds and checked for their range or their set of results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "particle_test_support.h"
#include "platform/crt_random.h"
#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

using test::MakeParticleMotions;
using test::MakeParticleSprite;
using test::ParticleFrame;
using test::ParticleTest;

using ParticleKindSetUp = ParticleTest;

// Birth values with velocity (3, -4), angle 30, scale 1.5 and facing +1. A step of 0 means that
// fading (or scaling) stays off; `angled` means angle and angleBase both take the call's angle.
TEST_F(ParticleKindSetUp, FixedValuesByKind) {
  // The rows show which call values a kind takes over. Kind 1001 drops the velocity, 1002 and 1012
  // keep scale 1 in place of 1.5, and 1042 and 1061 have a vertical speed of -1 where the call
  // says -4. Numbers 999, 1041 and 1068 share one set of values: life 0, no velocity, scale 1 and
  // mass 5.
  struct Row {
    int32_t kind, life;
    float vx, vy, scale;
    bool angled;
    float alphaStep, scaleStep, mass, alpha, drag;
  };
  const Row rows[] = {
      {1001, 40, 0, 0, 1.5f, false, -12, -0.05f, 5, 255, 0.01f},
      {1002, 60, 3, -4, 1.0f, false, -3, 0, 6, 255, 0.01f},
      {1003, 600, 3, -4, 1.5f, true, 0, 0, 1, 255, 0.01f},
      {1009, 60, 3, -4, 1.5f, true, -4, 0.008f, 5, 255, 0.01f},
      {1010, 175, 3, -4, 1.5f, false, -1.4f, 0.008f, 5, 255, 0.03f},
      {1012, 40, 3, -4, 1.0f, false, -20, 0, 5, 255, 0.01f},
      {1015, 60, 3, -4, 1.5f, true, -4, 0, 5, 255, 0.01f},
      {1016, 120, 3, -4, 1.5f, false, -4, 0.002f, 5, 255, 0.01f},
      {1017, 80, 3, -4, 1.5f, false, -10, 0.03f, 5, 255, 0.01f},
      {1018, 30, 3, -4, 1.5f, false, -10, 0, 5, 255, 0.01f},
      {1019, 20, 3, -4, 1.5f, false, -5, -0.02f, 5, 255, 0.03f},
      {1020, 80, 3, -4, 1.5f, false, -3, 0, 5, 255, 0.03f},
      {1021, 40, 3, -4, 1.5f, false, -6, 0.1f, 5, 255, 0.03f},
      {1023, 800, 3, -4, 1.5f, true, 10, 0, 1, 0, 0.01f},
      {1026, 800, 3, -4, 1.5f, true, 0, 0, 1, 255, 0.01f},
      {1027, 200, 3, -4, 1.5f, true, 0, 0, 1, 255, 0.01f},
      {1028, 60, 3, -4, 1.5f, false, -20, 0, 5, 255, 0.01f},
      {1029, 120, 3, -4, 1.5f, false, 0, -0.06f, 5, 255, 0.01f},
      {1030, 80, 3, -4, 1.5f, false, -6, 0.03f, 5, 255, 0.01f},
      {1035, 100, 3, -4, 1.5f, false, 0, 0.015f, 5, 255, 0.01f},
      {1036, 110, 3, -4, 1.5f, false, -5, 0.08f, 5, 255, 0.01f},
      {1037, 80, 3, -4, 1.5f, false, -6, 0.1f, 2, 255, 2.0f},
      {1038, 120, 3, -4, 1.5f, false, 0, 0, 1, 255, 0.02f},
      {1039, 80, 3, -4, 1.5f, false, 0, 0, 1, 255, 0.5f},
      {1040, 1400, 3, -4, 1.5f, true, 0, 0, 3, 255, 0.01f},
      {1041, 0, 0, 0, 1.0f, false, 0, 0, 5, 255, 0.01f},
      {1042, 50, 3, -1, 0.4f, false, -5, -0.01f, 5, 255, 0.03f},
      {1045, 250, 3, -4, 1.5f, false, 0, 0, 2, 255, 0.01f},
      {1046, 46, 0, 0, 1.5f, false, 0, 0, 5, 255, 0.01f},
      {1047, 80, 3, -4, 1.5f, false, 0, 0, 5, 255, 0.01f},
      {1050, 150, 3, -4, 1.5f, false, -1, 0.01f, 5, 255, 0.01f},
      {1051, 87, 3, -4, 1.5f, false, 50, 0, 5, 0, 0.01f},
      {1053, 80, 3, -4, 1.5f, false, -5.4f, 0, 0.6f, 255, 0.03f},
      {1054, 70, 3, -4, 1.5f, false, 2, 0.03f, 5, 255, 0.01f},
      {1055, 80, 3, -4, 1.5f, false, 5, 0.03f, 5, 255, 0.01f},
      {1056, 80, 3, -4, 1.5f, false, 2.3f, 0.03f, 5, 255, 0.01f},
      {1058, 50, 3, -4, 1.0f, false, -10, 0, 5, 255, 0.01f},
      {1061, 30, 3, -1, 1.5f, false, -15, -0.01f, 5, 255, 0.03f},
      {1062, 100, 3, -4, 1.5f, false, 0, -0.02f, 5, 255, 0.01f},
      {1063, 100, 3, -4, 1.5f, false, 0, 0.06f, 5, 255, 0.01f},
      {1064, 60, 3, -4, 1.5f, true, 0, 0.04f, 1, 255, 0.1f},
      {1065, 50, 3, -4, 1.5f, false, -8, 0.08f, 5, 255, 0.01f},
      {1066, 100, 3, -4, 1.5f, false, 0, 0.03f, 5, 255, 0.01f},
      {1067, 110, 3, -4, 1.5f, false, 0, -0.02f, 5, 255, 0.01f},
      {999, 0, 0, 0, 1.0f, false, 0, 0, 5, 255, 0.01f},
      {1068, 0, 0, 0, 1.0f, false, 0, 0, 5, 255, 0.01f},
  };
  for (const Row& r : rows) {
    // Group() reads the first group, so the one from the row before has to go.
    manager_.Clear();
    EmitKind(r.kind, 300.0f, 200.0f, 2, 1, 1.5f);
    const tagPARTICLELIST& g = *Group();
    EXPECT_FLOAT_EQ(g.drag, r.drag) << r.kind;
    // Both particles of the group are checked, so a kind that sets up just the first one fails.
    for (int32_t i = 0; i < 2; ++i) {
      const Particle& p = g.particles[i];
      SCOPED_TRACE(r.kind);
      EXPECT_EQ(p.life, r.life);
      EXPECT_FLOAT_EQ(p.vx, r.vx);
      EXPECT_FLOAT_EQ(p.vy, r.vy);
      EXPECT_FLOAT_EQ(p.scale, r.scale);
      EXPECT_FLOAT_EQ(p.angle, r.angled ? 30.0f : 0.0f);
      EXPECT_FLOAT_EQ(p.angleBase, r.angled ? 30.0f : 0.0f);
      // The flag follows from the step: kind 1001 with -12 must be fading, kind 1003 with 0 must
      // not. A positive step counts as well, as for kind 1023, which is born with alpha 0 and
      // climbs by 10.
      EXPECT_EQ(p.fading, r.alphaStep != 0 ? 1 : 0);
      EXPECT_FLOAT_EQ(p.alphaStep, r.alphaStep);
      EXPECT_EQ(p.scaling, r.scaleStep != 0 ? 1 : 0);
      EXPECT_FLOAT_EQ(p.scaleStep, r.scaleStep);
      EXPECT_FLOAT_EQ(p.mass, r.mass);
      EXPECT_FLOAT_EQ(p.alpha, r.alpha);
      EXPECT_FLOAT_EQ(p.x, 300.0f);
    }
  }
}

TEST_F(ParticleKindSetUp, RandomValuesStayInTheirRanges) {
  // Both ends are inclusive, so 60 to 69 stands for ten possible lives. Kinds 1004 and 1005 have
  // the fixed life -1, which the pulsing test shows does not run out.
  struct Row {
    int32_t kind;
    int32_t lifeLow, lifeHigh;  // inclusive
  };
  const Row rows[] = {{1008, 60, 69},  {1024, 60, 69}, {1013, 45, 54}, {1014, 45, 54},
                      {1031, 90, 109}, {1032, 60, 79}, {1044, 60, 69}, {1048, 40, 49},
                      {1049, 40, 49},  {1059, 80, 89}, {1004, -1, -1}, {1005, -1, -1}};
  for (const Row& r : rows) {
    std::set<int32_t> lives;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // A fixed seed makes a failure repeatable, and forty of them give the range a fair chance to
      // be covered.
      CrtSrand(seed);
      manager_.Clear();
      EmitKind(r.kind, 300.0f, 200.0f, 1, 1, 1.5f);
      const Particle& p = First();
      EXPECT_GE(p.life, r.lifeLow) << r.kind;
      EXPECT_LE(p.life, r.lifeHigh) << r.kind;
      lives.insert(p.life);
      if (r.kind == 1008 || r.kind == 1024 || r.kind == 1013 || r.kind == 1044) {
        EXPECT_GE(p.angle, 0.0f);
        EXPECT_LT(p.angle, 360.0f);
        // Equal to its own floor means the angle is a whole number of degrees, from 0 to 359.
        EXPECT_EQ(p.angle, std::floor(p.angle));
      }
      if (r.kind == 1044) {
        // For this kind angleBase holds a sign and not the call's angle.
        EXPECT_TRUE(p.angleBase == 1.0f || p.angleBase == -1.0f);
      }
      if (r.kind == 1004 || r.kind == 1005) {
        EXPECT_GE(p.alpha, 56.0f);
        EXPECT_LE(p.alpha, 255.0f);
      }
    }
    // More than three different lives show that the value is drawn at random; the kinds with a
    // fixed life are left out of this check.
    if (r.lifeLow != r.lifeHigh) {
      EXPECT_GT(lives.size(), 3u) << r.kind;
    }
  }
}

TEST_F(ParticleKindSetUp, RandomVelocitiesAndOffsets) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    CrtSrand(seed);
    manager_.Clear();
    EmitKind(1006);
    // The random part has two outcomes here, so both are named instead of a range.
    EXPECT_TRUE(First().vx == 32.0f || First().vx == 33.0f);
    EXPECT_FLOAT_EQ(First().vy, 3.0f);
    EXPECT_FLOAT_EQ(Group()->drag, 0.0f);

    manager_.Clear();
    EmitKind(1007);  // vx 3
    const Particle& p7 = First();
    EXPECT_EQ(p7.life, -1);
    // These are 5, 6, 7 and 8 times the call's horizontal speed of 3.
    EXPECT_TRUE(p7.vx == 15.0f || p7.vx == 18.0f || p7.vx == 21.0f || p7.vx == 24.0f) << p7.vx;
    EXPECT_LE(p7.vy, -8.0f);
    // The extra hundredth leaves room for float rounding at the end of the range, as does the
    // 1.001 for the scale.
    EXPECT_GE(p7.vy, -11.01f);
    EXPECT_GE(p7.scale, 0.0f);
    EXPECT_LE(p7.scale, 1.001f);

    for (int32_t kind : {1011, 1025}) {
      manager_.Clear();
      EmitKind(kind, 300.0f);
      // The start is spread around the call's x of 300 in whole pixels, from 100 to the left to 99
      // to the right.
      EXPECT_GE(First().x, 200.0f);
      EXPECT_LE(First().x, 399.0f);
      EXPECT_EQ(First().x, std::floor(First().x));
    }

    manager_.Clear();
    EmitKind(1057);  // vx 3
    // The call's speed of 3 comes out reversed and one to four times as large, while the vertical
    // speed is passed on unchanged.
    EXPECT_LE(First().vx, -3.0f);
    EXPECT_GE(First().vx, -12.0f);
    EXPECT_FLOAT_EQ(First().vy, -4.0f);
  }
}

TEST_F(ParticleKindSetUp, Kind1057ScaleDependsOnTheMotion) {
  for (int32_t motion = 0; motion < 12; ++motion) {
    manager_.Clear();
    // Emit is called directly because the motion number, its fourth argument, is what varies.
    manager_.Emit(1057, &sprite_, &motions_, motion, 300, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1.0f, 1, 0);
    // Motions 0, 5, 8 and 10 get the smaller scale, and the other eight get 1.01.
    const bool smaller = motion == 0 || motion == 5 || motion == 8 || motion == 10;
    EXPECT_FLOAT_EQ(First().scale, smaller ? 0.7f : 1.01f) << motion;
    EXPECT_FLOAT_EQ(First().alphaStep, 50.0f);
    EXPECT_FLOAT_EQ(First().mass, 0.9f);
  }
}

TEST_F(ParticleKindSetUp, MirroredPairsFansAndSwellOffsets) {
  for (int32_t kind : {1033, 1043}) {
    manager_.Clear();
    EmitKind(kind, 300, 200, 3, 1, 1.5f);
    const tagPARTICLELIST& g = *Group();
    EXPECT_FLOAT_EQ(g.drag, 0.3f);
    // Particles with an even index get the velocity turned round, so (3, -4) becomes (-3, 4), and
    // the one with an odd index keeps its horizontal sign. Three particles are needed to see the
    // pattern repeat.
    EXPECT_FLOAT_EQ(g.particles[0].vx, -3.0f);
    EXPECT_FLOAT_EQ(g.particles[0].vy, 4.0f);
    EXPECT_FLOAT_EQ(g.particles[1].vx, 3.0f);
    EXPECT_FLOAT_EQ(g.particles[2].vx, -3.0f);
    EXPECT_EQ(g.particles[0].life, 60);
    EXPECT_FLOAT_EQ(g.particles[0].alphaStep, -10.3f);
    EXPECT_FLOAT_EQ(g.particles[0].scaleStep, 0.02f);
  }
  // Kind 1000 fans its six particles from straight up to down-right.
  manager_.Clear();
  EmitKind(1000, 300, 200, 6);
  // Negative y is up. The six directions are 22.5 degrees apart or close to it, and all have a
  // length of about 7, for example 2.7 and 6.5 give 7.04.
  const float fan[6][2] = {{0, -7}, {2.7f, -6.5f}, {5, -5}, {6.5f, -2.7f}, {7, 0}, {6.5f, 2.7f}};
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(Group()->particles[i].vx, fan[i][0]) << i;
    EXPECT_FLOAT_EQ(Group()->particles[i].vy, fan[i][1]) << i;
    EXPECT_EQ(Group()->particles[i].life, 400);
    EXPECT_FLOAT_EQ(Group()->particles[i].mass, 2.0f);
  }
  // Kind 1052: alpha from the angle argument, moved ahead by the image width.
  for (int8_t facing : {1, -1}) {
    manager_.Clear();
    manager_.Emit(1052, &sprite_, &motions_, 0, 300, 200, 1, 0, 1, 0, 0, 0, 0, 120.0f, 1.0f, facing,
                  0);
    EXPECT_FLOAT_EQ(First().alpha, 120.0f);
    // With an image 40 wide the particle starts at 340 when facing right and at 260 when facing
    // left.
    EXPECT_FLOAT_EQ(First().x, 300.0f + 40.0f * facing);
    EXPECT_EQ(First().life, 80);
  }
  // Kind 1060 ignores the call's scale and angle.
  manager_.Clear();
  EmitKind(1060, 300, 200, 1, 1, 1.5f);
  // The call passes scale 1.5 and angle 30, yet the particle gets 2 and 20.
  EXPECT_FLOAT_EQ(First().scale, 2.0f);
  EXPECT_FLOAT_EQ(First().angle, 20.0f);
  EXPECT_FLOAT_EQ(First().vx, 0.0f);
}

TEST_F(ParticleKindSetUp, StartFramesOfKinds1033To1043) {
  // Motion 0 of three frames: kind 1033 starts on frame 0, kind 1043 on rand() % delay.
  MakeParticleMotions(motions_, {{ParticleFrame(3), ParticleFrame(3), ParticleFrame(3)}});
  std::set<int32_t> frames1033, frames1043;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    CrtSrand(seed);
    manager_.Clear();
    EmitKind(1033);
    frames1033.insert(First().frame);
    EmitKind(1043);
    // There is no Clear between the two emits, so the 1043 group is the second one in layer 1.
    frames1043.insert(Group(1, 1)->particles[0].frame);
  }
  EXPECT_EQ(frames1033, std::set<int32_t>{0});
  // With a delay of 3 the remainder can be 0, 1 or 2, and thirty seeds have to show all three.
  EXPECT_EQ(frames1043, (std::set<int32_t>{0, 1, 2}));
  // A first delay of 0 keeps frame 0; a four-frame motion lets 1033 pick too.
  MakeParticleMotions(motions_,
                      {{ParticleFrame(0), ParticleFrame(0), ParticleFrame(0), ParticleFrame(0)}});
  // A remainder by zero is undefined in C++, so the delay has to be tested before it is used as
  // the divisor.
  for (int32_t kind : {1033, 1043}) {
    manager_.Clear();
    EmitKind(kind);
    EXPECT_EQ(First().frame, 0);
  }
  // Kind 1034 starts on rand() % the frame count and does not animate.
  MakeParticleMotions(motions_,
                      {{ParticleFrame(2), ParticleFrame(2), ParticleFrame(2), ParticleFrame(2)}});
  // The delay is 2 and the frame count 4, so seeing frames 2 and 3 proves that the frame count is
  // the divisor.
  std::set<int32_t> frames1034;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    CrtSrand(seed);
    manager_.Clear();
    EmitKind(1034);
    frames1034.insert(First().frame);
    EXPECT_EQ(First().animate, 0);
  }
  EXPECT_EQ(frames1034, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST_F(ParticleKindSetUp, Kind1034SendsItsParticlesRoundTheCircle) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    CrtSrand(seed);
    manager_.Clear();
    // A large u and w = rand() % 28 - 14 keep the direction within a degree of -theta.
    manager_.Emit(1034, &sprite_, &motions_, 0, 300, 200, 4, 0, 1, 0, 0, 1000.0f, 0.0f, 0.0f, 1.0f,
                  1, 0);
    for (int32_t i = 0; i < 4; ++i) {
      const Particle& p = Group()->particles[i];
      // Screen y points down, so the sign is turned to count degrees upwards from the right.
      double degrees = -std::atan2(p.vy, p.vx) * 180.0 / 3.14159265358979;
      // atan2 answers between -180 and 180: particle 3, at about 270, comes out near -90 and is
      // moved up by a full turn. The margin of 5 leaves particle 0 alone when it falls slightly
      // below zero.
      if (degrees < -5.0) degrees += 360.0;
      // Four particles share the circle, so particle i starts at 90 times i.
      EXPECT_GE(degrees, 90.0 * i - 1.0) << i;
      EXPECT_LE(degrees, 90.0 * i + 5.0) << i;
      // A sideways part of at most 14 beside 1000 lengthens the velocity by about 0.1, well inside
      // the tolerance.
      EXPECT_NEAR(std::hypot(p.vx, p.vy), 1000.0, 1.0);
    }
  }
}

TEST_F(ParticleKindSetUp, Kind1022LivesShorterForTheNamedSprite) {
  test::ScratchDir dir;
  // Writes a one-record string table before the table object is built, so that the file is there
  // to be read. The sprite name used below equals the record's szText and not its szName.
  test::TblFileBuilder()
      .Column(5, "nID")
      .Column(1, "kind")
      .Column(7, "szText")
      .Column(7, "szName")
      .Record()
      .U32(1090119)
      .U8(0)
      .Text("snowball")
      .Text("roll")
      .WriteChart("tb_string.tbl");
  StringTbl strings;
  // The global points at a local object, so it must be set back to null before this test ends, or
  // later tests would follow a dangling pointer.
  g_pStringTbl = &strings;
  sprite_.name2.Assign(u"snowball");
  EmitKind(1022);
  EXPECT_EQ(First().life, 100);
  EXPECT_FLOAT_EQ(First().mass, 1.0f);
  manager_.Clear();
  sprite_.name2.Assign(u"leaf");
  EmitKind(1022);
  // A sprite with another name lives twice as long, which shows that the comparison decides and
  // not the mere presence of the table.
  EXPECT_EQ(First().life, 200);
  g_pStringTbl = nullptr;
}

using ParticleBehaviour = ParticleTest;

TEST_F(ParticleBehaviour, LifeZeroKindsDieInTheirFirstUpdate) {
  for (int32_t kind : {1041, 999, 2000}) {
    manager_.Clear();
    EmitKind(kind);
    Update();
    // A group whose particles have all died is removed from its layer, so the count drops to 0.
    EXPECT_EQ(manager_.GroupCount(1), 0) << kind;
  }
}

TEST_F(ParticleBehaviour, PulsingKindsStayBetween200And255Forever) {
  for (int32_t kind : {1004, 1005}) {
    manager_.Clear();
    EmitKind(kind);
    Particle& p = First();
    // The alpha at birth is random, so a known value inside the band replaces it.
    p.alpha = 230.0f;
    float low = 255.0f, high = 0.0f;
    for (int32_t i = 0; i < 400; ++i) {
      Update();
      low = std::min(low, p.alpha);
      high = std::max(high, p.alpha);
      if (kind == 1004) {
        // Kind 1004 tilts with its alpha: 227 gives exactly 30 degrees and 255 gives about 30.47.
        // Kind 1005 pulses without turning.
        EXPECT_FLOAT_EQ(p.angle, (p.alpha - 227.0f) / 60.0f + 30.0f);
      } else {
        EXPECT_FLOAT_EQ(p.angle, 0.0f);
      }
    }
    // The particle is still alive after 400 updates, as its life of -1 does not count down to an
    // end.
    EXPECT_EQ(p.live, 1);
    // The low end may miss 200 by one either way, because the alpha moves in steps before it turns
    // round.
    EXPECT_GE(low, 199.0f);
    EXPECT_LE(low, 201.0f);
    EXPECT_FLOAT_EQ(high, 255.0f);
  }
}

TEST_F(ParticleBehaviour, RollingKindsStartFadingAtLife80) {
  struct Case {
    int32_t kind;
    float k;
  };
  for (const Case& c : {Case{1003, 5.0f}, Case{1022, 3.0f}, Case{1057, 4.0f}}) {
    manager_.Clear();
    EmitKind(c.kind, 300.25f);
    Particle& p = First();
    // Fading, alpha and life are set by hand so that the three kinds start from the same state,
    // four updates above the threshold.
    p.fading = 0;
    p.alpha = 255.0f;
    p.life = 84;
    p.still = 1;  // the count-down alone: one per update
    Update();
    // The angle follows from the horizontal position: for factor 5 it is 300.3 * 5 = 1501.5, cut
    // down to 1501.
    EXPECT_FLOAT_EQ(p.angle, std::floor(300.3f * c.k)) << c.kind;
    Update(3);
    // Four updates bring life from 84 to 80, yet fading starts one update later, because the rule
    // reads life before it is counted down.
    EXPECT_EQ(p.fading, 0) << c.kind;
    EXPECT_EQ(p.life, 80);
    Update();
    EXPECT_EQ(p.fading, 1) << c.kind;
    EXPECT_FLOAT_EQ(p.alphaStep, -10.0f);
  }
}

TEST_F(ParticleBehaviour, PlayOnceKindsDieAtTheEndOfTheirMotion) {
  MakeParticleMotions(motions_, {{ParticleFrame(1), ParticleFrame(2)}});
  for (int32_t kind : {1007, 1009, 1015}) {
    manager_.Clear();
    EmitKind(kind);
    // Holding the particle in place leaves the end of the motion as the cause of its removal.
    First().still = 1;
    int32_t updates = 0;
    // The limit of 20 keeps a kind that does not end from hanging the test.
    while (manager_.GroupCount(1) > 0 && updates < 20) {
      Update();
      ++updates;
    }
    EXPECT_EQ(updates, 4) << kind;  // frame 0 for 1, frame 1 for 2, then ended
  }
}

TEST_F(ParticleBehaviour, WheelTurnsByItsImageWidth) {
  MakeParticleSprite(sprite_, {{120, 120}, {40, 40}}, &draws_);
  // The first motion shows the image 120 wide and the second the one 40 wide, so the two groups
  // differ in image width alone.
  MakeParticleMotions(motions_, {{ParticleFrame(5, 0)}, {ParticleFrame(5, 1)}});
  manager_.Emit(1000, &sprite_, &motions_, 0, 400, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0);
  manager_.Emit(1000, &sprite_, &motions_, 1, 400, 200, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0);
  Group(1, 0)->particles[0].still = 1;
  Group(1, 1)->particles[0].still = 1;
  Update();
  // The turn depends on the width: the wide image stays at 0 while the narrow one turns by 40 * -2
  // = -80 degrees from the same x.
  EXPECT_FLOAT_EQ(Group(1, 0)->particles[0].angle, 0.0f);
  EXPECT_FLOAT_EQ(Group(1, 1)->particles[0].angle, static_cast<float>(40 * -2));
}

TEST_F(ParticleBehaviour, TrailLeavesCopiesOnEvenDelaysInItsFloorLayer) {
  EmitKind(1017, 300, 200, 1, 2, 1.5f);
  Particle& p = First(2);
  // The starting delay decides which updates leave a copy, so the counts below depend on it being
  // odd.
  EXPECT_EQ(p.delay, 5);
  Update();  // delay 5: none
  EXPECT_EQ(manager_.GroupCount(2), 1);
  Update();  // delay 4: one copy, updated in the same walk
  ASSERT_EQ(manager_.GroupCount(2), 2);
  const Particle& copy = Group(2, 1)->particles[0];
  EXPECT_EQ(copy.kind, 1018);
  // The scale grows from 1.5 by 0.03, and the copy takes it before the second step, which would
  // have made it 1.56.
  EXPECT_FLOAT_EQ(copy.scale, 1.53f);  // the trail's scale then, after one growth step
  EXPECT_EQ(copy.facing, 1);
  // A moving particle loses two points of life in this update, where one held still loses one.
  EXPECT_EQ(copy.life, 28);  // born with 30, then its first update
  // The trail slows by a sixth each update.
  EXPECT_NEAR(p.vx, 3.0f * (5.0f / 6.0f) * (5.0f / 6.0f), 0.05f);
  // With a floor layer outside 0..2 nothing is emitted.
  p.floorLayer = -1;
  // Groups in both layers are counted, and the check below allows a lower number because the copy
  // may die during the four updates.
  const int32_t before = manager_.GroupCount(2) + manager_.GroupCount(0);
  Update(4);
  EXPECT_LE(manager_.GroupCount(2) + manager_.GroupCount(0), before);
}

TEST_F(ParticleBehaviour, ChainSpawnsItsNextLinksThenEnds) {
  // The links are looked for in the global scene manager and not in the fixture's own, so that one
  // has to exist first.
  CreateSceneParticles();
  struct Case {
    int32_t start;
    std::set<int32_t> links;
  };
  // A chain started at motion 0 runs through 4 and one started at 5 runs through 8. Started at 4
  // it has no further link.
  for (const Case& c : {Case{0, {1, 2, 3, 4}}, Case{5, {6, 7, 8}}, Case{4, {}}}) {
    SceneParticles->Clear();
    SceneParticles->Emit(1039, &sprite_, &motions_, c.start, 300, 200, 1, 0, 1, 1, 0, 0, 0, 0, 0.5f,
                         1, 0);
    std::set<int32_t> seen;
    // Links can be short-lived, so the layer is searched after each update; the loop ends when it
    // is empty or after 400 updates.
    for (int32_t i = 0; i < 400 && SceneParticles->GroupCount(1) > 0; ++i) {
      SceneParticles->Update(640, 320, 0, 0);
      CList<tagPARTICLELIST*>& list = SceneParticles->Layer(1);
      // The list keeps its own reading position, which has to go back to the start before a walk.
      list.ResetCursor();
      while (tagPARTICLELIST* g = list.GetNext()) {
        if (g->particles[0].motion != c.start) seen.insert(g->particles[0].motion);
      }
    }
    EXPECT_EQ(seen, c.links) << c.start;
    EXPECT_EQ(SceneParticles->GroupCount(1), 0);
  }
  // Links sit 25 pixels ahead of their parent in its facing.
  SceneParticles->Clear();
  SceneParticles->Emit(1039, &sprite_, &motions_, 0, 300, 200, 1, 0, 1, 0, 0, 0, 0, 0, 0.5f, -1, 0);
  SceneParticles->Update(640, 320, 0, 0);
  SceneParticles->Update(640, 320, 0, 0);
  ASSERT_EQ(SceneParticles->GroupCount(1), 2);
  CList<tagPARTICLELIST*>& list = SceneParticles->Layer(1);
  list.ResetCursor();
  // Steps over the parent, which stands before the link it emitted.
  list.GetNext();
  const Particle& link = list.GetNext()->particles[0];
  EXPECT_EQ(link.motion, 1);
  // Facing left, 25 pixels ahead of 300 is 275.
  EXPECT_NEAR(link.x, 275.0f, 0.01f);
  EXPECT_EQ(link.facing, -1);
}

TEST_F(ParticleBehaviour, StagesAndFadesOfTheLongKinds) {
  // Motions 0 and 1 last five updates and motion 2 lasts one, so the end of the last stage comes
  // within two updates.
  MakeParticleMotions(motions_, {{ParticleFrame(5)}, {ParticleFrame(5)}, {ParticleFrame(1)}});
  EmitKind(1040);
  Particle& p = First();
  p.still = 1;
  Update(4);
  EXPECT_EQ(p.motion, 0);  // life 1400 -> 1396: the rule sees 1397 last
  // The fifth update finds life at 1396, and that starts the second stage.
  Update();
  EXPECT_EQ(p.motion, 1);
  EXPECT_EQ(p.loop, 0);
  p.StartMotion(2);
  Update(2);
  // The last motion has run out, which turns fading on with a step of -20.
  EXPECT_EQ(p.fading, 1);
  EXPECT_FLOAT_EQ(p.alphaStep, -20.0f);

  // Kind 1023 fades in from 0 and out from life 80.
  manager_.Clear();
  EmitKind(1023);
  Particle& q = First();
  q.still = 1;
  Update(3);
  // Alpha starts at 0 and gains 10 in each of the three updates.
  EXPECT_FLOAT_EQ(q.alpha, 30.0f);
  q.life = 80;
  Update();
  EXPECT_FLOAT_EQ(q.alphaStep, -10.0f);
  // The new step is used in the same update that sets it, so alpha goes from 30 to 20 and not to
  // 40.
  EXPECT_FLOAT_EQ(q.alpha, 20.0f);

  // Kind 1052 swells, then shrinks and fades from life 60.
  manager_.Clear();
  EmitKind(1052);
  Particle& s = First();
  s.still = 1;
  Update();
  EXPECT_FLOAT_EQ(s.scaleStep, 0.015f);
  EXPECT_FLOAT_EQ(s.scale, 1.015f);
  s.life = 60;
  Update();
  // The sign of the growth step turns at life 60, and a fade of -14.4 sets in with it.
  EXPECT_FLOAT_EQ(s.scaleStep, -0.005f);
  EXPECT_FLOAT_EQ(s.alphaStep, -14.4f);

  // Drains: kind 1047 below life 20 loses 12.75 alpha an update, never below 0.
  manager_.Clear();
  EmitKind(1047);
  Particle& d = First();
  d.still = 1;
  d.life = 20;
  Update();
  // Life 20 is not yet below the limit, so this update leaves alpha alone and just counts life
  // down.
  EXPECT_FLOAT_EQ(d.alpha, 255.0f);
  d.alpha = 20.0f;
  Update();
  EXPECT_FLOAT_EQ(d.alpha, 7.25f);
  Update();
  // Taking 12.75 from 7.25 would give -5.5, which is held at 0.
  EXPECT_FLOAT_EQ(d.alpha, 0.0f);
}

TEST_F(ParticleBehaviour, StillKindsNeverMove) {
  for (int32_t kind : {1036, 1065, 1066, 1067}) {
    manager_.Clear();
    // A velocity of 3 in both directions is passed in, so an unchanged position shows that these
    // kinds switch movement off themselves.
    manager_.Emit(kind, &sprite_, &motions_, 0, 300, 200, 1, 2.0f, 1, 0, 0, 3, 3, 0, 1, 1, 0);
    Update(5);
    EXPECT_FLOAT_EQ(First().x, 300.0f) << kind;
    EXPECT_FLOAT_EQ(First().y, 200.0f) << kind;
    EXPECT_EQ(First().still, 1);
  }
  // A kind without still moves with its velocity.
  manager_.Clear();
  // The counterpart shows that the position can change at all in this setup; without it the checks
  // above would also pass if nothing moved.
  EmitKind(1045);
  Update();
  EXPECT_GT(First().x, 300.0f);
}

}  // namespace
}  // namespace vaelmoor
