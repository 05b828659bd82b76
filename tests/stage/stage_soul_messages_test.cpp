/*
 * Feeds hand-built field messages 613, 607, 616 and 618 to OnStageHandlerMessage and checks what
 * they leave in the global g_MusaWindow or in the fake state port. The tests start from a zeroed
 * buffer, write only the fields they need at fixed byte offsets, and expect the handler to return
 * true. The window outlives the stage, so the fixture calls ResetObjectsState on both sides of a
 * test.
 */
#include "stage/stage_soul_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "objects/objects_state.h"
#include "stage/stage_field_handlers.h"
#include "stage_test_fixture.h"
#include "support/musa_state_port_fake.h"

namespace vaelmoor {
namespace {

class StageSoulMessagesTest : public test::StageTest {
 protected:
  void SetUp() override {
    test::StageTest::SetUp();
    ResetObjectsState();
    // Message 607 is told apart by this id: with 5 at offset 12 the usable slots stay at 4, with
    // 31 they become 8.
    MyCharacterId = 31;
  }
  void TearDown() override {
    ResetObjectsState();
    test::StageTest::TearDown();
  }

  // The size must be at least 6, as the type goes to bytes 2-3 and the size to bytes 4-5,
  // little-endian. The tests' own fields start at byte 12.
  static std::vector<uint8_t> Message(uint16_t type, size_t size) {
    std::vector<uint8_t> m(size, 0);
    PutLe16(m.data() + 2, type);
    PutLe16(m.data() + 4, static_cast<uint16_t>(size));
    return m;
  }
};

TEST_F(StageSoulMessagesTest, SlotListReachesTheSoulState) {
  auto m = Message(613, 128);
  m[12] = 255;
  PutLe32(m.data() + 28, 8843801);
  m[14] = 4;
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 613, m.data(), m.size()));
  EXPECT_EQ(g_MusaWindow.m_aSlot[0].id, 8843801);
  EXPECT_EQ(g_MusaWindow.m_aSlot[0].level, 4);
  EXPECT_EQ(g_MusaWindow.m_nListCount, 1);
}

TEST_F(StageSoulMessagesTest, OwnSoulLevelUpRecountsTheUsableSlots) {
  test::MusaStatePortFake state;
  state.soulLevel = 90;
  auto m = Message(607, 20);
  PutLe32(m.data() + 12, 5);
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 607, m.data(), m.size()));
  EXPECT_EQ(g_MusaWindow.m_nUsableSlots, 4);
  PutLe32(m.data() + 12, 31);
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 607, m.data(), m.size()));
  EXPECT_EQ(g_MusaWindow.m_nUsableSlots, 8);
}

TEST_F(StageSoulMessagesTest, EquipAndExpAreAnswered) {
  test::MusaStatePortFake state;
  g_MusaWindow.m_aSlot[1] = {8843802, 2, 0};
  auto equip = Message(616, 24);
  PutLe32(equip.data() + 12, 9);
  PutLe32(equip.data() + 16, 8843802);
  equip[21] = 1;
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 616, equip.data(), equip.size()));
  // Character 9 is not the own one (31), so the equip shows up among the fake's others.
  ASSERT_EQ(state.others.size(), 1u);
  EXPECT_EQ(state.others[0].index, 9);
  auto exp = Message(618, 20);
  PutLe32(exp.data() + 12, 4321);
  ASSERT_TRUE(OnStageHandlerMessage(*stage_, 618, exp.data(), exp.size()));
  EXPECT_EQ(state.totalSoulExp, 4321u);
}

}  // namespace
}  // namespace vaelmoor
