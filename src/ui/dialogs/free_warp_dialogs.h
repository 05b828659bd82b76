#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The free-warp window, the monster dictionary, the guild cafe window and the jewel exchange
// window. Main thread.
struct FreeWarpDialogs {
  CGUIDialog FreeWarpDialog;           // 50301
  CGUIDialog MonsterDictionaryDialog;  // 50201
  CGUIDialog GuildCafeDialog;          // 35400
  CGUIDialog JewelExchangeDialog;      // 35200
};

FreeWarpDialogs& GetFreeWarpDialogs();

void BuildFreeWarpDialog();
void BuildMonsterDictionaryDialog();
void BuildGuildCafeDialog();
void BuildJewelExchangeDialog();

}  // namespace vaelmoor
