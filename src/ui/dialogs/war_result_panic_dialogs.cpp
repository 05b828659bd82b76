/*
 * Builds the war result and join windows, the eye, hair and sex change windows, and the panic
 * windows, all kept in one process-owned struct. Each builder begins the dialog with its
 * background, places it, adds the controls, hides it and then finishes it, so that it enters the
 * GUI hidden and waits for other code to show it. Positions reckoned from the dialog's width or
 * height rely on the background having been set first. Most statics are made empty, as places for
 * content that comes later.
 */
#include "ui/dialogs/war_result_panic_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

WarResultPanicDialogs& WarDialogs() {
  return GetWarResultPanicDialogs();
}

// x of a control centred on the dialog by its own picture's frame-0 width, plus an offset.
int32_t MiddleX(const CGUIDialog& d, const char16_t* file, int32_t offset = 0) {
  // Each half is rounded down by itself. A dialog 400 wide with a picture 60 wide and an offset of
  // -35 gives 200 - 30 - 35 = 135.
  return d.width / 2 - GuiFileWidth(file) / 2 + offset;
}

struct WarPlace {
  uint32_t id;
  int32_t x, y;
};

void AddWarStatics(CGUIDialog& d, std::initializer_list<WarPlace> statics) {
  // The statics get neither picture nor text here, only an id and a place.
  for (const WarPlace& s : statics) d.AddStatic(s.id, s.x, s.y, nullptr, 0, 1, nullptr);
}

void BeginWarDialog(CGUIDialog& d, uint32_t id, const char16_t* background, int16_t caption) {
  // The background is set first, because centring needs the size that comes from it.
  BeginDialog(d, id, GuiSprite(background));
  d.CenterOnScreen(0, 0);
  d.captionHeight = caption;
}

void AddResultOk(CGUIDialog& d, uint32_t id) {
  // Placed from the dialog's own width and height, so it can only be called after BeginWarDialog.
  d.AddButton(id, MiddleX(d, u"BTN_FB_ResultOk.spr"), d.height - 35,
              GuiSprite(u"BTN_FB_ResultOk.spr"), 0, 1, nullptr);
}

// The eye and hair windows share one layout; their ids run from the preview on.
void BuildLookChangeWindow(CGUIDialog& d, uint32_t id, const char16_t* background, uint32_t first) {
  BeginWarDialog(d, id, background, 0);
  d.AddStatic(first, 132, 151, nullptr, 0, 1, nullptr);
  ResizeControl(d, first, kGuiStatic, 98, 117);
  // The ids after the preview are counted up: left arrow +1, right arrow +2, name text +3, start
  // +4 and cancel +5. Both sets of id constants have to keep this order, or the clicks would be
  // taken for another control.
  d.AddButton(first + 1, 104, 221, GuiSprite(u"CCharOtnL.spr"), 0, 1, nullptr);
  d.AddButton(first + 2, 224, 221, GuiSprite(u"CCharOtnR.spr"), 0, 1, nullptr);
  d.AddStatic(first + 3, 170, 182, nullptr, 0, 1, nullptr);
  d.AddButton(first + 4, 72, 279, GuiSprite(u"btn_dialog_start.spr"), 0, 1, nullptr);
  d.AddButton(first + 5, 139, 279, GuiSprite(u"btn_Dialog_Cancel.spr"), 0, 1, nullptr);
  // Hidden before FinishDialog, so that the window is not showing when it is registered.
  d.SetVisible(0);
  FinishDialog(d);
}

// Does nothing when the static is not there, so a mistyped id leaves the width unchanged without
// any sign.
void SetWarStaticWidth(CGUIDialog& d, uint32_t id, int32_t width) {
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->width = width;
}

}  // namespace

WarResultPanicDialogs& GetWarResultPanicDialogs() {
  return ProcessOwned<WarResultPanicDialogs>();
}

void BuildChaosWarResultDialog() {
  CGUIDialog& d = WarDialogs().ChaosWarResultDialog;
  BeginWarDialog(d, kChaosWarResultDialogId, u"Dialog_ChaosWar_Result.spr", 20);
  // The numbers and the rank share the place 109, 369, so they would be drawn over each other if
  // both were filled and visible together.
  AddWarStatics(d, {{kChaosWarResultMark, 16, 44},
                    {kChaosWarResultFirstLeft, 125, 232},
                    {kChaosWarResultFirstRight, 215, 232},
                    {kChaosWarResultSecondLeft, 129, 291},
                    {kChaosWarResultSecondRight, 240, 291},
                    {kChaosWarResultShare, 205, 311},
                    {kChaosWarResultNumbers, 109, 369},
                    {kChaosWarResultRank, 109, 369}});
  AddCloseButton(d);
  AddResultOk(d, kChaosWarResultOkButton);
  d.SetVisible(0);
  FinishDialog(d);
  // Messages are let through only after the dialog is finished, so whatever they trigger finds it
  // complete.
  PumpOneMessage();
}

void BuildFactionWarResultDialog() {
  CGUIDialog& d = WarDialogs().FactionWarResultDialog;
  BeginWarDialog(d, kFactionWarResultDialogId, u"Dialog_FB_ResultUi.spr", 20);
  // The first scores, second scores and totals are pairs: the named id is the left column at x 125
  // and the id plus 1 the right one at 215. The id after each of these three names has to stay
  // free for this.
  AddWarStatics(d, {{kFactionWarResultPicture, 16, 44},
                    {kFactionWarResultFirstScores, 125, 192},
                    {kFactionWarResultFirstScores + 1, 215, 192},
                    {kFactionWarResultSecondScores, 125, 212},
                    {kFactionWarResultSecondScores + 1, 215, 212},
                    {kFactionWarResultTotals, 125, 232},
                    {kFactionWarResultTotals + 1, 215, 232},
                    {kFactionWarResultPoints, 129, 291},
                    {kFactionWarResultOutcome, 240, 291},
                    {kFactionWarResultBonus1, 129, 311},
                    {kFactionWarResultBonus2, 245, 311},
                    {kFactionWarResultNote, 109, 369}});
  AddCloseButton(d);
  AddResultOk(d, kFactionWarResultOkButton);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildFactionWarJoinDialog() {
  CGUIDialog& d = WarDialogs().FactionWarJoinDialog;
  BeginWarDialog(d, kFactionWarJoinDialogId, u"Dialog_FB_iconJoinUi.spr", 20);
  d.AddStatic(kFactionWarJoinMessage, 14, 44, nullptr, 0, 1, nullptr);
  // The picture is centred, while the time text starts at the middle line itself; both sit 90
  // above the bottom edge, so they move together with the background's height.
  d.AddStatic(kFactionWarJoinTimePicture, MiddleX(d, u"Static_FB_Time.spr"), d.height - 90,
              GuiSprite(u"Static_FB_Time.spr"), 0, 1, nullptr);
  d.AddStatic(kFactionWarJoinTime, d.width / 2, d.height - 90, nullptr, 0, 1, nullptr);
  AddCloseButton(d);
  // The channel move and the join share one place; the code that shows the window picks one.
  d.AddButton(kFactionWarJoinChannelButton, MiddleX(d, u"BTN_FB_ChannelMove.spr", -35),
              d.height - 35, GuiSprite(u"BTN_FB_ChannelMove.spr"), 0, 1, nullptr);
  d.AddButton(kFactionWarJoinButton, MiddleX(d, u"BTN_FB_JOin.spr", -35), d.height - 35,
              GuiSprite(u"BTN_FB_JOin.spr"), 0, 1, nullptr);
  // The offsets of -35 and 35 put the centres of the two button places 70 pixels apart, on either
  // side of the middle.
  d.AddButton(kFactionWarJoinCancelButton, MiddleX(d, u"BTN_FB_Cancel.spr", 35), d.height - 35,
              GuiSprite(u"BTN_FB_Cancel.spr"), 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildFRResultDialog() {
  CGUIDialog& d = WarDialogs().FRResultDialog;
  // Left at (0, 0): the code that shows it places it.
  BeginDialog(d, kFRResultDialogId, GuiSprite(u"Dialog_FRResult.spr"));
  // No caption height is set here, unlike in the other result windows.
  AddWarStatics(d, {{kFRResultRanking, 58, 97}, {kFRResultFigures, 116, 330}});
  d.AddButton(kFRResultOkButton, 120, 426, GuiSprite(u"btn_ok2.spr"), 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildEyeChangeDialog() {
  BuildLookChangeWindow(WarDialogs().EyeChangeDialog, kEyeChangeDialogId, u"dialog_eyetrans.spr",
                        kEyeChangePreview);
}

void BuildHairChangeDialog() {
  BuildLookChangeWindow(WarDialogs().HairChangeDialog, kHairChangeDialogId, u"dialog_hairtrans.spr",
                        kHairChangePreview);
}

void BuildSexChangeDialog() {
  CGUIDialog& d = WarDialogs().SexChangeDialog;
  BeginWarDialog(d, kSexChangeDialogId, u"dialog_sextrans.spr", 0);
  d.AddStatic(kSexChangePreview, 132, 151, nullptr, 0, 1, nullptr);
  // The static has no picture to take a size from, so it gets the same 98 by 117 as the preview in
  // the eye and hair windows.
  ResizeControl(d, kSexChangePreview, kGuiStatic, 98, 117);
  // Three choices, each a previous and a next arrow; the pairs are not quite level.
  const WarPlace arrows[] = {
      {kSexChangeFacePrevButton, 104, 181}, {kSexChangeFaceNextButton, 224, 182},
      {kSexChangeHairPrevButton, 104, 207}, {kSexChangeHairNextButton, 224, 206},
      {kSexChangeBodyPrevButton, 104, 233}, {kSexChangeBodyNextButton, 224, 233}};
  // The arrow picture follows from the id: an even distance from the first face button gives the
  // left arrow and an odd one the right, so a distance of 3 gives right. The six ids have to go on
  // alternating previous and next, while their order in this table is free.
  for (const WarPlace& a : arrows) {
    const char16_t* file =
        (a.id - kSexChangeFacePrevButton) % 2 == 0 ? u"CCharOtnL.spr" : u"CCharOtnR.spr";
    d.AddButton(a.id, a.x, a.y, GuiSprite(file), 0, 1, nullptr);
  }
  d.AddStatic(kSexChangeItemNames, 170, 182, nullptr, 0, 1, nullptr);
  d.AddButton(kSexChangeStartButton, 73, 279, GuiSprite(u"btn_dialog_start.spr"), 0, 1, nullptr);
  d.AddButton(kSexChangeCancelButton, 137, 279, GuiSprite(u"btn_Dialog_Cancel.spr"), 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
  // Comes after FinishDialog, as in the chaos war result, so no message is handled with the window
  // half built.
  PumpOneMessage();
}

void BuildPanicDialog() {
  CGUIDialog& d = WarDialogs().PanicDialog;
  BeginDialog(d, kPanicDialogId, GuiSprite(u"dialog_panic.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
  // The columns are 123 pixels apart, at x 36, 159 and 282, with a help text at the same x below
  // each button. The numbering differs: the second help belongs to the third button and the third
  // help to the fourth.
  d.AddButton(kPanicFirstButton, 36, 61, GuiSprite(u"btn_panic1.spr"), 0, 1, nullptr);
  d.AddButton(kPanicThirdButton, 159, 61, GuiSprite(u"btn_panic3.spr"), 0, 1, nullptr);
  d.AddButton(kPanicFourthButton, 282, 61, GuiSprite(u"btn_panic4.spr"), 0, 1, nullptr);
  // Both boxes are made unchecked and keep the step of 123 between the columns: 255 + 123 = 378.
  d.AddCheckBox(kPanicFirstCheckBox, 255, 191, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  d.AddCheckBox(kPanicSecondCheckBox, 378, 191, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  AddWarStatics(
      d, {{kPanicFirstHelp, 36, 112}, {kPanicSecondHelp, 159, 112}, {kPanicThirdHelp, 282, 112}});
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildYangyakResurrectionDialog() {
  CGUIDialog& d = WarDialogs().YangyakResurrectionDialog;
  BeginDialog(d, kYangyakResurrectionDialogId, GuiSprite(u"Dialog_Yangyak_Resurrection.spr"));
  PlaceDialog(d, 250, 150);
  d.AddButton(kYangyakResurrectionButton, 41, 61, GuiSprite(u"btn_Yangyak_Resurrection.spr"), 0, 1,
              nullptr);
  d.AddStatic(kYangyakResurrectionHelp, 45, 112, nullptr, 0, 1, nullptr);
  CGUIStatic* count = nullptr;
  // The count starts as a plain 0, so the window has a number to draw before any real one is set.
  // The pointer is used only if the static was really made.
  if (d.AddStatic(kYangyakResurrectionCount, 150, 195, nullptr, 0, 1, &count) && count != nullptr)
    count->SetTextNoResize(u"0");
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPanicEffectDialog() {
  CGUIDialog& d = WarDialogs().PanicEffectDialog;
  BeginDialog(d, kPanicEffectDialogId, GuiSprite(u"dialog_panic_effect.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
  d.AddStatic(kPanicEffectText, 18, 47, nullptr, 0, 1, nullptr);
  // The static has no picture, so the width of its text area is set by hand.
  SetWarStaticWidth(d, kPanicEffectText, 168);
  d.AddButton(kPanicEffectPurchaseButton, d.width / 2 - 24, d.height - 30,
              GuiSprite(u"btn_panic_effect.spr"), 0, 1, nullptr);
  jSprite* lock = GuiSprite(u"btn_panic_effect_lock.spr");
  // The first radio is made checked and the others unchecked, so group 1 starts with one choice.
  // The loop below continues the steps of 23 from y 42, giving 65, 88 and 111.
  d.AddRadioButton(kPanicEffectFirstRadio, 1, 22, 42, lock, 0, 1, 1, nullptr);
  const uint32_t others[] = {kPanicEffectSecondRadio, kPanicEffectThirdRadio,
                             kPanicEffectFourthRadio};
  for (int32_t k = 0; k < 3; ++k)
    d.AddRadioButton(others[k], 1, 22, 65 + 23 * k, lock, 0, 1, 0, nullptr);
  // This close button has an id of its own where the other windows here take the default one, so
  // its click can be told apart by id.
  AddCloseButton(d, kPanicEffectCloseButton);
  d.AddStatic(kPanicEffectAmounts, 30, 142, nullptr, 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildPanicMessageDialog() {
  CGUIDialog& d = WarDialogs().PanicMessageDialog;
  // Drawn and sized by frame 5 of the message box's picture.
  BeginDialog(d, kPanicMessageDialogId, GuiSprite(u"Dialog_Message.spr"), 5);
  // Its place is fixed at 350, 300, so unlike the centred windows it does not follow the screen
  // size.
  PlaceDialog(d, 350, 300);
  d.AddStatic(kPanicMessagePrompt, 10, 10, nullptr, 0, 1, nullptr);
  SetWarStaticWidth(d, kPanicMessagePrompt, 134);
  d.AddIMEEditBox(kPanicMessageEdit, nullptr, 20, 180, 28, 41, 147, 13, 1, nullptr);
  d.AddButton(kPanicMessageOkButton, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  // Cancel uses id 1, the id that the shop and system dialogs give their close button.
  d.AddButton(1, 150, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

}  // namespace vaelmoor
