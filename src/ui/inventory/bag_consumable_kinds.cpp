/*
 * Works out what a right click on a pocket 3 item does, from the item's kind, sub-kind and id.
 * UsePocket3ItemKind runs numbered steps in a fixed order; a step that recognises the item ends
 * the click with a refusal, a window, a question or a use request, and what none recognises goes
 * to AskAboutPocket3Item. Questions are answered after the click is over, so the cell is first
 * left in shared state, or bound into the answer's callback. Moving a step can change which rule
 * an item meets.
 */
#include "ui/inventory/bag_consumable_kinds.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "charselect/character_list_port.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/shared_lookups.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/my_guild_info.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "skills/combat/couple_window_port.h"
#include "stage/gui_handlers_port.h"
#include "stage/item_use_sends.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/inventory/bag_consumable_questions.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_receiving_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A sending window comes and goes; shown, it gets its text box (focused), for the item-link window
// the item cell, and its send and cancel buttons anew, centred by the message box's size.
void ToggleShoutWindow(uint32_t dialogId, int32_t cell) {
  CGUIDialog* window = FindDialog(dialogId);
  if (window == nullptr) return;
  const bool withItem = dialogId == kSanginShoutDialogId;
  // The cell is stored on each call, also when the toggle then hides the window.
  window->gameValues[0] = cell;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  PlaceDialog(*window, GetScreenWidth() / 2 - SystemMessageDialog.width / 2,
              GetScreenHeight() / 2 - SystemMessageDialog.height / 2);
  if (window->visible == 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window->focus = 1;
  // Clearing the controls before they are built keeps a second showing from adding the same ids
  // twice. A hidden window keeps its old ones until then.
  window->RemoveAllControls();
  CGUIIMEEditBox* text = nullptr;
  // The two windows give their text box different ids, 24308 with the item link and 24304 without,
  // so a reader of the text must know which window is open.
  window->AddIMEEditBox(withItem ? 24308 : 24304, nullptr, 60, 360, 24, 36, 180, 80, 0, &text);
  if (text != nullptr) {
    text->multiLine = 1;
    text->lineSpacing = 15;
    window->RequestFocus(text);
  }
  if (withItem) {
    window->AddSlot(kSanginShoutItemCell, 227, 30, 0, 34, 34, 1, nullptr);
    window->AddButton(24306, 183, 75, GuiSprite(u"btn_Send.spr"), 0, 1, nullptr);
    window->AddButton(24307, 225, 75, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  } else {
    window->AddButton(24302, 143, 75, GuiSprite(u"btn_Send.spr"), 0, 1, nullptr);
    window->AddButton(24303, 185, 75, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  }
  HoverItemPos.Clear();
  window->Refresh();
}

// Both ends belong to the range: In(46, 41, 46) is true.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

jObject_MyPlayer* Player() {
  // Null while no project exists, so callers test the result before using it.
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

void AskWithCell(int32_t kind, int32_t text, int32_t cell) {
  // Question takes only a kind and a text, so the cell has to travel separately.
  SystemMessageCell() = cell;
  Question(kind, text);
}

// The places where the kind 26 items are refused. Both numbers count: in theme 10, stage 50 is
// open while 41 to 46 and 60 to 68 are closed, and in themes 1000 to 1999 stage 0 stays open.
bool ClosedMap(int32_t theme, int32_t stage) {
  return (theme == 10 && (In(stage, 41, 46) || In(stage, 60, 68))) ||
         (theme == 15 && In(stage, 41, 46)) || (theme == 64 && In(stage, 81, 99)) ||
         (theme == 101 && In(stage, 1, 4)) ||
         ((theme == 102 || theme == 105) && In(stage, 1, 99)) ||
         (In(theme, 1000, 1999) && In(stage, 1, 99)) || (theme == 110 && In(stage, 63, 68));
}

void UseWithTabPocket(int32_t cell) {
  // The pocket is the one RouteBagClick noted from the bag tab, not a fixed 3.
  SendItemUseRequest(Inventory().RightClickPocket, cell);
}

// Step 16: named items of any kind. True when one of them took the click.
bool NamedItem(int32_t id, int32_t cell, const ItemData& r, MyInfoState& state) {
  switch (id) {
    case 8890162: {
      SystemMessageCell() = cell;
      const std::u16string shown = FormatW(StringText(1140021), static_cast<int32_t>(r.Count));
      ShowSystemMessage(shown.c_str(), 37851, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
      return true;
    }
    case 8844119: {
      // Two conditions come before the question: an empty cell in pocket 1, searched only up to
      // the first one found, and then an item in equipment slot 16. Each has its own message.
      bool free = false;
      for (int32_t i = 0; i < GetPocketSlotCount(1) && !free; ++i)
        free = BagRecord(1, i).itemId == 0;
      if (!free) {
        Box(110024);
      } else if (state.Pockets().equipment[16].itemId > 0) {
        Question(71074, 1073140);
        // The callback copies the cell, since this function has long returned when the answer
        // comes.
        AnswerMessageBox(71075, [cell] { OnEventReply815(cell); });
      } else {
        Box(1073141);
      }
      return true;
    }
    case 8860111:
    case 8860112:
      Box(1073016);
      return true;
    case 8890182:
      Box(1074105);
      return true;
    case 8844108:
      Question(38062, 1074417);
      return true;
    default:
      // These ids count as handled with no message, which keeps the later steps from seeing them.
      return In(id, 8861011, 8861101);
  }
}

// Step 18: the further named items; false when none of them is the item.
// The guild-name window takes the cell; a hidden one is built afresh and shown.
void OpenGuildRename(int32_t cell) {
  if (Visible(kCaptionsDialogId)) return;
  // A guild id of -1 means no guild, and a grade other than 10 is refused even inside one.
  if (MyGuildInfo.guildId == -1) return Box(1051055);
  if (MyGuildInfo.grade != 10) return Box(1074420);
  CGUIDialog* rename = FindDialog(kMinpaChangeDialogId);
  if (rename == nullptr) return;
  // Stored ahead of the visibility test, so a click on another cell while the window is open
  // changes the cell but leaves the typed name alone.
  rename->gameValues[0] = cell;
  if (rename->visible != 0) return;
  rename->RemoveNonFixedControls();
  rename->SetVisible(1);
  CGUIIMEEditBox* name = nullptr;
  rename->AddIMEEditBox(kMinpaChangeNameEdit, u"", 12, 108, 62, 210, 130, 274, 0, &name);
  if (name != nullptr) {
    rename->RequestFocus(name);
    name->OnFocusIn();
  }
  rename->AddButton(kMinpaChangeOkButton, 44, 256, GuiSprite(u"btn_guild_change_ok.spr"), 0, 0,
                    nullptr);
  rename->AddButton(kMinpaChangeCloseButton, 108, 256, GuiSprite(u"btn_dialog_close.spr"), 0, 0,
                    nullptr);
  rename->Refresh();
}

// The catalysts open the combination window for their material kind, beside the bag, with its
// three cells empty.
void OpenCombination(int32_t id) {
  // Item 8844016 gives kind 1, 8844110 kind 2 and the remaining one, 8844117, kind 3.
  CombineKind() = id == 8844016 ? 1 : id == 8844110 ? 2 : 3;
  if (Visible(kCaptionsDialogId)) return;
  CGUIDialog* window = FindDialog(kTorvaMixtureDialogId);
  if (window == nullptr) return;
  for (uint32_t c : {kTorvaMixtureFirstCell, kTorvaMixtureAdditiveCell, kTorvaMixtureSecondCell})
    if (CGUISlot* slot = window->GetSlot(c)) slot->SetContent(-1, -1, -1);
  CGUIDialog::ClearFocus();
  window->SetVisible(1);
  PlaceDialog(*window, 300, 150);
  window->Refresh();
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId)) {
    bag->SetVisible(1);
    // Subtracting the width fixes the bag's right edge at 316 whatever its size: a 216 wide bag
    // starts at 100. It overlaps the window, which starts at 300, by 16.
    PlaceDialog(*bag, 316 - bag->width, 150);
    bag->Refresh();
  }
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window->focus = 1;
}

// The comma form shows a message and still returns true, so a refusal also ends the click. Tests
// with !shop do not match while the personal shop is shown; such an item then drops to the final
// false and on to the caller's last step.
bool FurtherNamedItem(int32_t id, int32_t cell) {
  const bool shop = Visible(kPersonalShopDialogId);
  const bool process = Visible(kCaptionsDialogId);
  InventoryState& inv = Inventory();
  StageState& stage = GetStageState();
  if (id == 8849001 && !shop) {
    // The place is tested first, then the shop state, then membership: this item is for characters
    // without a guild, so an id of 0 or more is refused.
    if (CurrentTheme() == 110) return Box(1010141), true;
    if (PrivateShopState != 0) return Box(1040025), true;
    if (MyGuildInfo.guildId >= 0) return Box(1051040), true;
    return AskWithCell(36015, 1131015, cell), true;
  }
  if (id == 8844121) return OpenGuildRename(cell), true;
  // With the combination window already open this does not match, so the cells filled there are
  // not emptied by a second click.
  if (OneOf(id, {8844016, 8844110, 8844117}) && !Visible(kTorvaMixtureDialogId))
    return OpenCombination(id), true;
  if ((id == 8844101 || id == 8844059) && !shop) {
    if (Visible(kParcelServiceDialogId)) return Box(1010194), true;
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    // Only 8844059 also fills the pending item; 8844101 leaves the cell alone as its record.
    if (id == 8844059) PendingItemRef.Set(id, 3, static_cast<uint8_t>(cell));
    return Question(id == 8844101 ? 70208 : 70217, id == 8844101 ? 1080112 : 1080142), true;
  }
  if (In(id, 8844024, 8844027) && !shop) {
    // Pocket and cell are kept in fields of this question's own, apart from the general question
    // cell.
    inv.Question70565Pocket = 3;
    inv.Question70565Cell = cell;
    return Question(70565, 1080102), true;
  }
  if (id == 8890327) {
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    return AskNamed(70938, 1074028, id), true;
  }
  if (id == 8844107 && !shop) {
    inv.Question70571Pocket = 3;
    inv.Question70571Cell = cell;
    return Question(70571, 1072010), true;
  }
  if ((In(id, 8863801, 8863804) || id == 8849014) && !shop) {
    inv.UsedItemSlotPocket = 3;
    inv.UsedItemSlotIndex = cell;
    return Question(70569, 1072009), true;
  }
  if (id == 8844105 && !shop) {
    stage.Box70567Slot = cell;
    return Question(70567, 1073054), true;
  }
  // The shop test binds to the range alone, so 8849023 passes even while the shop is shown. It
  // also gets its own question, 70658 instead of 70573.
  if ((In(id, 8849019, 8849021) && !shop) || id == 8849023) {
    // The refusal comes before anything is stored, so the item pending from an earlier click stays
    // as it was.
    if (process) return Notice(1010062, 255, 50, 50, 1600), true;
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    stage.PendingItemSlot = cell;
    stage.PendingItemId = id;
    return Question(id == 8849023 ? 70658 : 70573, id == 8849023 ? 1074419 : 1073030), true;
  }
  if (In(id, 8844051, 8844054)) {
    if (process) return Notice(1010062, 255, 50, 50, 1600), true;
    PendingItemRef.Set(id, 3, static_cast<uint8_t>(cell));
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    return Question(70656, 1073028), true;
  }
  if (id == 8844102 && !shop) {
    inv.QuestionItemCell = static_cast<int16_t>(cell);
    return Question(70441, 1080141), true;
  }
  return false;
}

// The lover bind item: refused while already bound, in a shop or a trade, while the own
// character is blocked, at a guild war or a busy status, or past an event's entry; otherwise the
// couple system asks for the partner's name.
void UseBindItem(int32_t cell) {
  CoupleWindowPort& couple = GetCoupleWindowPort();
  if (couple.RelationKind() == 2) return Notice(1041077, 50, 255, 50, 1600);
  const StageState& stage = GetStageState();
  if (PrivateShopState == 2) return Notice(1040007, 50, 255, 50, 1600);
  if (TradeRunning()) return Notice(1042022, 50, 255, 50, 1600);
  // Without a player object both player tests are passed over, and the remaining conditions
  // decide.
  jObject_MyPlayer* player = Player();
  if (player != nullptr && player->ActionBlockFlag == 1) return Notice(1065053, 50, 255, 50, 1600);
  if (GuildWarState == 1) return Notice(1061015, 255, 0, 0, 1000);
  if (GuildWarState == 2) return Notice(1061032, 255, 0, 0, 1000);
  if (player != nullptr && player->GetStatusValue() > 0) return Notice(1022017, 255, 0, 0, 1000);
  if (stage.GuildWarPhase >= 2) return Notice(1060039, 255, 0, 0, 1000);
  couple.OpenBindRequestDialog(cell);
}

}  // namespace

// The record, kind and sub-kind come from the caller and are not checked against the cell here.
// instantUse matters to the last step alone. Without an own state nothing happens.
void UsePocket3ItemKind(int32_t cell, const ItemData& r, int32_t kind, int32_t sub,
                        bool instantUse) {
  MyInfoState* state = OwnState();
  if (state == nullptr) return;
  const int32_t id = r.itemId;
  const bool shop = Visible(kPersonalShopDialogId);
  StageState& stage = GetStageState();
  InventoryState& inv = Inventory();
  // 1.
  if (kind == 17 && OneOf(sub, {3, 5, 6, 7, 8, 125, 126, 127})) {
    // A request still under way drops the click silently, while a running cool-down is reported.
    // The cool-down is set before the send, so a further click finds it already running.
    if (GetItemRequestFlag() != 0) return;
    if (stage.ItemUseCooldown != 0) return Notice(1073029, 255, 50, 50, 1000);
    stage.ItemUseCooldown = 200;
    return SendItemUseAt(Player(), 3, cell);
  }
  // 2.
  if (kind == 17 && sub == 9) {
    if (id == 8892011) return UseBindItem(cell);
    if (In(id, 8892001, 8892003)) return AskWithCell(70516, 1073020, cell);
    if (In(id, 8893000, 8895999)) return AskWithCell(70511, 1073020, cell);
    // Sub-kind 9 ends here for every other id, without a message; the later steps never see it.
    return;
  }
  // 3. - 5.
  if (kind == 17 && sub == 4) return Box(1140079);
  if (kind == 17 && sub == 10) return AskWithCell(37724, 1073022, cell);
  if (kind == 17 && (id == 8849037 || id == 8890236)) {
    // Eleven characters still pass, twelve or more are refused. The answer's callback carries the
    // item id instead of the cell.
    if (GetCharacterListPort().CharacterCount() >= 12) return Box(1074414);
    Question(37937, 1074415);
    AnswerMessageBox(37938, [id] { OnWarpItemConfirm(id); });
    return;
  }
  // 6. - 9.
  if (!shop && kind == 18 && sub != 0) return Box(1022054);
  if (!shop && kind == 19 && sub != 0) return Box(1090046);
  if (!shop && kind == 18) {
    CGUIDialog* reset = FindDialog(kAllStateDownDialogId);
    if (reset != nullptr) reset->SetVisible(1);
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    if (reset != nullptr) reset->focus = 1;
    // The stat points are reset whether or not the dialog was found; only showing it, its focus
    // and its stored cell depend on the lookup.
    state->ResetStatPoints();
    if (reset != nullptr) reset->gameValues[0] = cell;
    return;
  }
  if (!shop && kind == 19) {
    if (id == 8841019) return Box(1090046);
    struct Ask {
      int32_t id, kind, text;
    };
    // Each row pairs an item with its question and text: 8841014 asks 37556 with text 1074066.
    static constexpr Ask kAsks[] = {{8841014, 37556, 1074066},
                                    {8841015, 37557, 1074069},
                                    {8841017, 37563, 1074416},
                                    {8841013, 37539, 1131009},
                                    {8841020, 37967, 1074621}};
    // The ids are distinct, so at most one question is asked. An id outside the table asks
    // nothing, yet its cell is stored and the click ends.
    for (const Ask& a : kAsks)
      if (a.id == id) Question(a.kind, a.text);
    SystemMessageCell() = cell;
    return;
  }
  // 10. - 11.
  if (kind == 17 && id == 8890276) return Box(1140000);
  if (kind == 17 && OneOf(id, {8890266, 8890309, 8890296})) {
    // Item 8890296 passes its own id as the value, the other two pass 49190. The item is then left
    // pending with its pocket and cell, and no use request is sent here.
    GetGuiHandlersPort().CloseGameDialogs(id == 8890296 ? 8890296 : 49190);
    stage.PendingUseItem = {id, static_cast<uint16_t>(inv.RightClickPocket),
                            static_cast<uint16_t>(cell)};
    return;
  }
  // 12. The sending windows: the one with an item link, or the plain one.
  if (kind == 20) {
    // While the notice counter is not zero no sending window opens. Past it the item id is stored
    // even when neither window matches the id.
    if (stage.MobKingNoticeFrames != 0) return Box(1073047);
    stage.ShoutItemId = id;
    if (In(id, 8842011, 8842013)) return ToggleShoutWindow(kSanginShoutDialogId, cell);
    if (id == 8842001 || id == 8842002) return ToggleShoutWindow(kCashShoutDialogId, cell);
    return;
  }
  // 13. - 15. The soul value is the equipped soul's slot.
  if ((kind == 37 && id == 8864001) || (kind == 38 && (id == 8864002 || id == 8864003))) {
    // A slot of -1 means no soul is equipped, and the item is refused before any request goes out.
    if (g_MusaWindow.m_nEquippedSlot == -1) return Box(1020063);
    return UseWithTabPocket(cell);
  }
  if (kind == 23 || kind == 24) return UseWithTabPocket(cell);
  if (kind == 59) {
    // The item's ValueA must reach the sub-kind: with sub-kind 5, a value of 4 is refused and 5
    // passes. After that, level 194 exactly is refused.
    if (r.ValueA < sub) return Box(1073134);
    if (state->Character().level == 194) return Box(1073137);
    AskNamed(71068, 1073118, id);
    // Its yes (71069) uses this cell's item with the bag tab's pocket of the answer.
    AnswerMessageBox(71069, [cell] { SendItemUseRequest(Inventory().RightClickPocket, cell); });
    return;
  }
  // 16.
  if (NamedItem(id, cell, r, *state)) return;
  // 17.
  if (kind == 26) {
    const int32_t theme = CurrentTheme(), st = CurrentStage();
    const jObject_MyPlayer* player = Player();
    // These two places are tested ahead of the general list because they have messages of their
    // own. The mode test needs a player object and is skipped without one.
    if (theme == 23 && In(st, 16, 17)) return Notice(1074346, 255, 0, 0, 1600);
    if (theme == 35 && In(st, 2, 3)) return Notice(1074418, 255, 0, 0, 1600);
    if (player != nullptr && player->GetModeCode() == 3) return Notice(1020037, 255, 0, 0, 1600);
    if (ClosedMap(theme, st)) return Notice(1074394, 255, 0, 0, 1600);
    return AskWithCell(37607, 1073027, cell);
  }
  // 18.
  if (FurtherNamedItem(id, cell)) return;
  // 19.
  AskAboutPocket3Item(cell, r, kind, instantUse);
}

}  // namespace vaelmoor
