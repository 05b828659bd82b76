/*
 * Builds the two lottery windows, handles their controls and the mouse, and paints the numbers.
 * Both windows report to one callback, which forwards to the single lottery object; the control id
 * then selects the action, and an open result window blocks most of the main window's buttons. The
 * number grid has no controls, so the mouse code and the drawing code each work out its cells from
 * the same column and row offsets. Those offsets are set on activation, and neither mouse input
 * nor drawing does anything while the lottery is inactive.
 */
#include "features/lottery/lottery_dialog.h"

#include <string>

#include "gui/gui_button.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

// These values index both the file list below and the sprites array, so all three must keep the
// same order and length.
enum LotterySprite : size_t {
  kDropDown,
  kResultClose,
  kPurchase,
  kRandom,
  kResetPicks,
  kReceive,
  kClear,
  kResult,
  kMainBackground,
  kResultBackground,
  kClose,
};

constexpr const char16_t* kLotterySpriteFiles[] = {
    u"btn_lotteryresult_dropdown.spr", u"btn_lotteryresult_close.spr", u"btn_lottery_purchase.spr",
    u"btn_lottery_random.spr",         u"btn_lottery_reset.spr",       u"btn_lottery_receive.spr",
    u"btn_lottery_clear.spr",          u"btn_lottery_result.spr",      u"dialog_lotterymain.spr",
    u"dialog_lotteryresult.spr",       u"btn_lottery_close.spr",
};

constexpr uint32_t kRoundCombo = 70875;
constexpr uint32_t kComboChanged = 0x0201;
constexpr uint32_t kLeftButtonUp = 0x0202;
constexpr uint32_t kNumberFlags = 0x11001;
constexpr uint32_t kLotteryWhite = 0xFFFFFFFFu;
constexpr int32_t kLotteryCell = 22;

uint32_t OnLotteryDialogEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  TheLotteryDialog().OnDialogEvent(eventCode, controlId, control);
  return 0;
}

void DrawLotteryNumber(int32_t x, int32_t y, int32_t number, uint32_t colour) {
  DrawStaticText(x, y, FormatW(u"%d", number), kNumberFlags, colour);
}

}  // namespace

// Slot i gets file i. The built flag is set only after the first Init has made the windows, so
// later calls load nothing.
void LotteryDialog::LoadSprites() {
  if (built != 0) return;
  for (size_t i = 0; i < sprites.size(); ++i) LoadUISprite(sprites[i], kLotterySpriteFiles[i]);
}

// Runs at each activation, but the windows are made only once. Sprites must be loaded before the
// build, which takes window sizes and button images from them.
void LotteryDialog::Init() {
  active = 1;
  ClearRoundState();
  LoadSprites();
  if (built == 0) {
    BuildMainDialog();
    BuildResultDialog();
    built = 1;
  }
  pickCount = 0;
  // Reset sets these offsets to zero, so they are restored on each activation. The grid is six
  // columns by five rows, 30 pixels apart.
  columnX = {0, 30, 60, 90, 120, 150};
  rowY = {0, 30, 60, 90, 120};
  picks = {};
}

void LotteryDialog::BuildMainDialog() {
  CGUIDialog& d = mainDialog;
  jSprite* background = sprites[kMainBackground].get();
  d.callback = &OnLotteryDialogEvent;
  d.id = kMainDialogId;
  d.sprite = background;
  d.width = GuiFrameWidth(background, 0);
  d.height = GuiFrameHeight(background, 0);
  d.x = 50;
  d.y = 50;
  d.UpdateRect();
  d.captionHeight = 24;
  // X and Y are the window's own origin, 50 each, so Y + H - 123 comes to H - 73. Changing d.x or
  // d.y above also changes the positions passed for these controls.
  const int32_t X = d.x;
  const int32_t Y = d.y;
  const int32_t W = d.width;
  const int32_t H = d.height;
  const auto button = [&](uint32_t id, int32_t x, int32_t y, jSprite* sprite) {
    d.AddButton(id, x, y, sprite, 0, 1, nullptr);
  };
  button(70858, 185, Y + H - 123, sprites[kPurchase].get());
  button(70862, X + W - 121, Y + H - 123, sprites[kClear].get());
  button(70860, 90, Y + H - 159, sprites[kRandom].get());
  button(70859, 149, Y + H - 159, sprites[kResetPicks].get());
  button(70861, X + W - 173, Y + H - 123, sprites[kReceive].get());
  button(70863, X + W - 190, 32, sprites[kResult].get());
  button(70884, X + W / 2 - 75, Y + H - 83, sprites[kClose].get());
  button(1, W - 30, 7, &GlobalSpriteTable()[239]);
  const auto text = [&](uint32_t id, int32_t x, int32_t y) {
    d.AddStatic(id, x, y, nullptr, 0, 1, nullptr);
  };
  text(70854, 35, 38);
  text(70857, 100, Y + H - 120);
  text(70855, X + W - 100, 82);
  text(70856, X + W - 190, Y + H - 120);
  CGUIStatic* rules = nullptr;
  if (d.AddStatic(70853, 30, 75, nullptr, 0, 1, &rules) && rules != nullptr) {
    rules->width = 255;
    rules->SetTextNoResize(StringText(1120131));
  }
  // The ids must match those the state handler fills, and the 30 pixel step must match the ticket
  // rows in Draw.
  for (int32_t k = 0; k < kTickets; ++k) text(70865 + static_cast<uint32_t>(k), 452, 178 + 30 * k);
  // Stays hidden until a state message shows it.
  d.SetVisible(0);
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

void LotteryDialog::BuildResultDialog() {
  CGUIDialog& d = resultDialog;
  jSprite* background = sprites[kResultBackground].get();
  d.callback = &OnLotteryDialogEvent;
  d.id = kResultDialogId;
  d.sprite = background;
  d.width = GuiFrameWidth(background, 0);
  d.height = GuiFrameHeight(background, 0);
  d.SetVisible(0);
  d.x = 50;
  d.y = 50;
  d.UpdateRect();
  // Four rows, one per rank, at y 147, 177, 207 and 237, with total, winner count and share from
  // left to right.
  for (uint32_t k = 0; k < 4; ++k) {
    const auto y = static_cast<int32_t>(147 + 30 * k);
    d.AddStatic(70839 + k, 120, y, nullptr, 0, 1, nullptr);
    d.AddStatic(70843 + k, 210, y, nullptr, 0, 1, nullptr);
    d.AddStatic(70847 + k, 300, y, nullptr, 0, 1, nullptr);
  }
  d.AddComboBox(kRoundCombo, 275, 10, 92, 15, sprites[kDropDown].get(), 0, 0, nullptr);
  d.AddButton(70838, 165, 275, sprites[kResultClose].get(), 0, 1, nullptr);
  d.captionHeight = 24;
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

void LotteryDialog::OnDialogEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  if (control == nullptr) return;
  const bool resultShown = resultDialog.visible != 0;
  switch (controlId) {
    case 70858:
      if (!resultShown) Purchase();
      return;
    case 70859:
      if (!resultShown) ClearPicks();
      return;
    case 70860:
      if (!resultShown) RandomPick();
      return;
    case 70861:
      // Needs a draw and winnings above zero; otherwise the press does nothing.
      if (HasDrawResult() && myWinnings > 0 && !resultShown)
        ShowSystemMessage(StringText(1120140), 70876, 1, 0, 0, 0, 0, 8.0f, 53.0f, kLotteryWhite);
      return;
    case 70862:
      if (!resultShown && HasDrawResult()) SendAction(2);
      return;
    case 70863:
      if (resultShown) return;
      // Starts with the round before the current one: 12 gives 11, while 0 and 1 both give 1. It
      // is set before the request, which sends it. The result window opens only when the answer
      // arrives.
      selectedRound = currentRound >= 2 ? currentRound - 1 : 1;
      FillRoundCombo();
      RequestRoundResult();
      return;
    case kRoundCombo:
      if (eventCode == kComboChanged) OnRoundComboChanged();
      return;
    case 70884:
    case 1:
      // Both windows share this handler, so the owner is checked before the main window is closed.
      // While the result window is open, it has to be closed first.
      if (control->dialog != &mainDialog || resultShown) return;
      mainDialog.SetVisible(0);
      mainDialog.RemoveNonFixedControls();
      mainDialog.OnFocusOut();
      Reset();
      return;
    case 70838:
      if (!resultShown) return;
      if (auto* combo = static_cast<CGUIComboBox*>(resultDialog.GetControlById(kRoundCombo)))
        combo->RemoveAllItems();
      resultDialog.RemoveNonFixedControls();
      resultDialog.SetVisible(0);
      resultDialog.OnFocusOut();
      return;
    default:
      return;
  }
}

void LotteryDialog::OnRoundComboChanged() {
  auto* combo = static_cast<CGUIComboBox*>(resultDialog.GetControlById(kRoundCombo));
  if (combo == nullptr || combo->GetItemCount() < 1) return;
  const uint32_t round = combo->GetSelectedData();
  // Choosing the round already on request sends nothing.
  if (round == selectedRound) return;
  selectedRound = round;
  RequestRoundResult();
}

void LotteryDialog::FillRoundCombo() {
  auto* combo = static_cast<CGUIComboBox*>(resultDialog.GetControlById(kRoundCombo));
  if (combo == nullptr) return;
  combo->RemoveAllItems();
  if (currentRound > 1) {
    // Signed 64-bit values let this go below zero in early rounds, where unsigned arithmetic would
    // wrap. Round 50 lists 49 down to 20, thirty entries; round 5 lists 4 down to 1.
    const int64_t last = static_cast<int64_t>(currentRound) - 30;
    for (int64_t r = static_cast<int64_t>(currentRound) - 1; r >= last && r >= 1; --r)
      combo->AddItemWithData(FormatW(u"%d", static_cast<int32_t>(r)).c_str(),
                             static_cast<uint32_t>(r));
  }
  // The newest round is the first entry, the same one the result button has just put in
  // selectedRound.
  combo->selected = 0;
}

bool LotteryDialog::OnMouse(uint32_t, uint32_t message, uint64_t, int64_t lParam) {
  if (message != kLeftButtonUp || active == 0) return true;
  const auto bits = static_cast<uint32_t>(lParam);
  // Each half is read as signed 16 bits, so positions left of or above the origin stay negative.
  const int32_t px = static_cast<int16_t>(bits & 0xFFFF);
  const int32_t py = static_cast<int16_t>(bits >> 16);
  for (int32_t i = 0; i < kNumbers; ++i) {
    // Number 20 has i = 19, column 1 and row 3, so its cell starts at x + 84, y + 383. Cells are
    // 22 pixels wide on a 30 pixel step, so a click in the 8 pixel gap hits nothing and no click
    // hits two.
    const int32_t left = mainDialog.x + columnX[static_cast<size_t>(i % 6)] + 54;
    const int32_t top = mainDialog.y + rowY[static_cast<size_t>(i / 6)] + 293;
    if (px >= left && px < left + kLotteryCell && py >= top && py < top + kLotteryCell)
      TogglePick(i + 1);
  }
  return true;
}

void LotteryDialog::Draw() {
  if (active == 0) return;
  const int32_t mx = mainDialog.x;
  const int32_t my = mainDialog.y;
  if (resultDialog.visible == 0 && mainDialog.visible != 0) {
    SelectStaticFont(6);
    // The digits start 13 pixels to the right of the click cell's left edge (67 against 54), so a
    // change to the grid position has to be made in both places.
    for (int32_t i = 0; i < kNumbers; ++i)
      DrawLotteryNumber(mx + columnX[static_cast<size_t>(i % 6)] + 67,
                        my + rowY[static_cast<size_t>(i / 6)] + 293, i + 1,
                        picks[static_cast<size_t>(i)] != 0 ? 0xFFFF0000u : kLotteryWhite);
    if (HasDrawResult()) {
      SelectStaticFont(6);
      size_t j = 0;
      // Walking the numbers upwards shows the draw in ascending order, whatever order the server
      // sent. The j < 5 test keeps the sixth column for the bonus.
      for (int32_t n = 1; n <= kNumbers; ++n) {
        const int32_t mark = GetNumberMark(n);
        if (mark == 1 && j < 5)
          DrawLotteryNumber(mx + columnX[j++] + 313, my + 145, n, kLotteryWhite);
        if (mark == 2) DrawLotteryNumber(mx + columnX[5] + 335, my + 145, n, kLotteryWhite);
      }
    }
    for (size_t k = 0; k < tickets.size(); ++k)
      for (size_t j = 0; j < tickets[k].size(); ++j) {
        const int32_t n = tickets[k][j];
        if (n <= 0) continue;
        const int32_t mark = GetNumberMark(n);
        // Drawn numbers and the bonus number each get their own colour on the tickets; before a
        // draw all marks are 0 and the numbers stay white.
        const uint32_t colour = mark == 1 ? 0xFF75CC52u : mark == 2 ? 0xFF6AA6FFu : kLotteryWhite;
        DrawLotteryNumber(mx + 302 + 30 * static_cast<int32_t>(j),
                          my + 183 + 30 * static_cast<int32_t>(k), n, colour);
      }
  } else if (resultDialog.visible != 0 && resultDraw[0] != 0) {
    const auto* combo = static_cast<CGUIComboBox*>(resultDialog.GetControlById(kRoundCombo));
    // The numbers are left out while the drop-down list is open.
    if (combo == nullptr || combo->opened == 0) {
      SelectStaticFont(6);
      const int32_t rx = resultDialog.x;
      const int32_t ry = resultDialog.y;
      for (size_t j = 0; j < 5; ++j)
        DrawLotteryNumber(rx + columnX[j] + 103, ry + 78, resultDraw[j], kLotteryWhite);
      DrawLotteryNumber(rx + columnX[5] + 125, ry + 78, resultDraw[5], kLotteryWhite);
    }
  }
  // Puts font 0 back after the number font, then flushes the text, even when neither window is
  // visible.
  SelectStaticFont(0);
  if (CTextRenderer* text = StaticTextRenderer()) text->Flush();
}

}  // namespace vaelmoor
