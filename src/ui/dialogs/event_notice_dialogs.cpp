/*
 * Builds the small event and notice windows, each into its own member of one process-wide
 * EventNoticeDialogs. A builder opens the dialog on its sprite, places it, adds controls and ends
 * with FinishDialog; two of them then let one waiting message through. The two event choice
 * windows share one builder and one dialog id, so each is also recorded in a relayout slot of its
 * own. Several windows are only a frame here, with overlapping or hidden controls that the code
 * opening them arranges.
 */
#include "ui/dialogs/event_notice_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

EventNoticeDialogs& D() {
  return GetEventNoticeDialogs();
}

// Both 24100 windows: a one-column list wider than itself, the close button, and OK and Cancel
// as placeholders that the opener replaces.
void BuildEventChoice(CGUIDialog& d, uint32_t list_id, uint32_t ok_id, uint32_t cancel_id,
                      RelayoutSlot slot) {
  // Both windows are opened under the same id, so the id alone cannot tell them apart; the control
  // ids and the relayout slot do.
  BeginDialog(d, kEventChoiceDialogId, GuiSprite(u"Dialog_Event.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 350, 100);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(list_id, 54, 73, 130, 104, 1, nullptr, 0, 0, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->rowHeight = 26;
    // The column is 200 wide in a list of 130, so a row's text area reaches past the list's own
    // right edge.
    list->SetColumnWidth(0, 200);
  }
  AddCloseButton(d);
  d.AddButton(ok_id, 62, 283, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d.AddButton(cancel_id, 107, 283, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  // Stores a plain pointer to the dialog. It stays usable because the dialog is a member of the
  // process-owned struct and not a local of this builder.
  RelayoutDialogSlots[slot] = &d;
  FinishDialog(d);
}

}  // namespace

EventNoticeDialogs& GetEventNoticeDialogs() {
  return ProcessOwned<EventNoticeDialogs>();
}

void BuildEventChoiceDialog() {
  BuildEventChoice(D().EventChoiceDialog, kEventChoiceList, kEventChoiceOkButton,
                   kEventChoiceCancelButton, kRelayoutEvent24100Second);
}

void BuildNameEditDialog() {
  CGUIDialog& d = D().NameEditDialog;
  BeginDialog(d, kNameEditDialogId, GuiSprite(u"Dailog_Name_Edit.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 150, 90);
  // The pairs lie on top of each other; the opener lays them out again.
  d.AddIMEEditBox(kNameEditFirstEdit, u"", 3, 27, 90, 42, 85, 13, 1, nullptr);
  d.AddIMEEditBox(kNameEditSecondEdit, u"", 3, 27, 90, 42, 85, 13, 1, nullptr);
  // The check and OK buttons also start on one spot, 62, 283, and only the opener's layout
  // separates them.
  d.AddButton(kNameEditCheckButton, 62, 283, GuiSprite(u"btn_Name_check.spr"), 0, 0, nullptr);
  d.AddButton(kNameEditOkButton, 62, 283, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d.AddButton(kNameEditCancelButton, 107, 283, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

void BuildChainEffectGuideDialog() {
  CGUIDialog& d = D().ChainEffectGuideDialog;
  BeginDialog(d, kChainEffectGuideDialogId, GuiSprite(u"guideCHAINEFFECT.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 0;
  // The button and the first line share one id; their type codes tell them apart.
  d.AddButton(kChainEffectGuideOkButton, 184, 240, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  struct Line {
    uint32_t id;
    int32_t y;
    int32_t text;
  };
  // The rows stand in screen order from top to bottom, and the text ids do not rise with them: the
  // line at y = 20 shows 1090024 and the one at 45 shows 1090023. Keep the pairs together when
  // editing.
  const Line lines[] = {{kChainEffectGuideLine1, 20, 1090024},
                        {kChainEffectGuideLine2, 45, 1090023},
                        {kChainEffectGuideLine3, 110, 1090027},
                        {kChainEffectGuideLine4, 135, 1090026}};
  for (const Line& line : lines) {
    CGUIStatic* s = nullptr;
    d.AddStatic(line.id, 35, line.y, nullptr, 0, 1, &s);
    // The pointer is cleared on each pass, so a static that could not be added is skipped and
    // never mistaken for the one before it.
    if (s == nullptr) continue;
    // These statics have no picture to take a size from, so the width is set by hand.
    s->width = 330;
    s->SetTextNoResize(StringText(line.text));
  }
  d.SetVisible(0);
  FinishDialog(d);
  // Runs after FinishDialog, so whatever the message sets off meets a completed window.
  PumpOneMessage();
}

void BuildPremiumWindowDialog() {
  CGUIDialog& d = D().PremiumWindowDialog;
  BeginDialog(d, kPremiumDialogId, GuiSprite(u"Dailog_Premium_win.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  d.AddButton(kPremiumCloseButton, 283, 431, GuiSprite(u"Btn_Premium_win_off.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

void BuildEventChoiceSecondDialog() {
  BuildEventChoice(D().EventChoiceSecondDialog, kEventChoiceSecondList, kEventChoiceSecondOkButton,
                   kEventChoiceSecondCancelButton, kRelayoutEvent24100Third);
}

void BuildThirtyEventDialog() {
  CGUIDialog& d = D().ThirtyEventDialog;
  BeginDialog(d, kThirtyEventDialogId, GuiSprite(u"dailog_thirtyevent.spr"));
  d.CenterOnScreen(0, 0);
  // The button is placed from the middle and the bottom edge: in a 400 x 300 window it stands at
  // 168, 264. Its id is the bare number 1, which the attendance window uses too, so the id has
  // meaning only together with its dialog.
  d.AddButton(1, d.width / 2 - 32, d.height - 36, GuiSprite(u"btn_thirtyevent.spr"), 0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildAttendanceEventDialog() {
  CGUIDialog& d = D().AttendanceEventDialog;
  BeginDialog(d, kAttendanceEventDialogId, GuiSprite(u"dialog_attendenceevent.spr"));
  d.CenterOnScreen(0, 0);
  d.AddButton(1, d.width / 2 - 33, d.height - 31, GuiSprite(u"btn_attendenceevent.spr"), 0, 1,
              nullptr);
  d.SetVisible(0);
  FinishDialog(d);
  PumpOneMessage();
}

void BuildOrbrinEventDialog() {
  CGUIDialog& d = D().OrbrinEventDialog;
  BeginDialog(d, kOrbrinEventDialogId, GuiSprite(u"dailog_Orbrin_event.spr"));
  // With the window at the screen's origin, the button positions below are screen positions. That
  // is why 747, 563 suits an 800 x 600 screen and 21, 734 needs the taller one.
  PlaceDialog(d, 0, 0);
  struct Button {
    uint32_t id;
    int32_t x, y;
    const char16_t* sprite;
  };
  // An 800 x 600 pair and a 1024 x 768 pair; the banner's announcer shows the pair it needs.
  const Button buttons[] = {{kOrbrinEventButton800, 747, 563, u"btn_Orbrin_event800.spr"},
                            {kOrbrinEventCloseButton800, 746, 4, u"btn_Orbrin_event_x800.spr"},
                            {kOrbrinEventButton, 21, 734, u"btn_Orbrin_event.spr"},
                            {kOrbrinEventCloseButton, 955, 1, u"btn_Orbrin_event_x.spr"}};
  for (const Button& b : buttons) {
    d.AddButton(b.id, b.x, b.y, GuiSprite(b.sprite), 0, 1, nullptr);
    // All four start hidden, so neither pair shows until one is chosen.
    HideControl(d, b.id, kGuiButton);
  }
  d.SetVisible(0);
  FinishDialog(d);
}

// No position is set here. The close button is measured from the bottom right corner, so it
// follows the sprite's size.
void BuildHelperDialog() {
  CGUIDialog& d = D().HelperDialog;
  BeginDialog(d, kHelperDialogId, GuiSprite(u"dialog_helper.spr"));
  d.captionHeight = 0;
  d.AddButton(kHelperCloseButton, d.width - 20, d.height - 20, GuiSprite(u"btn_helper_close.spr"),
              0, 1, nullptr);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildVideoCaptureInfoDialog() {
  // Two sprites of other windows are fetched only to measure them. If their first frames are 280
  // and 200 high, this panel starts at y = 480, so a change to either picture moves it.
  CGUIDialog& d = D().VideoCaptureInfoDialog;
  BeginDialog(d, kVideoCaptureInfoDialogId, GuiSprite(u"Dialog_AviInfo.spr"));
  d.captionHeight = 20;
  // Below the character panel, at the left screen edge.
  PlaceDialog(d, 0,
              GuiFrameHeight(GuiSprite(u"Dialog_charinfo.spr"), 0) +
                  GuiFrameHeight(GuiSprite(u"Dialog_JQV_Zuv.spr"), 0));
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildYangyakHelpDialog() {
  CGUIDialog& d = D().YangyakHelpDialog;
  BeginDialog(d, kYangyakHelpDialogId, GuiSprite(u"yangyak_help.spr"));
  AddCloseButton(d);
  // The offsets are fixed numbers, not half the window's size: a 1024 x 768 screen gives 152, 164.
  // A sprite of another size would keep this corner and no longer sit the same way around the
  // centre.
  PlaceDialog(d, (GetScreenWidth() >> 1) - 360, (GetScreenHeight() >> 1) - 220);
  FinishDialog(d);
}

}  // namespace vaelmoor
