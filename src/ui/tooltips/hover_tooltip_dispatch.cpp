/*
 * Decides which hint belongs to the control under the mouse and draws it. Draw first offers the
 * control to the auto-hunt, beauty-shop and composite tooltips; if all decline, ChooseText picks a
 * HoverText and Place turns it into a box. The helpers behind ChooseText return an empty HoverText
 * for "no hint", which Place drops. Boxes leave through FlushHoverBox, which draws them, records
 * them in the CItemTooltip and puts the font back to slot 1. DrawTailHints follows with hints that
 * depend on open dialogs instead of the hovered control.
 */
#include "ui/tooltips/hover_tooltip_dispatch.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/auction_ids.h"
#include "gui/character_window_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/musa_window.h"
#include "objects/pet_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/premium_beauty_shop_port.h"
#include "ui/static/pet_window_cases.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "ui/tooltips/auto_hunt_hover_tooltips.h"
#include "ui/tooltips/composite_hover_tooltips.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Font slots 1, 2, 6 and 7 of the service area, as the renderer's zero-based slot list.
constexpr int32_t kHoverFontSlot1 = 0;
constexpr int32_t kHoverFontSlot2 = 1;
constexpr int32_t kHoverFontSlot6 = 5;
constexpr int32_t kHoverFontSlot7 = 6;

constexpr uint32_t kHoverQuickSlotDialog = kQuickSlotDialogId;
constexpr uint32_t kHoverFirstQuickSlot = kQuickSlotFirstCell;
constexpr uint32_t kHoverLastQuickSlot = kQuickSlotLastCell;
// Cells 0 to 5 form the first row, the only one DrawLockedSlot highlights.
constexpr uint32_t kHoverSlotsPerRow = 6;
constexpr uint32_t kLockedSlotHighlight = 0x96FFFFFF;
// The quest journal and the static that shows a quest's text with its link words.
constexpr uint32_t kQuestJournalDialog = kQuestJournalDialogId;
constexpr uint32_t kQuestJournalText = kQuestJournalDescription;
// The soul-warrior window's side panel; while it shows, four of the window's hints are off.
constexpr uint32_t kSoulPanelDialog = kSoulHelpDialogId;

// ChooseText searches these rows before its switch and takes the first match, so an id listed in a
// table never reaches a case of its own.
struct ConstantRow {
  uint32_t id;
  int32_t text;
  HoverPlacement placement;
};

// The rows whose text needs no state.
constexpr ConstantRow kConstantRows[] = {
    {kCharacterSoulLevelText, 120003, HoverPlacement::kBelow},
    {kCharacterFirstSoulBonusText, 120004, HoverPlacement::kBelow},
    {kCharacterSecondSoulBonusText, 120005, HoverPlacement::kBelow},
    {kCharacterThirdSoulBonusText, 120006, HoverPlacement::kBelow},
    {kCharacterFourthSoulBonusText, 120006, HoverPlacement::kBelow},
    {kCharacterFifthSoulBonusText, 120007, HoverPlacement::kBelow},
    {kCharacterSoulPageHoverArea, 120002, HoverPlacement::kBelow},
    {kCharacterPvpScoreText, 120000, HoverPlacement::kBelow},
    {kCharacterFirstLinkValueText, 120008, HoverPlacement::kControl},
    {kCharacterSecondLinkValueText, 120009, HoverPlacement::kControl},
    {kCharacterThirdLinkValueText, 120010, HoverPlacement::kControl},
    {kCharacterFourthLinkValueText, 120010, HoverPlacement::kControl},
    {kCharacterFifthLinkValueText, 120011, HoverPlacement::kControl},
    {kCharacterAutoButton, 120001, HoverPlacement::kBelow},
    {kInventoryGiftBoxButton, 102042, HoverPlacement::kControl},
    {12015, 160604, HoverPlacement::kBelow},
    {12016, 160603, HoverPlacement::kBelow},
    {kCharacterInfoHpHover, 151000, HoverPlacement::kBelow},
    {kCharacterInfoSpHover, 151001, HoverPlacement::kBelow},
    {kCharacterInfoExpHover, 151002, HoverPlacement::kBelow},
    {kSoulLevel, 160607, HoverPlacement::kBelow},
    {kSoulCounter, 160608, HoverPlacement::kBelow},
    {kSoulTopHover, 160601, HoverPlacement::kBelow},
    {kSoulMiddleHover, 160609, HoverPlacement::kBelow},
    {kGameInfoTabFoldTab, 1015251, HoverPlacement::kControl},
    {kMessengerRecruitRegisterTab, 1050922, HoverPlacement::kBelow},
    {kMessengerRecruitSearchTab, 1050923, HoverPlacement::kBelow},
    {kMessengerRecruitThirdTab, 1050924, HoverPlacement::kBelow},
};

// The storage's refresh button hints while its request cool-down is full.
constexpr int32_t kHoverRefreshCooldownFull = 200;

// The soul window's hints that its side panel switches off.
constexpr ConstantRow kSoulPanelRows[] = {
    {kSoulFaction, 160606, HoverPlacement::kBelow},
    {kSoulElement, 160605, HoverPlacement::kBelow},
    {kSoulFormTopHover, 160602, HoverPlacement::kBelow},
};

// The control is requested by its static type, which is what the cast relies on. Null comes back
// both for a missing dialog and for a missing control, so callers need one test.
const CGUIStatic* DialogStatic(uint32_t dialogId, uint32_t staticId) {
  const CGUIDialog* dialog = FindDialog(dialogId);
  if (dialog == nullptr) return nullptr;
  return static_cast<const CGUIStatic*>(dialog->GetControl(staticId, kGuiStatic));
}

// A radio button that is not found counts as unchecked.
bool RadioChecked(const CGUIDialog& dialog, uint32_t id) {
  const auto* radio = static_cast<const CGUICheckBox*>(dialog.GetControl(id, kGuiRadioButton));
  return radio != nullptr && radio->checked != 0;
}

HoverText Text(int32_t textId, HoverPlacement placement) {
  HoverText chosen;
  chosen.text = StringText(textId);
  chosen.placement = placement;
  return chosen;
}

// Both the view mode and the hidden flag must be 0; the experience hints use this, while the other
// hints do not ask.
bool InterfaceShown() {
  const StageState& stage = GetStageState();
  return stage.GmViewMode == 0 && stage.InterfaceHidden == 0;
}

// 16008: the help line of dialog 16000's second page, while its static holds text.
HoverText PageHelpText() {
  const CGUIDialog* dialog = FindDialog(kQuestDialogId);
  if (dialog == nullptr || dialog->visible == 0 || !RadioChecked(*dialog, kQuestAvailableTab))
    return {};
  const CGUIStatic* text = DialogStatic(kQuestDialogId, kQuestDescription);
  // The text is a character buffer, so a zero first character means it is empty.
  if (text == nullptr || text->text[0] == 0) return {};
  return Text(1015248, HoverPlacement::kBelow);
}

HoverText ExperienceText() {
  if (!InterfaceShown() || g_pMyInfoState == nullptr) return {};
  const OwnCharacter& own = g_pMyInfoState->Character();
  HoverText chosen;
  // expA is the amount required and expB the amount reached. Swapping them would turn the
  // percentage upside down.
  chosen.text = ExperienceHoverText(own.expA, own.expB, GetStageState().ExtendedLevel);
  chosen.placement = HoverPlacement::kBelowRight;
  return chosen;
}

// The soul EXP pair and the soul seconds, the own or, while the character window shows another
// character, that character's.
constexpr size_t kViewedSoulExp = 28728;
// The span is the 32-bit value directly behind the soul EXP, 28728 + 4.
constexpr size_t kViewedSoulExpSpan = 28732;

// 10035, kSoulExpBarHover: how far the soul EXP is through its span.
HoverText SoulRatioText() {
  // The own data must be loaded even when another character's numbers are shown.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->loaded == 0) return {};
  const StaticContentState& ui = GetStaticContentState();
  const bool viewing = ViewingOtherPlayer != 0;
  const auto& own = g_pMyInfoState->Character().jqvValues;
  // The first three entries of jqvValues are the soul EXP, its span and, for SoulTimeText, the
  // seconds left.
  const int32_t value = viewing ? ui.ViewedPlayerInfo.I32(kViewedSoulExp) : own[0];
  const int32_t maximum = viewing ? ui.ViewedPlayerInfo.I32(kViewedSoulExpSpan) : own[1];
  // A span of 0 gives 0 % instead of a division by zero. 250 of 1000 gives 25, and the clamp below
  // holds a value beyond its span at 100.
  const double ratio =
      maximum != 0 ? static_cast<double>(value) / static_cast<double>(maximum) * 100.0 : 0.0;
  return HoverText{TooltipFormat(StringText(151009), std::clamp(ratio, 0.0, 100.0)), kTipWhite,
                   HoverPlacement::kBelow};
}

// 10039, kSoulPointBarHover: the soul time left as hours and minutes.
HoverText SoulTimeText() {
  if (g_pMyInfoState == nullptr || g_pMyInfoState->loaded == 0) return {};
  const StaticContentState& ui = GetStaticContentState();
  const int32_t seconds = ViewingOtherPlayer != 0 ? ui.ViewedPlayerInfo.SoulTime()
                                                  : g_pMyInfoState->Character().jqvValues[2];
  // 7384 seconds are 123 full minutes, shown as 2 hours and 3 minutes; the remaining 4 seconds are
  // dropped.
  return HoverText{TooltipFormat(StringText(151008), seconds / 60 / 60, (seconds / 60) % 60),
                   kTipWhite, HoverPlacement::kBelowWide};
}

// 15341 shows its link words only while the quest journal shows a text on its first or its
// third tab.
bool QuestTextShown() {
  // Draw uses this test too, to keep the journal text quiet while the tree shows its pop-up.
  const CGUIDialog* journal = FindDialog(kQuestJournalDialog);
  if (journal == nullptr || journal->visible == 0) return false;
  if (!RadioChecked(*journal, kQuestJournalUnderWayTab) &&
      !RadioChecked(*journal, kQuestJournalListTab))
    return false;
  const CGUIStatic* text = DialogStatic(kQuestJournalDialog, kQuestJournalText);
  return text != nullptr && text->text[0] != 0;
}

// 15341: the link word under the mouse is marked hovered; game masters also see the word.
HoverText LinkWordText() {
  if (!QuestTextShown()) return {};
  const int32_t mx = TooltipMouseX(), my = TooltipMouseY();
  // The loop goes by reference because the mark must land in the shared QuestTrees.linkSpans. The
  // first matching word wins, and all four edges belong to the rectangle, so a pixel shared by two
  // words goes to the earlier one.
  for (QuestLinkSpan& word : QuestTrees.linkSpans) {
    const Rect& r = word.rect;
    if (mx < r.left || mx > r.right || my < r.top || my > r.bottom) continue;
    word.flag = 1;
    HoverText chosen;
    chosen.placement = HoverPlacement::kBelow;
    chosen.text = IsGameMaster() ? TooltipFormat(u"%s {0xFFFFFF00}%s{END}", StringText(1015248),
                                                 std::u16string_view(word.text))
                                 : StringText(1015248);
    return chosen;
  }
  return {};
}

// The own pet (pool A) and the own second pet (pool B) in their first pool slot.
jObject_PET* OwnPetSlot(bool second) {
  // Null means that no scene exists yet, so callers test the result before reading the pet.
  if (g_pProject == nullptr) return nullptr;
  return second ? g_pProject->petsB.At(0) : g_pProject->GetPet(0);
}

// A per-level entry of a pet record for levels 1 to 10; 0 outside.
double PetLevelEntry(const int32_t (&column)[kPetLevels], int32_t level) {
  // Levels count from 1 and the column from 0, so level 1 reads entry 0. A level outside the range
  // gives 0, which PetPercentage then shows as 0 % instead of dividing by it.
  return level >= 1 && level <= kPetLevels ? static_cast<double>(column[level - 1]) : 0.0;
}

double PetPercentage(double value, double maximum) {
  return maximum != 0.0 ? value / maximum * 100.0 : 0.0;
}

// 18407, 19206: the pet's experience through its level; the last level says so instead.
HoverText PetExperienceText(bool second) {
  if (!InterfaceShown() || g_pMyInfoState == nullptr) return {};
  const jObject_PET* pet = OwnPetSlot(second);
  if (pet == nullptr) return {};
  double percentage = 0.0;
  // The second pet carries its own requirement, while the own pet's comes from the levelJ column
  // of its record at its current level.
  if (second) {
    percentage = PetPercentage(pet->exp, pet->expNeeded);
  } else {
    const PetRecord* record = GetItemDatabase().FindPet(g_pMyInfoState->Pets().ownPetA.id);
    if (record == nullptr) return {};
    percentage = PetPercentage(pet->exp, PetLevelEntry(record->levelJ, pet->level));
  }
  // This test stands after the record lookup, so an own pet without a record shows no hint even at
  // the last level.
  if (pet->level == kPetLevels) return Text(1015227, HoverPlacement::kBelow);
  HoverText chosen;
  chosen.text = TooltipFormat(StringText(1015228), percentage);
  chosen.placement = HoverPlacement::kBelow;
  return chosen;
}

// 18414, 18415, 19205: the summoned own pet's hit points and gauge.
HoverText PetGaugeText(uint32_t id) {
  if (g_pMyInfoState == nullptr || g_pMyInfoState->loaded == 0) return {};
  const jObject_PET* pet = OwnPetSlot(id == kToyBarSpHover);
  // The pet in the slot must be in use and belong to the own character; a pet without an owner
  // gives no hint.
  if (pet == nullptr || pet->inUse == 0 || pet->owner == nullptr ||
      pet->owner->GetServerId() != MyCharacterId)
    return {};
  HoverText chosen;
  chosen.placement = HoverPlacement::kBelow;
  // The second pet knows its own stamina maximum and returns here, before the lookup below, which
  // is for the own pet's record only.
  if (id == kToyBarSpHover) {
    chosen.text = TooltipFormat(StringText(1015230), PetPercentage(pet->stamina, pet->staminaMax));
    return chosen;
  }
  const PetRecord* record = GetItemDatabase().FindPet(g_pMyInfoState->Pets().ownPetA.id);
  if (record == nullptr) return {};
  // The hit point hint shows current and maximum as numbers, and the other one shows stamina as a
  // percentage of the levelL entry for the pet's level.
  if (id == kPetBarHpHover)
    chosen.text =
        TooltipFormat(StringText(1015229), pet->hp, MaximumHp(*g_pMyInfoState, *record, *pet));
  else
    chosen.text =
        TooltipFormat(StringText(1015230),
                      PetPercentage(pet->stamina, PetLevelEntry(record->levelL, pet->level)));
  return chosen;
}

// 18513-18516: the pet's four skill buttons name the skill, or the level it waits for. The record
// keeps one signed level per button (columns E, the loader's constant 1, F and G): 0 never opens,
// 1 always does, any other level once the summoned pet has reached it.
HoverText PetSkillSlotText(uint32_t id) {
  if (g_pMyInfoState == nullptr || g_pProject == nullptr) return {};
  const PetRecord* record = GetItemDatabase().FindPet(g_pMyInfoState->Pets().ownPetA.id);
  const jObject_PET* pet = g_pProject->GetPet(0);
  if (record == nullptr || pet == nullptr) return {};
  // The button's distance from the first id picks both the level below and the name text 160001 +
  // k, so the four button ids must stay consecutive and in this order.
  const int32_t k = static_cast<int32_t>(id - kPetGetItemButton);
  const uint8_t levels[4] = {record->byteE, record->constant, record->byteF, record->byteG};
  // Read as signed, so a byte of 0x80 or more is a negative level, which a summoned pet meets at
  // once.
  const auto need = static_cast<int8_t>(levels[k]);
  HoverText chosen;
  chosen.placement = HoverPlacement::kBelowColoured;
  if (need == 0) {
    chosen.text = StringText(1010090);
    chosen.colour = 0xFFFF0000;
    return chosen;
  }
  const std::u16string name = StringText(160001 + k);
  // With a needed level of 5, a pet at level 5 gets the bare name in green; at level 3 it gets the
  // name together with the 5 in red.
  if (need == 1 || pet->level >= need) {
    chosen.text = name;
    chosen.colour = 0xFF00FF00;
    return chosen;
  }
  chosen.text = TooltipFormat(StringText(1074019), name, static_cast<int32_t>(need));
  chosen.colour = 0xFFFF0000;
  return chosen;
}

// kSoulIcon: the soul icon window takes the focus from the top dialog once, while none of the three
// windows that keep it is open. No tooltip.
void ReleaseTopDialogFocus() {
  // The flag makes this a one-time step while the icon stays hovered frame after frame. Returning
  // because of an open auction window leaves the flag at 0, so a later hover tries again; having
  // no top dialog still sets it.
  if (g_MusaWindow.MusaFocusReleased != 0) return;
  if (IsDialogVisible(kAuctionBuyDialogId) || IsDialogVisible(kAuctionSellDialogId) ||
      IsDialogVisible(kAuctionSearchDialogId))
    return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  g_MusaWindow.MusaFocusReleased = 1;
}

// kSoulWindowExpBar: the selected soul's name and how far it is through its level.
HoverText SelectedSoulText() {
  // A selected slot of -1 means no soul is chosen.
  if (IsDialogVisible(kSoulPanelDialog) || g_MusaWindow.m_nSelectedSlot == -1) return {};
  const SoulSlot* slot = g_MusaWindow.SlotAt(g_MusaWindow.m_nSelectedSlot);
  if (slot == nullptr) return {};
  const SoulDef* def = g_MusaWindow.FindSoulDef(slot->id);
  if (def == nullptr) return {};
  double percentage = 0.0;
  // Only levels 1 to 19 have a requirement to measure against; any other level shows 0 %, as does
  // a requirement of 0.
  if (slot->level >= 1 && slot->level <= 19) {
    const int32_t requirement = g_MusaWindow.MaxExpOfLevel(slot->level);
    if (requirement != 0)
      percentage = static_cast<double>(slot->exp) / static_cast<double>(requirement) * 100.0;
  }
  percentage = std::clamp(percentage, 0.0, 100.0);
  // The search for the end is limited to the array, so a name that fills it without a closing zero
  // is still read correctly.
  const size_t n = std::find(def->name, def->name + sizeof def->name, '\0') - def->name;
  const std::u16string name = MultiByteToWide(ClientCodePage, std::string_view(def->name, n));
  HoverText chosen;
  chosen.text = TooltipFormat(StringText(1081002), name, percentage);
  chosen.placement = HoverPlacement::kBelow;
  return chosen;
}

int32_t TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  // Without a renderer the width is 0, and Place then moves a box only if its control lies beyond
  // the right screen edge.
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

void DrawLockedSlot(CItemTooltip& record, const CGUIControl& control, const HoverText& chosen) {
  // This is an unsigned subtraction and then a table index. It holds because ChooseText gives the
  // locked-slot placement only to ids between the first and last quick slot.
  const size_t cell = control.id - kHoverFirstQuickSlot;
  // A nonzero entry means the slot is open and needs no hint.
  if (GetUiState().SlotOpenTable[cell] != 0) return;
  // Only the first row has a place for the highlight; the other rows get none.
  const bool held = g_pMyStage != nullptr && g_pMyStage->MouseData().LeftButtonHeld != 0;
  // While the left button is held the highlight is left out, but the text box below is still
  // drawn.
  if (cell < kHoverSlotsPerRow && !held) {
    if (const CGUIDialog* bar = FindDialog(kHoverQuickSlotDialog))
      DrawTooltipFill(record, bar->x + control.GetX(), bar->y + control.GetY(), 34, 34,
                      kLockedSlotHighlight);
  }
  ItemTooltipCall box;
  box.SelectFont(kHoverFontSlot6);
  box.SetWidth(170);
  AddTooltipTitleLine(box, StringText(1015249), 0xFFFFF200);
  box.SelectFont(kHoverFontSlot7);
  AddTooltipBodyLine(box, chosen.text, 0xFF438CCA);
  FlushPointerBox(record, box, 0, 30);
}

}  // namespace

// 50 of 200 gives "25.00 %". An extended level above 100 switches to the text that also names the
// levels past 100, so 103 passes 3. A requirement of 0 counts as 0 %, and the result is not
// limited to 100.
std::u16string ExperienceHoverText(int64_t required, int64_t current, int32_t extendedLevel) {
  const double percentage =
      required != 0 ? 100.0 * static_cast<double>(current) / static_cast<double>(required) : 0.0;
  if (extendedLevel > 100)
    return TooltipFormat(StringText(1015226), percentage, extendedLevel - 100);
  return TooltipFormat(u"%.2f %%", percentage);
}

// A negative step moves the pen up. It has to come before the first line, since it shifts what is
// added after it.
void RaiseTooltipPen(ItemTooltipCall& box) {
  box.PenDown(-4);
}

void AddTooltipBodyLine(ItemTooltipCall& box, std::u16string_view text, uint32_t colour,
                        uint32_t flags) {
  box.Line(text, flags, 1.0f, colour);
}

// Titles go in as a paragraph at scale 0.8, body lines as a line at full scale.
void AddTooltipTitleLine(ItemTooltipCall& box, std::u16string_view text, uint32_t colour) {
  box.Paragraph(text, 0x11000, 0.8f, colour);
}

// Ends a box. The renderer draws the collected text first, then the texts move into the record
// together with their position. The clear matters because a moved-from container has no guaranteed
// content; after it the box is empty. Without a renderer the box is still recorded.
void FlushHoverBox(CItemTooltip& record, ItemTooltipCall& box, int32_t x, int32_t y) {
  if (CTextRenderer* renderer = GetGuiServices().textRenderer)
    renderer->FlushAsTooltip(x, y, false, false, false);
  record.drawnBoxes.push_back({std::move(box.texts), x, y, 0xFF969696u});
  box.texts.clear();
  // SelectFont calls made while building the box may have left another font active, so slot 1 is
  // selected again for whatever is drawn next.
  SelectGuiFontSlot(kHoverFontSlot1);
}

void FlushPointerBox(CItemTooltip& record, ItemTooltipCall& box, int32_t dx, int32_t dy) {
  FlushHoverBox(record, box, TooltipMouseX() + dx, TooltipMouseY() + dy);
}

// The fill is painted at once, and the same rectangle and colour are kept in drawnFills, as boxes
// are kept in drawnBoxes.
void DrawTooltipFill(CItemTooltip& record, int32_t x, int32_t y, int32_t w, int32_t h,
                     uint32_t colour) {
  FillRect(x, y, w, h, colour);
  record.drawnFills.push_back({x, y, w, h, colour});
}

// The tables come first, then the quick-slot range, then the ids that depend on state. This is
// more than a lookup: the soul icon case can take the focus from the top dialog and the quest text
// case marks a link word, so calling it for a control that is not hovered would change state.
HoverText HoverTooltipDispatch::ChooseText(const CGUIControl& control) {
  const uint32_t id = control.id;
  for (const ConstantRow& row : kConstantRows)
    if (row.id == id) return Text(row.text, row.placement);
  for (const ConstantRow& row : kSoulPanelRows)
    if (row.id == id)
      return IsDialogVisible(kSoulPanelDialog) ? HoverText{} : Text(row.text, row.placement);
  if (id >= kHoverFirstQuickSlot && id <= kHoverLastQuickSlot)
    return Text(1015080, HoverPlacement::kLockedSlot);
  switch (id) {
    case kQuestDescription:
      return PageHelpText();
    case kQuestJournalText:
      return LinkWordText();
    case kCharacterSoulExpBar:
    case kSoulExpBarHover:
      return SoulRatioText();
    case kCharacterSoulPointBar:
    case kSoulPointBarHover:
      return SoulTimeText();
    case kPetBarExpGauge:
    case kToyBarExpHover:
      return PetExperienceText(id == kToyBarExpHover);
    case kPetBarHpHover:
    case kPetBarSpHover:
    case kToyBarSpHover:
      return PetGaugeText(id);
    case kPetGetItemButton:
    case kPetCallButton:
    case kPetGuardButton:
    case kPetBothButton:
      return PetSkillSlotText(id);
    case kPetName:
    case kToyName: {
      HoverText chosen = Text(160000, HoverPlacement::kIfEmpty);
      // The name's own dialog and static travel with the text, so that Place can look whether a
      // name is already shown and leave the hint out.
      chosen.emptyDialog = id == kPetName ? uint32_t{kPetDialogId} : uint32_t{kToyDialogId};
      chosen.emptyStatic = id;
      return chosen;
    }
    case kExpBarGauge:
      return ExperienceText();
    case MusaWindow::kIcon:
      ReleaseTopDialogFocus();
      return {};
    case kSoulWindowExpBar:
      return SelectedSoulText();
    case MusaWindow::kSlotGrid:
      // The grid explains itself only once the limit is reached.
      if (!g_MusaWindow.IsAtLimit()) return {};
      return Text(1081005, HoverPlacement::kBelow);
    case kInventorySlot21Cell: {
      // Before the second growth step (the job's third byte), never for class 11.
      if (g_pMyInfoState == nullptr) return {};
      const OwnCharacter& own = g_pMyInfoState->Character();
      if (static_cast<int8_t>(own.profileByte3) > 0 || own.job1 == 11) return {};
      return Text(110002, HoverPlacement::kControl);
    }
    case kCashStorageRefreshButton:
      if (GetStageState().RequestCooldown != kHoverRefreshCooldownFull) return {};
      return Text(100073, HoverPlacement::kControl);
    default:
      return {};
  }
}

void HoverTooltipDispatch::Place(CItemTooltip& record, const CGUIControl& control,
                                 const HoverText& chosen) {
  // This return must stay ahead of the font change below, since the font is only put back at the
  // end.
  if (chosen.text.empty() || chosen.placement == HoverPlacement::kNone) return;
  // Slot 2 has to be active before TextWidth measures the text, because the width depends on the
  // font.
  SelectGuiFontSlot(kHoverFontSlot2);
  const CGUIDialog* owner = control.dialog;
  // Control coordinates are relative to their dialog, so the dialog's position is added; a control
  // without one uses its own as they are. Only the kControl placement uses x and y, while the
  // others follow the mouse.
  int32_t x = (owner != nullptr ? owner->x : 0) + control.GetX();
  const int32_t y = control.GetY() + (owner != nullptr ? owner->y : 0) - 21;
  // The measured width is scaled by 0.74 and loses its fraction: 200 becomes 148. On a screen 1024
  // wide, a box at x 950 would then end at 1098 and is moved left to 876.
  const auto w = static_cast<int32_t>(static_cast<double>(TextWidth(chosen.text)) * 0.74);
  if (x + w > GetScreenWidth()) x = GetScreenWidth() - w;

  ItemTooltipCall box;
  // A locked slot is left out because DrawLockedSlot builds a box of its own with two fonts.
  if (chosen.placement != HoverPlacement::kLockedSlot) box.SelectFont(kHoverFontSlot7);
  switch (chosen.placement) {
    case HoverPlacement::kBelowWide:
      // Only the width differs from the cases below, so this one falls through to share their
      // drawing.
      box.SetWidth(170);
      [[fallthrough]];
    case HoverPlacement::kBelow:
    case HoverPlacement::kBelowRight:
      RaiseTooltipPen(box);
      AddTooltipBodyLine(box, chosen.text, kTipWhite);
      // The experience hint stands 20 to the right of the mouse, the others directly under it.
      FlushPointerBox(record, box, chosen.placement == HoverPlacement::kBelowRight ? 20 : 0, 30);
      break;
    case HoverPlacement::kBelowColoured:
      // This placement needs the control to have a dialog, although the box itself follows the
      // mouse.
      if (owner == nullptr) break;
      RaiseTooltipPen(box);
      AddTooltipBodyLine(box, chosen.text, chosen.colour);
      FlushPointerBox(record, box, 0, 30);
      break;
    case HoverPlacement::kIfEmpty: {
      const CGUIStatic* own = DialogStatic(chosen.emptyDialog, chosen.emptyStatic);
      // A static that holds text already shows the name, so the hint stays away. A missing static
      // counts as empty and gets the hint.
      if (own != nullptr && own->text[0] != 0) break;
      RaiseTooltipPen(box);
      AddTooltipBodyLine(box, chosen.text, kTipWhite);
      FlushPointerBox(record, box, 80, 30);
      break;
    }
    case HoverPlacement::kLockedSlot:
      DrawLockedSlot(record, control, chosen);
      break;
    case HoverPlacement::kControl:
      AddTooltipBodyLine(box, chosen.text, kTipWhite);
      // The only placement tied to the control: its box starts 21 above the control's top and one
      // pixel to the left.
      FlushHoverBox(record, box, x - 1, y);
      break;
    case HoverPlacement::kNone:
      break;
  }
  // Needed for the cases that break without a flush: they would otherwise leave slot 2 selected.
  SelectGuiFontSlot(kHoverFontSlot1);
}

// Two independent hints. The energy board only tests the mouse against its own rectangle, whatever
// control is hovered. The couple page part leaves the function when its tab is not shown, so a
// further hint for another window has to stand before that return.
void HoverTooltipDispatch::DrawTailHints(CItemTooltip& record) {
  const CGUIDialog* board = FindDialog(kEnergyBlastDialogId);
  if (board != nullptr && board->visible != 0) {
    const int32_t mx = TooltipMouseX(), my = TooltipMouseY();
    // The right and bottom edges are outside: a board at x 100 with width 50 covers 100 to 149.
    if (mx >= board->x && mx < board->x + board->width && my >= board->y &&
        my < board->y + board->height) {
      ItemTooltipCall box;
      box.SelectFont(kHoverFontSlot7);
      AddTooltipBodyLine(box, StringText(160006), kTipWhite);
      FlushPointerBox(record, box, 0, 40);
    }
  }
  // The couple page's hint spots, as the stage's mouse move marked them (CouplePageHover1-3).
  const CGUIDialog* letters = FindDialog(kMessengerDialogId);
  if (g_pMyStage == nullptr || letters == nullptr || letters->visible == 0 ||
      !RadioChecked(*letters, kMessengerCoupleTab))
    return;
  const MyStageMouseData& mouse = g_pMyStage->MouseData();
  // Title 0 means a box without a title line, as the first two spots use it.
  const auto hint = [&record](int32_t title, int32_t text) {
    ItemTooltipCall box;
    if (title != 0) {
      box.SelectFont(kHoverFontSlot6);
      AddTooltipTitleLine(box, StringText(title), kTipWhite);
    }
    box.SelectFont(kHoverFontSlot7);
    AddTooltipBodyLine(box, StringText(text), kTipWhite, 0x10001);
    FlushPointerBox(record, box, 0, 30);
  };
  if (mouse.LetterHoverA != 0) hint(0, 160212);
  if (mouse.LetterHoverB != 0) hint(0, 160213);
  if (mouse.LetterHoverC != 0) hint(160210, 160211);
}

namespace {

// With no hover tooltip running, the auction's ticket icon tells until when the ticket lasts.
void DrawTicketExpiryHint(CItemTooltip& record, const CGUIControl* hover) {
  // The icon only counts while the auction's selling dialog is visible.
  if (hover == nullptr || hover->id != kAuctionTicket || !IsDialogVisible(kAuctionSellDialogId))
    return;
  const int32_t expiry = ListingDateTimes[5];
  // A time of 0 or less means there is no expiry to show.
  if (expiry <= 0) return;
  // The stored Unix time is turned into local time, and the hint names month, day and hour without
  // the minutes.
  const LocalTime t = LocalTimeFromUnix(expiry);
  ItemTooltipCall box;
  box.SelectFont(kHoverFontSlot7);
  AddTooltipBodyLine(box, StringText(1046034), kTipWhite, 0x11000);
  AddTooltipBodyLine(box,
                     FormatW(StringText(1046008), static_cast<int32_t>(t.month),
                             static_cast<int32_t>(t.day), static_cast<int32_t>(t.hour)),
                     0xFFFFFF00, 0x11000);
  FlushHoverBox(record, box, TooltipMouseX(), TooltipMouseY() + 30);
}

}  // namespace

// Runs one pass for the control the GUI reports as hovered. With no hovered control or a theme of
// 0 the normal hints are skipped and only the ticket hint is tried, which itself needs a hovered
// control.
void HoverTooltipDispatch::Draw(CItemTooltip& record) {
  const CGUIControl* hover = GUIHoverControl;
  if (hover != nullptr && GetStageState().CurrentTheme != 0) {
    // While the journal's tree shows its pop-up, its text hints nothing and no tail hint runs.
    if (hover->id == kQuestJournalText && QuestTextShown() && QuestTrees.DailyMissionViewShown != 0)
      return;
    // The conditions stop at the first drawer that returns true, so at most one of them claims the
    // control. Their order is their precedence, and ChooseText with its side effects runs only
    // after all three have declined.
    if (!AutoHuntHoverTooltips::Draw(record, *hover) &&
        !GetPremiumBeautyShopPort().DrawHoverTooltip(record, hover->id) &&
        !CompositeHoverTooltips::Draw(record, *hover))
      Place(record, *hover, ChooseText(*hover));
  } else {
    DrawTicketExpiryHint(record, hover);
  }
  // Reached with or without a hovered control, because the tail hints look at the mouse position
  // and the stage's mouse flags themselves.
  DrawTailHints(record);
}

}  // namespace vaelmoor
