/*
 * Builds the item storage's dialog and supplies the table row that describes it. The row carries
 * the builder and an accessor, and both reach the same process-owned StorageDialogs object, so the
 * builder fills the dialog that the table later hands out.
 */
#include "ui/storage/storage_dialogs.h"

#include <cstdint>

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/party_window_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The row stores this function instead of the dialog's address, which lets the table be constexpr
// while the dialog object is fetched at call time.
CGUIDialog* Storage() {
  return &GetStorageDialogs().StorageDialog;
}

constexpr FeatureDialogRow kStorageRows[] = {
    {kStorageDialogId, kPartyMenuDialogId, &BuildStorageDialog, &Storage, DialogPass::kGame},
};

}  // namespace

StorageDialogs& GetStorageDialogs() {
  return ProcessOwned<StorageDialogs>();
}

std::span<const FeatureDialogRow> StorageDialogRows() {
  return kStorageRows;
}

void BuildStorageDialog() {
  CGUIDialog& d = GetStorageDialogs().StorageDialog;
  BeginDialog(d, kStorageDialogId, GuiSprite(u"dialog_store.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 100, 100);
  // Taken from the background sprite, so it has to follow BeginDialog. The sort button and the
  // expiry text depend on it: a width of 205 puts them at x 178 and 102.
  const int32_t w = GuiFrameWidth(d.sprite, 0);
  AddCloseButton(d);
  d.AddRadioButton(kStorageFirstTab, 6, 8, 28, GuiSprite(u"radio_6a.spr"), 0, 0, 1, nullptr);
  d.AddButton(kStorageLineUpButton, w - 27, 30, GuiSprite(u"btn_invenlineup.spr"), 0, 1, nullptr);
  d.AddInvenListBox(kStorageGrid, 10, 51, 37, 37, 5, 8, nullptr);
  d.AddStatic(kStorageMoney, 81, 417, nullptr, 0, 0, nullptr);
  // Finds the text by its id, so it must come after the AddStatic that creates it.
  ResizeControl(d, kStorageMoney, kGuiStatic, 93, 13);
  // Half the background width, computed in floating point and truncated.
  d.AddStatic(kStorageExpiry, static_cast<int32_t>(static_cast<double>(w) * 0.5), 358, nullptr, 0,
              1, nullptr);
  d.AddButton(kStorageMoneyInButton, 40, 387, GuiSprite(u"btn_Money_In.spr"), 0, 1, nullptr);
  d.AddButton(kStorageMoneyOutButton, 113, 387, GuiSprite(u"btn_Money_Out.spr"), 0, 1, nullptr);
  d.AddButton(kStorageLockButton, 12, 355, GuiSprite(u"btn_Lock.spr"), 0, 1, nullptr);
  // Starts hidden; StorageCase shows it when a tab other than the first is chosen.
  HideControl(d, kStorageLockButton, kGuiButton);
  FinishDialog(d);
}

}  // namespace vaelmoor
