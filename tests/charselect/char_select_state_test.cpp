#include "charselect/char_select_state.h"

#include <gtest/gtest.h>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "charselect/project_select_scene.h"
#include "select_test_fixture.h"

namespace vaelmoor::test {
namespace {

using CharSelectStateTest = CharSelectTest;

// The one chapter outlives a test: its reset must give a fresh chapter where the chapter table
// already points.
TEST_F(CharSelectStateTest, ResetRenewsTheOneChapterInPlaceAndForgetsThePlacedScene) {
  MyCharSelect* before = &GetMyCharSelect();
  before->Create();
  before->SetServerIndex(2);
  SelectedServerId = 7;
  CurrentServerName = u"Vael";
  ASSERT_TRUE(before->created());
  ASSERT_EQ(CurrentSelectScene(), &scene);

  ResetCharSelectState();
  EXPECT_EQ(&GetMyCharSelect(), before);
  EXPECT_FALSE(GetMyCharSelect().created());
  EXPECT_EQ(GetMyCharSelect().GetServerIndex(), 0);
  EXPECT_EQ(SelectedServerId, 0);
  EXPECT_TRUE(CurrentServerName.empty());
  EXPECT_EQ(CurrentSelectScene(), nullptr);  // no world scene in this test
}

}  // namespace
}  // namespace vaelmoor::test
