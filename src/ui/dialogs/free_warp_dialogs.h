#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the free-warp window: save, delete and go, the three destination radios the
// stage makes at run time, and the three saved places' lines.
enum FreeWarpControlId {
  kFreeWarpDialogId = 50301,
  kFreeWarpSaveButton = 50302,
  kFreeWarpDeleteButton = 50303,
  kFreeWarpGoButton = 50304,
  kFreeWarpFirstRadio = 50305,
  kFreeWarpLastRadio = 50307,
  kFreeWarpFirstLine = 50308,
  kFreeWarpLastLine = 50310,
};

// The control ids of the jewel exchange window: its three explanations (one shown, by the NPC
// that opens it), the change and cancel buttons.
enum JewelExchangeControlId {
  kJewelExchangeDialogId = 35200,
  kJewelExchangeFirstText = 35201,
  kJewelExchangeLastText = 35203,
  kJewelExchangeChangeButton = 35204,
  kJewelExchangeCancelButton = 35205,
};

// The free-warp window, the monster dictionary, the guild cafe window and the jewel exchange
// window. Main thread.
struct FreeWarpDialogs {
  CGUIDialog FreeWarpDialog;           // kFreeWarpDialogId
  CGUIDialog MonsterDictionaryDialog;  // 50201
  CGUIDialog GuildCafeDialog;          // 35400
  CGUIDialog JewelExchangeDialog;      // kJewelExchangeDialogId
};

FreeWarpDialogs& GetFreeWarpDialogs();

void BuildFreeWarpDialog();
void BuildMonsterDictionaryDialog();
void BuildGuildCafeDialog();
void BuildJewelExchangeDialog();

}  // namespace vaelmoor
