#include "core/id_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaelmoor {
namespace {

struct Handler {
  int tag;
};

// A second handler for a taken id is refused and remembered; the first keeps answering.
TEST(IdRegistryTest, ASecondHandlerForAnIdIsRefusedAndRemembered) {
  IdRegistry<Handler> registry;
  Handler first{1}, second{2}, other{3};
  EXPECT_TRUE(registry.Register(45, first));
  EXPECT_TRUE(registry.Register(39, other));
  EXPECT_FALSE(registry.Register(45, second));
  EXPECT_FALSE(registry.Register(45, second));
  ASSERT_NE(registry.Find(45), nullptr);
  EXPECT_EQ(registry.Find(45)->tag, 1);
  EXPECT_EQ(registry.Refused(), (std::vector<uint32_t>{45, 45}));
  // The same handler again, as an installer that runs twice gives it, is no conflict.
  EXPECT_TRUE(registry.Register(39, other));
  EXPECT_EQ(registry.Refused().size(), 2u);
}

TEST(IdRegistryTest, FindsByIdAndListsTheIdsAscending) {
  IdRegistry<Handler> registry;
  Handler a{1}, b{2}, c{3};
  EXPECT_TRUE(registry.Register(752, a));
  EXPECT_TRUE(registry.Register(0, b));
  EXPECT_TRUE(registry.Register(40, c));
  EXPECT_EQ(registry.Ids(), (std::vector<uint32_t>{0, 40, 752}));
  EXPECT_EQ(registry.Find(0), &b);
  EXPECT_EQ(registry.Find(40), &c);
  EXPECT_EQ(registry.Find(752), &a);
  for (uint32_t id : {1u, 39u, 41u, 751u, 753u, 0xFFFFFFFFu}) EXPECT_EQ(registry.Find(id), nullptr);
  EXPECT_TRUE(registry.Refused().empty());

  registry.Clear();
  EXPECT_TRUE(registry.Ids().empty());
  EXPECT_EQ(registry.Find(40), nullptr);
  EXPECT_TRUE(registry.Register(40, a));
}

}  // namespace
}  // namespace vaelmoor
