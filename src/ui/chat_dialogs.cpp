/*
 * Builds, lays out, resizes and releases three static dialogs: the chat window, its filter bar and
 * the chat target menu. BuildChatDialogs fills them once and adds them to GUIManager.hudList, and
 * Release empties them so that they can be built again. The window is anchored to the bottom of
 * the screen, so a taller message list moves its top up, and the filter bar follows that top.
 * ResetChatLayout and ResizeChatWindow both work from the list down: list height, input
 * background, window height, then whatever hangs on that height. Controls are found by id each
 * time, and most steps tolerate a missing one.
 */
#include "ui/chat_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/chat_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {

// The screen width that ResetChatLayout compares with the current one. While the two differ, as
// with the initial 0, the default layout is applied.
int32_t ChatLayoutScreenWidth = 0;

namespace {

constexpr int32_t kListRowHeight = 16;
// Holds two whole rows: 45 / 16 = 2.
constexpr int32_t kDefaultListHeight = 45;

// hudList is given pointers to these objects, so Release takes them out of the list and empties
// them instead of destroying them.
CGUIDialog g_window;
CGUIDialog g_filterBar;
CGUIDialog g_targetMenu;

// The size of frame `frame` of a slot's sprite; 0 x 0 when it is not loaded.
int32_t FrameWidth(int32_t slot, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(GlobalSpriteAt(slot), frame);
  return f != nullptr && f->image ? f->image->width : 0;
}
int32_t FrameHeight(int32_t slot, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(GlobalSpriteAt(slot), frame);
  return f != nullptr && f->image ? f->image->height : 0;
}

// B: the chat background's height; K: the size handle's second frame's height.
int32_t BackgroundHeight() {
  return FrameHeight(2, 0);
}
int32_t HandleHeight() {
  return FrameHeight(4, 1);
}

void AddSizeHandle(CGUIDialog& window) {
  CGUIButton* handle = nullptr;
  if (window.AddButton(kChatSizeHandle, 0, 17, GlobalSpriteAt(4), 0, 0, &handle) &&
      handle != nullptr)
    handle->SetSize(402, 26);
}

// Reads the input background's position, so callers move that control first. The rectangles of all
// controls are refreshed even when the background or the line is missing.
void PlaceInputLine(CGUIDialog& window) {
  CGUIControl* back = window.GetControlById(kChatInputBack);
  CGUIControl* line = window.GetControl(kChatInputLine, kGuiIMEEditBox);
  if (back != nullptr && line != nullptr) line->SetLocation(back->x + 87, back->y + 5);
  for (int32_t i = 0; i < window.controls.GetSize(); ++i)
    if (CGUIControl* c = window.controls.GetAt(i)) c->UpdateRects();
}

// Measures from the window's bottom edge, so window.height must be final before the call: a height
// of 91 puts the button at 68 and the caption at 71.
void PlaceCaptionRow(CGUIDialog& window) {
  if (CGUIControl* button = window.GetControlById(kChatTargetButton))
    button->SetY(window.height - 23);
  if (CGUIControl* caption = window.GetControlById(kChatTargetCaption))
    caption->SetY(window.height - 20);
}

// The cast relies on GetControl being asked for the list box type; a null result stays null, and
// callers check for it.
CGUIListBox* ChatList(CGUIDialog& window) {
  return static_cast<CGUIListBox*>(window.GetControl(kChatList, kGuiListBox));
}

}  // namespace

ChatDialogs& GetChatDialogs() {
  return ProcessOwned<ChatDialogs>();
}

// Window state: MyStageChat in stage/my_stage_chat.h, through Chat().
void BuildChatArea() {
  GetChatDialogs().BuildChatDialogs();
  PumpOneMessage();
}

CGUIDialog& ChatDialogs::Window() {
  return g_window;
}
CGUIDialog& ChatDialogs::FilterBar() {
  return g_filterBar;
}
CGUIDialog& ChatDialogs::TargetMenu() {
  return g_targetMenu;
}

void ChatDialogs::BuildChatDialogs() {
  if (built_) return;
  built_ = true;
  const int32_t screenHeight = GetScreenHeight();
  const int32_t K = HandleHeight();

  // The chat window.
  CGUIDialog& w = g_window;
  w.id = kChatWindowDialogId;
  w.callback = &OnGUIEvent;
  w.width = FrameWidth(2, 0);
  w.AddStatic(kChatListFrame, 0, 20, GlobalSpriteAt(3), 0, 0, nullptr);
  CGUIListBox* list = nullptr;
  if (w.AddListBox(kChatList, 3, 0, w.width - 8, 21, nullptr, 0, 0, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->rowHeight = kListRowHeight;
    list->textOffsetX = 7;
    list->textOffsetY = 2;
    list->UpdateRects();
  }
  w.SetVisible(1);
  const int32_t listHeight = list != nullptr ? list->height : 0;
  CGUIStatic* back = nullptr;
  if (w.AddStatic(kChatInputBack, 0, listHeight, GlobalSpriteAt(2), 0, 0, &back) && back != nullptr)
    back->SetY(listHeight + K + 9);
  // Provisional: it leaves out the list's height. The default branch of ResetChatLayout recomputes
  // it and moves the button and caption added below.
  w.height = BackgroundHeight() + K + 10;
  w.AddButton(kChatTargetButton, 6, w.height - 23, GlobalSpriteAt(15), 0, 0, nullptr);
  w.AddStatic(kChatTargetCaption, 42, w.height - 20, nullptr, 0, 0, nullptr);
  AddSizeHandle(w);
  const int32_t backX = back != nullptr ? back->x : 0;
  const int32_t backY = back != nullptr ? back->y : 0;
  w.AddIMEEditBox(kChatInputLine, nullptr, 100, 360, backX + 85, backY + 6, 350, 50, 1, nullptr);
  // Runs after the window's controls exist, because it finds them by id. The filter bar has no
  // boxes yet, so its part is skipped and the bar is placed further down.
  ResetChatLayout();
  w.SetLocation(0, screenHeight - w.height);
  w.UpdateRect();
  w.Refresh();
  GUIManager.hudList.Add(&w);

  // The filter bar: seven channel boxes and the chat-show box, all ticked.
  CGUIDialog& f = g_filterBar;
  f.id = kChatFilterBarDialogId;
  f.callback = &OnGUIEvent;
  f.width = 380;
  f.height = 35;
  f.SetVisible(1);
  struct Box {
    uint32_t id;
    int32_t x, y, slot;
  };
  static constexpr Box kBoxes[] = {
      {kChatFilterFirstBox, 3, 20, 447},      {kChatFilterWhisperBox, 53, 20, 448},
      {kChatFilterPartyBox, 103, 20, 449},    {kChatFilterGuildBox, 153, 20, 450},
      {kChatFilterAllianceBox, 203, 20, 451}, {kChatFilterTab5Box, 253, 20, 113},
      {kChatFilterLastBox, 303, 20, 1087},    {kChatAlwaysShownBox, 365, 27, 4}};
  for (const Box& b : kBoxes)
    f.AddCheckBox(b.id, b.x, b.y, GlobalSpriteAt(b.slot), 0, 1, 1, nullptr);
  // Needs the window's final y, which was set just above.
  f.SetLocation(w.x, w.y);
  f.UpdateRect();
  f.Refresh();
  GUIManager.hudList.Add(&f);

  // The target menu: seven radio buttons of one group, "all" chosen; hidden until opened.
  CGUIDialog& m = g_targetMenu;
  m.id = kChatTargetMenuDialogId;
  m.callback = &OnGUIEvent;
  m.sprite = GlobalSpriteAt(7);
  m.width = FrameWidth(7, 0);
  m.height = FrameHeight(7, 0) + 13;
  struct Target {
    uint32_t id;
    int32_t y, slot;
  };
  static constexpr Target kTargets[] = {{kChatTargetTab6, 3, 453}, {kChatTargetTab5, 19, 111},
                                        {kChatTargetTab4, 35, 12}, {kChatTargetTab1, 52, 8},
                                        {kChatTargetTab2, 67, 9},  {kChatTargetWhisper, 83, 10},
                                        {kChatTargetAll, 99, 11}};
  for (const Target& t : kTargets)
    m.AddRadioButton(t.id, 200, 3, t.y, GlobalSpriteAt(t.slot), 0, 0,
                     t.id == kChatTargetAll ? 1 : 0, nullptr);
  // The window was placed at x 0, so the button's own x also serves as the menu's screen x. For y,
  // a screen height of 768, a background of 26 and a menu of 130 give 768 + 10 - 26 - 130 = 622.
  const CGUIControl* targetButton = w.GetControlById(kChatTargetButton);
  m.SetLocation(targetButton != nullptr ? targetButton->x : 6,
                screenHeight + 10 - BackgroundHeight() - m.height);
  m.UpdateRect();
  m.Refresh();
  GUIManager.hudList.Add(&m);
}

// Keeps the present sizes when the list already pages two rows or more and the screen width
// matches the stored one; otherwise it restores the default layout. Either way the input line is
// placed again and the list scrolls to its end.
void ChatDialogs::ResetChatLayout() {
  CGUIDialog& w = g_window;
  CGUIListBox* list = ChatList(w);
  const bool stored =
      list != nullptr && list->scrollBar.pageSize >= 2 && GetScreenWidth() == ChatLayoutScreenWidth;
  if (!stored) {
    const int32_t K = HandleHeight();
    if (w.GetControlById(kChatSizeHandle) == nullptr) AddSizeHandle(w);
    if (CGUIControl* handle = w.GetControlById(kChatSizeHandle)) handle->SetSize(402, 26);
    if (CGUIControl* frame = w.GetControlById(kChatListFrame)) frame->SetY(K + 23);
    if (list != nullptr) {
      list->SetY(K + 21);
      list->SetSize(list->width, kDefaultListHeight);
      // Pads with blank rows at the top until there are two. The break matters: if insertion fails
      // the count stops growing and the loop would not end.
      while (list->GetItemCount() < kDefaultListHeight / kListRowHeight)
        if (list->InsertItem(0, u"", 0, 0) < 0) break;
      list->UpdateRects();
    }
    const int32_t listHeight = list != nullptr ? list->height : 0;
    CGUIControl* back = w.GetControlById(kChatInputBack);
    if (back != nullptr) back->SetY(listHeight + K + 9);
    PlaceInputLine(w);
    // With a list of 45, a background of 26 and K of 10 this gives 91, so on a screen 768 high the
    // window starts at y 677.
    w.height = listHeight + (back != nullptr ? back->height : 0) + K + 10;
    PlaceCaptionRow(w);
    w.SetLocation(w.x, GetScreenHeight() - w.height);
    w.UpdateRect();
    // The first box stands for the whole bar: without it the bar is not built yet and there is
    // nothing to move.
    if (g_filterBar.GetControlById(kChatFilterFirstBox) != nullptr) {
      for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id)
        if (CGUIControl* box = g_filterBar.GetControlById(id)) box->visible = 1;
      g_filterBar.SetLocation(g_filterBar.x, w.y);
      g_filterBar.UpdateRect();
      g_filterBar.Refresh();
    }
  }
  // Repeated because the kept layout skips the call above, and the default one has moved the
  // window since.
  PlaceInputLine(w);
  if (list != nullptr) list->scrollBar.ScrollToEnd();
  if (CGUIControl* line = w.GetControl(kChatInputLine, kGuiIMEEditBox)) line->UpdateRects();
  w.Refresh();
}

// Changes only the list and, when docked, the game info panel; ResizeChatWindow then fits the rest
// of the window around the new height.
void ChatDialogs::ResizeChatList(int32_t delta) {
  CGUIDialog& w = g_window;
  CGUIListBox* list = ChatList(w);
  // The row height is a divisor below, so zero must not get through.
  if (list == nullptr || list->rowHeight <= 0) return;
  const int32_t top = w.y;
  const int32_t R = list->rowHeight;
  const CGUIControl* back = w.GetControlById(kChatInputBack);
  const CGUIControl* handle = w.GetControlById(kChatSizeHandle);
  int32_t height = list->height + delta;
  // With 16-pixel rows the minimum is 44, still two whole rows. The cap to the screen comes
  // second, so it wins if the two conflict.
  if (height < 3 * R - 4) height = 3 * R - 4;
  const int32_t room = GetScreenHeight() - (back != nullptr ? back->height : 0) -
                       (handle != nullptr ? handle->height : 0);
  if (height > room) height = room;
  list->SetSize(list->width, height);
  const int32_t count = list->GetItemCount();
  const int32_t rows = height / R;
  CGUIDialog& panel = GetSystemDialogs().GameInfoTabDialog;
  // The panel counts as docked when it is at x 0 and its bottom lies 5 to 20 pixels above the chat
  // window's top. That top must be the one from before the resize, so ResizeChatWindow moves the
  // window only afterwards.
  if (panel.x == 0 && rows >= 2) {
    const int32_t gap = panel.y + panel.height - top;
    if (gap <= -5 && gap >= -20) {
      if (rows == 2)
        panel.y = GetScreenHeight() - 228;
      else if (rows < 38)
        panel.y -= delta;
      panel.UpdateRect();
    }
    panel.Refresh();
  }
  // Growing adds blank rows at the top, which keeps the messages at the bottom; the selected index
  // goes up by one to stay on the same message. From 45 to 77 pixels, rows go from 2 to 4.
  for (int32_t k = count; k < rows; ++k) {
    if (list->InsertItem(0, u"", 0, 0) < 0) break;
    const int32_t s = list->selected;
    if (s > -1 && s < list->GetItemCount() - 1) list->selected = s + 1;
  }
  // Shrinking takes back blank rows only. It stops at the first row with text, so no message is
  // lost and the list may keep more rows than fit.
  for (int32_t k = rows; k < count; ++k) {
    const ListBoxTextItem* first = list->GetItem(0);
    if (first == nullptr || first->text[0] != 0) break;
    const int32_t s = list->selected;
    list->RemoveItem(0);
    if (s > 0 && s <= list->GetItemCount()) list->selected = s - 1;
  }
  list->UpdateRects();
}

// The order matters: the list's final, clamped height sets the background's y and the window's
// height, which in turn set the caption row and the window's top, and the filter bar copies that
// top.
void ChatDialogs::ResizeChatWindow(int32_t delta) {
  CGUIDialog& w = g_window;
  ResizeChatList(delta);
  CGUIListBox* list = ChatList(w);
  const int32_t listHeight = list != nullptr ? list->height : 0;
  const int32_t K = HandleHeight();
  CGUIControl* back = w.GetControlById(kChatInputBack);
  if (back != nullptr) back->SetY(listHeight + K + 10);
  w.height = listHeight + (back != nullptr ? back->height : 0) + K + 10;
  PlaceCaptionRow(w);
  w.SetLocation(0, GetScreenHeight() - w.height);
  w.UpdateRect();
  if (list != nullptr) list->scrollBar.ScrollToEnd();
  g_filterBar.SetLocation(g_filterBar.x, w.y);
  g_filterBar.UpdateRect();
  g_filterBar.Refresh();
  PlaceInputLine(w);
  w.Refresh();
}

void ChatDialogs::Release() {
  for (CGUIDialog* d : {&g_window, &g_filterBar, &g_targetMenu}) {
    // Walks backwards so that a removal does not shift entries still to be checked.
    for (int32_t i = GUIManager.hudList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.hudList.GetAt(i) == d) GUIManager.hudList.Remove(i);
    d->RemoveAllControls();
    d->SetVisible(0);
  }
  // Lets the next BuildChatDialogs fill the same three dialogs again.
  built_ = false;
}

// Removes one blank padding row from the top of the given list. Nothing happens when the first row
// has text, when either control is missing or not a list box, or when the kChatList control holds
// one row or none.
void ChatDialogs::DropLeadingBlankChatLine(int32_t listId) {
  CGUIDialog& window = Window();
  auto* list =
      dynamic_cast<CGUIListBox*>(window.GetControl(static_cast<uint32_t>(listId), kGuiListBox));
  auto* chat = dynamic_cast<CGUIListBox*>(window.GetControl(kChatList, kGuiListBox));
  if (list == nullptr || chat == nullptr || chat->GetItemCount() <= 1) return;
  const ListBoxTextItem* first = list->GetItem(0);
  if (first != nullptr && first->text[0] == u'\0') list->RemoveItem(0);
}

}  // namespace vaelmoor
