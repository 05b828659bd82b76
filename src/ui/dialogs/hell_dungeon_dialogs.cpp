#include "ui/dialogs/hell_dungeon_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hell_dungeon_table_buttons.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"

namespace vaelmoor {
namespace {

HellDungeonDialogs& D() {
  return GetHellDungeonDialogs();
}

// The frame-0 size of a built dialog's background; 0 when the dialog or its picture is missing.
int32_t BackgroundWidth(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr ? GuiFrameWidth(d->sprite, 0) : 0;
}
int32_t BackgroundHeight(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr ? GuiFrameHeight(d->sprite, 0) : 0;
}

}  // namespace

HellDungeonDialogs& GetHellDungeonDialogs() {
  return ProcessOwned<HellDungeonDialogs>();
}

void BuildHellDungeonDialog() {
  CGUIDialog& d = D().HellDungeonDialog;
  BeginDialog(d, kHellDungeonDialogId, GuiSprite(u"Dialog_Hell.spr"));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  d.SetVisible(0);
  d.AddButton(kHellDungeonEnterButton, 415, 295, GuiSprite(u"BTN_HELL_ENTER.spr"), 0, 1, nullptr);
  d.AddButton(kHellDungeonCloseButton, 255, 357, GuiSprite(u"BTN_HELL_CLOSE.spr"), 0, 1, nullptr);
  // The warp button shares the enter button's place; the mode handler shows one of them.
  d.AddButton(kHellDungeonWarpButton, 415, 295, GuiSprite(u"BTN_HELL_WARP_STAGE.spr"), 0, 1,
              nullptr);
  HideControl(d, kHellDungeonWarpButton, kGuiButton);
  struct Line {
    uint32_t id;
    int32_t y;
  };
  for (const Line& line :
       {Line{kHellDungeonText1, 42}, Line{kHellDungeonText2, 42}, Line{kHellDungeonText3, 64},
        Line{kHellDungeonText4, 64}, Line{kHellDungeonText5, 86}}) {
    d.AddStatic(line.id, 157, line.y, nullptr, 0, 1, nullptr);
    ResizeControl(d, line.id, kGuiStatic, 240, 15);
  }
  struct Radio {
    uint32_t id;
    int32_t group, x, y;
    const char16_t* file;
    uint8_t checked;
  };
  // Each mode tab has a group of its own, so the toolkit never unchecks one for another: the
  // mode handler sets all four itself.
  const Radio radios[] = {
      {kHellDungeonLevel1Radio, 1, 127, 331, u"RADIO_HELL_1.spr", 1},
      {kHellDungeonLevel2Radio, 1, 150, 331, u"RADIO_HELL_2.spr", 0},
      {kHellDungeonLevel3Radio, 1, 172, 331, u"RADIO_HELL_3.spr", 0},
      {kHellDungeonLevel4Radio, 1, 194, 331, u"RADIO_HELL_4.spr", 0},
      {kHellDungeonLevel5Radio, 1, 216, 331, u"RADIO_HELL_5.spr", 0},
      {kHellDungeonScenarioTab, 10, 10, 28, u"RADIO_HELL_SCENARIO.spr", 1},
      {kHellDungeonNormalTab, 11, 71, 28, u"RADIO_HELL_NORMAL.spr", 0},
      {kHellDungeonSpecialTab, 12, 132, 28, u"RADIO_HELL_SPECIAL.spr", 0},
      {kHellDungeonStageWarpTab, 13, 193, 28, u"RADIO_HELL_STAGEWARP.spr", 0},
  };
  for (const Radio& r : radios)
    d.AddRadioButton(r.id, r.group, r.x, r.y, GuiSprite(r.file), 0, 1, r.checked, nullptr);
  LoadHellDungeonUI();
}

void BuildEnergyBlastDialog() {
  CGUIDialog& d = D().EnergyBlastDialog;
  jSprite* panel = GuiSprite(u"dialog_EnergyBlast.spr");
  BeginDialog(d, kEnergyBlastDialogId, panel);
  // The whole panel is its drag band.
  d.captionHeight = GuiFrameHeight(panel, 0);
  // Just below the character panel, as far right as the soul-warrior window is wide.
  PlaceDialog(d, BackgroundWidth(kSoulIconDialogId), BackgroundHeight(kCharacterInfoDialogId));
  d.AddStatic(kEnergyBlastIcon, 6, 5, nullptr, 0, 1, nullptr);
  d.AddStatic(kEnergyBlastGauge, 5, 42, GuiSprite(u"toy_spexp.spr"), 0, 1, nullptr);
  if (CGUIControl* bar = d.GetControl(kEnergyBlastGauge, kGuiStatic)) {
    bar->frameIndex = 0;
    bar->SetSize(GuiFrameWidth(panel, 0), 6);
    bar->UpdateRects();
  }
  // The charge marks draw frame 1 of the panel's own picture, sized by its frame 0.
  struct Mark {
    uint32_t id;
    int32_t x;
  };
  for (const Mark& m :
       {Mark{kEnergyBlastFirstChargeMark, 7}, Mark{kEnergyBlastSecondChargeMark, 18},
        Mark{kEnergyBlastLastChargeMark, 29}}) {
    d.AddStatic(m.id, m.x, 50, panel, 0, 1, nullptr);
    if (CGUIControl* mark = d.GetControl(m.id, kGuiStatic)) {
      mark->frameIndex = 1;
      mark->visible = 0;
    }
  }
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildOrbSlotDialog() {
  CGUIDialog& d = D().OrbSlotDialog;
  jSprite* panel = GuiSprite(u"Dialog_Orb.spr");
  BeginDialog(d, kOrbSlotDialogId, panel);
  d.captionHeight = GuiFrameHeight(panel, 0);
  // Fixed to the character panel's right edge, overlapping it by 2 pixels.
  const CGUIDialog* info = FindDialog(kCharacterInfoDialogId);
  const int32_t x = info != nullptr ? info->x : 0;
  const int32_t y = info != nullptr ? info->y : 0;
  PlaceDialog(d, x + BackgroundWidth(kCharacterInfoDialogId) - 2, y);
  d.AddSlot(kOrbSlotCell, 1, 1, 0, 34, 34, 1, nullptr);
  d.SetVisible(1);
  FinishDialog(d);
}

}  // namespace vaelmoor
