// The record of two sprites loaded as one.
#include "resources/sprite_pair.h"

#include <gtest/gtest.h>

#include <memory>

namespace vaelmoor {
namespace {

TEST(SpritePairTest, ReleaseFreesBothOnceAndSkipsMissingOnes) {
  SpritePair pair;
  pair.Release();
  EXPECT_EQ(pair.first, nullptr);
  pair.first = std::make_unique<jSprite>();
  pair.Release();
  EXPECT_EQ(pair.first, nullptr);
  EXPECT_EQ(pair.second, nullptr);
  pair.Release();
  EXPECT_EQ(pair.second, nullptr);
}

}  // namespace
}  // namespace vaelmoor
