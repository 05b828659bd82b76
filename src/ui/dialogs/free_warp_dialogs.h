#pragma once

#include "gui/free_warp_ids.h"
#include "gui/gui_dialog.h"
#include "gui/guild_cafe_ids.h"

namespace vaelmoor {

// The monster dictionary's and the free-warp window's ids are named in gui/free_warp_ids.h, since
// gui's radio buttons and the stage's windows reach them too.

// The free-warp window, the monster dictionary, the guild cafe window and the jewel exchange
// window. Main thread.
struct FreeWarpDialogs {
  CGUIDialog FreeWarpDialog;           // kFreeWarpDialogId
  CGUIDialog MonsterDictionaryDialog;  // kMonsterDictionaryDialogId
  CGUIDialog GuildCafeDialog;          // kGuildCafeDialogId
  CGUIDialog JewelExchangeDialog;      // kJewelExchangeDialogId
};

FreeWarpDialogs& GetFreeWarpDialogs();

void BuildFreeWarpDialog();
void BuildMonsterDictionaryDialog();
void BuildGuildCafeDialog();
void BuildJewelExchangeDialog();

}  // namespace vaelmoor
