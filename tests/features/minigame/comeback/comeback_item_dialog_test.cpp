// The comeback reward dialog's reset: values cleared, opened, nothing found, and the reward
// table read once.
#include "features/minigame/comeback/comeback_item_dialog.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "tables/table_classes.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

class ComebackItemDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetComebackItemDialogState(); }
  void TearDown() override {
    ResetComebackItemDialogState();
    ClearPathCache();
  }
};

TEST_F(ComebackItemDialogTest, AResetClearsTheValuesAndReadsTheTableOnlyOnce) {
  ComebackItemDialog& dialog = GetComebackItemDialog();
  EXPECT_EQ(dialog.opened, 0);
  EXPECT_FALSE(dialog.table->IsLoaded()) << "nothing is read before the first reset";
  {
    const test::ScratchDir scratch;
    test::TblFileBuilder builder;
    for (const char* name : {"nID", "days", "value", "a", "b", "c"}) builder.Column(5, name);
    for (uint32_t id : {3u, 7u}) {
      auto& record = builder.Record();
      for (uint32_t v : {id, id * 10, id * 100, 0u, 0u, 0u}) record.U32(v);
    }
    builder.WriteChart("tb_ComeBackItem.tbl");
    ClearPathCache();
    dialog.Reset();
  }
  ASSERT_TRUE(dialog.table->IsLoaded());
  ASSERT_NE(dialog.table->Find(7), nullptr);

  // The file is gone now: a second reset keeps the records it read.
  dialog.days = 5;
  dialog.step = 2;
  dialog.value = 9;
  dialog.found = 1;
  dialog.opened = 0;
  ClearPathCache();
  dialog.Reset();
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_EQ(dialog.found, 0);
  EXPECT_EQ(dialog.days, 0);
  EXPECT_EQ(dialog.step, 0);
  EXPECT_EQ(dialog.value, 0);
  EXPECT_NE(dialog.table->Find(3), nullptr);
}

}  // namespace
}  // namespace vaelmoor
