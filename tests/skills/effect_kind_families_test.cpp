#include "skills/effect_kind_families.h"

#include <gtest/gtest.h>

#include <string>

namespace vaelmoor::test {
namespace {

// A kind claimed by two families would silently run only the first one's code.
TEST(EffectKindFamiliesTest, EveryKindBelongsToAtMostOneFamily) {
  for (int32_t kind = 0; kind <= 53403; ++kind) {
    std::string claimed;
    int32_t families = 0;
    for (const EffectKindFamily& family : EffectKindFamilies::All()) {
      if (!family.handles(kind)) continue;
      ++families;
      claimed += std::string(family.name) + " ";
    }
    EXPECT_LE(families, 1) << kind << ": " << claimed;
  }
}

TEST(EffectKindFamiliesTest, FindsTheFamilyOfAKindAndNoneForPlainKinds) {
  const EffectKindFamily* family = EffectKindFamilies::Find(1101);
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(std::string(family->name), "projectile flight");
  EXPECT_EQ(EffectKindFamilies::Find(1990), nullptr);  // no code of its own
  EXPECT_EQ(EffectKindFamilies::Find(-1), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
