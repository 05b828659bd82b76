/*
 * Builds the dialogs needed before the world exists and loads the sprites and effect packs that go
 * with them. BuildSystemDialogs is the entry: on the main thread it runs BuildOnMainThread
 * directly, from elsewhere it leaves a pump for the main thread to run. The work then goes sprite
 * files, slider thumb, dialog pass, id table, effect packs and ground marks, guarded by a flag in
 * the UI state so that it happens once. The single builders fill the process-owned SystemDialogs
 * and register their dialogs with the GUI manager, which keeps plain pointers to them.
 */
#include "ui/dialogs/system_dialogs.h"

#include <memory>
#include <mutex>
#include <utility>

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "objects/objects_state.h"
#include "platform/message_queue.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// The radio group of the full-screen and windowed choices; the resolution radios also pass through
// it while they are being made.
constexpr uint32_t kGroup13 = 13;

// Sizes the dialog by the given frame, which may differ from 0, as the short entries show. The
// caption height is left alone, so a builder that wants one sets it itself.
void Begin(CGUIDialog& d, uint32_t id, const char16_t* background, int32_t frame) {
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background != nullptr ? GuiSprite(background) : nullptr;
  d.frameIndex = frame;
  d.width = GuiFrameWidth(d.sprite, frame);
  d.height = GuiFrameHeight(d.sprite, frame);
}

void PlaceAt(CGUIDialog& d, int32_t x, int32_t y) {
  d.x = x;
  d.y = y;
  d.UpdateRect();
}

// Comes last in a builder, so that the dialog is listed only once its controls are in place.
void Finish(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// Finds static controls only; for an id of another type, or one that was not made, nothing
// changes.
void SetWidth(CGUIDialog& d, uint32_t id, int32_t w) {
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->width = w;
}

// The control type has to match the one it was made with, or the control is not found and stays
// visible. Hiding keeps the control in the dialog, so it can be shown again by id.
void Hide(CGUIDialog& d, uint32_t id, uint32_t type) {
  if (CGUIControl* c = d.GetControl(id, type)) c->visible = 0;
}

// The system menu's buttons; both forms share the first four.
struct Item {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;
};

// Adds the three buttons both forms share, then the form's own ones from the list, whose places
// continue the same column in steps of 39: 39, 78, 117, then 156 and, in the first form, 195.
void BuildMenu(CGUIDialog& d, uint32_t id, const char16_t* background,
               std::initializer_list<Item> last) {
  Begin(d, id, background, 0);
  // Both forms are centred with the first form's size.
  const CGUIDialog& first = GetSystemDialogs().SystemMenuDialog;
  // The first form has to be built before the second, whose place is worked out from the first
  // one's width and height. When the first form itself is built, Begin has just set those values.
  PlaceAt(d, GetScreenWidth() / 2 - first.width / 2, GetScreenHeight() / 2 - first.height / 2 - 50);
  d.captionHeight = 20;
  // The close button keeps the place it had on the older settings background.
  d.AddButton(1, GuiFileWidth(u"Dialog_setting.spr") - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0,
              1, nullptr);
  for (const Item& item :
       {Item{kSystemMenuGameSettingButton, 28, 39, u"btn_Setting_GameSetting.spr"},
        Item{kSystemMenuHelpButton, 28, 78, u"btn_Setting_Help.spr"},
        Item{kSystemMenuKeySettingButton, 28, 117, u"btn_Setting_KeyConfig.spr"}})
    d.AddButton(item.id, item.x, item.y, GuiSprite(item.file), 0, 0, nullptr);
  for (const Item& item : last)
    d.AddButton(item.id, item.x, item.y, GuiSprite(item.file), 0, 0, nullptr);
  Finish(d);
}

// A short entry: prompt static, edit box and two buttons on the message background's frame 1.
void BuildShortEntry(CGUIDialog& d, uint32_t id, uint32_t first, int32_t boxWidth) {
  // The four control ids are counted up from the first: prompt, edit box at +1, OK at +2 and
  // Cancel at +3. The id constants of both short entries have to keep that order, since the
  // prompts and buttons are also looked up by their own names.
  Begin(d, id, u"Dialog_Message.spr", 1);
  PlaceAt(d, 350, 300);
  d.AddStatic(first, 34, 27, nullptr, 0, 1, nullptr);
  SetWidth(d, first, 150);
  // Only the count box lets a message through at this point; the small input is built without a
  // break.
  if (id == kCountBoxDialogId) PumpOneMessage();
  d.AddIMEEditBox(first + 1, nullptr, 4, 36, 22, 62, boxWidth, 13, 1, nullptr);
  d.AddButton(first + 2, 107, 59, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  d.AddButton(first + 3, 149, 59, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
}

// The effect packs in their order; the first that fails ends the build's loading there.
bool LoadEffectPacks() {
  struct Pack {
    int32_t slot;
    const char16_t* sprites;
    const char16_t* motions;
  };
  // The order matters because loading stops at the first failure: if slot 40 fails, slot 47 stays
  // loaded and slot 41 is not tried.
  static constexpr Pack kPacks[] = {
      {47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo"},
      {40, u"./data/OBJ/effect/normal.csp", u"./data/OBJ/effect/normal.cmo"},
      {41, u"./data/OBJ/effect/normal1.csp", u"./data/OBJ/effect/normal1.cmo"}};
  for (const Pack& pack : kPacks) {
    if (!LoadSpriteIntoEx(pack.slot, pack.sprites, pack.motions, false)) return false;
    // Counts up after each success, so after a failure the UI state still tells how far loading
    // came: 1 when the second pack fails, 3 when all are in.
    ++GetUiState().systemEffectPacksLoaded;
  }
  return true;
}

// The four shared effect animations are the ground-mark objects the characters' drawing shows.
void PrepareSharedEffects() {
  struct Shared {
    int32_t effect;
    std::unique_ptr<jObject>* object;
  };
  // The letters do not follow the effect numbers: 2250 goes to D, while 2747 and 2759 go to B and
  // C. Sorting this table by letter without moving the numbers along would swap the marks.
  const Shared shared[] = {{2241, &GroundMarkObjectA},
                           {2250, &GroundMarkObjectD},
                           {2747, &GroundMarkObjectB},
                           {2759, &GroundMarkObjectC}};
  for (const Shared& s : shared) {
    // The object gets its sprite, motions, action and loop before it is moved into the global, so
    // the drawing code finds either the former object or a finished one. The move also frees
    // whatever the global owned before.
    auto object = std::make_unique<jObject>();
    object->sprite = LoadEffectSprite(s.effect);
    object->motionSet = GetEffectSprite(s.effect);
    object->SetAction(0);
    object->SetLoop(1);
    *s.object = std::move(object);
  }
}

// The sliders' thumbs have files of their own, outside the numbered dialog slots.
void LoadSliderThumbSprites() {
  // The tag type sets this jSprite apart from other process-owned ones of the same class. The
  // sprite has to live that long because the GUI services keep its address.
  jSprite& sound = ProcessOwned<jSprite, struct SoundThumbSpriteSlot>();
  // The services' pointer changes only after a successful load; on failure it keeps the value it
  // had.
  if (LoadUISpriteInto(sound, Utf8ToUtf16(kSoundThumbSpriteFile)))
    GetGuiServices().soundThumbSprite = &sound;
}

void BuildOnMainThread() {
  UiState& ui = GetUiState();
  if (ui.systemDialogsBuilt) return;
  // Set before the work starts, because the message pumps below can run code that asks for the
  // build again; such a call returns at once. It also means that a failed effect load is not tried
  // a second time.
  ui.systemDialogsBuilt = true;
  // The sprite files come before the dialog pass, since the builders take widths and heights from
  // their backgrounds and would have nothing to measure.
  LoadGuiSpriteFiles(SystemDialogSpriteFiles());
  LoadSliderThumbSprites();
  PumpOneMessage();
  BuildDialogPass(DialogPass::kSystem);
  GetBuiltinIdTable().Fill();
  PumpOneMessage();
  // The ground marks are made only when all three packs are in; otherwise the four globals stay as
  // they were.
  if (LoadEffectPacks()) PrepareSharedEffects();
}

}  // namespace

SystemDialogs& GetSystemDialogs() {
  return ProcessOwned<SystemDialogs>();
}

void BuildSystemDialogs() {
  // On the main thread the dialogs are ready when the call returns. From any other thread the call
  // only arranges the work and returns before it is done, so the caller can't use the dialogs
  // straight away.
  if (OnMessageQueueThread()) {
    BuildOnMainThread();
    return;
  }
  // The dialogs and the sprite slots are the main thread's: its next message peek builds them.
  static std::mutex mutex;
  // The id of the waiting hand-off, 0 when there is none. It is read and written only under the
  // mutex.
  static int pump = 0;
  // With two threads calling at once, the first registers its pump and the second then finds it
  // still waiting and returns, so one build is queued and not two.
  std::lock_guard lock(mutex);
  // A hand-off the queue's reset dropped would otherwise block every later one.
  if (pump != 0 && HasMessagePump(pump)) return;
  // The id is stored while the lock is held, and the pump's first step takes the same lock. Even
  // if the main thread runs the pump at once, it waits until the id is there to be removed.
  pump = AddMessagePump([] {
    {
      // The inner block ends the lock before the build, so other threads do not wait through the
      // loading. A call made meanwhile sees 0 and queues another pump, which then finds the built
      // flag set and does nothing.
      std::lock_guard inner(mutex);
      RemoveMessagePump(pump);
      pump = 0;
    }
    BuildOnMainThread();
  });
  // WM_NULL asks for no action; it only wakes a message loop that is waiting, so that the pump
  // gets its turn without other input.
  PostWindowMessage(WM_NULL);
}

// Has to run before the second form's builder, which is centred by this dialog's size.
void BuildSystemMenuDialog() {
  BuildMenu(GetSystemDialogs().SystemMenuDialog, kSystemMenuDialogId, u"Dialog_Setting_new.spr",
            {{kSystemMenuChannelSelectButton, 28, 156, u"btn_Setting_Channelselect.spr"},
             {kSystemMenuGameEndButton, 28, 195, u"btn_Setting_GameEnd.spr"}});
}

void BuildSystemMenuDialogB() {
  BuildMenu(GetSystemDialogs().SystemMenuDialogB, kSystemMenuSecondDialogId,
            u"Dialog_Setting_new2.spr",
            {{kSystemMenuExitButton, 28, 156, u"btn_exit_hangchun.spr"}});
}

// Window state: OptionValues in ui/events/option_values.h, through GetOptionValues().
void BuildOptionsDialog() {
  // The controls of several tabs are all made here in the same area of one window. The resolution
  // radios, server switches and capture controls start hidden, so a new control that overlaps them
  // needs the same treatment.
  CGUIDialog& d = GetSystemDialogs().OptionsDialog;
  Begin(d, kOptionsDialogId, u"Dialog_SetUp.spr", 0);
  PlaceAt(d, GetScreenWidth() / 2 - d.width / 2, GetScreenHeight() / 2 - d.height / 2 - 50);
  d.captionHeight = 20;
  jSprite* check = GuiSprite(u"check_1.spr");
  jSprite* radio = GuiSprite(u"Radio_Setting.spr");
  d.AddButton(1, GuiFileWidth(u"Dialog_SetUp.spr") - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
  struct Box {
    uint32_t id;
    int32_t x, y;
  };
  for (const Box& b :
       {Box{kOptionsFieldOption6Check, 149, 100}, Box{kOptionsFieldOption5Check, 304, 100},
        Box{kOptionsFlagCheck, 459, 100}, Box{kOptionsFieldOption1Check, 149, 135},
        Box{kOptionsFieldOption3Check, 304, 135}, Box{kOptionsMessengerCheck, 459, 135},
        Box{kOptionsFieldOption2Check, 149, 170}})
    d.AddCheckBox(b.id, b.x, b.y, check, 0, 1, 1, nullptr);
  // The last number before the null pointer is the checked state, so full screen is made checked
  // and windowed unchecked.
  d.AddRadioButton(kOptionsFullScreenRadio, kGroup13, 204, 95, radio, 0, 1, 1, nullptr);
  d.AddRadioButton(kOptionsWindowedRadio, kGroup13, 421, 95, radio, 0, 1, 0, nullptr);
  // Each is made checked in group 13 (unchecking the rest of it), then hidden in group 2.
  for (const Box& b :
       {Box{kOptionsFirstResolutionRadio, 156, 167}, Box{kOptionsResolutionRadio1, 309, 167},
        Box{kOptionsResolutionRadio2, 462, 167}, Box{kOptionsResolutionRadio3, 156, 196},
        Box{kOptionsLastResolutionRadio, 309, 196}}) {
    CGUIRadioButton* r = nullptr;
    // The pointer filled in by the call is needed because the group changes after creation. Once
    // moved to group 2, a radio is out of reach of the next one, which is again made in group 13.
    if (d.AddRadioButton(b.id, kGroup13, b.x, b.y, radio, 0, 1, 1, &r) && r != nullptr) {
      r->visible = 0;
      r->group = 2;
    }
  }
  for (const Box& b :
       {Box{kOptionsServerSwitch0Check, 123, 268}, Box{kOptionsServerSwitch1Check, 239, 268},
        Box{kOptionsServerSwitch2Check, 355, 268}, Box{kOptionsServerSwitch3Check, 123, 297},
        Box{kOptionsServerSwitch4Check, 239, 297}, Box{kOptionsServerSwitch5Check, 355, 297},
        Box{kOptionsServerSwitch6Check, 123, 326}, Box{kOptionsScreenEffectCheck, 239, 326},
        Box{kOptionsServerSwitch9Check, 355, 326}, Box{kOptionsServerSwitch7Check, 471, 268},
        Box{kOptionsServerSwitch8Check, 471, 297}}) {
    // Each box has to be added before it can be hidden, since Hide looks it up in the dialog by id
    // and type.
    d.AddCheckBox(b.id, b.x, b.y, check, 0, 0, 0, nullptr);
    Hide(d, b.id, kGuiCheckBox);
  }
  // The three volume rows: enabling box, track, slider, value text.
  struct Row {
    uint32_t box, track, slider, value;
    int32_t y;
  };
  for (const Row& r :
       {Row{kOptionsSoundCheck, kOptionsSoundBar, kOptionsSoundSlider, kOptionsSoundValue, 250},
        Row{kOptionsEffectCheck, kOptionsEffectBar, kOptionsEffectSlider, kOptionsEffectValue, 276},
        Row{kOptionsMusicCheck, kOptionsMusicBar, kOptionsMusicSlider, kOptionsMusicValue, 302}}) {
    d.AddCheckBox(r.box, 408, r.y, check, 0, 1, 1, nullptr);
    // The tracks are 27 pixels apart and the boxes 26, so the tracks are not derived from the
    // row's y. For music the box is at 302, the track at 307, and the slider at 307 - 4 = 303,
    // level with its value text at 303.
    const int32_t trackY =
        r.box == kOptionsSoundCheck ? 253 : (r.box == kOptionsEffectCheck ? 280 : 307);
    d.AddStatic(r.track, 157, trackY, GuiSprite(u"soundslider.spr"), 0, 0, nullptr);
    if (CGUIControl* track = d.GetControl(r.track, kGuiStatic)) {
      track->frameIndex = 0;
      // The track is sized by hand to 212 by 8. The slider over it starts at the same x of 157 but
      // is 208 wide, so a change to one width calls for a look at the other.
      track->SetSize(212, 8);
    }
    d.AddSlider(r.slider, 157, trackY - 4, 208, 16, 0, 100, 100, 0, nullptr);
    d.AddStatic(r.value, 391, r.box == kOptionsMusicCheck ? 303 : r.y, nullptr, 0, 1, nullptr);
  }
  d.AddCheckBox(kOptionsMuteInBackgroundCheck, 408, 328, check, 0, 1, 1, nullptr);
  PumpOneMessage();
  for (const Box& b :
       {Box{kOptionsFirstCaptureRadio, 149, 95}, Box{kOptionsCaptureRadio2, 304, 95},
        Box{kOptionsCaptureRadio3, 459, 95}, Box{kOptionsCaptureRadio4, 149, 124},
        Box{kOptionsCaptureRadio5, 304, 124}, Box{kOptionsLastCaptureRadio, 459, 124}}) {
    // Group 20 keeps the capture choices apart from the other radios, and only the second is made
    // checked. They fill two rows of three, at y 95 and 124, and start hidden like the indicator
    // box below.
    d.AddRadioButton(b.id, 20, b.x, b.y, radio, 0, 1, b.id == kOptionsCaptureRadio2 ? 1 : 0,
                     nullptr);
    Hide(d, b.id, kGuiRadioButton);
  }
  d.AddCheckBox(kOptionsCaptureIndicatorCheck, 149, 153, check, 0, 1, 1, nullptr);
  Hide(d, kOptionsCaptureIndicatorCheck, kGuiCheckBox);
  d.AddButton(kOptionsOkButton, 199, 374, GuiSprite(u"btn_Setup_ok.spr"), 0, 1, nullptr);
  d.AddButton(kOptionsCancelButton, 272, 374, GuiSprite(u"btn_Setup_cancle.spr"), 0, 1, nullptr);
  // The tabs form group 1 with the game tab checked, which makes it the starting page.
  d.AddRadioButton(kOptionsGameTab, 1, 304, 25, GuiSprite(u"radio_Setup.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kOptionsGraphicsTab, 1, 373, 25, GuiSprite(u"radio_Graphic.spr"), 0, 1, 0,
                   nullptr);
  d.AddRadioButton(kOptionsCaptureTab, 1, 442, 25, GuiSprite(u"radio_Avi.spr"), 0, 1, 0, nullptr);
  Finish(d);
  PumpOneMessage();
}

void BuildServerMessageDialog() {
  CGUIDialog& d = GetSystemDialogs().ServerMessageDialog;
  Begin(d, kServerMessageDialogId, u"Dialog_MessageServer.spr", 0);
  // Centred across the screen and flush with its bottom edge: a dialog 130 high on a screen 768
  // high would start at y 638.
  PlaceAt(d, GetScreenWidth() / 2 - d.width / 2, GetScreenHeight() - d.height);
  d.AddStatic(kServerMessageText, 30, 16, nullptr, 0, 1, nullptr);
  SetWidth(d, kServerMessageText, 140);
  d.AddButton(kServerMessageOkButton, 149, 101, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  Finish(d);
}

// Window state: none of its own (it builds the system message popup, which gui/system_message.h
// keeps).
void BuildMessageBoxDialog() {
  // The login screen may have built the popup already, with its own answers: it stays so.
  if (SystemMessageDialog.controls.GetSize() > 0) return;
  // The popup lives in the toolkit, not in SystemDialogs, and is not added to the dialog list
  // here. The check above takes a popup that has controls as already built, so calling this twice
  // changes nothing.
  BuildSystemMessageDialog(&OnGUIEvent);
  SystemMessageDialog.Refresh();
}

void BuildSmallInputDialog() {
  CGUIDialog& d = GetSystemDialogs().SmallInputDialog;
  // The shared part leaves the dialog unregistered, so the prompt text and the button tags can
  // still be set before Finish.
  BuildShortEntry(d, kSmallInputDialogId, kSmallInputPrompt, 131);
  if (CGUIStatic* prompt = d.GetStatic(kSmallInputPrompt))
    prompt->SetTextNoResize(StringText(1113058));
  // The OK case acts only while the button carries this tag.
  for (uint32_t id : {kSmallInputOkButton, kSmallInputCancelButton})
    if (CGUIButton* b = d.GetButton(id)) b->userValue1 = kSmallInputNameTag;
  Finish(d);
}

void BuildSecondSmallInputDialog() {
  CGUIDialog& d = GetSystemDialogs().SecondSmallInputDialog;
  // Differs from the small input in its narrower edit box, 100 against 131, and has no prompt text
  // or button tags when built.
  BuildShortEntry(d, kCountBoxDialogId, kCountBoxPrompt, 100);
  Finish(d);
}

void BuildMoneyInOutDialog() {
  CGUIDialog& d = GetSystemDialogs().MoneyInOutDialog;
  Begin(d, kMoneyInOutDialogId, u"Dialog_Money_InOut.spr", 0);
  // The place and the prompt match the short entries, but the dialog is laid out by hand because
  // it has a third button and a background of its own.
  PlaceAt(d, 350, 300);
  d.AddStatic(kMoneyInOutPrompt, 34, 27, nullptr, 0, 1, nullptr);
  SetWidth(d, kMoneyInOutPrompt, 150);
  PumpOneMessage();
  d.AddIMEEditBox(kMoneyInOutEntry, nullptr, 12, 108, 22, 68, 120, 13, 1, nullptr);
  d.AddButton(kMoneyInOutAllButton, 25, 90, GuiSprite(u"btn_Money_All.spr"), 0, 1, nullptr);
  d.AddButton(kMoneyInOutOkButton, 89, 90, GuiSprite(u"btn_OK_w42.spr"), 0, 1, nullptr);
  d.AddButton(kMoneyInOutCancelButton, 138, 90, GuiSprite(u"btn_Cancel_w42.spr"), 0, 1, nullptr);
  Finish(d);
}

void BuildGameInfoTabDialog() {
  CGUIDialog& d = GetSystemDialogs().GameInfoTabDialog;
  // Begin is not used, because there is no background to measure. The width follows the chat
  // window's picture less 30, and the height is fixed.
  d.callback = &OnGUIEvent;
  d.id = kGameInfoTabDialogId;
  d.sprite = nullptr;
  d.width = GuiFileWidth(u"Dialog_Chat_ReS3.spr") - 30;
  d.height = 111;
  // Starts 250 above the screen's bottom edge: on a screen 768 high it runs from y 518 to 518 +
  // 111 = 629.
  PlaceAt(d, 0, GetScreenHeight() - 250);
  d.SetVisible(1);
  // The caption is as high as the dialog, so the two values of 111 belong together.
  d.captionHeight = 111;
  d.AddStatic(kGameInfoTabFoldTab, 2, 0, GuiSprite(u"Static_GameInfoTab.spr"), 0, 0, nullptr);
  if (CGUIControl* tab = d.GetControl(kGameInfoTabFoldTab, kGuiStatic)) tab->UpdateRects();
  d.AddStatic(kGameInfoTabPanel, 0, 15, GuiSprite(u"white.spr"), 0, 0, nullptr);
  if (CGUIControl* area = d.GetControl(kGameInfoTabPanel, kGuiStatic)) {
    // The panel spans the dialog's width, so the width has to be set before this. From y 15 it
    // reaches 15 + 85 = 100, inside the height of 111. The rectangles are updated after the new
    // size, which they depend on.
    area->SetSize(d.width, 85);
    area->UpdateRects();
  }
  Finish(d);
}

}  // namespace vaelmoor
