#pragma once

// Every dialog of the table built headless at 1024 x 768 (the NPC shop's rows of ui/shop/
// included), with every named sprite file given frames of a size derived from its slot.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "gamedata/convenient_functions.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "resources/ui_sprite_loaders.h"
#include "support/sized_sprite.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/storage/storage_dialogs.h"
#include "ui/trade/trade_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {

// Every named file gets a frame 0 of a size derived from its slot (so sizes differ), two more
// frames for the size handle, and ten for the inventory's background.
class GameDialogBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    ConvenientFunctionSlots = {};
    AddWindowFolderDialogRows(StorageDialogRows());
    AddWindowFolderDialogRows(NpcShopDialogRows());
    AddWindowFolderDialogRows(TradeDialogRows());
    AddWindowFolderDialogRows(PersonalShopDialogRows());
    saved_resolution_ = ResolutionIndex;
    ResolutionIndex = 0;
    for (auto list : {SystemDialogSpriteFiles(), GameDialogSpriteFiles(), HelperTabSpriteFiles(),
                      MusaWindowSpriteFiles()})
      for (const GuiSpriteFile& row : list) Give(row.slot, Size(row.slot), 10);
    for (const GuiSpriteFile& row : QuestSpriteFiles())
      GiveTo(QuestSpriteArray()[static_cast<size_t>(row.slot)], Size(500 + row.slot), 1);
  }
  void TearDown() override {
    ResetUiState();
    ConvenientFunctionSlots = {};
    ClearWindowFolderDialogRows();
    for (auto list : {SystemDialogSpriteFiles(), GameDialogSpriteFiles(), HelperTabSpriteFiles(),
                      MusaWindowSpriteFiles()})
      for (const GuiSpriteFile& row : list) Empty(row.slot);
    for (jSprite& s : QuestSpriteArray()) {
      s.frames.reset();
      s.frameCount = 0;
    }
    SystemMessageDialog.RemoveAllControls();
    ResolutionIndex = saved_resolution_;
    ResetGuiState();
  }
  // A dialog's place in the table's build order; -1 when the table has no row for it.
  static int32_t Row(uint32_t id) {
    int32_t i = 0;
    for (const GameDialogRow& row : GameDialogTable()) {
      if (row.id == id) return i;
      ++i;
    }
    return -1;
  }
  static std::pair<int, int> Size(int32_t slot) { return {40 + slot % 97, 20 + slot % 31}; }
  static void Give(int32_t slot, std::pair<int, int> size, int frames) {
    GiveTo(GlobalSpriteTable()[static_cast<size_t>(slot)], size, frames);
  }
  static void GiveTo(jSprite& s, std::pair<int, int> size, int frames) {
    auto made =
        test::FramesOfSize(std::vector<std::pair<int, int>>(static_cast<size_t>(frames), size));
    s.frames = std::move(made->frames);
    s.frameCount = made->frameCount;
    s.imagesLoaded = 1;
  }
  static void Empty(int32_t slot) {
    jSprite& s = GlobalSpriteTable()[static_cast<size_t>(slot)];
    s.frames.reset();
    s.frameCount = 0;
  }
  static void Build() {
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
  }
  static std::vector<uint32_t> BaseIds() {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < GUIManager.hudList.GetSize(); ++i)
      ids.push_back(GUIManager.hudList.GetAt(i)->id);
    return ids;
  }

  // A sprite of a named shared slot or of a named quest sprite entry.
  static bool Named(const jSprite* sprite) {
    for (auto list : {SystemDialogSpriteFiles(), GameDialogSpriteFiles(), HelperTabSpriteFiles(),
                      MusaWindowSpriteFiles()})
      for (const GuiSpriteFile& f : list)
        if (&GlobalSpriteTable()[static_cast<size_t>(f.slot)] == sprite) return true;
    for (const GuiSpriteFile& f : QuestSpriteFiles())
      if (&QuestSpriteArray()[static_cast<size_t>(f.slot)] == sprite) return true;
    return false;
  }

  int32_t saved_resolution_ = 0;
};

}  // namespace vaelmoor::test
