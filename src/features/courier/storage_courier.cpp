/*
 * Plays a short scene in which a doll brings an icon to the player, after which the icon works as
 * the button of the storage window. Create prepares both figures hidden, and Update sends one
 * request and holds the scene until OnEntryList reports a list. Phase then runs from the start
 * delay (-1) through flight, throw and departure to 5, where the icon follows the player. Ready
 * gates the click and is refilled through ReadyWait after SuspendClick. The click and the
 * inventory button both end in OpenStorage, and Restart plays the scene again with the same
 * figures.
 */
#include "features/courier/storage_courier.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/effect_group.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kCourierStorageDialog = kCashStorageDialogId;
constexpr uint32_t kCourierStorageList = kCashStorageList;
constexpr uint32_t kCourierGiftList = kCashStorageGiftList;
constexpr uint32_t kCourierStorageTab = kCashStorageTab;
constexpr uint32_t kCourierGiftTab = kCashStorageGiftTab;
constexpr uint32_t kCourierRefreshButton = kCashStorageRefreshButton;
constexpr uint32_t kCourierInventoryDialog = kInventoryDialogId;
constexpr uint32_t kCourierInventoryStorageButton = kInventoryGiftBoxButton;
constexpr int32_t kCourierPulseMax = 198;
constexpr uint32_t kCourierCountdownColour = 0xFFFF3232u;
constexpr uint32_t kCourierLabelColour = 0xFFFFFFFFu;
constexpr int32_t kCourierCountdownText = 100070;
constexpr int32_t kCourierLabelText = 1016091;

jObject_MyPlayer* CourierOwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// The doll and the icon are drawn fixed to the screen, so the own figure's place is taken on the
// screen: its world position less the view's origin.
void CourierOwnScreenPos(const jObject_MyPlayer& own, double& x, double& y) {
  x = own.GetX();
  y = own.GetY();
  // Without a map view the world position is returned unchanged.
  if (g_pProject == nullptr || !g_pProject->mapView) return;
  if (const Rect* view = g_pProject->mapView->GetViewRect()) {
    x -= view->left;
    y -= view->top;
  }
}

CGUIDialog* CourierVisibleDialog(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0 ? d : nullptr;
}

// Slots count from 1 here while FontFiles counts from 0: slot 7 is entry 6, and slot 0 must not be
// passed.
void CourierFontSlot(CTextRenderer& text, size_t slot) {
  text.SelectFont(FontSlotText(FontFiles[slot - 1]));
}

// The countdown box of `wait` frames counted out of 200, at (x, y).
void DrawCourierCountdownBox(int32_t wait, int32_t x, int32_t y) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  CourierFontSlot(*text, 7);
  text->penY -= 3;
  const std::u16string line =
      FormatW(StringText(kCourierCountdownText), StorageCourier::CountdownSeconds(wait));
  text->AddLine(line, 0x10000, 1.0f, kCourierCountdownColour, true);
  // Slot 1 is selected again once the line is added, so slot 7 does not stay in use after the box.
  CourierFontSlot(*text, 1);
  text->FlushAsTooltip(x, y, false, false, false);
}

}  // namespace

// Handed out by reference so that Update can turn its sign. Being static, it keeps its direction
// through a Restart.
int32_t& CourierPulseStep() {
  static int32_t step = 10;
  return step;
}

// Starts from an initialised message 460, so the bytes have a valid layout even before the first
// list arrives.
StorageCourier::StorageCourier() {
  FieldMsg460 list;
  list.Init();
  std::memcpy(EntryList.data(), list.data(), EntryList.size());
}

StorageCourier::~StorageCourier() {
  Release();
}

// Both figures are left with inUse 0; the phases in Update show them when their turn comes.
void StorageCourier::Create(int32_t item_kind, int32_t doll_kind) {
  Icon.Reset();
  Icon.typeId = item_kind;
  Icon.sprite = GetItemIconSprite(item_kind);
  if (g_pEffectResources != nullptr) {
    // The icon takes the first motion entry of group 0 and only borrows it. If the group is
    // missing or empty, no motion set is assigned.
    EffectGroup* group = g_pEffectResources->GetGroup(0);
    if (group != nullptr && !group->motionEntries.empty() && group->motionEntries.front())
      Icon.motionSet = &group->motionEntries.front()->motions;
  }
  Icon.scaleStep = 0.1f;
  Icon.drawMode = kDrawModeScreen;
  Icon.inUse = 0;
  Icon.SetMotion(0);
  Icon.SetFrame(0);

  // Replacing the doll first means the old one is gone before the sprite and motions it points to
  // are replaced.
  Doll = std::make_unique<jObject_PET>();
  if (const SpritePathEntry* path = FindRecord32ById(static_cast<uint32_t>(doll_kind), 0)) {
    DollSprite = std::make_unique<jSprite>();
    // The doll gets the pointer only after a successful load; DollSprite stays the owner. A doll
    // without a sprite still goes through the phases.
    if (DollSprite->Load(u"." + path->stem + u".spr")) Doll->sprite = DollSprite.get();
    DollMotions = std::make_unique<jMotionSet>();
    if (DollMotions->Load(u"." + path->stem + u".mot")) Doll->motionSet = DollMotions.get();
  }
  Doll->typeId = doll_kind;
  Doll->SetDirection(-1);
  Doll->active = 1;
  Doll->SetMotion(0);
  Doll->moveSpeed = 3.0f;
  Doll->drawMode = kDrawModeScreen;
  Doll->createdTime = Doll->prevTickTime = Doll->tickTime = TickCount();
  Doll->workFlagC = 1;
  Doll->inUse = 0;
  Doll->SetFrame(0);
  // Starts full, so the first scene has no click delay; the wait only begins again from 0 in
  // SuspendClick.
  ReadyWait = kReadyFrames;
}

// With no stage, input counts as blocked.
bool StorageCourier::InputBlocked() const {
  if (g_pMyStage == nullptr) return true;
  const MyStageWindowsData& w = g_pMyStage->WindowsData();
  return g_pMyStage->BusyCounter != 0 || w.StageExitPending != 0;
}

// Right and bottom edges are outside: for a box from 100 to 140, x 139 hits and 140 does not.
bool StorageCourier::MouseOnIcon(int32_t x, int32_t y) const {
  const Rect& r = Icon.hitBox;
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void StorageCourier::Update() {
  jObject_MyPlayer* own = CourierOwnPlayer();
  double own_x = 0.0, own_y = 0.0;
  if (own != nullptr) CourierOwnScreenPos(*own, own_x, own_y);
  if (Requested == 0 && own != nullptr) {
    // The target is fixed at the time of the request. The doll flies to where the player stood
    // then, even if the player walks on.
    TargetX = static_cast<int32_t>(std::round(own_x));
    TargetY = static_cast<int32_t>(std::round(own_y));
    Icon.x = own_x + 11.0;
    Icon.y = own_y - 45.0 - 1.0;
    const auto request = BuildFieldMsg459();
    GetFieldServer().SendPacket(request.data(), static_cast<int32_t>(request.size()));
    // Keeps the request from being sent every frame; Restart clears it.
    Requested = 1;
  }
  // The property window's work keeps the storage closed.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy == 1)
    if (CGUIDialog* storage = FindDialog(kCourierStorageDialog)) {
      storage->SetVisible(0);
      CGUIDialog::ClearFocus();
    }
  // Stands before the entry check, so the start delay runs even while no list has arrived.
  if (Phase == -1 && ++StartDelay >= kStartDelay) StartDelay = ThrowWait = Phase = 0;
  if (Doll == nullptr || EntryCount <= 0) return;

  // The figures are stepped before the phase is handled, so a place or speed set below takes
  // effect from the next update.
  Icon.Process();
  Doll->StepDisplay();
  switch (Phase) {
    case 0:
      // The flight goes up to a point above the target and down the other side. For a target of
      // (400, 300) it starts at (345, 325), throws at (400, 215) and leaves at (455, 325).
      Doll->x = TargetX - 55;
      Doll->y = TargetY + 25;
      Doll->inUse = 1;
      Icon.speed = -5.0f;
      Icon.inUse = 0;
      Phase = 1;
      break;
    case 1:
      if (Doll->MoveTowardScaled(TargetX, TargetY - 85, 1.0f)) {
        // The icon is thrown to land beside the player, at (435, 255) for that same target.
        Icon.landX = TargetX + 35;
        Icon.landY = TargetY - 45;
        Icon.inUse = 1;
        Icon.workFlagC = 1;
        Icon.SetSpeed(-12.0f);
        Doll->SetMotion(1);
        Phase = 2;
      }
      break;
    case 2:
      // Both conditions are needed: the minimum wait must be over and the icon must have reached
      // motion 1. Until then the doll stays in its throwing motion.
      if (ThrowWait >= kThrowFrames && Icon.GetMotion() == 1) {
        Doll->SetMotion(0);
        Doll->SetMoveDirection(0.0f, 1.0f, 0.0f);
        Phase = 3;
      } else {
        ++ThrowWait;
      }
      break;
    case 3:
      if (Doll->MoveTowardScaled(TargetX + 55, TargetY + 25, 1.0f)) {
        Doll->inUse = 0;
        Phase = 4;
      }
      break;
    case 4:
      LabelShown = 1;
      // Rises from 0 to 1 in about ten updates, which is how long phase 4 lasts.
      LabelAlpha += 0.1f;
      if (LabelAlpha > 1.0f) {
        LabelAlpha = 1.0f;
        Phase = 5;
      }
      break;
    case 5:
      if (ReadyWait < kReadyFrames) ++ReadyWait;
      // An open storage window holds Ready back, so the icon only becomes clickable once the
      // window is closed.
      if (ReadyWait >= kReadyFrames && CourierVisibleDialog(kCourierStorageDialog) == nullptr)
        Ready = 1;
      // LabelTime stops at kLabelFrames and the fade then begins. This phase has no successor;
      // only Restart leaves it.
      if (LabelTime < kLabelFrames) {
        ++LabelTime;
      } else {
        LabelAlpha -= 0.1f;
        if (LabelAlpha < 0.0f) {
          LabelAlpha = 0.0f;
          LabelShown = 0;
        }
      }
      break;
    default:
      break;
  }
  if (Phase >= 4) {
    int32_t& step = CourierPulseStep();
    Pulse += step;
    // Swings between 0 and 198 in steps of 10: falling, 8 becomes -2, is stored as 0 and turns;
    // rising, 190 becomes 200, is stored as 198 and turns.
    if (Pulse >= kCourierPulseMax || Pulse <= 0) {
      step = -step;
      Pulse = Pulse >= kCourierPulseMax ? kCourierPulseMax : 0;
    }
  }
  // From here on the icon follows the player instead of staying where it landed.
  if (Phase == 5 && own != nullptr) {
    Icon.x = own_x;
    Icon.y = own_y - 45.0 + 5.0;
  }
  if (Ready == 1 && Phase == 5) {
    // Grows up to 1.3 under the mouse and shrinks otherwise, also when input is blocked, so the
    // icon reacts only when a click could count.
    if (MouseOnIcon(MouseX.load(), MouseY.load()) && !InputBlocked()) {
      Icon.maxScale = 1.3f;
      Icon.scaleMode = 1;
    } else {
      Icon.scaleMode = -1;
    }
  }
}

void StorageCourier::OnLButtonDown(uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  if (Ready != 1 || !MouseOnIcon(x, y) || InputBlocked() || !CanOpen()) return;
  // Any of these four dialogs on screen keeps the click from opening the storage.
  for (uint32_t id : {70712u, 70692u, 70773u, kCourierStorageDialog})
    if (CourierVisibleDialog(id) != nullptr) return;
  if (GetAutoHuntPort().AutoHuntRunning()) return;
  OpenStorage();
}

void StorageCourier::OpenFromInventory() {
  if (!CanOpen() || CourierVisibleDialog(kCourierStorageDialog) != nullptr) return;
  // With entries the button waits for the icon to be ready. With none the scene never plays and
  // Ready would never come, so the storage opens at once.
  if (Ready != 1 && EntryCount > 0) return;
  if (GetAutoHuntPort().AutoHuntRunning()) return;
  // The same opening as the stage's click: its storage tab, its place and the focus.
  OpenStorage();
}

void StorageCourier::OpenStorage() {
  CGUIDialog* storage = FindDialog(kCourierStorageDialog);
  if (storage == nullptr) return;
  storage->SetVisible(1);
  CGUIDialog::ClearFocus();
  // Checked again after SetVisible: if the window did not open, its tabs, place and focus are left
  // alone.
  if (storage->visible == 0) return;
  if (CGUIRadioButton* gifts = storage->GetRadioButton(kCourierGiftTab);
      gifts != nullptr && gifts->checked)
    gifts->checked = 0;
  // Both tabs are set by hand so that exactly one is checked, and the two lists are switched to
  // match.
  if (CGUIRadioButton* items = storage->GetRadioButton(kCourierStorageTab)) items->checked = 1;
  if (CGUIControl* list = storage->GetControlById(kCourierStorageList)) list->visible = 1;
  if (CGUIControl* list = storage->GetControlById(kCourierGiftList)) list->visible = 0;
  // Places the window 50 from the right edge and 100 from the bottom: a window 300 wide on a
  // screen of 1024 gets x 674.
  storage->x = GetScreenWidth() - 50 - storage->width;
  storage->y = GetScreenHeight() - 100 - storage->height;
  // The top dialog loses the focus before the storage takes it, so two windows do not hold it at
  // once.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  storage->focus = 1;
  storage->Refresh();
}

void StorageCourier::Draw() {
  if (Phase == -1 || EntryCount <= 0) return;
  if (Doll != nullptr && Doll->inUse != 0) Doll->DrawDisplay();
  // Suppressed display hides the icon and its label but not the doll, which is already drawn.
  if (Icon.inUse == 0 || GetStageState().DisplaySuppressed != 0) return;
  if (LabelShown == 1) DrawLabel();
  Icon.DrawPlain(-1);
}

void StorageCourier::DrawOverlay() {
  if (Phase == -1 || EntryCount <= 0 || Icon.inUse == 0) return;
  // The box at the icon needs the mouse on it, while the one at the inventory button shows as long
  // as that button does.
  if (Phase == 5 && MouseOnIcon(MouseX.load(), MouseY.load()))
    DrawReadyCountdown(static_cast<int32_t>(Icon.x), static_cast<int32_t>(Icon.y));
  if (CGUIDialog* inventory = CourierVisibleDialog(kCourierInventoryDialog)) {
    const CGUIControl* button = inventory->GetControlById(kCourierInventoryStorageButton);
    if (button != nullptr && button->visible != 0)
      DrawReadyCountdown(inventory->x + button->x + 40, inventory->y + button->y + 30);
  }
  if (CGUIDialog* storage = FindDialog(kCourierStorageDialog)) {
    const CGUIRadioButton* gifts = storage->GetRadioButton(kCourierGiftTab);
    const CGUIControl* refresh = storage->GetControlById(kCourierRefreshButton);
    if (gifts != nullptr && gifts->checked != 0 && refresh != nullptr && refresh->visible != 0)
      DrawRefreshCountdown(storage->x + refresh->x, storage->y + refresh->y);
  }
}

void StorageCourier::DrawReadyCountdown(int32_t x, int32_t y) {
  if (Ready != 0 || EntryCount <= 0) return;
  DrawCourierCountdownBox(ReadyWait, x, y);
}

void DrawRefreshCountdown(int32_t x, int32_t y) {
  const int32_t cooldown = GetStageState().RequestCooldown;
  // 200 is the full count, with nothing left to wait for, so no box is drawn.
  if (cooldown != 200) DrawCourierCountdownBox(cooldown, x, y);
}

void StorageCourier::DrawLabel() {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  CourierFontSlot(*text, 7);
  // The text appears in phase 5 and goes as soon as LabelTime reaches its end.
  if (Phase != 5 || LabelTime == kLabelFrames) return;
  text->penY -= 4;
  text->AddLine(StringText(kCourierLabelText), 0x10000, 1.0f, kCourierLabelColour, true);
  text->FlushAsTooltip(static_cast<int32_t>(std::round(Icon.x) - 35),
                       static_cast<int32_t>(std::round(Icon.y) - 50), false, false, false);
}

void StorageCourier::Release() {
  // The doll goes first because it holds plain pointers to the sprite and motions freed next. The
  // icon's resources are borrowed and not freed here.
  Doll.reset();
  DollSprite.reset();
  DollMotions.reset();
}

// Resets the scene without loading anything again. The entry list, EntryCount and ReadyWait are
// kept, so a click delay that is still running goes on.
void StorageCourier::Restart() {
  TargetX = TargetY = 0;
  LabelAlpha = 0.0f;
  Ready = 0;
  // Above the maximum of 198 on purpose of order only: the next pulse step lands at 245 or 265,
  // and either is cut to 198.
  Pulse = 255;
  ThrowWait = 0;
  // Makes the next Update take a new target from the player's place and send the request again.
  Requested = 0;
  Icon.scaleStep = 0.1f;
  Icon.drawMode = kDrawModeScreen;
  Icon.inUse = 0;
  Icon.SetMotion(0);
  Icon.SetFrame(0);
  Icon.workFlagC = 0;
  if (Doll != nullptr) {
    Doll->SetDirection(-1);
    Doll->active = 1;
    Doll->SetMotion(0);
    Doll->moveSpeed = 3.0f;
    Doll->drawMode = kDrawModeScreen;
    Doll->createdTime = Doll->prevTickTime = Doll->tickTime = TickCount();
    Doll->workFlagC = 1;
    Doll->inUse = 0;
    Doll->SetFrame(0);
    Doll->SetMoveDirection(0.0f, -1.0f, 0.0f);
  }
  // A start delay that is still running is not cut short; otherwise the scene begins again at
  // phase 0 with no delay.
  if (Phase != -1) {
    Phase = 0;
    StartDelay = 0;
    LabelTime = 0;
    LabelShown = 0;
  }
}

// The icon stays visible but takes no click until ReadyWait has filled up again in phase 5.
void StorageCourier::SuspendClick() {
  ReadyWait = 0;
  Ready = 0;
}

void StorageCourier::OnEntryList(const uint8_t* record) {
  // The record must hold at least EntryList.size() bytes, since the length is not passed.
  std::memcpy(EntryList.data(), record, EntryList.size());
  // Serves as a flag, not a count: it is 1 whatever the list holds, and it lets Update and Draw
  // begin the scene.
  EntryCount = 1;
}

}  // namespace vaelmoor
