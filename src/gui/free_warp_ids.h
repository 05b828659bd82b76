#pragma once

namespace vaelmoor {

// The control ids of the monster dictionary: its nine tabs (the first for every level, then one
// per level band, top to bottom), the close and page buttons and the page it draws itself. Here,
// with the free-warp window's, rather than beside the builders because gui's radio buttons and the
// stage reach them.
enum MonsterDictionaryControlId {
  kMonsterDictionaryDialogId = 50201,
  kMonsterDictionaryTab0 = 50202,
  kMonsterDictionaryTab1 = 50203,
  kMonsterDictionaryTab2 = 50204,
  kMonsterDictionaryTab3 = 50205,
  kMonsterDictionaryTab4 = 50206,
  kMonsterDictionaryTab5 = 50207,
  kMonsterDictionaryTab6 = 50208,
  kMonsterDictionaryTab7 = 50209,
  kMonsterDictionaryCloseButton = 50211,
  kMonsterDictionaryPrevButton = 50212,
  kMonsterDictionaryNextButton = 50213,
  kMonsterDictionaryPage = 50214,
  kMonsterDictionaryTab8 = 50215,
};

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

}  // namespace vaelmoor
