/*
 * Switches the minimap between three sizes, with the dialog's frameIndex as the state: 0 small, 1
 * medium, 2 large. The shrink and enlarge steps change the index by one at most, place the
 * controls for the new size, refresh, and then move the windows that stand around the minimap. The
 * two Take functions jump straight to small or medium and do not move those windows. The large
 * layout also shifts the name line, channel label and channel list, which the other layouts do not
 * touch, so LeaveMinimapLargeLayout puts them back.
 */
#include "ui/dialogs/minimap_layout.h"

#include <cstdint>

#include "core/screen_size.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/quest_timer_ids.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {
namespace {

constexpr int16_t kMinimapLayoutValue = 10;

CGUIDialog& LaidOutMinimap() {
  return GetMinimapDialogs().MinimapDialog;
}

void MoveMinimapControl(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  // An id the dialog does not have is passed over, so a layout works on whatever controls exist.
  if (CGUIControl* c = d.GetControlById(id)) c->SetLocation(x, y);
}

void MoveMinimapControlX(CGUIDialog& d, uint32_t id, int32_t x) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetX(x);
}

void SizeMinimapControl(CGUIDialog& d, uint32_t id, int32_t w, int32_t h) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetSize(w, h);
}

bool MinimapHasFrame(const CGUIDialog& d, int32_t frame) {
  // Guards the frame width and height lookups: a sprite with 3 frames accepts 0 to 2, and a dialog
  // without a sprite accepts none.
  return d.sprite != nullptr && frame >= 0 && frame < d.sprite->frameCount;
}

// The dialog takes the size of its background's frame; a missing frame keeps the size.
void TakeMinimapFrameSize(CGUIDialog& d, int32_t frame) {
  if (MinimapHasFrame(d, frame)) {
    d.width = GuiFrameWidth(d.sprite, frame);
    d.height = GuiFrameHeight(d.sprite, frame);
  }
  d.captionHeight = kMinimapLayoutValue;
}

// The tabs stand in one row at `y`.
void PlaceMinimapTabs(CGUIDialog& d, int32_t tabsX, int32_t y) {
  MoveMinimapControl(d, kMinimapAreaTab, tabsX + 137, y);
  MoveMinimapControl(d, kMinimapNpcSearchTab, tabsX + 101, y);
  MoveMinimapControl(d, kMinimapQuestHelperTab, tabsX + 62, y);
}

void ApplyMinimapMediumLayout(CGUIDialog& d) {
  TakeMinimapFrameSize(d, 1);
  SizeMinimapControl(d, kMinimapView, 218, 130);
  PlaceMinimapTabs(d, 0, 138);
  MoveMinimapControl(d, kMinimapShrinkButton, 190, 142);
  MoveMinimapControl(d, kMinimapEnlargeButton, 178, 142);
}

void ApplyMinimapSmallLayout(CGUIDialog& d) {
  TakeMinimapFrameSize(d, 0);
  // The map view shrinks to nothing rather than being hidden, and the tabs and buttons move up by
  // 110 pixels: 138 becomes 28 and 142 becomes 32.
  SizeMinimapControl(d, kMinimapView, 0, 0);
  PlaceMinimapTabs(d, 0, 28);
  MoveMinimapControl(d, kMinimapShrinkButton, 190, 32);
  MoveMinimapControl(d, kMinimapEnlargeButton, 178, 32);
}

void ApplyMinimapLargeLayout(CGUIDialog& d) {
  const int32_t screen = GetScreenWidth();
  MoveMinimapControl(d, kMinimapShrinkButton, 490, 418);
  MoveMinimapControl(d, kMinimapEnlargeButton, 478, 418);
  TakeMinimapFrameSize(d, 2);
  SizeMinimapControl(d, kMinimapView, 518, 406);
  MoveMinimapControlX(d, kMinimapChannelLabel, 450);
  MoveMinimapControlX(d, kMinimapChannelList, 445);
  MoveMinimapControlX(d, kMinimapNameLine, 226);
  // Has to follow TakeMinimapFrameSize, as it needs the large width. On a 1024 screen, x = 800
  // with a width of 526 would end at 1326, so x becomes 498. A window that already fits keeps its
  // place.
  if (d.x + d.width > screen) {
    d.x = screen - d.width;
    d.UpdateRect();
  }
  PlaceMinimapTabs(d, 300, 414);
}

// The HUD icon strip ends left of the minimap; the quest windows hang below it.
void MoveMinimapFollowers(const CGUIDialog& minimap) {
  const int32_t screen = GetScreenWidth();
  const bool framed = MinimapHasFrame(minimap, minimap.frameIndex);
  const int32_t frameHeight = framed ? GuiFrameHeight(minimap.sprite, minimap.frameIndex) : 0;
  // The anchor counts from the screen's right edge, not from the minimap's own x: with a 1024
  // screen and a frame 232 wide it is 1024 - 20 - 232 = 772. Without a valid frame the old anchor
  // stays.
  if (framed)
    GetStageState().HudIconAnchorX =
        static_cast<uint16_t>(screen - 20 - GuiFrameWidth(minimap.sprite, minimap.frameIndex));
  CGUIDialog* call = FindDialog(kQuestCallDialogId);
  // The closed form of the quest call window is moved when the open one is missing or hidden, so
  // at most one of the two follows.
  if (call == nullptr || call->visible == 0) call = FindDialog(kQuestCallClosedDialogId);
  if (call != nullptr) {
    call->x = screen - call->width;
    call->y = frameHeight;
    call->UpdateRect();
    call->Refresh();
  }
  if (CGUIDialog* timer = FindDialog(kQuestTimeDialogId); timer != nullptr && timer->visible != 0) {
    timer->x = minimap.x + minimap.width - timer->width;
    // The timer follows the minimap's actual position, and goes to the top of the screen when the
    // minimap is hidden.
    timer->y = minimap.visible != 0 ? minimap.y + minimap.height : 0;
    timer->UpdateRect();
  }
}

// From the large layout: the medium geometry with the lines and the channel list back in their
// medium places, kept on the screen.
void LeaveMinimapLargeLayout(CGUIDialog& d) {
  const int32_t screen = GetScreenWidth();
  // Read before the medium layout narrows the window. A large window at x = 498 and 526 wide
  // touches the edge of a 1024 screen; tested after shrinking to 232 it would end at 730 and no
  // longer count as touching.
  const bool atRightEdge = d.x + d.width >= screen;
  ApplyMinimapMediumLayout(d);
  MoveMinimapControlX(d, kMinimapChannelList, 144);
  MoveMinimapControlX(d, kMinimapNameLine, 89);
  MoveMinimapControlX(d, kMinimapChannelLabel, 150);
  if (atRightEdge) {
    d.x = screen - d.width;
    d.UpdateRect();
  } else if (d.x + d.width < 10) {
    // Narrowing can leave a window that stood far to the left almost off the screen: x = -300 with
    // a width of 232 ends at -68, so it is brought back to 0.
    d.x = 0;
    d.UpdateRect();
  }
}

}  // namespace

void LayoutMinimapDialog() {
  CGUIDialog& d = LaidOutMinimap();
  // One step smaller. From 2, the medium geometry is applied first and the index then drops to 1;
  // from 1 it drops to 0 and the small layout follows; at 0 the small layout is applied again.
  if (d.frameIndex == 2) LeaveMinimapLargeLayout(d);
  if (d.frameIndex > 0) --d.frameIndex;
  if (d.frameIndex == 0) ApplyMinimapSmallLayout(d);
  d.Refresh();
  MoveMinimapFollowers(d);
}

void OnMinimapEnlargeButton() {
  const StageState& state = GetStageState();
  // Some places refuse to enlarge. Themes 1351 to 1355 and stages 1 to 4 of theme 100 ignore the
  // click silently, while theme 33 answers with a text notice. Shrinking has no such test.
  if (state.WarpTheme >= 1351 && state.WarpTheme <= 1355) return;
  if (state.WarpTheme == 33) return AddTextNotice(1100055, 255, 50, 50, 1600);
  if (state.CurrentTheme == 100 && state.CurrentStage >= 1 && state.CurrentStage <= 4) return;
  CGUIDialog& d = LaidOutMinimap();
  // At 2 the index stays, and the large layout is applied once more.
  if (d.frameIndex < 2) ++d.frameIndex;
  if (d.frameIndex == 2)
    ApplyMinimapLargeLayout(d);
  else if (d.frameIndex == 1)
    ApplyMinimapMediumLayout(d);
  d.Refresh();
  MoveMinimapFollowers(d);
}

void TakeMinimapCompactLayout() {
  CGUIDialog& d = LaidOutMinimap();
  // Must come before the index is reset, since it is the index that tells whether the lines and
  // the channel list need to go back.
  if (d.frameIndex == 2) LeaveMinimapLargeLayout(d);
  d.frameIndex = 0;
  ApplyMinimapSmallLayout(d);
  d.Refresh();
}

void TakeMinimapFullLayout() {
  CGUIDialog& d = LaidOutMinimap();
  // The full layout is the medium one, frame 1, not the large one.
  d.frameIndex = 1;
  ApplyMinimapMediumLayout(d);
  d.Refresh();
}

}  // namespace vaelmoor
