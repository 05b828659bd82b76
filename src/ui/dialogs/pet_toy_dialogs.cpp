/*
 * Builds the pet's and the toy's windows, four dialogs kept in one process-owned struct. A builder
 * begins its dialog with a background sprite, sets the drag band, adds controls at fixed pixel
 * positions and ends in FinishPetDialog. The y position is read from the character panel's and
 * soul-warrior window's backgrounds while building, so those dialogs need to exist beforehand;
 * otherwise these windows land too high. Nothing moves them here if those backgrounds change
 * later.
 */
#include "ui/dialogs/pet_toy_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/pet_toy_window_ids.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor {
namespace {

PetToyDialogs& PetDialogs() {
  return GetPetToyDialogs();
}

// Measures frame 0 of the dialog's background, whichever frame the dialog shows at the moment.
int32_t PetBackgroundHeight(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr ? GuiFrameHeight(d->sprite, 0) : 0;
}

struct PetGauge {
  uint32_t id;
  int32_t x, y;
  // Null leaves the static without a sprite, so it draws no picture but still has its size.
  const char16_t* file;  // none for a tooltip area
  int32_t w, h;
  uint32_t frame;
};

// Adds the statics in list order, then looks each one up again by id, because AddStatic takes
// neither the size nor the frame.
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

// The shared last step of the four builders: the dialog starts hidden, at the left edge of the
// screen.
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
  return PetBackgroundHeight(kCharacterInfoDialogId);
}

// With a character panel 120 high and a soul-warrior window 80 high, the detail windows stand at y
// 200; without the soul-warrior window they would stand at 120.
int32_t PetWindowY() {
  return PetBackgroundHeight(kCharacterInfoDialogId) + PetBackgroundHeight(kSoulIconDialogId);
}

void BuildPetDialog() {
  CGUIDialog& d = PetDialogs().PetDialog;
  BeginDialog(d, kPetDialogId, GuiSprite(u"Dialog_pet.spr"));
  d.captionHeight = 20;
  AddCloseButton(d);
  const struct {
    uint32_t id;
    int32_t x;
    const char16_t* file;
  } actions[] = {{kPetGetItemButton, 30, u"Btn_pet_Action_GetItem.spr"},
                 {kPetCallButton, 82, u"Btn_pet_Action_Call.spr"},
                 {kPetGuardButton, 134, u"Btn_pet_Action_Guard.spr"},
                 {kPetBothButton, 186, u"Btn_pet_Action_Both.spr"}};
  // The four buttons share one row and stand 52 pixels apart, so a wider sprite would overlap its
  // neighbour.
  for (const auto& a : actions) d.AddButton(a.id, a.x, 197, GuiSprite(a.file), 0, 1, nullptr);
  d.AddStatic(kPetName, 70, 50, nullptr, 0, 0, nullptr);
  ResizeControl(d, kPetName, kGuiStatic, 90, 15);
  AddPetStatics(d, {{kPetLevel, {217, 51}},
                    {kPetHp, {106, 72}},
                    {kPetMaxHp, {197, 72}},
                    {kPetSpPercent, {151, 91}},
                    {kPetExpPercent, {150, 91}},
                    {kPetAttackRange, {70, 136}},
                    {kPetSecondFigure, {201, 136}},
                    {kPetSkill, {70, 155}}});
  // The preview starts out with the window's own background sprite as its picture.
  d.AddStatic(kPetPreview, 103, 348, GuiSprite(u"Dialog_pet.spr"), 0, 0, nullptr);
  d.AddSlot(kPetItemSlot, 199, 310, 0, 34, 34, 1, nullptr);
  d.AddCheckBox(kPetModeCheckBox, 211, 283, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  FinishPetDialog(d, PetWindowY());
}

void BuildPetStateBarDialog() {
  CGUIDialog& d = PetDialogs().PetStateBarDialog;
  jSprite* bar = GuiSprite(u"Dialog_pet_StateBar.spr");
  BeginDialog(d, kPetBarDialogId, bar);
  // The whole bar is its drag band.
  d.captionHeight = static_cast<int16_t>(GuiFrameHeight(bar, 0));
  // The three gauges are frames 0 to 2 of one sprite. The HP bar fills the upper row; SP and
  // experience share the lower one, SP covering x 5 to 60 and experience starting at 62. The hover
  // entries repeat the HP and SP rectangles, so moving or resizing either gauge means changing its
  // hover entry too.
  AddPetGauges(d, {{kPetBarHpGauge, 5, 42, u"Pet_HpSpExp.spr", 112, 6, 0},
                   {kPetBarSpGauge, 5, 50, u"Pet_HpSpExp.spr", 56, 6, 1},
                   {kPetBarExpGauge, 62, 50, u"Pet_HpSpExp.spr", 56, 6, 2},
                   {kPetBarHpHover, 5, 42, nullptr, 112, 6, 0},
                   {kPetBarSpHover, 5, 50, nullptr, 56, 6, 0}});
  d.AddSlot(kPetBarQuickSlot, 81, 5, 0, 34, 34, 0, nullptr);
  // The cover reuses the bar's background sprite and stays hidden until other code shows it.
  d.AddStatic(kPetBarCover, 38, 48, bar, 0, 0, nullptr);
  HideControl(d, kPetBarCover, kGuiStatic);
  d.AddStatic(kPetBarIcon, 4, 5, nullptr, 0, 1, nullptr);
  ResizeControl(d, kPetBarIcon, kGuiStatic, 34, 34);
  d.AddButton(kPetBarActionButton, 41, 3, GuiSprite(u"Btn_pet_Action_GetItem.spr"), 0, 1, nullptr);
  const struct {
    uint32_t id;
    int32_t x;
    const char16_t* file;
  } actions[] = {{kPetBarGetItemButton, 41, u"Btn_pet_Action_GetItem.spr"},
                 {kPetBarCallButton, 79, u"Btn_pet_Action_Call.spr"},
                 {kPetBarGuardButton, 117, u"Btn_pet_Action_Guard.spr"},
                 {kPetBarBothButton, 155, u"Btn_pet_Action_Both.spr"},
                 {kPetBarFusionButton, 83, u"Pet_Fusion.spr"}};
  // These buttons start hidden, leaving only kPetBarActionButton visible. Four stand in a row at y
  // 44, 38 pixels apart; the fusion button sits at y 5, to the right of the action button.
  for (const auto& a : actions) {
    d.AddButton(a.id, a.x, a.id == kPetBarFusionButton ? 5 : 44, GuiSprite(a.file), 0, 1, nullptr);
    HideControl(d, a.id, kGuiButton);
  }
  FinishPetDialog(d, PetStateBarY());
}

void BuildToyStateBarDialog() {
  CGUIDialog& d = PetDialogs().ToyStateBarDialog;
  jSprite* bar = GuiSprite(u"Dialog_Toy_StateBar.spr");
  BeginDialog(d, kToyBarDialogId, bar);
  d.captionHeight = static_cast<int16_t>(GuiFrameHeight(bar, 0));
  // Both toy gauges have a hover area over the same rectangle, and their 34 pixels match the
  // icon's width above them.
  AddPetGauges(d, {{kToyBarSpGauge, 5, 42, u"toy_spexp.spr", 34, 6, 0},
                   {kToyBarExpGauge, 5, 50, u"toy_spexp.spr", 34, 6, 1},
                   {kToyBarSpHover, 5, 42, nullptr, 34, 6, 0},
                   {kToyBarExpHover, 5, 50, nullptr, 34, 6, 0}});
  d.AddStatic(kToyBarIcon, 5, 5, nullptr, 0, 1, nullptr);
  ResizeControl(d, kToyBarIcon, kGuiStatic, 34, 34);
  // Same place as the pet's state bar, so the two cover each other if both are shown.
  FinishPetDialog(d, PetStateBarY());
}

// The value columns at the end number their controls upward from kToyEquipFigure and
// kToyRightColumnFirst, so five consecutive ids must stay free from each. Their rows run from y
// 136 to 136 + 21 * 4 = 220.
void BuildToyDialog() {
  CGUIDialog& d = PetDialogs().ToyDialog;
  BeginDialog(d, kToyDialogId, GuiSprite(u"dialog_toy.spr"));
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddStatic(kToyName, 70, 50, nullptr, 0, 0, nullptr);
  ResizeControl(d, kToyName, kGuiStatic, 50, 15);
  AddPetStatics(d,
                {{kToyLevel, {217, 51}}, {kToySpPercent, {151, 72}}, {kToyExpPercent, {150, 91}}});
  d.AddStatic(kToyPreview, 103, 348, GuiSprite(u"dialog_toy.spr"), 0, 0, nullptr);
  // Two columns of five values, left then right, 21 pixels apart.
  for (uint32_t first : {uint32_t{kToyEquipFigure}, uint32_t{kToyRightColumnFirst}})
    for (int32_t k = 0; k < 5; ++k)
      d.AddStatic(first + static_cast<uint32_t>(k), first == kToyEquipFigure ? 63 : 149,
                  136 + 21 * k, nullptr, 0, 0, nullptr);
  FinishPetDialog(d, PetWindowY());
}

}  // namespace vaelmoor
