/*
 * Draws the statics of several windows by control id: plain own texts, digit frames and one
 * composed picture of two avatars. Register enters one object in the shared draw table, and Draw
 * then switches on the control's id, so both must agree on the ids. The object holds no state; the
 * quiz and couple values are fetched from their ports on each draw. Positions are offsets from the
 * control's point, and drawing order decides what covers what.
 */
#include "ui/static/couple_ox_gamble_album_statics.h"

#include <string_view>

#include "gui/couple_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/ox_quiz_ids.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "scripting/ox_quiz_port.h"
#include "skills/combat/couple_window_port.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kCoupleWhite = 0xFFFFFFFFu;
// For this item the information picture uses the view's change sprite, not the item's own icon.
constexpr int32_t kCoupleChangeItem = 8849015;
constexpr int32_t kAlbumSortSlot = 476;

// A null digit sprite draws nothing, which lets the callers pass the port's sprite on unchecked.
void DrawOxDigit(jSprite* digits, int32_t frame, int32_t x, int32_t y) {
  if (digits != nullptr) digits->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, kCoupleWhite, 0.0f, 0.0f);
}

// The question number uses digit frames 0 to 9 and has no leading zero: 7 draws frame 7 at x - 4,
// while 12 draws frame 1 at x - 4 and frame 2 at x + 3. A negative number gives a tens digit of 0
// or less and a ones digit clamped to 0, so no negative frame is requested.
void DrawOxQuestionNumber(const CGUIStatic& control) {
  OxQuizPort& quiz = GetOxQuizPort();
  if (!quiz.OxQuizShown()) return;
  jSprite* digits = quiz.OxQuizDigits();
  const ScreenPoint p = ControlPoint(control);
  const int32_t n = quiz.OxQuizQuestionNumber();
  const int32_t tens = n / 10;
  const int32_t ones = n % 10;
  if (tens > 0) {
    DrawOxDigit(digits, tens, p.x - 4, p.y - 10);
    DrawOxDigit(digits, ones, p.x + 3, p.y - 10);
  } else {
    DrawOxDigit(digits, ones > 0 ? ones : 0, p.x - 4, p.y - 10);
  }
}

// The time counts 40 units to each second shown. With 1000 units left, tens is 1000 / 400 = 2 and
// ones is 25 % 10 = 5, drawn as frames 12 and 15, because this number uses the second set of
// digits, ten frames after the first. A leading zero is drawn here: 360 units give frames 10 and
// 19.
void DrawOxSecondsLeft(const CGUIStatic& control) {
  OxQuizPort& quiz = GetOxQuizPort();
  if (!quiz.OxQuizShown()) return;
  const int32_t t = quiz.OxQuizTimeLeft();
  const int32_t tens = t / 400;
  const int32_t ones = (t / 40) % 10;
  // Below 40 units both digits are 0 and the number disappears; 00 is not shown.
  if (tens <= 0 && ones <= 0) return;
  jSprite* digits = quiz.OxQuizDigits();
  const ScreenPoint p = ControlPoint(control);
  DrawOxDigit(digits, tens + 10, p.x - 7, p.y - 14);
  DrawOxDigit(digits, ones + 10, p.x + 9, p.y - 14);
}

// The layers go from back to front: effects 0 and 1, the shadow's frame 0, the avatars, the item,
// effect 2, the shadow's frame 1 and the names. Moving a step changes what it covers.
void DrawCoupleInfo(const CGUIStatic& control) {
  CoupleWindowPort& couple = GetCoupleWindowPort();
  const CoupleInfoView info = couple.CoupleInfo();
  if (!info.windowVisible) return;
  const ScreenPoint p = ControlPoint(control);
  couple.DrawInfoEffect(0, p.x + 118, p.y - 66);
  couple.DrawInfoEffect(1, p.x + 118, p.y - 66);
  if (info.shadow != nullptr) {
    for (int32_t x : {p.x + 34, p.x + 199})
      info.shadow->DrawFrameEx2(0, x, p.y - 30, 1, 1.0f, 0.0f, 0xB4FFFFFFu, 0.0f, 0.0f);
  }
  jObject_Player* first = info.avatars[0];
  jObject_Player* second = info.avatars[1];
  // The avatars are drawn as a pair or not at all, while each name below needs just its own
  // player. SetPos and SetDirection change the player objects themselves, and the second is turned
  // with -1.
  if (first != nullptr && second != nullptr) {
    first->SetPos(p.x + 33, p.y - 30);
    first->DrawAvatar(DialogCameraPoint(), kCoupleWhite, 1.0f, 0);
    second->SetDirection(-1);
    second->SetPos(p.x + 199, p.y - 30);
    second->DrawAvatar(DialogCameraPoint(), kCoupleWhite, 1.0f, 0);
  }
  // The change sprite too is drawn only when the item id has an icon, since its branch lies inside
  // this check.
  if (jSprite* icon = GetItemIconSprite(info.itemId)) {
    if (info.itemId != kCoupleChangeItem)
      icon->DrawFrameCentered(1, p.x + 117, p.y - 15);
    else if (info.change != nullptr)
      info.change->DrawFrameEx2(3, p.x + 117, p.y - 15, 1, 1.0f, 0.0f, kCoupleWhite, 0.0f, 0.0f);
  }
  couple.DrawInfoEffect(2, p.x + 118, p.y - 66);
  if (info.shadow != nullptr) {
    info.shadow->DrawFrameCentered(1, p.x + 34, p.y - 12);
    info.shadow->DrawFrameCentered(1, p.x + 199, p.y - 12);
  }
  SelectStaticFont(0);
  if (first != nullptr)
    DrawStaticText(p.x + 33, p.y - 18, first->name.view(), 0x1001, kCoupleWhite);
  if (second != nullptr)
    DrawStaticText(p.x + 197, p.y - 18, second->name.view(), 0x1001, kCoupleWhite);
}

// Font slot 0 and the own text at P + (dx, dy); an empty text draws nothing.
void DrawCoupleOwnText(const CGUIStatic& control, int32_t dx, int32_t dy, uint32_t flags,
                       uint32_t colour) {
  if (std::u16string_view(control.text).empty()) return;
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, control.text, flags, colour);
}

}  // namespace

// Ids without a case of their own reach the default, which draws the own text 75 right and 2 down.
void CoupleOxGambleAlbumStatics::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kCoupleWaitOwnName:
    case kCoupleWaitPartnerName:
    case kCoupleAnswerOwnName:
    case kCoupleAnswerPartnerName:
    case kCoupleDivorceFee:
      return DrawCoupleOwnText(control, 0, 0, 0x11001, 0xFFFFFF00u);
    case kCoupleOtherLookAnchor:
      return DrawCoupleInfo(control);
    case kOxQuizQuestionText:
      if (std::u16string_view(control.text).empty()) return;
      SelectStaticFont(0);
      DrawStaticTextEx(p.x - 7, p.y - 8, static_cast<float>(control.width), 15.0f, control.text,
                       0x10001, 0xFFFFFFFFu);
      return;
    case kOxQuizQuestionNumber:
      return DrawOxQuestionNumber(control);
    case kOxQuizSecondsLeft:
      return DrawOxSecondsLeft(control);
    case kOxQuizWinnerMore:
      return DrawCoupleOwnText(control, 0, 0, 0x10001, 0xFF32FF32u);
    // No font is selected and an empty text is not filtered out here, unlike the quiz question
    // above.
    case 70485:
      DrawStaticTextEx(p.x, p.y - 2, static_cast<float>(control.width), 15.0f, control.text,
                       0x10001, 0xFFFFFFFFu);
      return;
    case 70525:
      SpriteSlot(kAlbumSortSlot).DrawFrame(0, p.x, p.y);
      return;
    default:
      // 70460-70463.
      return DrawCoupleOwnText(control, 75, 2, 0x11001, 0xFFFFFF00u);
  }
}

// An id added to the switch must also be entered here for the table to route it to Draw; an id
// entered here without a case gets the default's text.
void CoupleOxGambleAlbumStatics::Register(StaticCaseTable& table) {
  for (uint32_t id : {70456u, 70457u, 70458u, 70464u, 70485u, 70493u, 70494u, 70497u, 70498u,
                      70504u, 70509u, 70525u})
    table.draws.Register(id, *this);
  table.RegisterDraws(kOxQuizWinnerFirst, 70463, *this);
}

}  // namespace vaelmoor
