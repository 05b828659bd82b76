// The feature windows' rows of the dialog table: the game dialogs' build makes each window at
// the moment it always has, among the item windows and after the last of them.
#include "features/feature_windows/feature_dialog_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "features/cw_att/cw_att_ranking.h"
#include "features/events/tragr_event.h"
#include "features/features_state.h"
#include "gui/auto_hunt_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_manager.h"
#include "gui/item_work_ids.h"
#include "gui/npc_scene_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/seance_album_ids.h"
#include "ui/dialog_build_fixture.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor {
namespace {

class FeatureDialogRowsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    test::GameDialogBuildTest::SetUp();
    ResetFeaturesState();
    InstallFeatureDialogRows();
  }
  void TearDown() override {
    SetFeatureDialogRows({});
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    test::GameDialogBuildTest::TearDown();
  }
  // The ids of the listed dialogs, in the order their blocks listed them.
  static std::vector<uint32_t> ListedIds() {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      ids.push_back(GUIManager.dialogList.GetAt(i)->id);
    return ids;
  }
  // The listed ids from `first` on, as far as `count` of them reach.
  static std::vector<uint32_t> ListedFrom(uint32_t first, size_t count) {
    const std::vector<uint32_t> ids = ListedIds();
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == first)
        return {ids.begin() + static_cast<std::ptrdiff_t>(i),
                ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), i + count))};
    return {};
  }
};

TEST_F(FeatureDialogRowsTest, EachFeatureWindowIsBuiltRightAfterTheItemWindowItFollows) {
  CreateTraGrEvent();
  CreateCwAttRanking();
  Build();
  EXPECT_EQ(ListedFrom(kLookChangeDialogId, 4),
            (std::vector<uint32_t>{kLookChangeDialogId, 908, 71725, 71713}));
  EXPECT_EQ(ListedFrom(kEquipRefineDialogId, 3),
            (std::vector<uint32_t>{kEquipRefineDialogId, TraGrEvent::kStoreDialogId,
                                   TraGrEvent::kResultDialogId}));
  // After the upgrade window: the AD raid ranking, the CW_ATT ranking, the auto hunt, and the
  // build ends there.
  EXPECT_EQ(ListedFrom(kUpgradeItemDialogId, 6),
            (std::vector<uint32_t>{kUpgradeItemDialogId, 71965, CwAttRanking::kDialogId,
                                   kAutoHuntMainDialog, kAutoHuntMiniDialog}));
  // The NPC scene follows the monster dictionary, the card album the toy window.
  EXPECT_EQ(ListedFrom(kMonsterDictionaryDialogId, 2),
            (std::vector<uint32_t>{kMonsterDictionaryDialogId, kIEDialog}));
  EXPECT_EQ(ListedFrom(kToyDialogId, 2), (std::vector<uint32_t>{kToyDialogId, kSeanceAlbumWindow}));
  for (const FeatureDialogRow& row : FeatureWindowDialogRows()) {
    if (row.pass != DialogPass::kGame) continue;
    SCOPED_TRACE(row.id);
    ASSERT_NE(FindTableDialog(row.id), nullptr);
    EXPECT_EQ(FindTableDialog(row.id)->id, row.id) << "the row finds the dialog its block built";
  }
}

// Without the ranking's or the event's object their rows build nothing and find no dialog.
TEST_F(FeatureDialogRowsTest, AnAbsentWindowObjectIsSkippedAndFindsNoDialog) {
  Build();
  EXPECT_EQ(ListedFrom(kEquipRefineDialogId, 2),
            (std::vector<uint32_t>{kEquipRefineDialogId, kUpgradeItemDialogId}));
  EXPECT_EQ(ListedFrom(kUpgradeItemDialogId, 3),
            (std::vector<uint32_t>{kUpgradeItemDialogId, 71965, kAutoHuntMainDialog}));
  EXPECT_EQ(FindTableDialog(CwAttRanking::kDialogId), nullptr);
  EXPECT_EQ(FindTableDialog(TraGrEvent::kStoreDialogId), nullptr);
}

}  // namespace
}  // namespace vaelmoor
