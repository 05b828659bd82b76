#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/player_own_state_port_fake.h"
#include "support/player_report_sink_fake.h"

namespace vaelmoor::test {

// A shown local player with 32 motions of two frames (delay 2) in a scene without a map, its
// sends recorded, on a test clock.
class MyPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(50000, LocalTime{});
    player_.motionSet = set_.get();
    player_.inUse = 1;
    player_.SetLoop(1);
    player_.SetServerId(42);
    player_.SetAction(0);
  }
  void TearDown() override {
    ClearTestClock();
    ResetObjectsState();
    ResetFieldState();
  }

  // The skill motions' tests: every motion five frames of delay 4, the player at (300, 200)
  // facing right with a reported skill id of 777 and a hit count of 2.
  void UseFiveFrameSkillMotions() {
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i)
      specs.push_back({u"m", {Frame(4), Frame(4), Frame(4), Frame(4), Frame(4)}});
    five_ = MakeMotionSet(specs);
    player_.motionSet = five_.get();
    player_.SetAction(0);
    player_.SetPos(300.0, 200.0);
    player_.SetDirection(1);
    player_.m_skillId = 777;
    player_.SetSkillStateByte(2);
  }

  std::unique_ptr<jMotionSet> set_ = MakeUniformMotionSet(32);
  std::unique_ptr<jMotionSet> five_;
  ObjectPoolPortFake pools_;
  ObjectStagePortFake stage_;
  PlayerOwnStatePortFake own_;
  jObject_MyPlayer player_;
  PlayerReportSinkFake sent_{player_};
};

inline float F32At(const std::vector<uint8_t>& bytes, size_t at) {
  float f;
  uint32_t bits = GetLe32(bytes.data() + at);
  std::memcpy(&f, &bits, 4);
  return f;
}

}  // namespace vaelmoor::test
