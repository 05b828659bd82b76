/*
 * Fills the detail part of the title window for one chosen row. The row picks an entry from the
 * stage's title list, the entry's key finds the record in the nickname table, and the two together
 * give the bonus text, the descriptions, the progress and the button to show. Row, window, table
 * and record are checked before the first write, so a failed check leaves the window showing what
 * it had.
 */
#include "ui/events/title_choice_adapter.h"

#include <cstdlib>
#include <string>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "stage/my_stage_title_list.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// The bonus values of a title record: byte offset, width and the label's text; the last two
// are shares.
struct BonusPart {
  size_t offset;
  bool wide;
  int32_t label;
  bool percent;
};
// Offsets count bytes from the start of the record, so they must follow its layout; the order here
// is the order of the parts in the text.
constexpr BonusPart kBonusParts[] = {
    {33, false, 1130152, false}, {34, false, 1130154, false}, {35, false, 1130153, false},
    {36, false, 1130155, false}, {23, true, 1022206, false},  {25, true, 1022207, false},
    {27, true, 1130157, false},  {29, true, 1022208, false},  {31, true, 1022209, false},
    {37, false, 1022210, true},  {38, false, 1022211, true}};

std::u16string BonusText(const TB_TITLENICKNAME& title) {
  const auto* raw = reinterpret_cast<const uint8_t*>(&title);
  std::u16string text;
  for (const BonusPart& part : kBonusParts) {
    // Both widths are signed: a single byte 0xFB becomes -5 and prints as the label followed by
    // -5, the sign coming from the character and the digit from abs.
    const int32_t value = part.wide ? static_cast<int16_t>(GetLe16(raw + part.offset))
                                    : static_cast<int8_t>(raw[part.offset]);
    if (value == 0) continue;
    const std::u16string label = StringText(part.label);
    const int32_t sign = value < 0 ? '-' : '+';
    const std::u16string piece = part.percent
                                     ? FormatW(u"%s%c%d%%", label.c_str(), sign, std::abs(value))
                                     : FormatW(u"%s%c%d", label.c_str(), sign, std::abs(value));
    // The slash goes only between parts, so two nonzero values give one slash and a record without
    // any gives an empty text.
    text = text.empty() ? piece : FormatW(u"%s/%s", text.c_str(), piece.c_str());
  }
  return text;
}

void SetStaticText(CGUIDialog& window, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = window.GetStatic(id)) s->SetText(text.c_str());
}

void ShowButton(CGUIDialog& window, uint32_t id, bool shown) {
  if (CGUIButton* b = window.GetButton(id)) b->visible = shown ? 1 : 0;
}

}  // namespace

void TitleChoiceAdapter::ShowChosenTitle(int32_t row) {
  const std::vector<TitleRow>& rows = GetStageState().TitleRows;
  CGUIDialog* window = FindDialog(kTitleNickNameDialogId);
  TitleNicknameTbl* titles = g_pTitleNicknameTbl.get();
  if (window == nullptr || titles == nullptr || row < 0 || static_cast<size_t>(row) >= rows.size())
    return;
  const TitleRow& entry = rows[static_cast<size_t>(row)];
  const TB_TITLENICKNAME* title = titles->Find(entry.key);
  if (title == nullptr || title->cells08[0] == 0) return;
  SetStaticText(*window, kTitleNickNameBonusText, BonusText(*title));
  const char16_t* about = titles->TextOf(title->szText39);
  const char16_t* more = titles->TextOf(title->szText43);
  SetStaticText(*window, kTitleNickNameFirstItemText, about != nullptr ? about : u"");
  SetStaticText(*window, kTitleNickNameSecondItemText, more != nullptr ? more : u"");
  SetStaticText(*window, kTitleNickNameProgress,
                entry.progress < 0 ? std::u16string(StringText(1010135))
                                   : FormatW(u"%d / %d", entry.progress, TitleMaxProgress(*title)));
  // Zero and the character '0' both count as not held. A held title shows the equip button or,
  // when its row is the list's marked one, the clear button; a title not held shows neither.
  const bool held = entry.status != 0 && entry.status != '0';
  const CGUIListControl* list = window->GetListControl(kTitleNickNameList);
  const bool worn = list != nullptr && list->markedRow == row;
  ShowButton(*window, kTitleNickNameEquipButton, held && !worn);
  ShowButton(*window, kTitleNickNameClearButton, held && worn);
}

}  // namespace vaelmoor
