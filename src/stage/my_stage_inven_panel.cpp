// The inventory window's side panel: its 5-pixel slide per update and its layout when a slide
// ends.

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kInventoryDialog = kInventoryDialogId;
constexpr uint32_t kPanelBackground = kInventoryConvenienceAnchor;
constexpr uint32_t kPanelButton = kInventoryConvenienceShowButton;
constexpr uint32_t kPreviousPage = kInventoryConvenienceLeftButton;
constexpr uint32_t kNextPage = kInventoryConvenienceRightButton;
constexpr uint32_t kFirstPicture = kInventoryConvenienceFirstEntry;
constexpr int32_t kPictures = 4;
constexpr int32_t kSlideStep = 5;

// The 16-bit width of one frame; 0 without the sprite or the frame.
int32_t FrameWidth(jSprite* sprite, int32_t index) {
  if (sprite == nullptr) return 0;
  const jSpriteFrame* frame = sprite->Frame(index);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return 0;
  return static_cast<int16_t>(box.right - box.left);
}

// Frame widths in pixels, from which the panel's resting positions are derived. The worked numbers
// below take w0 = 200, w9 = 100 and wb = 20.
struct PanelWidths {
  int32_t w0 = 0;  // the window's picture
  int32_t w9 = 0;  // the panel's picture
  int32_t wb = 0;  // the panel button
};

PanelWidths Widths(const CGUIDialog& window, const CGUIControl& button) {
  return {FrameWidth(window.sprite, 0), FrameWidth(window.sprite, 9), FrameWidth(button.sprite, 0)};
}

void Move(CGUIControl& control, int32_t dx) {
  control.SetX(control.GetX() + dx);
}

}  // namespace

// Moves the panel one step per call while InvenPanelSliding is set. InvenPanelOpen keeps the state
// the slide started from and flips only at the end, so 0 here means the panel is opening. A
// missing window or control leaves both flags alone, and the slide goes on at a later call.
void SlideInvenSidePanel(MyStage& stage) {
  if (stage.InvenPanelData().InvenPanelSliding == 0) return;
  CGUIDialog* window = FindDialog(kInventoryDialog);
  if (window == nullptr) return;
  CGUIControl* background = window->GetControlById(kPanelBackground);
  CGUIControl* button = window->GetControlById(kPanelButton);
  if (background == nullptr || button == nullptr) return;
  const PanelWidths w = Widths(*window, *button);
  const int32_t x = background->GetX();
  if (stage.InvenPanelData().InvenPanelOpen == 0) {
    // Opening from the closed place 119 goes 124, 129 and so on to 184, the first x not below 200
    // - 20; the layout then puts the background at exactly 185.
    if (x < w.w0 - 20) {
      Move(*background, kSlideStep);
      Move(*button, kSlideStep);
      return;
    }
    // Both flags change before the layout below, which reads InvenPanelOpen to choose its branch.
    stage.InvenPanelData().InvenPanelSliding = 0;
    stage.InvenPanelData().InvenPanelOpen = 1;
  } else {
    // Closing from 185 stops at 120, the first x not above 20 - 100 + 200 + 1 = 121; the layout's
    // one-pixel shift then makes it 119.
    if (x > w.wb - w.w9 + w.w0 + 1) {
      Move(*background, -kSlideStep);
      Move(*button, -kSlideStep);
      return;
    }
    stage.InvenPanelData().InvenPanelSliding = 0;
    stage.InvenPanelData().InvenPanelOpen = 0;
  }
  LayoutInvenSidePanel(stage);
}

void LayoutInvenSidePanel(MyStage& stage) {
  CGUIDialog* window = FindDialog(kInventoryDialog);
  if (window == nullptr) return;
  CGUIControl* background = window->GetControlById(kPanelBackground);
  CGUIControl* button = window->GetControlById(kPanelButton);
  if (background == nullptr || button == nullptr) return;
  const PanelWidths w = Widths(*window, *button);

  if (stage.InvenPanelData().InvenPanelOpen == 0) {
    window->width = w.w0 + w.wb;
    // This shift is relative, unlike the fixed positions of the open branch, so each further
    // layout of a closed panel moves both controls one more pixel left.
    Move(*background, -1);
    Move(*button, -1);
    window->Refresh();
    // The next opening starts at the first page again.
    stage.InvenPanelData().InvenPanelPage = 0;
    return;
  }

  // The background starts 15 pixels inside the window's picture: p is 185, the window's width 285,
  // and the button at 265 ends flush with the right edge.
  const int32_t p = w.w0 - 15;
  window->width = p + w.w9;
  background->SetX(p);
  button->SetX(p + w.w9 - w.wb);
  for (int32_t k = 0; k < kPictures; ++k)
    if (CGUIControl* picture = window->GetControlById(kFirstPicture + k)) picture->SetX(w.w0 + 7);

  const int32_t first = stage.InvenPanelData().InvenPanelPage * kPictures;
  int32_t used = 0;
  int32_t filled = 0;
  for (const InvenPanelEntry& entry : stage.InvenPanelData().InvenPanelEntries) {
    if (!entry.IsUsed()) continue;
    // n numbers the used entries alone, so gaps in the array take no place. On page 1 first is 4,
    // and the entries numbered 4 to 7 fill slots 0 to 3.
    const int32_t n = used++;
    // The loop runs on after the page is full, because used has to count every used entry for the
    // page count.
    if (filled >= kPictures || n < first || n > first + kPictures - 1) continue;
    const auto slot = static_cast<size_t>(filled);
    // The copy takes the same slot number as its picture control, which lets InvenPanelShownFor
    // get from a control id to the entry.
    stage.InvenPanelData().InvenPanelShown[slot] = entry;
    if (CGUIStatic* picture = window->GetStatic(kFirstPicture + static_cast<uint32_t>(filled))) {
      picture->frameIndex = static_cast<uint32_t>(static_cast<int32_t>(entry.PictureValue));
      picture->visible = 1;
      // An index outside the 20 state bytes (a bad message) counts as lit.
      const int32_t state = entry.StateIndex;
      const bool unlit =
          state >= 0 &&
          state < static_cast<int32_t>(stage.InvenPanelData().InvenPanelStates.size()) &&
          stage.InvenPanelData().InvenPanelStates[static_cast<size_t>(state)] < 0;
      picture->mouseState = unlit ? 0 : 1;
    }
    ++filled;
  }
  // Rounds up, with at least one page: 4 used entries give 1, 5 give 2, and with none -1 / 4
  // truncates to 0 and gives 1.
  stage.InvenPanelData().InvenPanelPageCount = (used - 1) / kPictures + 1;

  for (int32_t k = 0; k < kPictures; ++k)
    if (CGUIControl* picture = window->GetControlById(kFirstPicture + k)) picture->visible = 1;
  if (CGUIControl* previous = window->GetControlById(kPreviousPage)) {
    previous->SetX(p + 21);
    previous->visible = 1;
  }
  if (CGUIControl* next = window->GetControlById(kNextPage)) {
    next->SetX(p + 41);
    next->visible = 1;
  }
  window->Refresh();
}

// The pointer leads into the stage's own array, so the next layout may overwrite what it shows. A
// slot that was never filled still gives a non-null pointer, to a default entry.
const InvenPanelEntry* InvenPanelShownFor(const MyStage& stage, uint32_t controlId) {
  if (controlId < kFirstPicture || controlId >= kFirstPicture + kPictures) return nullptr;
  return &stage.InvenPanelData().InvenPanelShown[controlId - kFirstPicture];
}

}  // namespace vaelmoor
