/*
 * Loads the event's pictures and animated display objects, builds its five dialogs and registers
 * them with the GUI manager, and handles the start icon's hover and click. The event object owns
 * the sprites and dialogs, while the dialogs, the display objects and the manager's list work with
 * raw pointers to them. So sprites load before the dialogs that use them, and Release drops the
 * dialogs first. Mouse moves record whether the icon is hovered, and a later button release reads
 * that flag to open the join dialog or the channel dialog, depending on the current channel.
 */
#include <array>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_state.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A display object of the event in screen space: motion 0, frame 0, in use.
void MakeDisplay(WhisperOfMonsterEvent::Display& d, const char16_t* name, uint8_t visible) {
  // The name has no extension: u"Whisper_Punish" loads Whisper_Punish.spr and Whisper_Punish.mot.
  // If either is missing the function returns before an object is made, so users of a Display must
  // test object for null.
  const std::u16string base(name);
  if (!LoadUISpriteFolder(d.sprite, base + u".spr", d.motions, base + u".mot")) return;
  if (d.sprite == nullptr || d.motions == nullptr) return;
  d.object = std::make_unique<jObject>();
  jObject& o = *d.object;
  // The object borrows both pointers from the same Display, so sprite and motions must live as
  // long as the object does.
  o.sprite = d.sprite.get();
  o.motionSet = d.motions.get();
  o.inUse = 1;
  o.drawMode = kDrawModeScreen;
  o.direction = 1;
  o.scale = 1.0f;
  o.SetAction(0);
  o.SetMotion(0);
  o.SetFrame(0);
  o.SetVisible(visible);
}

void Sprite(std::unique_ptr<jSprite>& slot, const char16_t* name) {
  LoadUISprite(slot, name);
}

// Takes a dialog out of everything here that refers to it before freeing it. The manager's list
// holds a raw pointer, and the hover pointer may name one of the dialog's controls, so both are
// dealt with while the dialog still exists. An empty slot is left alone, which lets Release run
// twice and lets Begin call this on the first load.
void Unregister(std::unique_ptr<CGUIDialog>& d) {
  if (d == nullptr) return;
  const int32_t at = GUIManager.dialogList.IndexOf(d.get());
  if (at >= 0) GUIManager.dialogList.Remove(at);
  if (GUIHoverControl != nullptr && GUIHoverControl->dialog == d.get()) GUIHoverControl = nullptr;
  d->RemoveAllControls();
  d.reset();
}

// The start of each dialog: background frame 0's size and the drag strip.
CGUIDialog& Begin(std::unique_ptr<CGUIDialog>& slot, uint32_t id, jSprite* back, int16_t drag) {
  // A second load replaces the dialog: the manager must not keep the one it frees.
  Unregister(slot);
  // The background sprite is passed on as a raw pointer and stays owned by the event, so it has to
  // outlive the dialog.
  slot = std::make_unique<CGUIDialog>();
  CGUIDialog& d = *slot;
  BeginDialog(d, id, back);
  d.captionHeight = drag;
  return d;
}

// Runs after the dialog's controls are added. The manager's list gets a plain pointer and no
// ownership; Unregister is the counterpart that removes it.
void Finish(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// Shared by both result dialogs. Hiding is not destruction: the dialog stays in its slot and in
// the manager's list, and just the controls not marked fixed are dropped, so it can be shown
// again.
void Close(CGUIDialog* d) {
  if (d == nullptr) return;
  CGUIDialog::ClearFocus();
  d->SetVisible(0);
  d->RemoveNonFixedControls();
}

// The previous top dialog loses the focus, the focused control is cleared and the dialog goes
// last in the manager's list with the focus.
void MakeTopDialog(CGUIDialog& d) {
  // The top is read before the list changes, because after the Add below it would be d itself. A
  // dialog already on top gets no OnFocusOut but still receives OnFocusIn.
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top != &d) top->OnFocusOut();
  CGUIDialog::ClearFocus();
  const int32_t at = GUIManager.dialogList.IndexOf(&d);
  // Removing before adding keeps the dialog in the list once; a dialog that was not listed is
  // simply appended.
  if (at >= 0) GUIManager.dialogList.Remove(at);
  GUIManager.dialogList.Add(&d);
  d.OnFocusIn();
}

// The map test shared by hover and click: the icon reacts outside the event's own maps, and where
// IsStartIconHiddenMap does not forbid it.
bool StartIconMapAllows() {
  const StageState& s = GetStageState();
  return !IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage) &&
         !IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) && !IsStartIconHiddenMap();
}

}  // namespace

// These names repeat the literals used in LoadResources, so a renamed sprite has to change in both
// places. u"cwtime.spr" is loaded into two slots but listed once. The array is static, so the
// returned span stays valid after the call.
std::span<const char16_t* const> WhisperOfMonsterEvent::SpriteFiles() {
  static constexpr std::array<const char16_t*, 21> kFiles = {u"f_number1.spr",
                                                             u"Whisper_direction.spr",
                                                             u"Whisper_Message.spr",
                                                             u"WisperOfMonsterScoreUtil.spr",
                                                             u"WisperOfMonsterRarOdaWin.spr",
                                                             u"WisperOfMonsterSkeletonWin.spr",
                                                             u"fatewar_timeAndScoreUI.spr",
                                                             u"fatewar_mygetscore.spr",
                                                             u"wisperofmonstermonskill.spr",
                                                             u"cwtime.spr",
                                                             u"Dialog_Whisper_ItemJoin.spr",
                                                             u"BTN_Whisper_Join.spr",
                                                             u"Dialog_Whisper_Channel.spr",
                                                             u"Dialog_Whisper_hostResult.spr",
                                                             u"Dialog_Whisper_Explane.spr",
                                                             u"BTN_Whisper_Explane_Close.spr",
                                                             u"Dialog_Whisper_Result.spr",
                                                             u"BTN_Whisper_Channel_OK.spr",
                                                             u"BTN_Whisper_Channel_CANCEL.spr",
                                                             u"btn_Cancel.spr",
                                                             u"check_1.spr"};
  return kFiles;
}

// Base names without extension, the same ones LoadResources hands to MakeDisplay.
std::span<const char16_t* const> WhisperOfMonsterEvent::DisplayFiles() {
  static constexpr std::array<const char16_t*, 5> kFiles = {
      u"WisperOfMonsterStartIcon", u"WisperOfMonsterEndDir", u"WisperOfMonsterStartDir",
      u"WisperOfMonsterSuhoSkill", u"Whisper_Punish"};
  return kFiles;
}

// Release reaches into GUIManager for each dialog still held, so the manager must still exist at
// this point. With empty slots there is nothing to unregister.
WhisperOfMonsterEvent::~WhisperOfMonsterEvent() {
  Release();
}

// The result is borrowed, and is null for an id outside the event's five or for a dialog that is
// not loaded.
CGUIDialog* WhisperOfMonsterEvent::Dialog(uint32_t id) const {
  switch (id) {
    case kWhisperItemJoinDialog:
      return itemJoinDialog.get();
    case kWhisperChannelDialog:
      return channelDialog.get();
    case kWhisperHostResultDialog:
      return hostResultDialog.get();
    case kWhisperResultDialog:
      return resultDialog.get();
    case kWhisperExplanationDialog:
      return explanationDialog.get();
    default:
      return nullptr;
  }
}

// Resets the timers, result and skill state, then loads the sprites, then builds the dialogs from
// them. The order matters because Begin and AddButton take the raw sprite pointers at the time of
// the call.
void WhisperOfMonsterEvent::LoadResources() {
  logoShown = 0;
  directionAlpha = 255;
  punishTarget = -1;
  logoTimer = timeLeft = waitSeconds = bonusTimer = resultTimer = 0;
  resultRank = 0;
  resultName.fill(0);
  resultValue = 0;
  resultValues.fill(0);
  guardianActive = 0;
  guardianStart = 0;
  guardianTicks = 60;
  actionCooling = 0;
  actionStart = 0;
  actionTicks = 15;

  Sprite(numberSprite, u"f_number1.spr");
  Sprite(directionSprite, u"Whisper_direction.spr");
  Sprite(messageSprite, u"Whisper_Message.spr");
  // The flag is 1 when both banner sprites are present; one missing sprite is enough to make it 0.
  bannerSpritesLoaded = directionSprite != nullptr && messageSprite != nullptr ? 1 : 0;
  MakeDisplay(startIcon, u"WisperOfMonsterStartIcon", 0);
  MakeDisplay(endDirection, u"WisperOfMonsterEndDir", 0);
  MakeDisplay(startDirection, u"WisperOfMonsterStartDir", 0);
  Sprite(scoreSprite, u"WisperOfMonsterScoreUtil.spr");
  Sprite(rarodaWinSprite, u"WisperOfMonsterRarOdaWin.spr");
  Sprite(skeletonWinSprite, u"WisperOfMonsterSkeletonWin.spr");
  Sprite(boardSprite, u"fatewar_timeAndScoreUI.spr");
  Sprite(bonusDigits, u"fatewar_mygetscore.spr");
  Sprite(monsterSkillSprite, u"wisperofmonstermonskill.spr");
  // The object's own visibility and the event's Shown flag are separate. Both objects here start
  // visible, yet punishMarkShown is 0, so the mark counts as not shown until that flag is set.
  MakeDisplay(guardianSkill, u"WisperOfMonsterSuhoSkill", 1);
  guardianSkillShown = 1;
  MakeDisplay(punishMark, u"Whisper_Punish", 1);
  punishMarkShown = 0;
  Sprite(timeDigits, u"cwtime.spr");
  Sprite(waitDigits, u"cwtime.spr");
  Sprite(itemJoinBack, u"Dialog_Whisper_ItemJoin.spr");
  Sprite(joinButton, u"BTN_Whisper_Join.spr");
  Sprite(channelBack, u"Dialog_Whisper_Channel.spr");
  Sprite(hostResultBack, u"Dialog_Whisper_hostResult.spr");
  Sprite(explanationBack, u"Dialog_Whisper_Explane.spr");
  Sprite(explanationClose, u"BTN_Whisper_Explane_Close.spr");
  Sprite(resultBack, u"Dialog_Whisper_Result.spr");
  Sprite(channelOk, u"BTN_Whisper_Channel_OK.spr");
  Sprite(channelCancel, u"BTN_Whisper_Channel_CANCEL.spr");

  CGUIDialog& join = Begin(itemJoinDialog, kWhisperItemJoinDialog, itemJoinBack.get(), 20);
  join.AddSlot(kWhisperItemSlot, 117, 130, 0, 34, 34, 1, nullptr);
  join.AddButton(kWhisperJoinButton, 75, 237, joinButton.get(), 0, 1, nullptr);
  join.AddButton(kWhisperJoinCancelButton, 140, 237, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  Finish(join);

  CGUIDialog& channel = Begin(channelDialog, kWhisperChannelDialog, channelBack.get(), 20);
  channel.AddButton(kWhisperChannelOkButton, 75, 137, channelOk.get(), 0, 1, nullptr);
  channel.AddButton(kWhisperChannelCancelButton, 140, 137, channelCancel.get(), 0, 1, nullptr);
  Finish(channel);

  CGUIDialog& host = Begin(hostResultDialog, kWhisperHostResultDialog, hostResultBack.get(), 20);
  host.AddStatic(kWhisperHostResultStatic, 34, 93, nullptr, 0, 1, nullptr);
  host.AddCheckBox(kWhisperHostResultCheckBox, 225, 88, GuiSprite(u"check_1.spr"), 0, 1, 1,
                   nullptr);
  host.AddButton(kWhisperHostResultOkButton, 107, 289, channelOk.get(), 0, 1, nullptr);
  Finish(host);

  CGUIDialog& result = Begin(resultDialog, kWhisperResultDialog, resultBack.get(), 20);
  result.AddStatic(kWhisperResultStatic, 34, 93, nullptr, 0, 1, nullptr);
  result.AddCheckBox(kWhisperResultCheckBox, 225, 88, GuiSprite(u"check_1.spr"), 0, 1, 1, nullptr);
  CGUIListControl* list = nullptr;
  // The list pointer is an output of AddListControl, so both its return value and the pointer are
  // tested before the layout is changed.
  if (result.AddListControl(kWhisperResultList, 27, 116, 211, 105, 3, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->rowHeight = 16;
    list->border = 4;
    list->margin = 21;
    list->SetColumnWidth(0, 63);
    list->SetColumnWidth(1, 83);
    // Marked fixed so that the list survives RemoveNonFixedControls when the result dialog is
    // closed. UpdateRects follows the size changes, which are written straight into the fields.
    list->fixed = 1;
    list->UpdateRects();
  }
  result.AddButton(kWhisperResultOkButton, 107, 230, channelOk.get(), 0, 1, nullptr);
  Finish(result);

  // A drag value of 0 leaves this dialog without a drag strip; the other four get 20 pixels.
  CGUIDialog& help = Begin(explanationDialog, kWhisperExplanationDialog, explanationBack.get(), 0);
  jSprite* close = GuiSprite(u"btn_CloseDialog.spr");
  // Keeps the cross 10 pixels from the right edge: a dialog 400 wide with a 20 wide button puts it
  // at x 370.
  help.AddButton(kWhisperExplanationCloseButton, help.width - GuiFrameWidth(close, 0) - 10, 7,
                 close, 0, 1, nullptr);
  // Uses the same id as the cross above, so code that goes by control id treats both buttons
  // alike.
  help.AddButton(kWhisperExplanationCloseButton,
                 help.width / 2 - GuiFrameWidth(explanationClose.get(), 0) / 2, 466,
                 explanationClose.get(), 0, 1, nullptr);
  Finish(help);
  // Placement needs the dialogs' sizes, so it waits until the five have been built.
  RelayoutDialogs();
  help.SetVisible(0);
}

// Dialogs go first, since their backgrounds and buttons were given raw pointers to the sprites
// reset at the end. A new owned sprite or dialog has to be added to these lists to be freed here.
void WhisperOfMonsterEvent::Release() {
  for (auto* d :
       {&itemJoinDialog, &channelDialog, &hostResultDialog, &resultDialog, &explanationDialog})
    Unregister(*d);
  for (Display* d : {&startIcon, &startDirection, &endDirection, &guardianSkill, &punishMark})
    *d = Display{};
  for (auto* s :
       {&directionSprite,   &messageSprite,    &numberSprite, &scoreSprite, &rarodaWinSprite,
        &skeletonWinSprite, &boardSprite,      &timeDigits,   &waitDigits,  &monsterSkillSprite,
        &bonusDigits,       &itemJoinBack,     &joinButton,   &channelBack, &hostResultBack,
        &explanationBack,   &explanationClose, &resultBack,   &channelOk,   &channelCancel})
    s->reset();
}

void WhisperOfMonsterEvent::RelayoutDialogs() {
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  // Centres a dialog and shifts it down by dy, or up if negative. On a 1024 by 768 screen a 300 by
  // 200 dialog with dy -70 lands at x 362, y 214. Dialogs that are not loaded are skipped.
  const auto place = [&](CGUIDialog* d, int32_t dy) {
    if (d == nullptr) return;
    d->SetLocation(w / 2 - d->width / 2, h / 2 - d->height / 2 + dy);
    d->Refresh();
  };
  place(itemJoinDialog.get(), 0);
  place(channelDialog.get(), -70);
  place(hostResultDialog.get(), 0);
  place(resultDialog.get(), 0);
  place(explanationDialog.get(), 30);
}

void WhisperOfMonsterEvent::OnEnterEventMap() {
  CGUIDialog* d = explanationDialog.get();
  if (d == nullptr) return;
  // Repeats the explanation's placement from RelayoutDialogs, including the 30 pixel shift, so the
  // two must be kept in step.
  d->SetLocation(GetScreenWidth() / 2 - d->width / 2, GetScreenHeight() / 2 - d->height / 2 + 30);
  d->SetVisible(1);
  MakeTopDialog(*d);
  d->Refresh();
}

void WhisperOfMonsterEvent::CloseResultDialog() {
  // Cleared before Close removes controls, so the hover pointer cannot be left on a removed one.
  GUIHoverControl = nullptr;
  Close(resultDialog.get());
}

void WhisperOfMonsterEvent::CloseHostResultDialog() {
  GUIHoverControl = nullptr;
  Close(hostResultDialog.get());
}

bool WhisperOfMonsterEvent::IsResultCheckBoxChecked() const {
  // A missing dialog or check box reads as unchecked.
  const CGUICheckBox* box =
      resultDialog != nullptr ? resultDialog->GetCheckBox(kWhisperResultCheckBox) : nullptr;
  return box != nullptr && box->checked != 0;
}

bool WhisperOfMonsterEvent::IsHostResultCheckBoxChecked() const {
  const CGUICheckBox* box = hostResultDialog != nullptr
                                ? hostResultDialog->GetCheckBox(kWhisperHostResultCheckBox)
                                : nullptr;
  return box != nullptr && box->checked != 0;
}

void WhisperOfMonsterEvent::OnMouseMove(int32_t x, int32_t y) {
  // Leaving here does not touch startIconHovered, which keeps its last value when the phase or the
  // map changes under a resting mouse.
  if (phase != 1 || !StartIconMapAllows() || startIcon.object == nullptr) return;
  jObject& icon = *startIcon.object;
  const Rect view{0, 0, GetScreenWidth(), GetScreenHeight()};
  if (!icon.HitTest(view, x, y)) {
    icon.SetAction(0);
    startIconHovered = 0;
    startIconHoverFrame = 0;
    return;
  }
  // The action change and the sound belong to the moment the mouse enters; further moves over the
  // icon stop here, so the sound plays once per entry.
  if (startIconHovered != 0) return;
  icon.SetAction(1);
  startIconHovered = 1;
  startIconHoverFrame = 1;
  PlaySound2D(538, "sound/ETC/WhisperOfMonsterIconOver.wav", 0, 0);
}

void WhisperOfMonsterEvent::OnLButtonUp(int32_t, int32_t) {
  // The click position is ignored in favour of the hover flag. That flag can be out of date after
  // a phase or map change, so both conditions are tested again.
  if (startIconHovered == 0 || phase != 1 || !StartIconMapAllows()) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  // Channel index 5 leads to the item join dialog; on other channels the channel dialog opens
  // instead.
  if (GetMyCharSelect().GetChannelIndex() == 5) {
    CGUIDialog* join = itemJoinDialog.get();
    if (join == nullptr) return;
    CGUIDialog::ClearFocus();
    join->SetVisible(1);
    // Centred before the bag is handled, because the bag's location is worked out from the join
    // dialog's x and y.
    join->CenterOnScreen(0, 0);
    join->Refresh();
    if (CGUIDialog* bag = FindDialog(kInventoryDialogId)) {
      bag->SetVisible(1);
      // Selecting the tab goes through the bag's own event handling, and is skipped if the bag has
      // no such button.
      if (CGUIButton* page = bag->GetButton(kInventoryPocket4Tab)) bag->SendEvent(0x0101, 1, page);
      bag->SetLocation(join->x - join->width - 10, join->y - join->height + 105);
      bag->Refresh();
    }
    // Comes last so that the join dialog ends above the bag in the manager's list and holds the
    // focus.
    MakeTopDialog(*join);
    return;
  }
  if (CGUIDialog* channel = channelDialog.get()) {
    channel->SetLocation(w / 2 - channel->width / 2, h / 2 - channel->height / 2 - 70);
    channel->Refresh();
    channel->SetVisible(1);
  }
}

void LoadWhisperOfMonsterWindows() {
  // Fills the process-wide event object. Running it again replaces the dialogs, since Begin
  // unregisters the old one in each slot.
  GetWhisperOfMonsterEvent().LoadResources();
}

}  // namespace vaelmoor
