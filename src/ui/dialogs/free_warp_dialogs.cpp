/*
 * Builds the free-warp window, the monster dictionary, the guild cafe window and the jewel
 * exchange window, which are members of the object GetFreeWarpDialogs returns. Each builder
 * follows the same order: BeginDialog with the id and background, then the place on screen, then
 * the controls, then FinishDialog. Two of them let a window message through once their dialog is
 * finished.
 */
#include "ui/dialogs/free_warp_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

FreeWarpDialogs& WarpDialogs() {
  return GetFreeWarpDialogs();
}

struct WarpButton {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;
};

}  // namespace

FreeWarpDialogs& GetFreeWarpDialogs() {
  return ProcessOwned<FreeWarpDialogs>();
}

// The three lines are 23 pixels apart, at y 39, 62 and 85, and take consecutive ids from
// kFreeWarpFirstLine on, so the two ids after it must stay free for them.
void BuildFreeWarpDialog() {
  CGUIDialog& d = WarpDialogs().FreeWarpDialog;
  BeginDialog(d, kFreeWarpDialogId, GuiSprite(u"Dialog_FreeWarp.spr"));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  // The saved places' lines; their selection radios are made at run time, 3 pixels lower.
  for (int32_t k = 0; k < 3; ++k)
    d.AddStatic(kFreeWarpFirstLine + static_cast<uint32_t>(k), 40, 39 + 23 * k, nullptr, 0, 1,
                nullptr);
  for (const WarpButton& b : {WarpButton{kFreeWarpSaveButton, 22, 124, u"btn_WarpSave.spr"},
                              WarpButton{kFreeWarpDeleteButton, 79, 124, u"btn_WarpDel.spr"},
                              WarpButton{kFreeWarpGoButton, 134, 124, u"btn_WarpGo.spr"}})
    d.AddButton(b.id, b.x, b.y, GuiSprite(b.file), 0, 1, nullptr);
  AddCloseButton(d);
  // The window is finished hidden, so building it does not put it on screen; something else has to
  // show it.
  d.SetVisible(0);
  FinishDialog(d);
  PumpOneMessage();
}

void BuildMonsterDictionaryDialog() {
  CGUIDialog& d = WarpDialogs().MonsterDictionaryDialog;
  jSprite* page = GuiSprite(u"mondic_main.spr");
  BeginDialog(d, kMonsterDictionaryDialogId, page);
  // The whole window is its drag band.
  d.captionHeight = static_cast<int16_t>(GuiFrameHeight(page, 0));
  d.CenterOnScreen(0, 0);
  // The heights are listed rather than computed because the step is uneven: 8 to 48 is 40 pixels,
  // 48 to 87 is 39.
  const struct {
    uint32_t id;
    int32_t y;
    const char16_t* file;
  } tabs[] = {{kMonsterDictionaryTab0, 8, u"mondic_radio_00.spr"},
              {kMonsterDictionaryTab1, 48, u"mondic_radio_1a.spr"},
              {kMonsterDictionaryTab2, 87, u"mondic_radio_1b.spr"},
              {kMonsterDictionaryTab3, 127, u"mondic_radio_1c.spr"},
              {kMonsterDictionaryTab4, 167, u"mondic_radio_1d.spr"},
              {kMonsterDictionaryTab5, 207, u"mondic_radio_1e.spr"},
              {kMonsterDictionaryTab6, 247, u"mondic_radio_1f.spr"},
              {kMonsterDictionaryTab7, 287, u"mondic_radio_1g.spr"},
              {kMonsterDictionaryTab8, 327, u"mondic_radio_1I.spr"}};
  for (const auto& t : tabs) d.AddRadioButton(t.id, 1, 8, t.y, GuiSprite(t.file), 0, 1, 0, nullptr);
  d.AddButton(kMonsterDictionaryCloseButton, d.width - 30, 7, GuiSprite(u"mondic_close.spr"), 0, 0,
              nullptr);
  d.AddButton(kMonsterDictionaryPrevButton, 138, d.height - 32, GuiSprite(u"mondic_btn_left.spr"),
              0, 1, nullptr);
  // Both page buttons start hidden. HideControl finds the control by id and kind, so each call has
  // to follow its AddButton.
  HideControl(d, kMonsterDictionaryPrevButton, kGuiButton);
  d.AddButton(kMonsterDictionaryNextButton, 374, d.height - 32, GuiSprite(u"mondic_btn_right.spr"),
              0, 1, nullptr);
  HideControl(d, kMonsterDictionaryNextButton, kGuiButton);
  // The page the dictionary draws itself.
  d.AddStatic(kMonsterDictionaryPage, 0, 0, nullptr, 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildGuildCafeDialog() {
  CGUIDialog& d = WarpDialogs().GuildCafeDialog;
  BeginDialog(d, kGuildCafeDialogId, GuiSprite(u"Dialog_GuildCafe.spr"));
  d.CenterOnScreen(0, 0);
  AddCloseButton(d);
  FinishDialog(d);
}

void BuildJewelExchangeDialog() {
  CGUIDialog& d = WarpDialogs().JewelExchangeDialog;
  BeginDialog(d, kJewelExchangeDialogId, GuiSprite(u"Dailog_JewelChange.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 270, 150);
  // Three explanations in one place; the opener shows the one of its exchange.
  for (uint32_t id = kJewelExchangeFirstText; id <= kJewelExchangeLastText; ++id) {
    // A text is made for each id from first to last, so that range must hold nothing else. They
    // overlap at 18, 45, which is why only the first stays visible.
    d.AddStatic(id, 18, 45, nullptr, 0, 1, nullptr);
    if (id != kJewelExchangeFirstText) HideControl(d, id, kGuiStatic);
  }
  d.AddButton(kJewelExchangeChangeButton, 47, 278, GuiSprite(u"btn_Change.spr"), 0, 1, nullptr);
  d.AddButton(kJewelExchangeCancelButton, 106, 278, GuiSprite(u"btn_cancel2.spr"), 0, 1, nullptr);
  // At a fixed x, not from the background's width.
  d.AddButton(1, 170, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  FinishDialog(d);
  PumpOneMessage();
}

}  // namespace vaelmoor
