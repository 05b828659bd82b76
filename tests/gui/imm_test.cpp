#include "gui/imm.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

// There is no input-method library on this platform: the holder stays unloaded and every
// wrapper answers as for an unresolved function.
TEST(ImmLibraryTest, TheWrappersAnswerNullWithoutALibrary) {
  CIMM& imm = ImmLibrary();
  EXPECT_FALSE(imm.IsLoaded());
  int context = 0;
  EXPECT_EQ(imm.ImmLockIMC(&context), nullptr);
  EXPECT_EQ(imm.ImmUnlockIMC(&context), 0);
  EXPECT_EQ(imm.ImmLockIMCC(&context), nullptr);
  EXPECT_EQ(imm.ImmUnlockIMCC(&context), 0);
  imm.LoadImm32();  // a second load finds nothing either
  EXPECT_FALSE(imm.IsLoaded());
}

}  // namespace
}  // namespace vaelmoor
