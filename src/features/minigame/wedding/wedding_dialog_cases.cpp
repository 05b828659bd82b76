/*
 * Paints the text of the wedding statics: the couple's names, the gift total and the ten rows of
 * the chosen gift page. Register ties the control ids to this case, and Draw then looks at the id
 * of the control it is given and passes it to one helper. The helpers read the wedding object that
 * the message handlers fill, so nothing is stored here between draws. The gift row helpers work
 * out their row from the control id and take the page from pageSelected.
 */
#include "features/minigame/wedding/wedding_dialog_cases.h"

#include <cstring>
#include <string>
#include <string_view>

#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/wedding_ids.h"
#include "resources/text_renderer.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr int32_t kGiftRowsPerPage = 10;

// A name that fills all 20 characters has no zero; find then gives npos and substr returns the
// whole array.
std::u16string_view CoupleName(const std::array<char16_t, 20>& name) {
  const std::u16string_view all(name.data(), name.size());
  return all.substr(0, all.find(u'\0'));
}

// strnlen stops at the end of the field, so a text without a zero yields 20 characters and nothing
// beyond them is read.
std::string_view GiftText(const std::array<char, 20>& text) {
  return std::string_view(text.data(), strnlen(text.data(), text.size()));
}

// The highest page whose flag is 1; -1 when none is.
int32_t ChosenGiftPage(const WeddingSystem& wedding) {
  for (int32_t i = 5; i >= 0; --i)
    if (wedding.pageSelected[static_cast<size_t>(i)] == 1) return i;
  return -1;
}

void DrawCoupleName(const CGUIStatic& control, std::u16string_view name, int32_t dx, int32_t dy,
                    int slot, float scale) {
  SelectStaticFont(slot);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticTextEx(p.x + dx, p.y + dy, static_cast<float>(control.width), 15.0f, name, 0x1001,
                   0xFFFFFFFFu, scale);
}

void DrawGiftTotal(const CGUIStatic& control, const WeddingSystem& wedding) {
  const CGUIDialog* list = FindDialog(kWeddingGiftListDialog);
  CTextRenderer* r = StaticTextRenderer();
  if (list == nullptr || list->visible == 0 || r == nullptr) return;
  const std::u16string total = FormatNumberWithCommas(wedding.giftTotal);
  const int32_t w = r->GetTextWidth(total);
  const ScreenPoint p = ControlPoint(control);
  // Subtracting the text width puts the right edge at a fixed x, 122 past the static's right side,
  // so totals of different lengths line up.
  DrawStaticText(p.x + control.width + 122 - w, p.y - 27, total, 0x10001, 0xFFFFFF00u);
}

// The second column starts at id 29558: with page 2 chosen, id 29563 is row 5, so it reads entry
// 10 * 2 + 5 = 25 and draws at y 98 + 23 * 5 = 213 in the dialog. The place comes from the dialog
// and the row, so moving the static does not move the text.
void DrawGiftText(const CGUIStatic& control, const WeddingSystem& wedding, bool second) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr || control.dialog == nullptr) return;
  const int32_t row = static_cast<int32_t>(control.id) -
                      (second ? 29558 : static_cast<int32_t>(kWeddingFirstGiftRowStatic));
  const int32_t page = ChosenGiftPage(wedding);
  const WeddingGift& gift =
      wedding.gifts[static_cast<size_t>(kGiftRowsPerPage * (page < 0 ? 0 : page) + row)];
  const std::string_view text = GiftText(second ? gift.secondName : gift.guestName);
  if (text.empty() || gift.amount <= 0) return;
  r->DrawTextA(control.dialog->x + (second ? 301 : 161), control.dialog->y + 98 + 23 * row, text,
               0x11001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
}

void DrawGiftAmount(const CGUIStatic& control, const WeddingSystem& wedding) {
  CTextRenderer* r = StaticTextRenderer();
  const int32_t page = ChosenGiftPage(wedding);
  if (r == nullptr || control.dialog == nullptr || page < 0) return;
  // Page 5 shows amounts in four rows only, entries 50 to 53.
  const int32_t rows = page == 5 ? 4 : kGiftRowsPerPage;
  const int32_t row = static_cast<int32_t>(control.id) - 29568;
  if (row >= rows) return;
  const int64_t amount = wedding.gifts[static_cast<size_t>(kGiftRowsPerPage * page + row)].amount;
  if (amount <= 0) return;
  const std::u16string text = FormatNumberWithCommas(amount);
  const int32_t w = r->GetTextWidth(text);
  DrawStaticText(control.dialog->x + 476 - w, control.dialog->y + 98 + 23 * row, text, 0x10001,
                 0xFFFFFFFFu);
}

}  // namespace

void WeddingDialogCases::Draw(CGUIStatic& control) {
  const WeddingSystem* system = GetWeddingSystem();
  if (system == nullptr) return SelectStaticFont(0);
  const WeddingSystem& wedding = *system;
  const uint32_t id = control.id;
  if (id == kWeddingReceivedFirstStatic) {
    DrawCoupleName(control, CoupleName(wedding.groomName), 20, 0, 0, 1.0f);
  } else if (id == 29540) {
    DrawCoupleName(control, CoupleName(wedding.brideName), 35, 0, 0, 1.0f);
  } else if (id == 29541) {
    DrawCoupleName(control, CoupleName(wedding.groomName), 35, 15, 1, 0.8f);
  } else if (id == 29542) {
    DrawCoupleName(control, CoupleName(wedding.brideName), 60, 15, 1, 0.8f);
  } else if (id == kWeddingGiftTotalStatic) {
    SelectStaticFont(0);
    DrawGiftTotal(control, wedding);
  } else if (id >= kWeddingFirstGiftRowStatic && id <= 29567) {
    DrawGiftText(control, wedding, id >= 29558);
  } else if (id >= 29568 && id <= 29577) {
    DrawGiftAmount(control, wedding);
  }
  // The small couple names select font slot 1, so slot 0 is put back for the statics drawn next.
  SelectStaticFont(0);
}

// An id that Draw tests also needs an entry here to be drawn through this table.
void WeddingDialogCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kWeddingReceivedFirstStatic, 29542, *this);
  table.draws.Register(kWeddingGiftTotalStatic, *this);
  table.RegisterDraws(kWeddingFirstGiftRowStatic, 29577, *this);
}

}  // namespace vaelmoor
