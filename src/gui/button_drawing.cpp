/*
 * Draws the buttons whose picture depends on game state, such as points left, items in the pocket,
 * cooldowns, the selected row or a timer. RenderSpecialButton puts the button, its dialog and its
 * screen position into a Drawn and offers it to seven group functions in turn; the first to return
 * true ends the walk. True means handled, which includes buttons deliberately left undrawn, while
 * false hands the button to the general drawing. Drawing is not free of side effects: some
 * branches change visibility, position, size, the sprite or a countdown, and fades and blinks run
 * on counters kept outside the button.
 */
#include "gui/button_drawing.h"

#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "device/auto_hunt_port.h"
#include "gui/auction_ids.h"
#include "gui/auto_hunt_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_window_port.h"
#include "gui/dialog_objects_port.h"
#include "gui/event_integration_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_quest_ids.h"
#include "gui/item_rules_port.h"
#include "gui/item_work_ids.h"
#include "gui/key_config_port.h"
#include "gui/login_port.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/own_state_port.h"
#include "gui/parcel_service_ids.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/stage_flags_port.h"
#include "gui/system_dialog_ids.h"
#include "gui/war_result_panic_ids.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Both ends belong to the range. A negative signed id passed here turns into a huge unsigned
// value, so a skill id of -1 falls outside the ranges tested in this file.
bool In(uint32_t id, uint32_t low, uint32_t high) {
  return id >= low && id <= high;
}

// Frame order shared by the ordinary buttons: 0 idle, 1 hovered, 2 pressed. Pressed wins when both
// flags are set.
int32_t StateFrame(const CGUIButton& b) {
  return b.pressed ? 2 : (b.mouseOver ? 1 : 0);
}

// The button and where it is on the screen.
struct Drawn {
  CGUIButton& b;
  CGUIDialog& d;
  // Screen position taken once, before any group function runs. A branch that moves the button
  // afterwards must not rely on it.
  int32_t x;
  int32_t y;

  // Stores the frame in the button and draws it (nothing without a sprite).
  void Frame(int32_t frame, int32_t px, int32_t py) {
    // The index is stored even when there is no sprite, so the button's state stays current though
    // nothing is drawn.
    b.frameIndex = static_cast<uint32_t>(frame);
    if (b.sprite != nullptr) b.sprite->DrawFrame(frame, px, py);
  }
  void Frame(int32_t frame) { Frame(frame, x, y); }
  // Same as Frame, with an ARGB colour whose top byte is the opacity.
  void FrameEx(int32_t frame, int32_t px, int32_t py, uint32_t colour) {
    b.frameIndex = static_cast<uint32_t>(frame);
    if (b.sprite != nullptr)
      b.sprite->DrawFrameEx(frame, px, py, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  // Blink: pressed 2, hovered 1, else a for 20 updates and b for the next 20.
  void Blink(int32_t a, int32_t c, int32_t px, int32_t py) {
    int32_t frame = StateFrame(b);
    // The phase comes from the global update counter, so buttons that blink this way change
    // together. Counter 59 gives 59 % 40 = 19 and the first frame, counter 60 gives 20 and the
    // second.
    if (!b.pressed && !b.mouseOver) frame = (UpdateFrameCounter % 40) < 20 ? a : c;
    Frame(frame, px, py);
  }
  void Blink(int32_t a, int32_t c) { Blink(a, c, x, y); }
};

// A missing dialog or a missing button counts as not visible, so callers need no null checks of
// their own.
bool ButtonVisibleIn(uint32_t dialogId, uint32_t buttonId) {
  CGUIDialog* d = FindDialog(dialogId);
  if (d == nullptr) return false;
  CGUIControl* c = d->GetControl(buttonId, kGuiButton);
  return c != nullptr && c->visible;
}

bool StaticVisible(const CGUIDialog& d, uint32_t staticId) {
  CGUIControl* c = d.GetControl(staticId, kGuiStatic);
  return c != nullptr && c->visible;
}

bool RadioChecked(const CGUIDialog& d, uint32_t radioId) {
  // The cast depends on the control type passed to GetControl; change both together.
  auto* radio = static_cast<CGUIRadioButton*>(d.GetControl(radioId, kGuiRadioButton));
  return radio != nullptr && radio->checked;
}

// A text from the string table used as a format with no arguments: it passes the checked
// formatter, so a stray conversion prints as text ("%%" becomes "%").
std::u16string TableFormat(int32_t textId) {
  return FormatW(StringText(textId));
}

CTextRenderer* Renderer() {
  return GetGuiServices().textRenderer;
}

bool ItemBeingDragged() {
  return HeldItemRef.itemId > 0;
}

// Pocket 3 holds a section-6 item of that kind and subkind (any subkind when -1).
bool Pocket3HasSection6(int32_t kind, int32_t subkind, int32_t subkind2 = -2) {
  // The kind must be equal and the subkind must equal one of the two given values. Slots with an
  // item id of 0 or less are skipped before the lookup.
  OwnStatePort& own = GetOwnStatePort();
  ItemRulesPort& items = GetItemRulesPort();
  for (int32_t i = 0; i < kOwnPocketSlots; ++i) {
    const int32_t id = own.GetItemRecord(3, i).itemId;
    int32_t k = 0;
    int32_t s = 0;
    if (id > 0 && items.FindSection6(id, &k, &s) && k == kind && (s == subkind || s == subkind2))
      return true;
  }
  return false;
}

bool Pocket3HasItem(int32_t itemId) {
  OwnStatePort& own = GetOwnStatePort();
  for (int32_t i = 0; i < kOwnPocketSlots; ++i)
    if (own.GetItemRecord(3, i).itemId == itemId) return true;
  return false;
}

// The skill of a skill-window row button: the list's first visible row plus the button's place
// in its group. Rows outside the tab's list come back empty.
OwnSkillRow SkillOfRow(const CGUIDialog& d, uint32_t id, uint32_t firstId, int32_t tab,
                       int32_t* rowOut) {
  int32_t first = 0;
  if (auto* list = static_cast<CGUIListBoxSCol*>(d.GetControl(kSkillWindowList, kGuiListBoxSCol)))
    first = list->scrollBar.position;
  // With the list scrolled to position 5, the third button of the group (id - firstId = 2) stands
  // for row 7. Without a list the scroll position counts as 0.
  const int32_t row = first + static_cast<int32_t>(id - firstId);
  // Written before the range check, so the caller gets the row number even when the returned skill
  // row is empty.
  if (rowOut != nullptr) *rowOut = row;
  // Tab 0 means that no tab radio is checked; it yields an empty row rather than a lookup.
  if (row < 0 || tab < 1) return {};
  return GetOwnStatePort().SkillRow(tab, row);
}

void TwoLineTooltip(int32_t firstText, int32_t secondText, uint32_t secondColour, int32_t px,
                    int32_t py, bool setWidth) {
  CTextRenderer* r = Renderer();
  if (r == nullptr) return;
  const std::u16string first = TableFormat(firstText);
  const std::u16string second = TableFormat(secondText);
  // Heading in font slot 5 and body in slot 6. Slot 0 is selected again at the end, because the
  // text functions here leave that slot behind them.
  SelectGuiFontSlot(5);
  if (setWidth) r->SetTooltipWidth(-1);
  r->AddParagraph(first, 0x11000, 0.8f, 0xFFA5FB29);
  SelectGuiFontSlot(6);
  r->AddLine(second, 0x11000, 1.0f, secondColour, true);
  r->FlushAsTooltip(px, py, false, false, false);
  SelectGuiFontSlot(0);
}

// ---- Character, inventory and skill windows.

bool CharacterWindowButton(Drawn& w) {
  const uint32_t id = w.b.id;
  OwnStatePort& own = GetOwnStatePort();
  if (In(id, kCharacterFirstStatUpButton, kCharacterLastStatUpButton) ||
      In(id, kCharacterFirstStatUp10Button, kCharacterLastStatUp10Button)) {
    // Frame 2 serves both as the pressed and as the unavailable look, so with no points left
    // hovering changes nothing.
    w.Frame((own.StatPoints() == 0 || w.b.pressed) ? 2 : (w.b.mouseOver ? 1 : 0));
    return true;
  }
  if (id == kCharacterAutoButton) {
    // The automatic button needs at least 4 points: with 3 it stays on frame 2, with 4 it reacts
    // to the mouse.
    w.Frame((own.StatPoints() < 4 || w.b.pressed) ? 2 : (w.b.mouseOver ? 1 : 0));
    return true;
  }
  if (In(id, kCharacterFirstStatDownButton, kCharacterLastStatDownButton)) {
    // The button's id gives the subkind it needs: id 10102 looks for subkind 2. Subkind 5 is
    // accepted for every button of this group.
    const bool usable = Pocket3HasSection6(18, static_cast<int32_t>(id - 10100), 5);
    w.Frame(usable && !w.b.pressed ? (w.b.mouseOver ? 1 : 0) : 2);
    return true;
  }
  if (id == kCharacterRarodaLinkBuffButton) {
    // Drawn straight through the sprite, so the stored frame index is left for the Frame call
    // below. It is placed from the dialog's left edge, not from the button's, and lies under the
    // button.
    if (w.b.sprite != nullptr) w.b.sprite->DrawFrame(3, w.d.x + 15, w.y - 6);
    if (w.b.mouseOver) {
      GetFeatureWindowPort().DrawRarodaLinkBuffInfo(w.x + 140, w.y + 100);
      w.Frame(1);
    } else {
      w.Frame(0);
    }
    return true;
  }
  return false;
}

bool InventoryButton(Drawn& w) {
  const uint32_t id = w.b.id;
  if (id == kInventoryGarbageButton) {
    // The two pictures have their own offsets, (+2, -5) at rest and (+1, -7) when hovered or
    // pressed. Pressed shares the hovered frame.
    if (!w.b.pressed && !w.b.mouseOver)
      w.Frame(0, w.x + 2, w.y - 5);
    else
      w.Frame(1, w.x + 1, w.y - 7);
    // No tooltip while an item is being dragged over the button.
    if (w.b.mouseOver && !ItemBeingDragged())
      TwoLineTooltip(110004, 110005, 0xFF43CEFF, w.x - 1 + 30, w.y - 2 + 30, true);
    return true;
  }
  if (id == kInventoryExtendButton) {
    if (w.b.sprite != nullptr) w.b.sprite->DrawFrame(3, w.d.x + 15, w.y - 6);
    w.Frame(StateFrame(w.b));
    return true;
  }
  if (In(id, kInventoryRarodaButton, kInventoryLastRarodaButton)) {
    DialogObjectsPort& objects = GetDialogObjectsPort();
    const bool marked = objects.SelectBoxMode() == 2;
    // Mode 2 of the select box marks the button with frame 4, which beats the hovered look but not
    // the pressed one.
    const int32_t frame = w.b.pressed ? 2 : (marked ? 4 : (w.b.mouseOver ? 1 : 0));
    // The object is drawn before the button, so the button ends up on top of it.
    if (marked && objects.SelectBoxObjectExists() && objects.SelectBoxObjectShown())
      objects.DrawSelectBoxObject();
    w.Frame(frame);
    return true;
  }
  return false;
}

// Handles the four button columns of the skill rows. Each turns its id into a list row through
// SkillOfRow, so what a button shows follows the scroll position and the checked tab.
bool SkillWindowButton(Drawn& w) {
  const uint32_t id = w.b.id;
  OwnStatePort& own = GetOwnStatePort();
  ItemRulesPort& items = GetItemRulesPort();
  // Only the skill window's own buttons read the tab: the radio walk is left out for the rest.
  if (!In(id, kSkillFirstLevelUpButton, kSkillLastLevelUpButton) &&
      !In(id, kSkillFirstResetButton, kSkillLastResetButton) &&
      !In(id, kSkillFirstToggleButton, kSkillLastToggleButton) &&
      !In(id, kSkillFirstRowButton, kSkillLastRowButton))
    return false;
  const int32_t tab = CheckedSkillTab(w.d);
  if (In(id, kSkillFirstLevelUpButton, kSkillLastLevelUpButton)) {
    int32_t frame = own.SkillPoints() == 0 ? 2 : StateFrame(w.b);
    const int32_t skill = SkillOfRow(w.d, id, kSkillFirstLevelUpButton, tab, nullptr).skillId;
    if (skill == 0) frame = 2;
    // On tab 1 these skills keep the unavailable frame however many points are left: ids 90000 to
    // 99999, 5, 2010 to 3037, and the one the own state excludes.
    if (tab == 1 && (In(skill, 90000, 99999) || skill == 5 || skill == own.ExcludedSkillId() ||
                     (skill >= 2010 && skill <= 3037)))
      frame = 2;
    w.Frame(frame);
    return true;
  }
  if (In(id, kSkillFirstResetButton, kSkillLastResetButton)) {
    // Which item enables a reset depends on the tab: on tab 1 a section-6 item of kind 19 and
    // subkind 1, on tabs 2 and 3 subkind 2 or item 8841019, from tab 4 on just item 8841019. With
    // no tab checked it stays false.
    bool hasItem = false;
    if (tab == 1)
      hasItem = Pocket3HasSection6(19, 1);
    else if (tab == 2 || tab == 3)
      hasItem = Pocket3HasSection6(19, 2) || Pocket3HasItem(8841019);
    else if (tab >= 4)
      hasItem = Pocket3HasItem(8841019);
    const OwnSkillRow row = SkillOfRow(w.d, id, kSkillFirstResetButton, tab, nullptr);
    // A row at level 1 shows the unavailable frame even when the item is there, as do rows with
    // skill id 0 or -1.
    const bool usable = hasItem && row.skillId != 0 && row.skillId != -1 && row.level != 1;
    w.Frame(usable && !w.b.pressed ? (w.b.mouseOver ? 1 : 0) : 2);
    return true;
  }
  if (In(id, kSkillFirstToggleButton, kSkillLastToggleButton)) {
    // Returning true without drawing is intended: false would pass the button on to the general
    // drawing.
    if (tab != 2) return true;
    int32_t row = 0;
    const int32_t skill = SkillOfRow(w.d, id, kSkillFirstToggleButton, tab, &row).skillId;
    uint8_t toggle = 0;
    // This button is drawn for a toggle skill that the list does not contain but the lookup finds.
    // Skills already contained are the business of the row button further down, so the two
    // conditions must stay opposite.
    if (skill == -1 || !items.FindSkillToggleFlag(skill, &toggle) || toggle == 0 ||
        own.ToggleListContains(skill) || !own.ToggleListLookup(skill))
      return true;
    const uint8_t need = own.ToggleRequirement(skill);
    const uint8_t have = own.ToggleCapacity();
    // Frame 3 means that the capacity is too small: need 3 and have 2 gives 3, whatever the mouse
    // does. Once it suffices, pressed beats the selected row (4), which beats hovered.
    int32_t frame = 3;
    if (have >= need)
      frame = w.b.pressed ? 2 : (row == own.SelectedToggleRow() ? 4 : (w.b.mouseOver ? 1 : 0));
    w.Frame(frame);
    return true;
  }
  if (In(id, kSkillFirstRowButton, kSkillLastRowButton)) {
    // Without item 8841016 nothing is drawn and the visible flag keeps its last value.
    if (tab != 2 || !Pocket3HasItem(8841016)) return true;
    const int32_t skill = SkillOfRow(w.d, id, kSkillFirstRowButton, tab, nullptr).skillId;
    uint8_t toggle = 0;
    // A toggle skill in the list shows its switch; every other row hides it (also a toggle skill
    // the list neither holds nor finds, and a skill without an information record).
    const bool show = skill != -1 && items.FindSkillToggleFlag(skill, &toggle) && toggle != 0 &&
                      own.ToggleListContains(skill);
    // The flag is set while drawing, because scrolling can put another skill behind the same
    // button.
    w.b.visible = show ? 1 : 0;
    if (show) w.Frame(StateFrame(w.b));
    return true;
  }
  return false;
}

// ---- Quest, pet, parcel and HUD windows.

void QuestCallTitle(const CGUIDialog& d) {
  CTextRenderer* r = Renderer();
  if (r == nullptr) return;
  const std::u16string text = TableFormat(1032009);
  SelectGuiFontSlot(0);
  // Placed from the dialog's corner rather than the button's, so the title sits in the same spot
  // whether the open or the collapse button draws it.
  r->DrawText(d.x + 110, d.y + 5, text, 0x11001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
  r->Flush();
}

// Many cases look the button up again by dialog and id and draw just when that control is visible.
// They return true either way, so a hidden button does not reach the general drawing.
bool QuestAndParcelButton(Drawn& w) {
  const uint32_t id = w.b.id;
  switch (id) {
    case kParcelDeleteButton:
      w.Frame(StateFrame(w.b));
      if (w.b.mouseOver && !ItemBeingDragged())
        TwoLineTooltip(1045022, 160500, 0xFF39CEFF, w.x + 30, w.y + 30, false);
      return true;
    case kQuestJournalAcceptButton:
    case kQuestJournalRefuseButton:
      if (ButtonVisibleIn(kQuestJournalDialogId, id)) w.Frame(StateFrame(w.b));
      return true;
    case kQuestJournalCompleteButton:
      // This blink alternates frames 4 and 3, unlike the other completing buttons here, which
      // alternate 0 and 3. Hovered and pressed still give 1 and 2.
      if (ButtonVisibleIn(kQuestJournalDialogId, id)) w.Blink(4, 3);
      return true;
    case kNpcSayCompleteButton:
      if (ButtonVisibleIn(kNpcDialogId, kNpcSayCompleteButton)) w.Blink(0, 3);
      return true;
    case kItemQuestAcceptButton:
    case kItemQuestCompleteButton:
      if (ButtonVisibleIn(kItemQuestDialogId, id)) w.Blink(0, 3);
      return true;
    case kSystemMenuExitButton:
      if (ButtonVisibleIn(kSystemMenuSecondDialogId, id)) w.Blink(0, 3);
      return true;
    case kQuestLevelAcceptButton:
    case kQuestLevelCancelButton:
      if (ButtonVisibleIn(kQuestDialogId, id)) w.Frame(StateFrame(w.b), w.x - 12, w.y - 9);
      return true;
    case kQuestLevelCompleteButton:
      if (ButtonVisibleIn(kQuestDialogId, id)) w.Blink(0, 3, w.x - 46, w.y - 9);
      return true;
    case kQuestCallOpenButton:
      // Here the title appears even without a sprite, whereas the collapse button below leaves
      // before the title when it has none.
      if (w.b.sprite != nullptr) w.Frame(StateFrame(w.b));
      QuestCallTitle(w.d);
      return true;
    case kQuestCallCollapseButton:
      if (w.b.sprite == nullptr) return true;
      w.Frame(StateFrame(w.b));
      QuestCallTitle(w.d);
      return true;
    default:
      return false;
  }
}

// Unfolds the pet bar when the mouse is over the action button and folds it again once the cursor
// has left two zones around it. Both checks run in one call, so a bar just unfolded is tested
// against the zones at once.
void PetStateBarFolding(Drawn& w) {
  CGUIDialog* bar = FindDialog(kPetBarDialogId);
  if (bar == nullptr) return;
  // The first mode button stands for the whole bar: visible means unfolded. The helper below
  // switches the mode buttons together to keep that true.
  CGUIControl* first = bar->GetControl(kPetBarGetItemButton, kGuiButton);
  auto setModeButtons = [bar](uint8_t show) {
    for (uint32_t id = kPetBarGetItemButton; id <= kPetBarBothButton; ++id)
      if (CGUIControl* c = bar->GetControl(id, kGuiButton)) c->visible = show;
  };
  if (w.b.mouseOver && first != nullptr && !first->visible && CurrentTheme() != 102) {
    bar->width = 193;
    bar->height = 99;
    bar->UpdateRect();
    setModeButtons(1);
  }
  if (first == nullptr || !first->visible) return;
  const int32_t cx = GuiMouse.x;
  const int32_t cy = GuiMouse.y;
  const Rect& r = w.b.rcScreen;
  // Zone one is as wide as the button and 80 high; zone two is a strip 151 wide, from 50 to 88
  // below the top. With the button's corner at (100, 200), a cursor at (230, 260) is inside the
  // strip and keeps the bar open.
  const Rect a{r.left, r.top, r.right, r.top + 80};
  const Rect b{r.left, r.top + 50, r.left + 151, r.top + 88};
  if (PtInRect(a, cx, cy) || PtInRect(b, cx, cy)) return;
  // The folded size is that of the picture in slot 344. If the picture is not loaded the bar keeps
  // its size, but the mode buttons are hidden all the same.
  if (jSpriteFrame* frame = SpriteSet::GetFrame(&GlobalSpriteTable()[344], 0);
      frame != nullptr && frame->image) {
    bar->width = frame->image->width;
    bar->height = frame->image->height;
  }
  bar->UpdateRect();
  setModeButtons(0);
}

// The pet mode buttons: -1 draws nothing, 0 unavailable, 1 available.
int32_t PetModeAvailability(uint32_t id, int32_t* mode) {
  const ScenePetView pet = GetDialogObjectsPort().OwnPet();
  // Another character's pet counts like no pet at all.
  if (!pet.present || pet.ownerId != GetStageFlagsPort().MyCharacterId()) return -1;
  const bool stateBar = In(id, kPetBarGetItemButton, kPetBarBothButton);
  // The mode is the button's distance from the first button of its own group, so the ids of a
  // group must stay consecutive and in mode order. It also indexes the four requirements below.
  const int32_t m =
      static_cast<int32_t>(stateBar ? id - kPetBarGetItemButton : id - kPetGetItemButton);
  *mode = m;
  // The call button needs no level, so it is answered before the requirements are looked up.
  if (id == kPetCallButton) return 1;
  int8_t requirements[4] = {};
  if (!GetItemRulesPort().FindPetRequirements(GetOwnStatePort().PetItemIdInUse(), requirements))
    return -1;
  const int32_t r = requirements[m];
  const int32_t level = stateBar ? pet.barLevel : pet.windowLevel;
  if (r == 1) return 1;
  // The first two modes of the state bar accept a requirement of 0, the others need one above 0.
  // With requirement 0 and level 5, bar mode 0 is available (1) but bar mode 2 is not (0).
  if (stateBar && m < 2) return level >= r ? 1 : 0;
  return (r > 0 && level >= r) ? 1 : 0;
}

void MenuButtonTooltip() {
  CTextRenderer* r = Renderer();
  if (r == nullptr) return;
  StageFlagsPort& stage = GetStageFlagsPort();
  SelectGuiFontSlot(6);
  r->penY -= 4;
  const int32_t cooldown = stage.MenuCooldown();
  if (cooldown > 0) {
    // Rounded so that the text never reaches 0 while the cooldown runs: 45 gives 45 / 20 + 1 = 3,
    // and 19 gives 1.
    const std::u16string text = FormatW(StringText(100070), cooldown / 20 + 1);
    r->AddLine(text, 0x1001, 1.0f, 0xFFFFFF32, true);
  } else {
    const std::u16string money = FormatNumberWithCommas(stage.DisplayedMoney());
    r->AddLine(FormatW(StringText(190101), money), 0x1001, 1.0f, 0xFFFFFF32, true);
    r->penY += 8;
    for (auto [textId, colour] : {std::pair<int32_t, uint32_t>{190100, 0xFFFFFFFF},
                                  std::pair<int32_t, uint32_t>{1130014, 0xFFFF3232}}) {
      // At most 256 bytes with its terminator, cut on a whole character.
      const std::string narrow = WideToMultiByte(ClientCodePage, TableFormat(textId));
      r->AddLineA(CutToByteLimit(ClientCodePage, narrow, 255), 1, 1.0f, colour);
    }
  }
  SelectGuiFontSlot(0);
  // The block height is read after the lines were added and before the flush, so the tooltip
  // clears the cursor by 20 however many lines it has.
  r->FlushAsTooltip(GuiMouse.x, GuiMouse.y - r->GetTextBlockHeight() - 20, false, false, false);
}

int32_t KeyCaptionAction(uint32_t id) {
  // One entry per id, in id order starting at kSubmenuStatusButton; a button added inside that
  // range needs its entry here. The value -1000 marks a button without a key picture, which the
  // caller tests for.
  static constexpr int32_t kCodes[] = {0, 1, 4, 3, -1000, 5, 46, 6, 7, 61, 8, 65, 42, 41};
  if (In(id, kSubmenuStatusButton, kSubmenuWorldMapButton))
    return kCodes[id - kSubmenuStatusButton];
  return -2;  // 29072 to 29075
}

bool PetAndHudButton(Drawn& w) {
  const uint32_t id = w.b.id;
  StageFlagsPort& stage = GetStageFlagsPort();
  if (id == kPetBarActionButton) {
    w.b.frameIndex = 1;
    // On a restricted stage the button is tinted and the folding is skipped, so the bar stays as
    // it is.
    if (stage.StageRestricted()) {
      w.FrameEx(1, w.x, w.y, 0xC8959595);
      return true;
    }
    w.Frame(1);
    PetStateBarFolding(w);
    return true;
  }
  if (In(id, kPetBarGetItemButton, kPetBarBothButton) ||
      In(id, kPetGetItemButton, kPetBothButton)) {
    int32_t mode = 0;
    // A negative answer draws nothing, 0 draws frame 0, and an available mode that is already
    // active gets frame 1. The remaining case goes to the general path so that the mouse states
    // show.
    const int32_t available = PetModeAvailability(id, &mode);
    if (available < 0) return true;
    if (available == 0) {
      w.Frame(0);
      return true;
    }
    if (GetDialogObjectsPort().OwnPet().mode == mode) {
      w.Frame(1);
      return true;
    }
    return false;  // the general path
  }
  if (id == kMenuSoulShopButton) {
    // During the cooldown the frame stays 0 and ignores the mouse, though the tooltip still opens
    // and then shows the time left.
    w.Frame(stage.MenuCooldown() > 0 ? 0 : StateFrame(w.b));
    if (w.b.mouseOver && !stage.HudMarkerPresent()) {
      w.d.focus = 1;
      MenuButtonTooltip();
    }
    return true;
  }
  if (In(id, kSubmenuStatusButton, kSubmenuGameExitButton)) {
    w.Frame(0);
    const int32_t code = KeyCaptionAction(id);
    if (code != -1000) {
      KeyConfigPort& keys = GetKeyConfigPort();
      const int32_t f = keys.FindKeyFrame(code);
      jSprite* picture = keys.KeyPictureSprite();
      if (f >= 0 && f <= 69)
        if (jSpriteFrame* frame = SpriteSet::GetFrame(picture, f); frame != nullptr && frame->image)
          picture->DrawFrame(f, w.d.x + w.b.x - frame->image->width + 34, w.d.y + w.b.y + 22);
    }
    w.d.Refresh();
    return true;
  }
  if (id == 29109) {
    int32_t frame = StateFrame(w.b);
    // Unseen entries override the mouse states: frame 2 for 40 updates, then 1 for 40. Counter 130
    // gives 130 % 80 = 50, so frame 1.
    if (GetOwnStatePort().UnseenQuestEntries() > 0) frame = (UpdateFrameCounter % 80) < 40 ? 2 : 1;
    w.Frame(frame);
    return true;
  }
  if (id == kHelperCloseButton) {
    double ax = 0.0;
    double ay = 0.0;
    if (!ButtonVisibleIn(kHelperDialogId, id) || !stage.HelperAnchorPosition(&ax, &ay)) return true;
    // The button follows an anchor given in screen coordinates: an anchor height of 400 puts it at
    // 285. It is then drawn at its own new position, because w.x and w.y were taken before the
    // move and include the dialog's offset.
    w.b.SetX(static_cast<int32_t>(ax));
    w.b.SetY(static_cast<int32_t>(ay - 115.0));
    w.Frame(StateFrame(w.b), w.b.x, w.b.y);
    return true;
  }
  return false;
}

// ---- Chat, login, auto-hunt and hell-dungeon windows.

int32_t ChatTargetSlot(uint8_t mode) {
  // The chat target mode indexes the sprite slot directly, for example mode 5 gives slot 112.
  // Modes from 7 up give -1, which the caller takes as no picture.
  static constexpr int32_t kSlots[] = {16, 13, 14, 15, 17, 112, 454};
  return mode < 7 ? kSlots[mode] : -1;
}

// Gives the place of the selection picture relative to the button. The default is (-7, -9) and the
// listed ids replace one or both parts: 38106 gives (-8, -9), 38109 gives (-7, -10).
bool HellSelectionOffset(uint32_t id, int32_t* dx, int32_t* dy) {
  *dx = -7;
  *dy = -9;
  if (id == 38100)
    *dx = -6;
  else if (id == 38101 || id == 38109)
    *dy = -10;
  else if (In(id, 38102, 38104)) {
    *dx = -6;
    *dy = -10;
  } else if (id == 38106 || id == 38108 || In(id, 38115, 38117))
    *dx = -8;
  else if (id == 38120 || id == 38121) {
    *dx = -5;
    *dy = -10;
  }
  return true;
}

bool ChatLoginHuntHellButton(Drawn& w) {
  const uint32_t id = w.b.id;
  if (id == kChatSizeHandle) {
    // With the option on, the handle stays at opacity 180. Otherwise each draw adds a fade step to
    // a value that outlives the call.
    if (GetChatWindowPort().ChatShowOption()) {
      ChatHandleAlpha = 180;
    } else {
      ChatHandleAlpha += GetChatWindowPort().ChatFadeStep(ChatHandleAlpha, 180);
      // The limits matter because the value is shifted into the top byte of the colour: -1 would
      // become 0xFF there and show the handle fully opaque.
      if (ChatHandleAlpha < 0) ChatHandleAlpha = 0;
      if (ChatHandleAlpha > 180) ChatHandleAlpha = 180;
    }
    const uint32_t colour = (static_cast<uint32_t>(ChatHandleAlpha) << 24) | 0xFFFFFF;
    w.FrameEx(1, w.x, w.y, colour);
    // The second half of the handle hangs on the dialog's right edge. With the dialog at 0, width
    // 400, button x 0 and an image 16 wide, it is drawn at 400 - 16 - 5 = 379, so it follows a
    // resize.
    if (jSpriteFrame* right = SpriteSet::GetFrame(w.b.sprite, 2); right != nullptr && right->image)
      w.b.sprite->DrawFrameEx(2, w.d.x + w.d.width + w.b.x - right->image->width - 5,
                              w.d.y + w.b.y + 10, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    return true;
  }
  if (id == kChatTargetButton) {
    // A mode whose picture the table does not hold keeps the current one: an empty slot would
    // leave the button undrawn, and a player could not find it.
    const int32_t slot = ChatTargetSlot(GetChatWindowPort().ChatTargetMode());
    if (slot >= 0 && SpriteSet::GetFrame(&GlobalSpriteTable()[slot], 0) != nullptr)
      w.b.sprite = &GlobalSpriteTable()[slot];
    w.Frame(StateFrame(w.b));
    return true;
  }
  if (id == 30001 || id == 30003) {
    // A login request under way holds the pressed picture until it is no longer pending.
    w.Frame((GetLoginPort().LoginRequestPending() || w.b.pressed) ? 2 : (w.b.mouseOver ? 1 : 0));
    return true;
  }
  // The auto-hunt buttons below take the dialog's opacity as their alpha, so they fade with their
  // window.
  const uint32_t fade = (static_cast<uint32_t>(w.d.opacity) << 24) | 0xFFFFFF;
  if (id == kAutoHuntMinimize || id == kAutoHuntPercentOpen || id == kAutoHuntSelfCharge ||
      In(id, kAutoHuntPlay, kAutoHuntClose) || id == kAutoHuntGuidePrev ||
      id == kAutoHuntGuideNext) {
    w.FrameEx(StateFrame(w.b), w.x, w.y, fade);
    return true;
  }
  if (id == kAutoHuntAutoCharge) {
    if (w.b.sprite != nullptr)
      w.b.sprite->DrawFrameEx(0, w.x, w.y, 1, 1.0f, 0.0f, fade, 0.0f, 0.0f);
    int32_t frame = StateFrame(w.b);
    // Frames 3 to 5 repeat the idle, hovered and pressed order for the case that the option is not
    // set to 1.
    if (GetFeatureWindowPort().AutoHuntOptionFlag() != 1)
      frame = w.b.pressed ? 5 : (w.b.mouseOver ? 4 : 3);
    w.FrameEx(frame, w.x, w.y, fade);
    return true;
  }
  if (id == kAutoHuntMiniToggle) {
    int32_t frame = 0;
    if (GetAutoHuntPort().AutoHuntRunning()) frame = GetFeatureWindowPort().AutoHuntRunFrame();
    w.Frame(frame);
    return true;
  }
  // The two ids taken out of the range are not handled here and go on to the next group.
  if (In(id, 38100, 38131) && id != 38107 && id != 38124) {
    int32_t selectedId = -1;
    const bool selected = GetFeatureWindowPort().HellDungeonSelection(&selectedId) &&
                          selectedId == static_cast<int32_t>(id);
    // The selected entry borrows the hovered frame; the selection picture is added last, over the
    // button and its icon.
    const int32_t frame = w.b.pressed ? 2 : ((w.b.mouseOver || selected) ? 1 : 0);
    if (In(id, 38100, 38104))
      w.Frame(frame, w.x + 1, w.y - 1);
    else
      w.Frame(frame);
    if (id == 38119) {
      jSprite* icon = GetFeatureWindowPort().WarStatusIconSprite();
      int32_t iconFrame = 1;
      // Counts draws of this button. The values 80 down to 41 show frame 2 (40 draws), then 40
      // down to -1 show frame 1 (42 draws), after which it starts again at 80.
      if (HellBadgeBlinkCounter < 0) {
        HellBadgeBlinkCounter = 80;
        iconFrame = 2;
      } else {
        --HellBadgeBlinkCounter;
        iconFrame = HellBadgeBlinkCounter > 40 ? 2 : 1;
      }
      if (icon != nullptr) {
        icon->DrawFrame(0, w.x, w.y + 3);
        icon->DrawFrame(iconFrame, w.x + 13, w.y + 6);
      }
    }
    if (selected) {
      int32_t dx = 0;
      int32_t dy = 0;
      HellSelectionOffset(id, &dx, &dy);
      GlobalSpriteTable()[765].DrawFrameEx(0, w.x + dx, w.y + dy, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f,
                                           0.0f);
    }
    return true;
  }
  return false;
}

// ---- Feature and event windows.

void WarCountdownButton(Drawn& w) {
  // Pressing starts a countdown of 2400 draws, and this function takes one off per draw. While it
  // runs, the button shows frame 0 and hovering opens a tooltip with the remainder divided by 40.
  CGUIButton& b = w.b;
  int32_t frame = 0;
  if (b.pressed) {
    // Chosen before the countdown is started below, so the first pressed draw still shows frame 2
    // and the following ones show 0.
    frame = b.countdown > 0 ? 0 : 2;
    b.countdownActive = 1;
    if (b.countdown <= 0) b.countdown = 2400;
  } else if (b.mouseOver) {
    frame = 2;
    if (b.countdown < 2400 && b.countdownActive) {
      frame = 0;
      if (CTextRenderer* r = Renderer()) {
        SelectGuiFontSlot(6);
        r->penY -= 3;
        r->AddLine(FormatW(StringText(100070), b.countdown / 40), 0x10000, 1.0f, 0xFFFFFF32, true);
        SelectGuiFontSlot(0);
        r->FlushAsTooltip(w.x + 29, w.y - 30, false, false, false);
      }
    }
  }
  // Runs in the same call as the start, so the value is 2399 after the first draw and the tooltip
  // begins at 2399 / 40 = 59. Reaching 0 clears the active flag, and the button can be started
  // anew.
  if (b.countdown > 0 && b.countdownActive) {
    --b.countdown;
    if (b.countdown <= 0) {
      b.countdown = 0;
      b.countdownActive = 0;
    }
  }
  w.Frame(frame, w.x - 1, w.y);
}

// Pairs each event tab with the picture of its page. The result 0 means that the id is no event
// tab, which FeatureButton relies on, so no picture may have id 0.
uint32_t EventPageStatic(uint32_t id) {
  switch (id) {
    case kEventAttendanceTab:
      return kEventAttendancePicture;
    case kEventComebackTab:
      return kEventComebackPicture;
    case kEventSpecialAttendanceTab:
      return kEventSpecialAttendancePicture;
    case kEventDonationTab:
      return kEventDonationPicture;
    case kEventBingoTab:
      return kEventBingoPicture;
    case kEventLevelUpTab:
      return kEventLevelUpPicture;
    case kEventTagTab:
      return kEventTagPicture;
    default:
      return 0;
  }
}

bool FeatureButton(Drawn& w) {
  const uint32_t id = w.b.id;
  CGUIButton& b = w.b;
  if (In(id, kPartyExpMenuButton, kPartyLootFreeButton)) {
    OwnStatePort& own = GetOwnStatePort();
    // Frame 0 is for the group's leader. Members and players without a group get frame 1.
    const bool leader = own.InGroup() && own.GroupLeaderId() == GetStageFlagsPort().MyCharacterId();
    w.Frame(leader ? 0 : 1);
    return true;
  }
  if (id == kCashBuyTopButton || id == kCashGiftTopButton || In(id, 71739, 71751) ||
      In(id, kEventBingoFirstLine, kEventBingoLastLine)) {
    w.Frame(0);
    w.d.Refresh();
    return true;
  }
  if (In(id, kEventBingoFirstCell, kEventBingoLastCell)) {
    w.Frame(0, w.x - 2, w.y);
    w.d.Refresh();
    return true;
  }
  if (id == kAuctionBuyTab || id == kAuctionSellTab) {
    // Each tab tests the other tab's dialog: the buy tab takes frame 1 while the sell dialog is
    // visible, and the reverse.
    w.Frame(IsDialogVisible(id == kAuctionBuyTab ? kAuctionSellDialogId : kAuctionBuyDialogId) ? 1
                                                                                               : 0);
    return true;
  }
  if (id == kAuctionBuyPageRightButton || id == kAuctionBuyPageLeftButton ||
      id == kAuctionSellPageRightButton || id == kAuctionSellPageLeftButton ||
      id == kAuctionCloseButton ||
      In(id, kRecommendCashFirstBuyButton, kRecommendCashThirdBuyButton)) {
    w.Frame(StateFrame(b));
    return true;
  }
  if (In(id, kUnificationBarEnchantButton, kUnificationBarAccessoryUpgradeButton)) {
    // List entry per button, in button order, which differs from the numeric order: the second
    // button belongs to 500013. The button of the active entry keeps frame 1, even when pressed.
    static constexpr uint32_t kEntries[] = {500009, 500013, 500012, 500010, 500011};
    w.Frame(GetActiveListEntryId() == kEntries[id - kUnificationBarEnchantButton] ? 1
                                                                                  : StateFrame(b));
    return true;
  }
  if (id == 70979 || id == 71019) {
    w.Frame(b.pressed ? 2 : 0, w.x - 1, w.y);
    return true;
  }
  if (id == 71020) {
    WarCountdownButton(w);
    return true;
  }
  if (id == kYangyakResurrectionButton) {
    w.Frame((b.pressed || b.mouseOver) ? 2 : 0);
    w.d.Refresh();
    return true;
  }
  if (id == kMessengerSortButtonA || id == kMessengerSortButtonB || id == kMessengerSortRadio4 ||
      id == kMessengerSortRadio5) {
    if (ButtonVisibleIn(kMessengerDialogId, id)) w.Frame(0);
    return true;
  }
  if (In(id, kMessengerRecruitRowFirst, kMessengerRecruitRowLast)) {
    CGUIDialog* messenger = FindDialog(kMessengerDialogId);
    auto* list = messenger != nullptr ? static_cast<CGUIListControl*>(messenger->GetControl(
                                            kMessengerRecruitFoundList, kGuiListControl))
                                      : nullptr;
    // With the list missing or hidden the row buttons are left undrawn and their visible flags
    // untouched.
    if (list == nullptr || !list->visible) return true;
    const int32_t row =
        list->scrollBar.position + static_cast<int32_t>(id - kMessengerRecruitRowFirst);
    // A row without members hides its button, and the flag is set again once scrolling brings a
    // filled row behind it.
    if (row < 0 || GetOwnStatePort().MessengerRowCount(row) <= 0) {
      b.visible = 0;
      return true;
    }
    b.visible = 1;
    w.Frame(StateFrame(b));
    return true;
  }
  if (In(id, kMessengerRoomLockFirst, kMessengerRoomLockLast)) {
    w.Frame(0);
    w.Frame(0);
    return true;
  }
  if (In(id, kBeautyShopWholePreviewButton, kBeautyShopChangeButton) ||
      In(id, kYutNoriStartButton, kYutNoriThrowButton)) {
    w.Frame(StateFrame(b));
    w.d.Refresh();
    return true;
  }
  if (id == kRankingEventRewardPageButton) {
    // The dialog's own frame tells which page is open: 0 or 1 for the rewards, 2 for the ranking.
    // The open page's button gets frame 1.
    w.Frame((w.d.frameIndex == 0 || w.d.frameIndex == 1) ? 1 : 0);
    return true;
  }
  if (id == kRankingEventRankingPageButton) {
    w.Frame(w.d.frameIndex == 2 ? 1 : 0);
    return true;
  }
  if (const uint32_t page = EventPageStatic(id); page != 0) {
    // Frame 0 is laid down first as a base, then the chosen frame goes over it. The tab stays on
    // frame 1 as long as its page picture is visible.
    if (b.sprite != nullptr) b.sprite->DrawFrame(0, w.x, w.y);
    w.Frame((b.pressed || b.mouseOver || StaticVisible(w.d, page)) ? 1 : 0);
    return true;
  }
  return false;
}

}  // namespace

// Returns the radio's place in this table counted from 1, not the number in its name:
// kSkillTab0Radio gives 1 and kSkillTab11Radio gives 6. The first checked radio wins, and 0 means
// none.
int32_t CheckedSkillTab(const CGUIDialog& d) {
  static constexpr uint32_t kTabs[] = {kSkillTab0Radio, kSkillTab1Radio, kSkillTab2Radio,
                                       kSkillTab3Radio, kSkillTab4Radio, kSkillTab11Radio,
                                       kSkillTab12Radio};
  for (int32_t i = 0; i < 7; ++i)
    if (RadioChecked(d, kTabs[i])) return i + 1;
  return 0;
}

std::u16string FormatNumberWithCommas(int64_t value) {
  const bool negative = value < 0;
  // Negated as an unsigned number, because the smallest int64_t has no positive counterpart and
  // negating it as signed would overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string digits;
  int32_t count = 0;
  // The body runs at least once, so 0 gives "0". Digits are put in front from the lowest up, with
  // a comma after every three: 1234567 becomes "567", then "234,567", then "1,234,567".
  do {
    if (count > 0 && count % 3 == 0) digits.insert(digits.begin(), u',');
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
    ++count;
  } while (magnitude != 0);
  // The sign is added last so that it does not count as a digit: -1234 gives "-1,234", and -123
  // gets no comma.
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

bool RenderSpecialButton(CGUIButton& button) {
  // A button without a dialog has no screen position and is left to the caller.
  if (button.dialog == nullptr) return false;
  Drawn w{button, *button.dialog, button.dialog->x + button.x, button.dialog->y + button.y};
  return CharacterWindowButton(w) || InventoryButton(w) || SkillWindowButton(w) ||
         QuestAndParcelButton(w) || PetAndHudButton(w) || ChatLoginHuntHellButton(w) ||
         FeatureButton(w);
}

}  // namespace vaelmoor
