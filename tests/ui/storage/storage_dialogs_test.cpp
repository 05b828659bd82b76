#include "ui/storage/storage_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/party_window_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/party_dialogs.h"

namespace vaelmoor {
namespace {

class StorageDialogsTest : public test::GameDialogBuildTest {};

TEST_F(StorageDialogsTest, TheStorageKeepsItsControlsAndPlace) {
  Give(GuiSpriteSlot(u"dialog_store.spr"), {301, 440}, 1);
  Build();
  const CGUIDialog& d = GetStorageDialogs().StorageDialog;
  EXPECT_EQ(d.id, kStorageDialogId);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.x, 100);
  EXPECT_EQ(d.y, 100);
  // The close button 30 from the right, the half-width static and the sort button 27 from the
  // right; the first tab checked, the expansion lock hidden.
  EXPECT_EQ(d.GetButton(1)->x, 301 - 30);
  EXPECT_EQ(d.GetControlById(kStorageExpiry)->x, 150);
  EXPECT_EQ(d.GetButton(kStorageLineUpButton)->x, 301 - 27);
  ASSERT_NE(d.GetRadioButton(kStorageFirstTab), nullptr);
  EXPECT_TRUE(d.GetRadioButton(kStorageFirstTab)->checked);
  ASSERT_NE(d.GetButton(kStorageLockButton), nullptr);
  EXPECT_FALSE(d.GetButton(kStorageLockButton)->visible);
}

// The storage's row stands right after the party menu's and before the NPC shop's (so the
// manager lists it where it did), is found by its id and is released with ui's rows: a second
// build after the release makes the dialog once, not twice over.
TEST_F(StorageDialogsTest, TheTableBuildsTheStorageAfterThePartyMenuAndReleasesIt) {
  std::vector<uint32_t> order;
  for (const DialogTableEntry& e : DialogTableInBuildOrder()) order.push_back(e.id);
  const auto party = std::find(order.begin(), order.end(), kPartyMenuDialogId);
  ASSERT_NE(party, order.end());
  ASSERT_NE(party + 1, order.end());
  EXPECT_EQ(*(party + 1), kStorageDialogId);
  EXPECT_EQ(FindTableDialog(kStorageDialogId), &GetStorageDialogs().StorageDialog);

  Build();
  CGUIDialog& storage = GetStorageDialogs().StorageDialog;
  const int32_t at = GUIManager.dialogList.IndexOf(&storage);
  ASSERT_GT(at, 0);
  EXPECT_EQ(GUIManager.dialogList.GetAt(at - 1), &GetPartyDialogs().PartyMenuDialog);
  const int32_t controls = storage.controls.GetSize();
  ASSERT_GT(controls, 0);
  ReleaseGameDialogs();
  EXPECT_EQ(storage.controls.GetSize(), 0);
  EXPECT_LT(GUIManager.dialogList.IndexOf(&storage), 0);
  Build();
  EXPECT_EQ(storage.controls.GetSize(), controls);
  int32_t listed = 0;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
    if (GUIManager.dialogList.GetAt(i) == &storage) ++listed;
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace vaelmoor
