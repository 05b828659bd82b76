// The dialog re-layout after a resolution change lays the stage's buff bar out again and keeps
// its buff row's right edge on the stage.
#include "ui/dialogs/relayout_sprites_adapter.h"

#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/relayout_hud_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {
namespace {

TEST(RelayoutSpritesAdapter, TheResolutionChangeLaysTheBuffBarOutAgain) {
  ResetGuiState();
  MyStage stage;
  g_pMyStage = &stage;
  RelayoutSpritesAdapter adapter;
  SetRelayoutHudPort(&adapter);
  CGUIDialog bar;
  bar.id = kBuffBarDialogId;
  GUIManager.dialogList.Add(&bar);
  // Thirteen icons left as a resize found them: numbered from 1, all at the origin.
  for (uint32_t i = 0; i < 13; ++i)
    ASSERT_TRUE(bar.AddSlot(kBuffBarFirstCell + 100 + i, 0, 0, 10 + i, 24, 24, 0, nullptr));
  RelayoutDialogs();
  for (int32_t p = 0; p < 13; ++p) {
    SCOPED_TRACE(p);
    const CGUIControl* icon = bar.controls.GetAt(p);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->id, kBuffBarFirstCell + static_cast<uint32_t>(p));
    EXPECT_EQ(icon->x, 4 - 32 * (p % 12));
    EXPECT_EQ(icon->y, p < 12 ? 32 : 0) << "the thirteenth opens the second row";
  }
  SetRelayoutHudPort(nullptr);
  GUIManager.dialogList.RemoveAll();
  g_pMyStage = nullptr;
  ResetGuiState();
}

TEST(RelayoutSpritesAdapter, TheResolutionChangeKeepsTheBuffRowRightEdgeOnTheStage) {
  ResetGuiState();
  MyStage stage;
  g_pMyStage = &stage;
  RelayoutSpritesAdapter adapter;
  SetRelayoutHudPort(&adapter);
  // No mini-map dialog: its background counts as 0 wide.
  RelayoutDialogs();
  EXPECT_EQ(stage.BuffBarsData().BuffRowRight, GetScreenWidth() - 20);
  SetRelayoutHudPort(nullptr);
  g_pMyStage = nullptr;
  ResetGuiState();
}

}  // namespace
}  // namespace vaelmoor
