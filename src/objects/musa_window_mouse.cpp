/*
 * Turns mouse messages on the soul icon window and the soul window into selection, equip requests,
 * list folding and tooltips. HandleMouse filters the message and passes it to a button or move
 * handler, which finds its dialogs by id each time and copes with a missing one. Clicks in the
 * grid change m_nSelectedSlot, while hovering changes m_nTargetSlot, which a click on the unfolded
 * list then equips. A nonzero m_nEquipRequestTime marks a request in progress and holds back
 * unfolding the list, the equip button and double clicks.
 */
#include <cstdlib>

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/musa_state_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kIconWindow = kSoulIconDialogId;
constexpr uint32_t kSoulWindow = kSoulWindowDialogId;
constexpr uint32_t kHelpWindow = kSoulHelpDialogId;
constexpr uint32_t kSoulPanel = kSoulSkillPanel;
constexpr uint32_t kSoulPanelList = kSkillWindowList;
constexpr uint32_t kCloseButton = 1;
constexpr uint8_t kSoulGrade = 10;
constexpr int32_t kCell = 38;
constexpr int32_t kIconSize = 34;
constexpr int32_t kRowHeight = 32;
constexpr int32_t kNoSoulsTheme = 106;
constexpr uint16_t kSoulSkillTab = 7;

// A missing sprite, frame or image gives 0, so a dialog sized from it shrinks to nothing instead
// of reading through a null pointer.
int32_t FrameHeight(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? SpriteSet::GetFrame(sprite, frame) : nullptr;
  return f != nullptr && f->image ? f->image->height : 0;
}

int32_t FrameWidth(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? SpriteSet::GetFrame(sprite, frame) : nullptr;
  return f != nullptr && f->image ? f->image->width : 0;
}

void SetShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

bool Shown(const CGUIDialog* d, uint32_t id) {
  const CGUIControl* c = d != nullptr ? d->GetControlById(id) : nullptr;
  return c != nullptr && c->visible != 0;
}

// The window takes the focus from the GUI manager's top dialog.
void TakeFocus(CGUIDialog& d) {
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top != &d) top->OnFocusOut();
  d.focus = 1;
}

// The right and bottom edges are excluded, so neighbouring cells never share a point: with cells
// 38 wide, x = left + 38 already belongs to the second column.
bool Inside(int32_t px, int32_t py, int32_t left, int32_t top, int32_t w, int32_t h) {
  return px >= left && px < left + w && py >= top && py < top + h;
}

// Grade 10 opens the soul windows; without a local player nothing is checked.
bool MaySeeSouls() {
  MusaStatePort& state = GetMusaStatePort();
  return state.LocalPlayer() == nullptr || state.GradeByte() >= kSoulGrade;
}

bool InSoulForm() {
  const jObject_MyPlayer* me = GetMusaStatePort().LocalPlayer();
  return me != nullptr && me->m_soulForm != 0;
}

}  // namespace

// Kind -1 goes with the cleared flag, so code that tests the kind alone does not see an old one.
void MusaWindow::HideTooltip() {
  m_bTooltip = 0;
  m_nTooltipKind = -1;
}

bool MusaWindow::ListShown() const {
  return Shown(FindDialog(kIconWindow), kListControl);
}

// Adds to the current height, so the list must be folded when this is called, and FillList must
// have set m_nListCount. Three souls add 32 * 3 + 28 = 124 pixels.
void MusaWindow::ExpandList() {
  CGUIDialog* d = FindDialog(kIconWindow);
  if (d == nullptr) return;
  d->height += kRowHeight * m_nListCount + 28;
  d->UpdateRect();
  if (CGUIControl* list = d->GetControlById(kListControl))
    list->SetSize(kIconSize, kRowHeight * m_nListCount);
  for (uint32_t id : {kListControl, kListUp, kListDown}) SetShown(*d, id, 1);
  d->Refresh();
}

void MusaWindow::CollapseList() {
  CGUIDialog* d = FindDialog(kIconWindow);
  if (d == nullptr) return;
  // Takes the height from the background frame rather than subtracting what ExpandList added, so
  // folding works even if m_nListCount has changed since and may be repeated.
  d->height = FrameHeight(d->sprite, 0);
  d->UpdateRect();
  for (uint32_t id : {kListControl, kListUp, kListDown}) SetShown(*d, id, 0);
}

void MusaWindow::Relayout() {
  for (uint32_t id : {kSoulWindow, kHelpWindow}) {
    if (CGUIDialog* d = FindDialog(id)) {
      d->CenterOnScreen(0, 0);
      d->Refresh();
    }
  }
}

void MusaWindow::StepListStart(int32_t step) {
  CountFilledSlots();
  if (m_nFilledSlots <= 0 || m_nUsableSlots <= 0) return;
  // A filled slot exists, so the walk ends within one round.
  for (int32_t n = 0; n < m_nUsableSlots; ++n) {
    // Adding the slot count first keeps the remainder from going negative: from start 0 with 4
    // slots, a step of -1 gives (0 + 4 - 1) % 4 = 3.
    m_nListStart = (m_nListStart + m_nUsableSlots + step) % m_nUsableSlots;
    const SoulSlot* slot = SlotAt(m_nListStart);
    if (slot != nullptr && slot->id != 0) break;
  }
  FillList();
}

// Cells run in rows of six, 38 pixels square. Cell 7 is column 1 of row 1, so its corner lies 38
// pixels right of and below the grid's corner. A missing window or grid counts as a miss.
int32_t MusaWindow::GridCellAt(int32_t px, int32_t py, int32_t cells) const {
  const CGUIDialog* d = FindDialog(kSoulWindow);
  const CGUIControl* grid = d != nullptr ? d->GetControlById(kSlotGrid) : nullptr;
  if (grid == nullptr) return -1;
  const int32_t left = d->x + grid->x;
  const int32_t top = d->y + grid->y;
  for (int32_t i = 0; i < cells; ++i)
    if (Inside(px, py, left + kCell * (i % 6), top + kCell * (i / 6), kCell, kCell)) return i;
  return -1;
}

void MusaWindow::SelectGridCell() {
  const int32_t i =
      GridCellAt(GuiMouse.x, GuiMouse.y, m_nUsableSlots < kSlots ? m_nUsableSlots : kSlots);
  const SoulSlot* slot = SlotAt(i);
  // SlotAt turns the -1 of a miss into null, so a miss or an empty cell leaves the selection as it
  // was.
  if (slot == nullptr || slot->id == 0) return;
  m_nSelectedSlot = i;
  ShowSoul(0, slot->id);
}

void MusaWindow::RequestEquip(int32_t slot) {
  m_bEquipRequested = 1;
  // The time starts the five-second cooldown in Update, and while it is nonzero MayEquipSelected
  // refuses another request.
  m_nEquipRequestTime = TickCount();
  SendSoulEquipRequest(static_cast<uint8_t>(slot));
}

// Refuses during the cooldown, for an empty or invalid selection, and for the soul that is already
// equipped.
bool MusaWindow::MayEquipSelected() const {
  const SoulSlot* slot = SlotAt(m_nSelectedSlot);
  return m_nEquipRequestTime == 0 && slot != nullptr && slot->id != 0 &&
         m_nSelectedSlot != m_nEquippedSlot;
}

bool MusaWindow::HandleMouse(int32_t controlId, uint32_t message, uint32_t wParam,
                             uint32_t lParam) {
  // While one of these dialogs is visible the soul windows handle no mouse message at all.
  for (uint32_t id : {70692u, 70712u, 70773u})
    if (IsDialogVisible(id)) return false;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // Presses are only claimed here; the action follows when the button is released.
      return true;
    case WM_LBUTTONUP:
      return LeftButtonUp(controlId);
    case WM_RBUTTONUP:
      return RightButtonUp(controlId);
    case WM_MOUSEMOVE:
      return MouseMove(controlId, lParam);
    // A double click on the grid acts but is still reported as not handled.
    case WM_LBUTTONDBLCLK:
      if (controlId == kSlotGrid) DoubleClickGrid();
      return false;
    default:
      (void)wParam;
      return false;
  }
}

bool MusaWindow::LeftButtonUp(int32_t controlId) {
  MusaStatePort& state = GetMusaStatePort();
  if (state.AutoHuntRunning()) return false;
  // Both -1 and 0 mean that no item is held. With one on the cursor, the click only lets go of it
  // and does not reach the control below.
  if (HeldItemRef.itemId != -1 && HeldItemRef.itemId != 0) {
    HeldItemRef.Clear();
    return false;
  }
  switch (controlId) {
    case kIcon:
      if (!MaySeeSouls()) break;
      if (ListShown()) {
        HideTooltip();
        CollapseList();
      } else if (m_nEquipRequestTime == 0) {
        // The list starts again at slot 0, and it must be filled before it unfolds because
        // ExpandList takes its height from the number of entries.
        HideTooltip();
        m_nListStart = 0;
        m_nTargetSlot = 0;
        FillList();
        ExpandList();
      }
      break;
    case kListControl:
      if (!ListShown()) break;
      // m_nTargetSlot is the entry last hovered, set by MouseMove. Choosing the equipped soul
      // sends nothing.
      if (m_nTargetSlot != m_nEquippedSlot) RequestEquip(m_nTargetSlot);
      // The list is shown at this point, so passing the click on as an icon click folds it.
      return LeftButtonUp(kIcon);
    case kListUp:
      StepListStart(1);
      break;
    case kListDown:
      StepListStart(-1);
      break;
    case kCloseButton:
      HideTooltip();
      if (HeldSlotContent.id != -1) HeldSlotContent.Clear();
      m_nDrainTime = 0;
      break;
    case kSlotGrid:
      if (CGUIDialog* d = FindDialog(kSoulWindow); d != nullptr && d->visible != 0) {
        TakeFocus(*d);
        SelectGridCell();
      }
      break;
    case kEquipButton:
      if (MayEquipSelected()) RequestEquip(m_nSelectedSlot);
      break;
    case kDeleteButton:
      DeleteSelected();
      break;
    case kHelpButton:
      OpenHelp();
      break;
    default:
      break;
  }
  return true;
}

void MusaWindow::DeleteSelected() {
  if (SlotAt(m_nSelectedSlot) == nullptr) return;
  // The count must be fresh, as it decides whether this is the last soul, which may not be
  // deleted. With one soul left only a notice appears; with two or more the player is asked first.
  CountFilledSlots();
  if (m_nFilledSlots <= 1) {
    ShowSystemMessage(StringText(1020021), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return;
  }
  if (SlotAt(m_nSelectedSlot)->id == 0) return;
  ShowSystemMessage(StringText(1020023), 18047, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // The reply (18048) deletes the slot the question carries.
  SystemMessageDialog.gameValues[0] = m_nSelectedSlot;
}

void MusaWindow::OpenHelp() {
  CGUIDialog* help = FindDialog(kHelpWindow);
  if (help != nullptr && help->visible == 0) {
    help->CenterOnScreen(0, 0);
    help->Refresh();
    help->SetVisible(1);
    TakeFocus(*help);
  }
  CGUIDialog* soul = FindDialog(kSoulWindow);
  if (soul == nullptr || soul->visible == 0 || !InSoulForm()) return;
  // The help covers the soul-skill panel: the window folds back to its background.
  soul->width = FrameWidth(soul->sprite, 0);
  SetShown(*soul, kSoulPanel, 0);
  SetShown(*soul, kSoulPanelList, 0);
  if (CGUIControl* close = soul->GetControlById(kCloseButton)) close->SetX(soul->width - 26);
  soul->Refresh();
}

void MusaWindow::DoubleClickGrid() {
  CGUIDialog* d = FindDialog(kSoulWindow);
  if (m_nEquipRequestTime != 0 || d == nullptr || d->visible == 0) return;
  TakeFocus(*d);
  // Selection comes first because MayEquipSelected and RequestEquip work on m_nSelectedSlot. A
  // right click on the grid takes this same path.
  SelectGridCell();
  if (MayEquipSelected()) RequestEquip(m_nSelectedSlot);
}

bool MusaWindow::RightButtonUp(int32_t controlId) {
  MusaStatePort& state = GetMusaStatePort();
  if (state.AutoHuntRunning()) return false;
  if (controlId == kSlotGrid) {
    DoubleClickGrid();
    return true;
  }
  if (controlId != kIcon || !MaySeeSouls()) return true;
  // On a map with this theme the soul window does not open and a notice line is shown instead.
  if (state.CurrentMapTheme() == kNoSoulsTheme) {
    MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
    return true;
  }
  CGUIDialog* soul = FindDialog(kSoulWindow);
  // A right click on the icon only opens the window; when it is already visible nothing changes.
  if (soul == nullptr || soul->visible != 0) return true;
  m_bIconPulse = 0;
  if (CGUIDialog* icon = FindDialog(kIconWindow)) {
    CGUIDialog::ClearFocus();
    icon->OnFocusOut();
    icon->Refresh();
  }
  // Picks a tip index from 0 to 7 anew for each opening.
  m_nTipIndex = std::rand() % 8;
  soul->SetVisible(1);
  CGUIDialog::ClearFocus();
  soul->focus = 1;
  soul->Refresh();
  // Unless m_bSelectNewSlot is set, the window opens on the equipped soul and drops an older
  // selection. Without an equipped soul the id passed on is -1.
  if (m_bSelectNewSlot == 0 && m_nSelectedSlot != m_nEquippedSlot) {
    m_nSelectedSlot = m_nEquippedSlot;
    const SoulSlot* slot = SlotAt(m_nSelectedSlot);
    ShowSoul(0, slot != nullptr ? slot->id : -1);
  }
  return true;
}

// Outside the window the unfolded list folds.
void MusaWindow::FoldWhenOutside(CGUIDialog& icon) {
  // A folded list needs no work, and leaving here also keeps the icon window from taking the focus
  // on each mouse move.
  if (!ListShown()) return;
  TakeFocus(icon);
  if (!Inside(GuiMouse.x, GuiMouse.y, icon.x, icon.y, icon.width, icon.height)) {
    icon.height = FrameHeight(icon.sprite, 0);
    icon.UpdateRect();
    for (uint32_t id : {kListControl, kListUp, kListDown}) SetShown(icon, id, 0);
  }
}

bool MusaWindow::MouseMove(int32_t controlId, uint32_t lParam) {
  // While the help window is open no hover state changes, so tooltips and an unfolded list stay as
  // they are.
  if (IsDialogVisible(kHelpWindow)) return false;
  CGUIDialog* icon = FindDialog(kIconWindow);
  switch (controlId) {
    case kIcon: {
      // Cleared for the icon and set for list entries and grid cells, which share tooltip kind 0
      // with it.
      m_bHoverEntry = 0;
      m_bTooltip = 1;
      const jObject_MyPlayer* me = GetMusaStatePort().LocalPlayer();
      // An equipped index outside the slots, such as -1, counts as no soul. A local player below
      // grade 10 or without a soul gets kind -1, otherwise the kind is 0.
      const bool noSoul = SlotAt(m_nEquippedSlot) == nullptr;
      m_nTooltipKind =
          me != nullptr && (GetMusaStatePort().GradeByte() < kSoulGrade || noSoul) ? -1 : 0;
      break;
    }
    case kIconWindow:
      if (icon == nullptr) break;
      // The icon's square lies 6 pixels inside the window, so the tooltip goes as soon as the
      // mouse reaches the frame around it.
      if (m_bTooltip != 0 &&
          !Inside(GuiMouse.x, GuiMouse.y, icon->x + 6, icon->y + 6, kIconSize, kIconSize)) {
        m_nHoverSkillStep = -1;
        HideTooltip();
      }
      FoldWhenOutside(*icon);
      break;
    case kListControl: {
      const CGUIControl* list = icon != nullptr ? icon->GetControlById(kListControl) : nullptr;
      if (list == nullptr || list->visible == 0) break;
      TakeFocus(*icon);
      const int32_t top = icon->y + list->y;
      // Division rounds toward zero, so a point 10 pixels above the list would give -10 / 32 = 0
      // and pass for the first row; points above the top get -1 instead.
      const int32_t row = GuiMouse.y >= top ? (GuiMouse.y - top) / kRowHeight : -1;
      if (row >= 0 && row < m_nListCount &&
          Inside(GuiMouse.x, GuiMouse.y, icon->x + list->x, top, kIconSize,
                 kRowHeight * m_nListCount)) {
        m_nTargetSlot = m_anListEntry[static_cast<size_t>(row)];
        m_bHoverEntry = 1;
        m_nTooltipKind = 0;
        m_bTooltip = 1;
      }
      break;
    }
    case kSoulWindow: {
      const CGUIDialog* soul = FindDialog(kSoulWindow);
      const CGUIControl* grid = soul != nullptr ? soul->GetControlById(kSlotGrid) : nullptr;
      // The coordinates are signed 16-bit halves: a low half of 0xFFF6 means -10, which an
      // unsigned reading would turn into 65526.
      const auto px = static_cast<int16_t>(lParam & 0xFFFF);
      const auto py = static_cast<int16_t>(lParam >> 16);
      if (grid != nullptr && m_bTooltip != 0 && m_nTooltipKind == 0 &&
          !Inside(px, py, soul->x + grid->x, soul->y + grid->y, grid->width, grid->height))
        HideTooltip();
      break;
    }
    case kSlotGrid: {
      if (!IsDialogVisible(kSoulWindow)) break;
      // Hovering looks at all twelve cells, while selection stops at the usable ones.
      const int32_t i = GridCellAt(GuiMouse.x, GuiMouse.y, kSlots);
      if (i < 0) {
        HideTooltip();
        break;
      }
      m_bHoverEntry = 1;
      const SoulSlot* slot = SlotAt(i);
      if (slot != nullptr && slot->id != 0) {
        m_nTargetSlot = i;
        m_nTooltipKind = 0;
        m_bTooltip = 1;
      } else {
        m_bTooltip = 0;
      }
      break;
    }
    case kSkillList:
      HoverSkillStep();
      break;
    default:
      // Moving over any control without its own case also folds the list once the mouse has left
      // the icon window.
      if (icon != nullptr) FoldWhenOutside(*icon);
      break;
  }
  return true;
}

int32_t MusaWindow::SkillStepAt(int32_t px, int32_t py, int32_t first) const {
  const CGUIDialog* soul = FindDialog(kSoulWindow);
  if (soul == nullptr) return -1;
  for (int32_t k = first; k < kSteps; ++k) {
    const SoulPoint& p = m_aPoint[static_cast<size_t>(k)];
    // The points are relative to the soul window, and the 34-pixel square starts 5 pixels inside
    // each of them. HoverSkillStep tests the same squares, so the offsets must change in both
    // places.
    if (Inside(px, py, soul->x + p.x + 5, soul->y + p.y + 5, kIconSize, kIconSize)) return k;
  }
  return -1;
}

bool MusaWindow::PickUpSkill(int32_t px, int32_t py) {
  const SoulSlot* slot = SlotAt(m_nSelectedSlot);
  // Skills can be taken only from the equipped soul and only in soul form; another soul may be
  // viewed, but its skills stay put.
  if (slot == nullptr || m_nSelectedSlot != m_nEquippedSlot || !InSoulForm()) return false;
  const SoulDef* def = FindSoulDef(slot->id);
  // Step 0 is never taken.
  const int32_t step = SkillStepAt(px, py, 1);
  if (def == nullptr || step < 1) return false;
  // The skill id is the soul's base plus the step: soul 8843801 has base 2010, so step 3 puts 2013
  // on the cursor.
  HeldSlotContent.id = def->skillBase + step;
  HeldSlotContent.first = kSoulSkillTab;
  HeldSlotContent.second = static_cast<uint16_t>(step);
  return true;
}

void MusaWindow::HoverSkillStep() {
  const CGUIDialog* soul = FindDialog(kSoulWindow);
  if (soul == nullptr || SlotAt(m_nSelectedSlot) == nullptr) return;
  for (int32_t k = 0; k < kSteps; ++k) {
    const SoulPoint& p = m_aPoint[static_cast<size_t>(k)];
    if (Inside(GuiMouse.x, GuiMouse.y, soul->x + p.x + 5, soul->y + p.y + 5, kIconSize,
               kIconSize)) {
      m_nHoverSkillStep = k;
      m_nTooltipKind = 1;
      m_bTooltip = 1;
      return;
    }
    // Each square missed clears an old tooltip and a later hit sets it again, so after the loop it
    // is shown only if the mouse is over a step.
    if (m_bTooltip != 0) {
      m_nHoverSkillStep = -1;
      HideTooltip();
    }
  }
}

}  // namespace vaelmoor
