/*
 * Sends one message 97 and one message 99 through StageMapObjects and checks that a recording fake
 * of the combat port gets each in its own list.
 */
#include "stage/stage_map_objects.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "stage_test_fixture.h"
#include "support/combat_messages_port_fake.h"

namespace vaelmoor::test {
namespace {

using StageMapObjectsTest = StageTest;

// The toggled skill's stance (97) and the transformation (99) are the combat code's, whole.
TEST_F(StageMapObjectsTest, StanceAndTransformationGoToTheCombatCode) {
  CombatMessagesPortFake combat;
  StageMapObjects objects;
  for (const uint16_t id : {97, 99}) {
    std::vector<uint8_t> m(20, 0);
    WriteFieldMsgHeader(m.data(), id, 20, 0);
    // The id is repeated in the first word after the 12 header bytes, so the checks below can tell
    // which message reached which list.
    PutLe32(m.data() + 12, id);
    objects.OnMapObjectMessage(id, m.data(), m.size());
  }
  ASSERT_EQ(combat.toggles.size(), 1u);
  EXPECT_EQ(GetLe32(combat.toggles[0].data() + 12), 97u);
  ASSERT_EQ(combat.transforms.size(), 1u);
  EXPECT_EQ(GetLe32(combat.transforms[0].data() + 12), 99u);
  EXPECT_EQ(combat.transforms[0].size(), 20u);
}

}  // namespace
}  // namespace vaelmoor::test
