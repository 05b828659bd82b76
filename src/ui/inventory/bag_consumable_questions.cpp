/*
 * Decides what a click on one pocket-3 item leads to: a use sent at once, a question, a window or
 * a refusal. AskAboutPocket3Item walks a fixed sequence of id tests, and as a rule the first match
 * ends the walk; what matches nothing reaches Pocket3ChainTail. A question needs the clicked cell
 * again when its answer comes, so the cell is left in a field of the inventory state, in
 * PendingItemRef, in the values of the system message dialog, or inside the callback given to
 * AnswerMessageBox. Whoever adds a question has to pick the place its answer reads.
 */
#include "ui/inventory/bag_consumable_questions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_reset_ids.h"
#include "gui/item_work_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/wedding_ids.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/gui_handlers_port.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_world_map.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/auction_state.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/inventory/bag_instant_use.h"
#include "ui/inventory/bag_use_answers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_look_preview.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends belong to the range: In(id, 8851001, 8851005) accepts five ids.
bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), v) != ids.end();
}

// An id without a name gives an empty string, because a std::u16string must not be built from a
// null pointer. Callers can pass the result straight to FormatW.
std::u16string NameOf(int32_t id) {
  const char16_t* name = GetItemDatabase().GetItemName(id);
  return name != nullptr ? std::u16string(name) : std::u16string();
}

void Show(const std::u16string& text, int32_t kind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
}

// The pocket is read from RightClickPocket at the moment of sending, while AnswerCheckedUse names
// pocket 3 itself.
void Use(int32_t cell) {
  SendItemUseRequest(Inventory().RightClickPocket, cell);
}

// Without a project or a player the answer is false, so the items that test it go on to their
// question.
bool SoulForm() {
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  return player != nullptr && player->m_soulForm != 0;
}

// The look-change ticket opens its window on the own look as it is worn.
void OpenLookChangeWindow() {
  CGUIDialog* window = FindDialog(kLookChangeDialogId);
  if (window == nullptr) return;
  window->SetVisible(1);
  window->focus = 1;
  FillLookPreviewRecord();
}

// The teleport item opens the world map of the current map (which remembers the item, so a
// click on a map asks to teleport there) or closes it when it is open. The sealed regions have
// no map to open.
void TeleportMapItem() {
  // Theme 1105 is refused by the first range and 1125 by the second; 1115 lies between the two and
  // goes on.
  const int32_t theme = CurrentTheme();
  if (In(theme, 1101, 1110) || In(theme, 1121, 1131)) return Box(1073078);
  if (g_pMyStage == nullptr) return;
  MyStageWorldMap& map = g_pMyStage->WorldMap();
  if (map.WorldMapSprite == nullptr || map.WorldMapStateB != 0) return;
  // State 0 opens the view and state 2 closes it; with any other value the click has no effect.
  if (map.WorldMapStateA == 0) {
    // Stored before the view opens, so the item is already in place when OpenWorldMapView runs.
    map.WorldMapItem = kTeleportMapItem;
    OpenWorldMapView(*g_pMyStage);
  } else if (map.WorldMapStateA == 2) {
    CloseWorldMapView(*g_pMyStage);
  }
}

// Apply-ask: the clicked item becomes the pending item of the question, unless one of the
// windows that hold items is open.
void ApplyAsk(int32_t kind, int32_t id, int32_t cell, bool processOnly) {
  // `processOnly` lifts only the test of the parcel service window; the other two windows refuse
  // the item either way.
  if (Visible(kCaptionsDialogId) || Visible(kTorvaMixtureDialogId) ||
      (!processOnly && Visible(kParcelServiceDialogId)))
    return Box(1010194);
  // Question 70682 gets its cell in a field of its own, in addition to the pending reference that
  // every kind sets below.
  if (kind == 70682) Inventory().Question70682Cell = cell;
  ItemDragRef& pending = PendingItemRef;
  pending.Clear();
  // The cell is stored as one byte, so the reference can name cells 0 to 255 only.
  pending.Set(id, 3, static_cast<uint8_t>(cell));
  AskNamed(kind, 1074028, id);
}

// Case 42: a question that names the price, or the box that says what is missing.
void PricedQuestion(int32_t id, int32_t cell, const MyInfoState& state) {
  Inventory().PendingUseSlotAlt = cell;
  static constexpr std::array<int64_t, 6> kPrices = {50000,  100000,  200000,
                                                     500000, 1000000, 2000000};
  // The last digit picks the price: 8863003 gives 3 - 1 = 2 and so 200000. The ids 8863001 to
  // 8863006 cover the six prices; the range test keeps a last digit of 0 or above 6 from indexing
  // outside the array.
  const int32_t grade = id % 10 - 1;
  if (grade < 0 || grade >= static_cast<int32_t>(kPrices.size())) return;
  const int64_t price = kPrices[static_cast<size_t>(grade)];
  // Owning exactly the price is enough. The two texts are joined into one message of kind 70887,
  // the price first and the item's name after it.
  if (state.Pockets().money >= price) {
    const std::u16string first = FormatW(StringText(1071008), FormatNumberWithCommas(price));
    const std::u16string second = FormatW(StringText(1073118), NameOf(id));
    return Show(FormatW(u"%s %s", first, second), 70887);
  }
  // The highest price is 2000000, so the cast to the 32-bit value that %d takes loses nothing.
  Show(FormatW(u"%s [%d%s]", std::u16string(StringText(1071016)), static_cast<int32_t>(price),
               std::u16string(StringText(1051152))),
       kPlainNoticeKind);
}

// The yes of questions 19040 and 38060 (19041, 38061): the asked cell's item, through the use
// checks.
void AnswerCheckedUse(uint32_t reply, int32_t cell) {
  // The callback copies the cell, so a yes that comes after this function has returned still names
  // the cell that was asked about.
  AnswerMessageBox(reply, [cell] { SendItemUseRequest(3, cell); });
}

// Case 33: the paired items ask only while pocket 3 holds the partner.
void PairedItem(int32_t id, int32_t cell, MyInfoState& state) {
  // The partner has the same offset in its own range: 8851003 gives 8855001 + 2 = 8855003.
  const int32_t partner = 8855001 + (id - 8851001);
  if (state.FindItemIndex(partner, 3) != -1) {
    // The question names the partner, but the yes uses the cell of the clicked item.
    AskNamed(19040, 1074426, partner);
    AnswerCheckedUse(19041, cell);
    return;
  }
  Show(FormatW(StringText(1074427), NameOf(partner)), kPlainNoticeKind);
}

// Case 2: the wedding invitation card opens its card dialog on the wedding hall's two stages.
void OpenWeddingCard() {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  if (theme != 101 || (stage != 1 && stage != 2)) return Notice(1041042, 255, 255, 255, 1000);
  CGUIDialog* card = FindDialog(kWeddingCardDialog);
  // A card that is already open, or that cannot be found, leads to the notice below.
  if (card != nullptr && card->visible == 0) return card->SetVisible(1);
  Notice(1073068, 255, 255, 255, 1000);
}

// Case 6: the chestnut window takes its item; a stack of another item (or none) closes it.
void OpenChestnutWindow(int32_t cell) {
  CGUIDialog* box = FindDialog(kChestnutDialogId);
  if (box == nullptr) return;
  box->gameValues[0] = cell;
  const ItemData r = BagRecord(Inventory().RightClickPocket, cell);
  if ((r.Count > 0 && r.itemId != 8890043) || r.itemId == 0) {
    CGUIDialog::ClearFocus();
    box->SetVisible(0);
    return;
  }
  box->gameValues[1] = 0;
  if (CGUIButton* start = box->GetButton(kChestnutStartButton)) start->visible = 1;
  if (CGUISlot* slot = box->GetSlot(kChestnutFirstSlot)) slot->SetContent(8890043, 3, cell);
  CGUIDialog::ClearFocus();
  box->SetVisible(1);
  box->SetLocation(300, 150);
  box->Refresh();
  if (CGUIDialog* bag = FindDialog(kInventoryDialogId)) {
    bag->SetVisible(1);
    // Puts the bag's right edge at x 316, just past the left edge of the chestnut window at 300. A
    // bag 200 wide starts at 116.
    bag->SetLocation(316 - bag->width, 150);
    bag->Refresh();
  }
  // The top dialog is told that it lost the focus before the box is marked as focused; in the
  // reverse order the call could reach the box itself.
  if (CGUIDialog* last = GUIManager.TopDialog()) last->OnFocusOut();
  box->focus = 1;
}

constexpr int32_t kBuffKind = 47;

// The kind and grade of an item's pocket-3 record; none without one.
std::optional<std::pair<int32_t, int32_t>> KindAndGrade(int32_t id) {
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(id);
  if (record == nullptr) return std::nullopt;
  return std::pair{
      static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6UseKindField, true)),
      static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6ValueField, true))};
}

// Whether the buff bar shows an item of the buff kind whose grade is not below this item's.
bool StrongerBuffShown(int32_t id) {
  // An item without a record, or a missing stage, counts as no stronger buff, and the caller then
  // asks its question. The kind of the item itself is not tested here, so callers must check for
  // kBuffKind first.
  const auto own = KindAndGrade(id);
  if (!own || g_pMyStage == nullptr) return false;
  for (int32_t i = 0; i < BuffIconCount(*g_pMyStage); ++i) {
    const auto shown = KindAndGrade(static_cast<int32_t>(BuffIconAt(*g_pMyStage, i)));
    // An equal grade blocks too: with grade 3 in the bar, an item of grade 3 or lower is refused
    // and one of grade 4 is not.
    if (shown && shown->first == kBuffKind && shown->second >= own->second) return true;
  }
  return false;
}

// Items 8849002 and 8849038 ask their question only while the character's growth steps allow
// it (the third and fourth steps, signed; a third step of 11 to 16 refuses both). The answer
// reads the cell from the bag's spare integer.
void GrowthItemQuestion(int32_t id, int32_t cell, MyInfoState& state) {
  const OwnCharacter& c = state.Character();
  // The cast matters for large bytes: 200 reads as -56, which is neither above 0 nor within 11 to
  // 16.
  const auto third = static_cast<int8_t>(c.profileByte4);
  const auto fourth = static_cast<int8_t>(c.transformer);
  const bool thirdRefuses = third > 10 && third < 17;
  if (id == 8849002) {
    // The fourth step is tested first, so a fourth step of 1 with a third of 12 leads to question
    // 31115 and not to the refusal. BagDialogCell is written only when both tests pass.
    if (fourth > 0) return Question(31115, 1074421);
    if (thirdRefuses) return Box(1074422);
    Inventory().BagDialogCell = cell;
    return Question(70330, 1131022);
  }
  // For the other item the fourth step has no say, and the cell is stored even when the third step
  // then refuses.
  Inventory().BagDialogCell = cell;
  if (thirdRefuses) return Box(1074422);
  Question(70684, 1074424);
}

}  // namespace

// Only 8890150 takes the first form of the question; any other id takes the second. Without a
// stage nothing is asked, although AskAboutPocket3Item still reports the click as handled.
void AskDaysLeft(int32_t id, int32_t cell) {
  if (g_pMyStage == nullptr) return;
  const int32_t days = GetItemDaysSince(*g_pMyStage, cell);
  if (id == 8890150)
    AskDaysItemUseA(*g_pMyStage, days);
  else
    AskDaysItemUseB(*g_pMyStage, days);
}

// Returns false only when the own state is missing. A refusal, an ignored click or a window that
// could not be found still gives true, so the result does not tell whether a use was sent.
bool AskAboutPocket3Item(int32_t cell, const ItemData& r, int32_t kind, bool instantUse) {
  MyInfoState* state = OwnState();
  if (state == nullptr) return false;
  InventoryState& inv = Inventory();
  const int32_t id = r.itemId;
  // For questions whose answer is handled elsewhere: `context` is the field that handler reads,
  // and it is written before the question goes up.
  const auto ask = [&](int32_t questionKind, int32_t text, int32_t& context) {
    context = cell;
    Question(questionKind, text);
    return true;
  };
  // Several ids share question 19040, so its number cannot tell which item was meant; the callback
  // carries the cell.
  const auto askCheckedUse = [&](int32_t text) {
    Question(19040, text);
    AnswerCheckedUse(19041, cell);
    return true;
  };
  // A question whose yes (`reply`) uses this cell's item.
  const auto askUse = [&](int32_t questionKind, int32_t text, uint32_t reply,
                          void (*use)(int32_t cell)) {
    Question(questionKind, text);
    AnswerMessageBox(reply, [use, cell] { use(cell); });
    return true;
  };
  // Questions 37623 and 37705 and those of GrowthItemQuestion share this field, so a later one
  // overwrites the cell kept for an earlier one.
  int32_t& bagSpare = inv.BagDialogCell;
  if (In(id, 8863901, 8863907)) {
    inv.PendingUseSlotAlt = cell;
    AskNamed(70889, 1073118, id);
    return true;
  }
  // The comma form used from here on runs a helper that returns nothing and then yields true,
  // which marks the click as handled.
  if (kind == 17 && id == 8849016) return OpenWeddingCard(), true;
  if (OneOf(id, {8890132, 8890133, 8890340, 8890341})) return Use(cell), true;
  if (id == 8890161) return askUse(37616, 1140149, 37068, &OnItemEffectUseReply);
  if (OneOf(id, {8890168, 8890169, 8890170}))
    return askUse(37616, 1140336, 37068, &OnItemEffectUseReply);
  if (id == 8890043) return OpenChestnutWindow(cell), true;
  if (In(id, 8890076, 8890079)) return askUse(37616, 1073010, 37068, &OnItemEffectUseReply);
  // The two ends of this range, 8846706 and 8846709, share one text, and the two ids between them
  // another.
  if (In(id, 8846706, 8846709))
    return askUse(37616, id == 8846706 || id == 8846709 ? 1073021 : 1073090, 37068,
                  &OnItemEffectUseReply);
  if (In(id, 8856000, 8856999)) return OpenItemBoxContents(id, cell), true;
  if (OneOf(id, {8890150, 8847020, 8890653})) return AskDaysLeft(id, cell), true;
  if (IsGiftPocketItem(id)) {
    // Only items of kind 47 are compared with the buff bar. Other gift pocket items go straight to
    // the question.
    if (kind == kBuffKind && StrongerBuffShown(id)) return Box(1074093), true;
    return askUse(37616, 1074100, 37068, &OnItemEffectUseReply);
  }
  if (id == 8849048 || id == 8849049) {
    inv.PendingUseSlotAlt = cell;
    AskNamed(70899, 1073118, id);
    return true;
  }
  if (id == 8890044) return askUse(37619, 1074063, 37069, &OnItemUseReplyWithRoom);
  if (In(id, 8849009, 8849012) || In(id, 8849054, 8849057) || id == 8849059) {
    AskNamed(29308, 1073118, id);
    // Its yes (29309) sends the item's use as it is, without the use checks.
    AnswerMessageBox(29309, [cell = static_cast<uint8_t>(cell)] {
      // Built when the yes arrives. The capture has already narrowed the cell to the one byte the
      // message takes.
      const FieldMsg111 m = BuildFieldMsg111(3, cell);
      GetFieldServer().SendPacket(m.data(), FieldMsg111::kSize);
    });
    return true;
  }
  if (id == 8890064) return ask(37623, 1074206, bagSpare);
  if (id == 8890050) return askUse(37619, 1074200, 37069, &OnItemUseReplyWithRoom);
  if (id == 8849002 || id == 8849038) return GrowthItemQuestion(id, cell, *state), true;
  if (OneOf(id, {8871081, 8871091}) || In(id, 8871011, 8871071))
    return ask(37705, 1074298, bagSpare);
  if (id == 8844104) {
    // The refusal comes before the cell is stored, so a refused click leaves the earlier
    // Question37778Cell as it was.
    if (SoulForm()) return Box(1020007), true;
    inv.Question37778Cell = static_cast<uint16_t>(cell);
    Question(37778, 1074218);
    return true;
  }
  if (id == 8854008) return askCheckedUse(1074425);
  if (In(id, 8890151, 8890154) || OneOf(id, {8846710, 8890157, 8890158, 8890194}) ||
      In(id, 8890361, 8890363) ||
      OneOf(id, {8890396, 8890397, 8890458, 8890475, 8890507, 8890447, 8890537, 8890543, 8890544,
                 8890548, 8890648, 8890649}))
    return Use(cell), true;
  if (OneOf(id, {8844011, 8844012, 8844028, 8844029, 8844018, 8844019, 8844103}) ||
      In(id, 8844081, 8844084) || In(id, 8844091, 8844094))
    return ApplyAsk(28029, id, cell, false), true;
  if (id == 8844116) {
    // Tests the same three windows as ApplyAsk, but leaves PendingItemRef untouched.
    if (Visible(kCaptionsDialogId) || Visible(kTorvaMixtureDialogId) ||
        Visible(kParcelServiceDialogId))
      return Box(1010194), true;
    AskNamed(70879, 1073118, id);
    return true;
  }
  // The last argument is true for these two ids, so an open parcel service window does not stop
  // them.
  if (id == 8844017 || id == 8844031) return ApplyAsk(28031, id, cell, true), true;
  if (id == 8844015 || id == 8844030) return ApplyAsk(28033, id, cell, false), true;
  if (In(id, 8844111, 8844115)) return ApplyAsk(70682, id, cell, false), true;
  if (id == 8849040) {
    // The item works only in theme 1 on stages 50 to 54. Its id is stored before the dialog
    // handler runs, so the handler can find it there.
    if (CurrentTheme() != 1 || !In(CurrentStage(), 50, 54)) return Box(1074582), true;
    GetAuctionState().AuctionSearchItemId = id;
    GetGuiHandlersPort().OnInvenUpgradeDialog();
    return true;
  }
  if (id == 8849050) return TeleportMapItem(), true;
  // Ends the click without any effect; without this line the id would run on to the instant-use
  // test and the tail.
  if (id == 8841018) return true;
  if (OneOf(id, {8849003, 8890201, 8849036})) return OpenPocketListItem(cell), true;
  if (In(id, 8851001, 8851005)) return PairedItem(id, cell, *state), true;
  if (OneOf(id, {8851006, 8851007, 8851016, 8851018, 8851008})) return askCheckedUse(1074425);
  if (In(id, 8851021, 8851025)) return askCheckedUse(1073021);
  if (id == 8846104) return askCheckedUse(1073090);
  if (In(id, 8855001, 8855005)) {
    Question(38060, 1074428);
    AnswerCheckedUse(38061, cell & 0xFF);
    return true;
  }
  if (id == 8871712) {
    if (SoulForm()) return Box(1020007), true;
    AskNamed(70881, 1073118, id);
    return true;
  }
  // The record's flag cuts the chain here. Ids tested above ignore the flag, and the cases below
  // are reached only by items that do not have it.
  if (instantUse) return UseInstantPocket3Item(cell, r), true;
  if (id == 8849026) return Question(70771, 1074578), true;
  if (id == 8890310) return Use(cell), true;
  if (In(id, 8863001, 8863006)) return PricedQuestion(id, cell, *state), true;
  // With the window already open the ticket goes on down the chain.
  if (id == 8844118 && !Visible(kLookChangeDialogId)) return OpenLookChangeWindow(), true;
  if (id == 8844032) return ask(37827, 1074088, inv.Question37827Cell);
  if (In(id, 8844033, 8844042)) {
    // Ten ids share question 37830, so the id is kept beside the cell for the answer.
    SystemMessageDialog.gameValues[1] = id;
    SystemMessageDialog.gameValues[2] = cell;
    Question(37830, 1074197);
    return true;
  }
  if (In(id, 8844043, 8844047)) return ask(37832, 1074197, inv.Question37832Cell);
  // There is no return here, so this id sends its use and then still passes through
  // Pocket3ChainTail.
  if (id == 8890144) Use(cell);
  if (id == 8890155) return UseCharmItem(cell, r), true;
  Pocket3ChainTail(cell, id);
  return true;
}

}  // namespace vaelmoor
