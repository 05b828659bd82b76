/*
 * Builds the permanent pieces of the game screen as fields of one shared HudDialogs object. A
 * builder fills its dialog in place and ends in Register, which refreshes it and puts its address
 * into one of GUIManager's two lists. Order matters for the icon bar: it reads the y of the
 * skill-buff bar, so that one has to be built first. The quick-slot bar needs no such order, as it
 * measures the experience bar's sprite file and not its dialog.
 */
#include "ui/dialogs/hud_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The quick slots and the experience bar sit 72 pixels right of centre at 1024 x 768 only.
int32_t CentredX(int32_t width) {
  // At resolution index 0 on a 1024-pixel screen a 400-pixel bar gets 512 - 200 + 72 = 384; at
  // another index the 72 is left out.
  return GetScreenWidth() / 2 - width / 2 + (ResolutionIndex == 0 ? 72 : 0);
}

// The list receives the dialog's address, so the dialog has to outlive its registration; the
// builders pass fields of the shared HudDialogs object.
void Register(CGUIDialog& d, bool base) {
  d.Refresh();
  (base ? GUIManager.hudList : GUIManager.dialogList).Add(&d);
}

// The background's frame 0 gives the size; an unloaded sprite leaves 0 x 0.
void TakeBackground(CGUIDialog& d, const char16_t* file) {
  d.sprite = GuiSprite(file);
  d.width = GuiFrameWidth(d.sprite, 0);
  d.height = GuiFrameHeight(d.sprite, 0);
}

// A static of the gauge sprite with a chosen frame and size.
void AddGauge(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t frame, int32_t w,
              int32_t h) {
  CGUIStatic* gauge = nullptr;
  // The out pointer is tested as well as the result, since the frame and the size are written
  // through it right after.
  if (!d.AddStatic(id, x, y, GuiSprite(u"HpSpExp_ReS3.spr"), 0, 0, &gauge) || gauge == nullptr)
    return;
  gauge->frameIndex = static_cast<uint32_t>(frame);
  gauge->SetSize(w, h);
}

void AddSized(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  d.AddStatic(id, x, y, nullptr, 0, 0, nullptr);
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->SetSize(w, h);
}

}  // namespace

HudDialogs& GetHudDialogs() {
  return ProcessOwned<HudDialogs>();
}

// Window state: MyStageBuffBarsData in stage/my_stage_buff_bars_data.h, through BuffBarsData().
void BuildSkillBuffBarDialog() {
  CGUIDialog& d = GetHudDialogs().SkillBuffBarDialog;
  d.callback = &OnGUIEvent;
  d.id = kSkillBuffBarDialogId;
  d.width = 0;
  d.height = 24;
  d.SetVisible(0);
  d.x = 5;
  d.y = GetScreenHeight() - 74;
  d.UpdateRect();
  Register(d, true);
}

void BuildIconBarDialog() {
  CGUIDialog& d = GetHudDialogs().IconBarDialog;
  d.callback = &OnGUIEvent;
  d.id = kIconBarDialogId;
  d.width = 0;
  d.height = 24;
  d.SetVisible(1);
  d.x = 5;
  // On a 768-pixel screen the skill-buff bar has y 694, so this bar gets 660; being 24 high it
  // ends at 684, ten pixels above the other.
  d.y = GetHudDialogs().SkillBuffBarDialog.y - 34;
  d.UpdateRect();
  Register(d, true);
}

void BuildSkillIconStripDialog() {
  CGUIDialog& d = GetHudDialogs().SkillIconStripDialog;
  d.callback = &OnGUIEvent;
  d.id = kSkillIconStripDialogId;
  d.width = 32;
  d.height = 24;
  d.x = 500;
  d.y = GetScreenHeight() - 300;
  d.UpdateRect();
  d.SetVisible(1);
  d.AddCheckBox(kSkillIconStripFoldBox, 0, -3, GuiSprite(u"Toggle_btn.spr"), 0, 1, 1, nullptr);
  Register(d, true);
}

// Window state: MyStageBuffBarsData in stage/my_stage_buff_bars_data.h, through BuffBarsData().
void BuildBuffBarDialog() {
  CGUIDialog& d = GetHudDialogs().BuffBarDialog;
  d.callback = &OnGUIEvent;
  d.id = kBuffBarDialogId;
  d.width = 0;
  d.height = 0;
  d.SetVisible(1);
  Register(d, true);
}

// Window state: QuickSlotBanks in ui/quick_slot_banks.h, through GetQuickSlotBanks().
void BuildQuickSlotDialog() {
  CGUIDialog& d = GetHudDialogs().QuickSlotDialog;
  // The slots handle their own clicks and drags: no event callback.
  d.callback = nullptr;
  d.id = kQuickSlotDialogId;
  TakeBackground(d, u"Dialog_QuickSlot_ReS3.spr");
  // Two rows of nine columns, 37 pixels apart for 34-pixel cells. The lower row is made of two id
  // ranges: six cells at x 6 to 191 here, then the tail loop's three at 228, 265 and 302, which is
  // why that loop adds 6 to its index.
  for (uint32_t i = 0; i < 6; ++i)
    d.AddSlot(kQuickSlotFirstCell + i, 6 + 37 * static_cast<int32_t>(i), 43, 0, 34, 34, 0, nullptr);
  for (uint32_t i = 0; i < 9; ++i)
    d.AddSlot(kQuickSlotTopRowFirstCell + i, 6 + 37 * static_cast<int32_t>(i), 6, 0, 34, 34, 0,
              nullptr);
  for (uint32_t i = 0; i < 3; ++i)
    d.AddSlot(kQuickSlotBottomRowTailFirstCell + i, 6 + 37 * static_cast<int32_t>(i + 6), 43, 0, 34,
              34, 0, nullptr);
  d.SetVisible(1);
  // Needs the height TakeBackground has just set. With a 20-pixel experience sprite on a 768-pixel
  // screen this bar ends at 751, while the experience bar starts at 768 + 2 - 20 = 750, so the two
  // overlap by one pixel.
  d.y = GetScreenHeight() + 3 - GuiFileHeight(u"Dialog_Exp_ReS3.spr") - d.height;
  d.x = CentredX(d.width);
  d.UpdateRect();
  Register(d, true);
}

void BuildExpBarDialog() {
  CGUIDialog& d = GetHudDialogs().ExpBarDialog;
  d.callback = &OnGUIEvent;
  d.id = kExpBarDialogId;
  TakeBackground(d, u"Dialog_Exp_ReS3.spr");
  // The gauge is as wide as the background's frame 0, so it has to follow TakeBackground; with an
  // unloaded sprite its width is 0.
  AddGauge(d, kExpBarGauge, 0, 0, 4, GuiFrameWidth(d.sprite, 0), 6);
  if (CGUIControl* gauge = d.GetControl(kExpBarGauge, kGuiStatic)) gauge->UpdateRects();
  d.SetVisible(1);
  d.y = GetScreenHeight() + 2 - d.height;
  d.x = CentredX(d.width);
  d.UpdateRect();
  Register(d, true);
  PumpOneMessage();
}

void BuildCharacterInfoDialog() {
  CGUIDialog& d = GetHudDialogs().CharacterInfoDialog;
  d.callback = &OnGUIEvent;
  d.id = kCharacterInfoDialogId;
  TakeBackground(d, u"Dialog_charinfo.spr");
  d.SetVisible(1);
  d.x = 0;
  d.y = 0;
  d.UpdateRect();
  // The whole panel is its drag band.
  d.captionHeight = static_cast<int16_t>(d.height);
  AddSized(d, 11015, 5, 5, 34, 34);
  AddGauge(d, kCharacterInfoHpGauge, 82, 5, 0, 173, 10);
  d.AddStatic(kCharacterInfoHpText, 235, 5, nullptr, 0, 0, nullptr);
  AddGauge(d, kCharacterInfoSpGauge, 82, 19, 1, 173, 10);
  d.AddStatic(kCharacterInfoSpText, 235, 19, nullptr, 0, 0, nullptr);
  AddGauge(d, kCharacterInfoExpGauge, 82, 34, 2, 173, 6);
  d.AddStatic(kCharacterInfoLevel, 62, 25, nullptr, 0, 0, nullptr);
  // Three statics without a sprite, laid over the gauges and starting three pixels left of them;
  // only SetSize gives them their 160 x 10 area.
  AddSized(d, kCharacterInfoHpHover, 79, 3, 160, 10);
  AddSized(d, kCharacterInfoSpHover, 79, 18, 160, 10);
  AddSized(d, kCharacterInfoExpHover, 79, 33, 160, 10);
  d.AddSlot(kCharacterInfoCardCell, 250, 5, 0, 34, 40, 1, nullptr);
  d.AddStatic(kCharacterInfoAlbumStrip, 250, 58, nullptr, 0, 1, nullptr);
  if (CGUIControl* album = d.GetControl(kCharacterInfoAlbumStrip, kGuiStatic)) {
    album->SetSize(34, 170);
    album->visible = 0;
  }
  d.AddButton(kCharacterInfoAlbumUpButton, 182, 44, GuiSprite(u"btn_SeanceArrowUp.spr"), 0, 1,
              nullptr);
  d.AddButton(kCharacterInfoAlbumDownButton, 252, 44, GuiSprite(u"btn_SeanceArrowDown.spr"), 0, 1,
              nullptr);
  for (uint32_t id : {kCharacterInfoAlbumUpButton, kCharacterInfoAlbumDownButton})
    if (CGUIControl* arrow = d.GetControl(id, kGuiButton)) arrow->visible = 0;
  Register(d, false);
  PumpOneMessage();
}

}  // namespace vaelmoor
