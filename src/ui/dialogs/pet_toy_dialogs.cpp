#include "ui/dialogs/pet_toy_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

PetToyDialogs& PetDialogs() {
  return GetPetToyDialogs();
}

int32_t PetBackgroundHeight(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr ? GuiFrameHeight(d->sprite, 0) : 0;
}

struct PetGauge {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;  // none for a tooltip area
  int32_t w, h;
  uint32_t frame;
};

void AddPetGauges(CGUIDialog& d, std::initializer_list<PetGauge> gauges) {
  for (const PetGauge& g : gauges) {
    d.AddStatic(g.id, g.x, g.y, g.file != nullptr ? GuiSprite(g.file) : nullptr, 0, 0, nullptr);
    if (CGUIControl* c = d.GetControl(g.id, kGuiStatic)) {
      c->SetSize(g.w, g.h);
      c->frameIndex = g.frame;
    }
  }
}

void AddPetStatics(
    CGUIDialog& d,
    std::initializer_list<std::pair<uint32_t, std::pair<int32_t, int32_t>>> statics) {
  for (const auto& [id, at] : statics) d.AddStatic(id, at.first, at.second, nullptr, 0, 0, nullptr);
}

void FinishPetDialog(CGUIDialog& d, int32_t y) {
  d.SetVisible(0);
  PlaceDialog(d, 0, y);
  FinishDialog(d);
}

}  // namespace

PetToyDialogs& GetPetToyDialogs() {
  return ProcessOwned<PetToyDialogs>();
}

int32_t PetStateBarY() {
  return PetBackgroundHeight(18000);
}

int32_t PetWindowY() {
  return PetBackgroundHeight(18000) + PetBackgroundHeight(18020);
}

void BuildPetDialog() {
  CGUIDialog& d = PetDialogs().PetDialog;
  BeginDialog(d, 18500, GuiSprite(u"Dialog_pet.spr"));
  d.captionHeight = 20;
  AddCloseButton(d);
  const struct {
    uint32_t id;
    int32_t x;
    const char16_t* file;
  } actions[] = {{18513, 30, u"Btn_pet_Action_GetItem.spr"},
                 {18514, 82, u"Btn_pet_Action_Call.spr"},
                 {18515, 134, u"Btn_pet_Action_Guard.spr"},
                 {18516, 186, u"Btn_pet_Action_Both.spr"}};
  for (const auto& a : actions) d.AddButton(a.id, a.x, 197, GuiSprite(a.file), 0, 1, nullptr);
  d.AddStatic(18501, 70, 50, nullptr, 0, 0, nullptr);
  ResizeControl(d, 18501, kGuiStatic, 90, 15);
  AddPetStatics(d, {{18502, {217, 51}},
                    {18503, {106, 72}},
                    {18504, {197, 72}},
                    {18505, {151, 91}},
                    {18507, {150, 91}},
                    {18508, {70, 136}},
                    {18509, {201, 136}},
                    {18521, {70, 155}}});
  d.AddStatic(18510, 103, 348, GuiSprite(u"Dialog_pet.spr"), 0, 0, nullptr);
  d.AddSlot(18511, 199, 310, 0, 34, 34, 1, nullptr);
  d.AddCheckBox(18512, 211, 283, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  FinishPetDialog(d, PetWindowY());
}

void BuildPetStateBarDialog() {
  CGUIDialog& d = PetDialogs().PetStateBarDialog;
  jSprite* bar = GuiSprite(u"Dialog_pet_StateBar.spr");
  BeginDialog(d, 18400, bar);
  // The whole bar is its drag band.
  d.captionHeight = static_cast<int16_t>(GuiFrameHeight(bar, 0));
  AddPetGauges(d, {{18403, 5, 42, u"Pet_HpSpExp.spr", 112, 6, 0},
                   {18405, 5, 50, u"Pet_HpSpExp.spr", 56, 6, 1},
                   {18407, 62, 50, u"Pet_HpSpExp.spr", 56, 6, 2},
                   {18414, 5, 42, nullptr, 112, 6, 0},
                   {18415, 5, 50, nullptr, 56, 6, 0}});
  d.AddSlot(18409, 81, 5, 0, 34, 34, 0, nullptr);
  d.AddStatic(18408, 38, 48, bar, 0, 0, nullptr);
  HideControl(d, 18408, kGuiStatic);
  d.AddStatic(18401, 4, 5, nullptr, 0, 1, nullptr);
  ResizeControl(d, 18401, kGuiStatic, 34, 34);
  d.AddButton(18402, 41, 3, GuiSprite(u"Btn_pet_Action_GetItem.spr"), 0, 1, nullptr);
  const struct {
    uint32_t id;
    int32_t x;
    const char16_t* file;
  } actions[] = {{18410, 41, u"Btn_pet_Action_GetItem.spr"},
                 {18411, 79, u"Btn_pet_Action_Call.spr"},
                 {18412, 117, u"Btn_pet_Action_Guard.spr"},
                 {18413, 155, u"Btn_pet_Action_Both.spr"},
                 {30042, 83, u"Pet_Fusion.spr"}};
  for (const auto& a : actions) {
    d.AddButton(a.id, a.x, a.id == 30042 ? 5 : 44, GuiSprite(a.file), 0, 1, nullptr);
    HideControl(d, a.id, kGuiButton);
  }
  FinishPetDialog(d, PetStateBarY());
}

void BuildToyStateBarDialog() {
  CGUIDialog& d = PetDialogs().ToyStateBarDialog;
  jSprite* bar = GuiSprite(u"Dialog_Toy_StateBar.spr");
  BeginDialog(d, 19200, bar);
  d.captionHeight = static_cast<int16_t>(GuiFrameHeight(bar, 0));
  AddPetGauges(d, {{19202, 5, 42, u"toy_spexp.spr", 34, 6, 0},
                   {19204, 5, 50, u"toy_spexp.spr", 34, 6, 1},
                   {19205, 5, 42, nullptr, 34, 6, 0},
                   {19206, 5, 50, nullptr, 34, 6, 0}});
  d.AddStatic(19201, 5, 5, nullptr, 0, 1, nullptr);
  ResizeControl(d, 19201, kGuiStatic, 34, 34);
  FinishPetDialog(d, PetStateBarY());
}

void BuildToyDialog() {
  CGUIDialog& d = PetDialogs().ToyDialog;
  BeginDialog(d, 19300, GuiSprite(u"dialog_toy.spr"));
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddStatic(19301, 70, 50, nullptr, 0, 0, nullptr);
  ResizeControl(d, 19301, kGuiStatic, 50, 15);
  AddPetStatics(d, {{19302, {217, 51}}, {19303, {151, 72}}, {19304, {150, 91}}});
  d.AddStatic(19305, 103, 348, GuiSprite(u"dialog_toy.spr"), 0, 0, nullptr);
  // Two columns of five values, left then right, 21 pixels apart.
  for (uint32_t first : {19306u, 19311u})
    for (int32_t k = 0; k < 5; ++k)
      d.AddStatic(first + static_cast<uint32_t>(k), first == 19306u ? 63 : 149, 136 + 21 * k,
                  nullptr, 0, 0, nullptr);
  FinishPetDialog(d, PetWindowY());
}

}  // namespace vaelmoor
