/*
 * Draws the info window's column of key names from the current key configuration, one line per
 * row. Draw takes its position from the control's window and one anchor button, not from the
 * control itself, then asks the key port for each row's name and shortens it with KeyAbbreviation.
 * Names are fetched on each draw, so a changed binding shows at once.
 */
#include "ui/static/info_key_column_case.h"

#include <array>
#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/key_config_port.h"
#include "gui/menu_ids.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

struct KeyShortForm {
  std::u16string_view name;
  std::u16string_view shown;
};

constexpr std::array<KeyShortForm, 10> kKeyShortForms = {{{u"SHIFT", u"Sht"},
                                                          {u"CTRL", u"Ctl"},
                                                          {u"SPACE", u"Spc"},
                                                          {u"INSERT", u"Ins"},
                                                          {u"HOME", u"Hom"},
                                                          {u"PAGEUP", u"PUp"},
                                                          {u"DELETE", u"Del"},
                                                          {u"PAGEDOWN", u"PDn"},
                                                          {u"ALT", u"Alt"},
                                                          {u"END", u"End"}}};

// The action codes of rows 0..12; row 13 is Esc.
constexpr std::array<int32_t, 13> kRowCodes = {0, 1, 4, 3, 5, 46, 6, 7, 50, 8, 65, 61, 42};
// Thirteen coded rows and the Esc row. A new code needs a higher count here, or the Esc row is
// lost.
constexpr int32_t kRows = 14;
// Row 12's key is fetched but never shown.
constexpr int32_t kHiddenRow = 12;

constexpr uint32_t kColumnStatics[] = {
    kInfoCharacterKeyCaption,   kInfoInventoryKeyCaption,    kInfoSkillKeyCaption,
    kInfoInterchangeKeyCaption, kInfoGuildCafeKeyCaption,    kInfoMonsterInfoKeyCaption,
    kInfoEmoticonKeyCaption,    kInfoShopKeyCaption,         kInfoQuestKeyCaption,
    kInfoSettingKeyCaption,     kInfoAppendixGameKeyCaption, kInfoSeanceAlbumKeyCaption,
    kInfoGuildWindowKeyCaption};

}  // namespace

// The short forms are literals and stay valid, but an unlisted name comes back as the caller's own
// view and lives only as long as its text.
std::u16string_view KeyAbbreviation(std::u16string_view name) {
  for (const KeyShortForm& form : kKeyShortForms)
    if (form.name == name) return form.shown;
  return name;
}

void InfoKeyColumnCase::Draw(CGUIStatic& control) {
  const CGUIDialog* window = control.dialog;
  if (window == nullptr || window->visible == 0) return;
  SelectStaticFont(4);
  const CGUIControl* anchor = window->GetControlById(kInfoCharacterButton);
  // Without the anchor button the column is placed from the window's corner.
  const int32_t x = window->x + (anchor != nullptr ? anchor->x : 0) + 90;
  const int32_t top = window->y + (anchor != nullptr ? anchor->y : 0) + 3;
  KeyConfigPort& keys = GetKeyConfigPort();
  for (int32_t row = 0; row < kRows; ++row) {
    const std::u16string_view name = row < static_cast<int32_t>(kRowCodes.size())
                                         ? keys.GetKeyName(kRowCodes[static_cast<size_t>(row)])
                                         : std::u16string_view(u"Esc");
    // The hidden row keeps its space, so Esc stays at row 13's height.
    if (row == kHiddenRow) continue;
    // The half pixel is cut off, so the steps alternate between 18 and 19: with top 100 the rows
    // start at 100, 118, 137.
    const auto y = static_cast<int32_t>(top + 18.5 * row);
    DrawStaticText(x, y, KeyAbbreviation(name), 0x1001, 0xFF00CCCCu);
  }
  // Queued texts keep their font, so the common end's flush serves.
  SelectStaticFont(0);
}

void InfoKeyColumnCase::Register(StaticCaseTable& table) {
  for (uint32_t id : kColumnStatics) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
