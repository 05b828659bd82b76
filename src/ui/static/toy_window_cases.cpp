/*
 * Draws the statics of the toy bar and toy window from slot 0 of the scene's petsB pool. Draw
 * serves the icon and the SP percentage first, because each has looser conditions than the rest;
 * every other figure needs both a loaded own state and a toy that OwnToy accepts. DrawToyFigure
 * then picks the gauge, text or preview by control id. No toy is kept between draws: the slot is
 * looked up again each time.
 */
#include "ui/static/toy_window_cases.h"

#include <iterator>

#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "objects/pet_object.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/static/pet_window_cases.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {
namespace toy_window {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kTextFlags = 0x11001;

// Null without a project. It tests neither use nor ownership; OwnToy adds those checks.
jObject_PET* ToySlot() {
  return g_pProject != nullptr ? g_pProject->petsB.At(0) : nullptr;
}

void DrawText(const CGUIStatic& control, int32_t dx, int32_t dy, const char16_t* text) {
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + dy, text, kTextFlags, kWhite);
}

void DrawFigure(const CGUIStatic& control, int32_t value) {
  char16_t text[32] = {};
  FormatToBufferW(text, 32, u"+%d", value);
  DrawText(control, 15, -1, text);
}

// The icon reads the pool slot whoever owns it.
void DrawIcon(const CGUIStatic& control) {
  const jObject_PET* toy = ToySlot();
  if (LoadedOwnState() == nullptr || toy == nullptr || control.dialog == nullptr) return;
  // The position is taken from the dialog's corner, not from the control's point.
  if (jSprite* icon = GetItemIconSprite(toy->GetTypeId()))
    icon->DrawFrame(0, control.dialog->x + 6, control.dialog->y + 6);
}

// The SP figure reads the toy without the loaded flag; a maximum of 0 shows 0.
void DrawSpPercent(const CGUIStatic& control) {
  const jObject_PET* toy = OwnToy();
  if (OwnState() == nullptr || toy == nullptr) return;
  // The cast comes before the division to keep the fraction: 30 of 40 gives 75.0, where integer
  // division would give 0.
  const double percent =
      toy->staminaMax != 0 ? static_cast<double>(toy->stamina) / toy->staminaMax * 100.0 : 0.0;
  char16_t text[64] = {};
  FormatToBufferW(text, 64, u"%.1f%%", percent);
  DrawText(control, -27, 0, text);
}

// The seven "+%d" figures in the pet's order: record columns O and P, then the five bonuses
// unpacked from the own state's packed value.
int32_t FurtherFigure(const jObject_PET& toy, uint32_t index) {
  const int32_t figures[] = {toy.displayStatO, toy.displayStatP, toy.bonus1, toy.bonus2,
                             toy.bonus3,       toy.bonus4,       toy.bonus5};
  // An index past the seven figures gives 0 instead of reading beyond the array.
  return index < std::size(figures) ? figures[index] : 0;
}

void DrawExpGauge(CGUIStatic& control, const jObject_PET& toy) {
  // exp is the divisor below, so 0 and negative values leave before the division.
  if (toy.exp <= 0) return;
  // Single precision, as the bar has always been drawn; a maximum of 0 shows nothing.
  const float r = static_cast<float>(toy.expNeeded) / static_cast<float>(toy.exp);
  // 100 / (needed / exp) is the percentage, cut to a whole number: exp 50 of 200 gives r = 4 and
  // 25, exp 1 of 1000 gives 0. The test for r = 0 keeps a needed value of 0 from dividing by zero.
  DrawGauge(control, r == 0.0f ? 0 : static_cast<int32_t>(100.0f / r));
}

void DrawToyFigure(CGUIStatic& control, jObject_PET& toy) {
  char16_t text[64] = {};
  switch (control.id) {
    case kToyBarSpGauge:
      if (toy.stamina > 0) DrawGauge(control, GaugePercent(toy.stamina, toy.staminaMax, false));
      return;
    case kToyBarExpGauge:
      return DrawExpGauge(control, toy);
    case kToyName:
      // The name is both stored in the control and drawn here, shifted by the offsets that
      // DrawText adds.
      control.SetTextNoResize(toy.petName.c_str());
      return DrawText(control, 20, 1, toy.petName.c_str());
    case kToyLevel:
      FormatToBufferW(text, 64, u"%d", static_cast<int32_t>(toy.level));
      return DrawText(control, -43, 0, text);
    case kToyExpPercent:
      // A needed value of 0 would divide by zero, so it shows a fixed zero text. Otherwise 50 of
      // 200 shows 25.00.
      if (toy.expNeeded == 0)
        FormatToBufferW(text, 64, u"0.00%%");
      else
        FormatToBufferW(text, 64, u"%.2f %%", static_cast<double>(toy.exp) / toy.expNeeded * 100.0);
      return DrawText(control, -27, 1, text);
    case kToyPreview:
      return PetPreview(control, toy, false);
    case kToyEquipFigure:
      // The equip figure: the hit points with the held item's bonus.
      return DrawFigure(control, toy.GetMaxHpWithEquip());
    case kToySecondFigure:
      return DrawFigure(control, toy.figure2);
    case kToyThirdFigure:
      return DrawFigure(control, toy.figure3);
    default:
      // The range test comes before the subtraction: the ids are unsigned, so an id below the
      // first would wrap to a huge index.
      if (control.id >= kToyFirstFurtherFigure && control.id <= kToyLastFurtherFigure)
        DrawFigure(control, FurtherFigure(toy, control.id - kToyFirstFurtherFigure));
      return;
  }
}

}  // namespace toy_window
}  // namespace

jObject_PET* OwnToy() {
  jObject_PET* toy = toy_window::ToySlot();
  // The order matters: the slot must be non-null before its fields are read, and the owner
  // non-null before its server id is asked for.
  if (toy == nullptr || toy->inUse == 0 || toy->owner == nullptr) return nullptr;
  return toy->owner->GetServerId() == MyCharacterId ? toy : nullptr;
}

void ToyWindowCases::Draw(CGUIStatic& control) {
  if (control.id == kToyBarIcon) return toy_window::DrawIcon(control);
  if (control.id == kToySpPercent) return toy_window::DrawSpPercent(control);
  jObject_PET* toy = OwnToy();
  if (LoadedOwnState() == nullptr || toy == nullptr) return;
  // The two gauges need a sprite on the control; the text figures are drawn without one.
  if ((control.id == kToyBarSpGauge || control.id == kToyBarExpGauge) && control.sprite == nullptr)
    return;
  toy_window::DrawToyFigure(control, *toy);
}

void ToyWindowCases::Register(StaticCaseTable& table) {
  for (uint32_t id : {kToyBarIcon, kToyBarSpGauge, kToyBarExpGauge})
    table.draws.Register(id, *this);
  table.RegisterDraws(kToyName, kToyLastFurtherFigure, *this);
}

}  // namespace vaelmoor
