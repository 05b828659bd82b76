#pragma once

namespace vaelmoor {

// The control ids of the character window's buttons and page tabs. Each stat row has a button
// of each run, the four rows in their order. Here rather than beside the builder because gui's
// buttons and special cases and the stage's Esc reach them too.
enum CharacterControlId {
  kCharacterDialogId = 10000,
  kCharacterFirstStatUpButton = 10001,
  kCharacterLastStatUpButton = 10004,
  kCharacterFirstStatUp10Button = 10052,
  kCharacterLastStatUp10Button = 10055,
  kCharacterFirstStatDownButton = 10101,
  kCharacterLastStatDownButton = 10104,
  kCharacterAutoButton = 10106,
  kCharacterTitleButton = 10047,
  kCharacterInfoPageTab = 10031,
  kCharacterRarodaLinkPageTab = 10057,
  kCharacterRarodaLinkBuffButton = 10063,
};

}  // namespace vaelmoor
