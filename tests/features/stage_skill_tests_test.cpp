// The dialog rules the stage answers for skill use: the property window's busy state.
#include "features/field_handlers/stage_skill_tests.h"

#include <gtest/gtest.h>

#include "features/elements/property_inventory.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "skills/dialog_rules_port.h"

namespace vaelmoor {
namespace {

using StageSkillTestsTest = test::FeaturesTest;

// The installed rules answer from the property window's two animations; the rainbow upgrade's
// flag is the first and wins when both run.
TEST_F(StageSkillTestsTest, ThePropertyWindowsAnimationsMakeTheInventoryBusy) {
  InstallFeatures();
  DialogRulesPort& rules = GetDialogRulesPort();
  EXPECT_EQ(rules.PropertyInventoryBusy(), 0) << "no property inventory";
  PropertyInventory& inventory = CreatePropertyInventory();
  const struct {
    uint8_t rainbow;
    uint8_t attach;
    int32_t busy;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 1}, {7, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.rainbow} << " " << int{c.attach});
    inventory.rainbowActive = c.rainbow;
    inventory.attachActive = c.attach;
    EXPECT_EQ(rules.PropertyInventoryBusy(), c.busy);
  }
  ReleasePropertyInventory();
  EXPECT_EQ(rules.PropertyInventoryBusy(), 0) << "a released inventory is not read";
}

}  // namespace
}  // namespace vaelmoor
