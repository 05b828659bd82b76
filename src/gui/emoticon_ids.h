#pragma once

namespace vaelmoor {

// The emoticon windows name their ids here rather than beside the builders because gui's
// re-layout, drawing and lists reach them too.

// The control ids of the emoticon shortcut window: save, close, key configuration, and its seven
// shortcut cells.
enum EmoticonControlId {
  kEmoticonDialogId = 14000,
  kEmoticonSaveButton = 14001,
  kEmoticonCloseButton = 14002,
  kEmoticonKeyConfigButton = 14003,
  kEmoticonFirstCell = 14101,
  kEmoticonLastCell = 14107,
};

// The control ids of the emoticon shortcut list: its default, OK (also the close button's id) and
// key buttons, the edit check box, the four tab radios, the rows, the hidden shortcut edit box
// and the 7 x 2 grid of statics (row r 1-7, column c 1-2: kEmoticonListShortcutEdit + 10 r + c).
enum EmoticonListControlId {
  kEmoticonListDialogId = 14500,
  kEmoticonListDefaultButton = 14501,
  kEmoticonListEditCheck = 14502,
  kEmoticonListOkButton = 14503,
  kEmoticonListKeyButton = 14504,
  kEmoticonListFirstTab = 14601,
  kEmoticonListLastTab = 14604,
  kEmoticonListRows = 14701,
  kEmoticonListShortcutEdit = 14800,
  kEmoticonListFirstGridCell = 14811,
};

}  // namespace vaelmoor
