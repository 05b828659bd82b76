/*
 * Prepares the shared windows and player pockets that the captions cases act on, on top of the
 * base UI fixture. The captions, NPC and inventory dialogs are reached through accessors and
 * outlive a case, so SetUp fills them and TearDown strips them before the base teardown runs.
 * Dialogs made during a case belong to the fixture, while the GUI manager's list holds plain
 * pointers to them. Cases write items straight into the player's state, press NPC buttons and then
 * read back which modes are active.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/inventory_port.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/inventory/captions_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor::test {

// The item service window built with its 86 modes (240 pixels wide), the NPC dialog with its
// text, the inventory with its tab radios, and helpers to press buttons and fill pockets.
class CaptionsCaseTest : public UiCaseTest {
 protected:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kInventoryWidth = 216;

  void SetUp() override {
    // The room rules read the own pockets.
    SetInventoryPort(&inventory_);
    BuildCaptionsDialog();
    BuildCaptionsModesSecondRun();
    Captions().width = kWidth;
    CGUIDialog& npc = Npc();
    npc.id = kNpcDialogId;
    npc.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, nullptr);
    npc.visible = 1;
    CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
    inventory.id = kInventoryDialogId;
    inventory.width = kInventoryWidth;
    inventory.AddRadioButton(kInventoryBasicSlotsTab, 2, 10, 10, nullptr, 0, 1, 0, nullptr);
    inventory.AddRadioButton(kInventoryExtendedSlotsTab, 2, 40, 10, nullptr, 0, 1, 1, nullptr);
  }
  void TearDown() override {
    // The list points at the dialogs that others_ owns, so it is emptied before they are
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    for (auto& d : others_) d->RemoveAllControls();
    others_.clear();
    Npc().RemoveAllControls();
    Npc().visible = 0;
    GetInventoryDialogs().InventoryDialog.RemoveAllControls();
    GetInventoryDialogs().InventoryDialog.visible = 0;
    Captions().RemoveAllControls();
    Captions().visible = 0;
    CaptionEntryList.clear();
    // The port points at inventory_, which dies with this fixture, so it is unset here.
    SetInventoryPort(nullptr);
    UiCaseTest::TearDown();
  }

  static CGUIDialog& Captions() { return CaptionsDialog(); }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CaptionsState& St() { return GetCaptionsState(); }

  // A managed dialog with the id, visible or not.
  CGUIDialog& Other(uint32_t id, bool visible) {
    // Holding the dialog by pointer keeps its address valid for the manager when the vector grows.
    others_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *others_.back();
    d.id = id;
    d.visible = visible ? 1 : 0;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Presses an NPC dialog button with the tag.
  void PressNpc(uint32_t id, int32_t tag = 0) {
    Npc().visible = 1;
    // The first press creates the button and later presses reuse it; the tag is rewritten each
    // time, so none carries over.
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    b->userValue1 = tag;
    Click(b);
  }
  // Pockets count from 1 and slots from 0, so Put(1, 0, item) fills pockets[0][0]. The cell is
  // cleared first, which drops whatever an earlier Put left in its other fields.
  static void Put(int32_t pocket, int32_t slot, int32_t item, int16_t count = 1) {
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
    d = {};
    d.itemId = item;
    d.Count = count;
  }
  static std::vector<uint32_t> ActiveModes() {
    std::vector<uint32_t> ids;
    for (const CaptionsMode& m : CaptionEntryList)
      if (m.active != 0) ids.push_back(m.id);
    return ids;
  }
  static CGUIControl* Control(uint32_t id, uint32_t type) {
    return Captions().GetControl(id, type);
  }

  std::vector<std::unique_ptr<CGUIDialog>> others_;
  StateInventory inventory_;
};

}  // namespace vaelmoor::test
