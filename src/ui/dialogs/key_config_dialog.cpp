/*
 * Lays out the key configuration window from constant tables and registers it, hidden, with the
 * HUD dialogs. Rows of cells are stored as a first id, a count and a step, which AddRow expands
 * into slots, while the joystick's scattered cells carry their own coordinates. All pages are
 * built at once into the same dialog: 80 action cells, 69 keyboard cells, 10 keypad cells and 12
 * joystick cells, 171 in all.
 */
#include "ui/dialogs/key_config_dialog.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_manager.h"
#include "gui/key_config_ids.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCellW = 34, kCellH = 37;

// A run of cells on one row.
struct CellRow {
  // Ids rise by one from left to right, so a row is right only while its ids in the header stay
  // consecutive.
  uint32_t firstId;
  int32_t count;
  // The step is the distance between left edges, not a gap: four cells from x 262 with step 34
  // stand at 262, 296, 330 and 364. A single cell has step 0, which is never used.
  int32_t x, step, y;
};

// Action cells of the keyboard and keypad pages (group 3's row before group 2's), then the
// joystick page's.
constexpr CellRow kActionRows[] = {
    {kKeyConfigGroup0FirstCell, 9, 84, 36, 42},      {kKeyConfigGroup1FirstCell, 5, 84, 36, 83},
    {kKeyConfigGroup3FirstCell, 7, 84, 36, 124},     {kKeyConfigGroup2FirstCell, 9, 84, 36, 165},
    {kKeyConfigGroup2SecondRowCell, 9, 84, 36, 206}, {kKeyConfigGroup4FirstCell, 6, 472, 36, 42},
    {kKeyConfigGroup5FirstCell, 6, 472, 36, 83},     {kKeyConfigGroup6FirstCell, 5, 472, 36, 124},
    {kKeyConfigGroup7FirstCell, 5, 472, 36, 165},    {kKeyConfigGroup8FirstCell, 6, 472, 36, 206},
    {kKeyConfigListAFirstCell, 5, 135, 36, 43},      {kKeyConfigListBFirstCell, 8, 135, 36, 84}};

// Key cells of the keyboard page.
constexpr CellRow kKeyRows[] = {
    {kKeyConfigFirstKeyCell, 4, 109, 34, 298},       {kKeyConfigFirstKeyCell + 4, 4, 262, 34, 298},
    {kKeyConfigFirstKeyCell + 8, 14, 41, 34, 347},   {kKeyConfigFirstKeyCell + 22, 12, 92, 34, 385},
    {kKeyConfigFirstKeyCell + 34, 11, 109, 34, 422}, {kKeyConfigFirstKeyCell + 45, 1, 68, 0, 459},
    {kKeyConfigFirstKeyCell + 46, 10, 126, 34, 459}, {kKeyConfigFirstKeyCell + 56, 1, 492, 0, 459},
    {kKeyConfigFirstKeyCell + 57, 1, 50, 0, 496},    {kKeyConfigFirstKeyCell + 58, 1, 134, 0, 496}};
// Offsets 60 and up. The rows before stop at offset 58, and the space key is added on its own
// between the two tables because AddRow gives all its cells the same width.
constexpr CellRow kKeyRowsAfterSpace[] = {{kKeyConfigFirstKeyCell + 60, 1, 389, 0, 496},
                                          {kKeyConfigFirstKeyCell + 61, 1, 508, 0, 496},
                                          {kKeyConfigFirstKeyCell + 62, 3, 568, 34, 347},
                                          {kKeyConfigFirstKeyCell + 65, 3, 568, 34, 385},
                                          {kKeyConfigLastKeyCell, 1, 49, 0, 385}};

struct Cell {
  uint32_t id;
  int32_t x, y;
};
// These cells follow no regular grid, so each is placed by hand.
constexpr Cell kJoystickKeys[] = {
    {kKeyConfigFirstGamepadCell, 96, 168},       {kKeyConfigFirstGamepadCell + 1, 543, 168},
    {kKeyConfigFirstGamepadCell + 2, 96, 209},   {kKeyConfigFirstGamepadCell + 3, 543, 209},
    {kKeyConfigFirstGamepadCell + 4, 51, 266},   {kKeyConfigFirstGamepadCell + 5, 51, 317},
    {kKeyConfigFirstGamepadCell + 6, 171, 397},  {kKeyConfigFirstGamepadCell + 7, 239, 438},
    {kKeyConfigFirstGamepadCell + 8, 543, 339},  {kKeyConfigFirstGamepadCell + 9, 583, 390},
    {kKeyConfigFirstGamepadCell + 10, 533, 431}, {kKeyConfigLastGamepadCell, 495, 376}};

void AddRow(CGUIDialog& d, const CellRow& row) {
  for (int32_t i = 0; i < row.count; ++i)
    d.AddSlot(row.firstId + static_cast<uint32_t>(i), row.x + row.step * i, row.y, 0, kCellW,
              kCellH, 0, nullptr);
}

}  // namespace

// The tag type tells this dialog apart from any other plain CGUIDialog kept through ProcessOwned.
CGUIDialog& KeyConfigDialog() {
  return ProcessOwned<CGUIDialog, struct KeyConfigDialogSlot>();
}

void BuildKeyConfigDialog() {
  CGUIDialog& d = KeyConfigDialog();
  d.callback = &OnGUIEvent;
  d.id = kKeyConfigDialogId;
  // The sprite has to be set first: width and height come from its frame 0, and the centring
  // further down uses both.
  d.sprite = GuiSprite(u"Dialog_KeyConfig.spr");
  d.width = GuiFrameWidth(d.sprite, 0);
  d.height = GuiFrameHeight(d.sprite, 0);
  struct Button {
    uint32_t id;
    int32_t x, y;
    const char16_t* file;
  };
  static constexpr Button kButtons[] = {{kKeyConfigSaveButton, 135, 260, u"btn_KeySave.spr"},
                                        {kKeyConfigCancelButton, 251, 260, u"btn_KeyCancel.spr"},
                                        {kKeyConfigClearButton, 367, 260, u"btn_KeyAllDelete.spr"},
                                        {kKeyConfigDefaultsButton, 483, 260, u"btn_KeyBase.spr"},
                                        {kKeyConfigCloseButton, 684, 10, u"btn_KeyClose.spr"}};
  for (const Button& b : kButtons) d.AddButton(b.id, b.x, b.y, GuiSprite(b.file), 0, 0, nullptr);
  // Positions of different pages overlap: group 0 has a cell at (120, 42) and list A one at (135,
  // 43). The build hides no single page; it hides the whole window.
  for (const CellRow& row : kActionRows) AddRow(d, row);
  for (const CellRow& row : kKeyRows) AddRow(d, row);
  // The space key is 134 pixels wide instead of 34 and reaches from x 212 to 346.
  d.AddSlot(kKeyConfigSpaceKeyCell, 212, 496, 0, 134, kCellH, 0, nullptr);
  for (const CellRow& row : kKeyRowsAfterSpace) AddRow(d, row);
  // The keypad: a 3 x 3 block and one cell below it.
  for (uint32_t i = 0; i < 9; ++i)
    d.AddSlot(kKeyConfigFirstKeypadCell + i, 288 + 34 * static_cast<int32_t>(i % 3),
              360 + 37 * static_cast<int32_t>(i / 3), 0, kCellW, kCellH, 0, nullptr);
  d.AddSlot(kKeyConfigLastKeypadCell, 305, 472, 0, kCellW, kCellH, 0, nullptr);
  for (const Cell& c : kJoystickKeys) d.AddSlot(c.id, c.x, c.y, 0, kCellW, kCellH, 0, nullptr);
  d.SetVisible(0);
  d.x = (GetScreenWidth() - d.width) / 2;
  // Centred, then moved 12 pixels down: a screen height of 768 and a window height of 500 give y
  // 146. UpdateRect must come after both coordinates are set.
  d.y = (GetScreenHeight() - d.height) / 2 + 12;
  d.UpdateRect();
  d.Refresh();
  // The list is handed the dialog's address, which is why the dialog lives in process-owned
  // storage and not in a local.
  GUIManager.hudList.Add(&d);
}

}  // namespace vaelmoor
