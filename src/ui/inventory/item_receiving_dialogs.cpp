// The bag items the combination, exchange, donation-list, refine and growth dialogs take, and
// where a right-clicked one goes.
#include "ui/inventory/item_receiving_dialogs.h"

#include <cstring>
#include <string>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_id_sets.h"
#include "ui/inventory/item_registration_placement.h"
#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

namespace {

// The accessors further down hand out references into this one object, so what they change lives
// and is reset with the inventory state.
ReceivingDialogsState& Dialogs() {
  return Inventory().receivingDialogs;
}

// Null both when the dialog is not found and when it lacks the slot, so callers test once before
// they write.
CGUISlot* DialogSlot(uint32_t dialog, uint32_t slot) {
  CGUIDialog* d = FindDialog(dialog);
  return d != nullptr ? d->GetSlot(slot) : nullptr;
}

// A missing slot counts as not filled, and so do the ids 0 and -1, the latter being what
// EmptyDialogSlot leaves behind.
bool SlotFilled(const CGUISlot* slot) {
  return slot != nullptr && slot->ContentId > 0;
}

void EmptyDialogSlot(CGUISlot* slot) {
  if (slot != nullptr) slot->SetContent(-1, -1, -1);
}

void SetDialogStatic(uint32_t dialog, uint32_t id, const std::u16string& text) {
  CGUIDialog* d = FindDialog(dialog);
  if (CGUIStatic* s = d != nullptr ? d->GetStatic(id) : nullptr) s->SetTextNoResize(text.c_str());
}

// CombinationPlaces repeats these three tests one by one when a second material joins the first,
// because each has its own refusal text there. A test added here needs a text there too.
bool NotCombinable(int32_t id) {
  const ItemDatabase& db = GetItemDatabase();
  return db.CheckItemUse2(id) || db.IsItemKind6(id) || db.IsItemKind7(id);
}

// ---- The combination dialog.

constexpr uint32_t kFirstMaterial = kTorvaMixtureFirstCell;
constexpr uint32_t kCatalyst = kTorvaMixtureAdditiveCell;
constexpr uint32_t kSecondMaterial = kTorvaMixtureSecondCell;
constexpr uint32_t kResult = kTorvaMixtureResultCell;

// A material's section (2, 8 or 5), 0 for other ids; 8849013 counts as section 2.
int32_t MaterialSection(int32_t id) {
  // The bands leave out their round ends: 9510001 is section 2, while 9510000 is no material and
  // gives 0.
  if (id == 8849013 || InBand(id, 9510001, 9609998)) return 2;
  if (InBand(id, 8610001, 8689998)) return 8;
  if (InBand(id, 8410001, 8509998)) return 5;
  return 0;
}

// Kinds other than 2 and 3 fall to section 2, so the default kind 0 takes section 2 materials. The
// result is never 0, which lets MaterialAccepted refuse non-materials with one comparison.
int32_t SectionOfKind(int32_t kind) {
  return kind == 2 ? 8 : kind == 3 ? 5 : 2;
}

// The counterpart of SectionOfCatalyst; the id pairs of the two must stay in step. They differ for
// unknown input: this one falls back to 8844016, the other gives 0.
int32_t CatalystOf(int32_t section) {
  return section == 8 ? 8844110 : section == 5 ? 8844117 : 8844016;
}

int32_t SectionOfCatalyst(int32_t id) {
  return id == 8844016 ? 2 : id == 8844110 ? 8 : id == 8844117 ? 5 : 0;
}

// The grade is the low 16 bits of an int whose offset depends on the section, so a word of
// 0x00030002 reads as grade 2. An id outside the sections or a failed read gives -1, which
// GoodGrade refuses in every section.
int32_t MaterialGrade(int32_t id) {
  const int32_t section = MaterialSection(id);
  const size_t offset = section == 2 ? 128 : section == 8 ? 116 : 120;
  int32_t word = 0;
  if (section == 0 || !SectionInt(section, id, offset, word)) return -1;
  return word & 0xFFFF;
}

// A failed read gives 0, the same value as a piece for any gender, so a caller cannot tell the two
// apart.
int32_t GenderByte(int32_t id) {
  int32_t gender = 0;
  const int32_t section = MaterialSection(id);
  if (section == 0 || !SectionByte(section, id, 66, gender)) return 0;
  return gender;
}

// Some ids stand both in the list and in a band, such as 9518001, so taking one out of the list
// alone does not let it through.
bool InCombinationRefusals(int32_t id) {
  return InIdList(id, {9511071, 9511072, 9511101, 9511102, 9511381, 9511382, 9511911, 9511912,
                       9512031, 9512032, 9512471, 9512472, 9518001, 9518002, 9519301, 9519302,
                       8493583, 8494734, 8494811, 8494812, 8610391, 8610392, 8610781, 8610792,
                       8610821, 8610851, 8610853, 8612171, 8612172, 8619001, 8619031, 8619041,
                       8619042, 8619301, 8619302, 8650001, 8689001, 8689002}) ||
         InAnyBand(id, {{9512491, 9512494},
                        {8612191, 8612194},
                        {8619011, 8619014},
                        {8619021, 8619023},
                        {8619051, 8619056},
                        {8610725, 8610730},
                        {9518000, 9518999},
                        {8650001, 8650999}});
}

// The material already placed: the first slot while filled, else the second.
const CGUISlot* PlacedMaterial() {
  const CGUISlot* first = DialogSlot(kTorvaMixtureDialogId, kFirstMaterial);
  if (SlotFilled(first)) return first;
  const CGUISlot* second = DialogSlot(kTorvaMixtureDialogId, kSecondMaterial);
  return SlotFilled(second) ? second : nullptr;
}

// False while no material is placed and for ids that are no material, so catalysts pass. True
// therefore means that PlacedMaterial is not null, which CombinationPlaces relies on when it reads
// the placed id for its notice.
bool KindConflict(int32_t id) {
  const CGUISlot* placed = PlacedMaterial();
  const int32_t section = MaterialSection(id);
  return placed != nullptr && section != 0 && MaterialSection(placed->ContentId) != section;
}

// Compares where the item came from, not its id, so two equal items from different bag cells can
// still be paired.
bool SameBagPlace(const CGUISlot& slot, int32_t index, int32_t pocket) {
  return slot.SourceList == pocket && slot.SourceIndex == index;
}

// The grade a material must have for its section.
bool GoodGrade(int32_t section, int32_t grade) {
  // Section 2 takes the grades 1 and 2, the other sections grade 1 alone; 0 and the -1 of a failed
  // read fit neither.
  return section == 2 ? grade == 1 || grade == 2 : grade == 1;
}

// Section 2 needs equal bytes. Elsewhere the order counts: a new material with byte 0 joins any
// placed one, but a placed byte 0 takes only another 0. Placed 1 and new 0 fit; placed 0 and new 1
// do not.
bool GenderFits(int32_t section, int32_t placedGender, int32_t gender) {
  if (section == 2) return placedGender == gender;
  return gender == 0 || placedGender == gender;
}

// The tests run from the dialog's kind over the catalyst, pocket and grade to the material already
// placed. An empty catalyst cell sets no limit, and without a placed material the pairing tests
// are skipped.
bool MaterialAccepted(int32_t id, int32_t index, int32_t pocket) {
  const int32_t section = MaterialSection(id);
  if (section != SectionOfKind(CombineKind())) return false;
  const CGUISlot* catalyst = DialogSlot(kTorvaMixtureDialogId, kCatalyst);
  if (SlotFilled(catalyst) && catalyst->ContentId != CatalystOf(section)) return false;
  // Section 2 materials must resolve to pocket 1, those of sections 8 and 5 to pocket 2.
  const int32_t bagPocket = GetItemPocket(id, pocket);
  if (bagPocket != (section == 2 ? 1 : 2) || !GoodGrade(section, MaterialGrade(id))) return false;
  if (const CGUISlot* placed = PlacedMaterial()) {
    // One bag item cannot serve as both materials, so the item already placed is itself refused
    // from then on.
    if (SameBagPlace(*placed, index, pocket)) return false;
    if (MaterialGrade(placed->ContentId) != MaterialGrade(id)) return false;
    if (!GenderFits(section, GenderByte(placed->ContentId), GenderByte(id))) return false;
  }
  return !NotCombinable(id);
}

}  // namespace

int32_t CombinationMaterialGrade(int32_t id) {
  return MaterialGrade(id);
}

int32_t CombinationMaterialGender(int32_t id) {
  return GenderByte(id);
}

int32_t& CombineKind() {
  return Dialogs().combineKind;
}

std::vector<int32_t>& ExchangeCandidates() {
  return Dialogs().exchangeCandidates;
}

RefineChoice& GetRefineChoice() {
  return Dialogs().refine;
}

// Accepts in three groups: the special id 8849013, the materials, then the three catalysts.
// Section conflicts and refused ids are sorted out before the groups are told apart.
bool CombinationAccepts(int32_t itemId, int32_t index, int32_t pocket) {
  if (KindConflict(itemId) || InCombinationRefusals(itemId)) return false;
  // Must come before the section test: MaterialSection counts this id as section 2, so
  // MaterialAccepted would otherwise judge it by grade and pocket. It is only taken beside a
  // placed material.
  if (itemId == 8849013) return PlacedMaterial() != nullptr && HasInventoryRoomForItem(6);
  if (MaterialSection(itemId) != 0) return MaterialAccepted(itemId, index, pocket);
  const int32_t catalystSection = SectionOfCatalyst(itemId);
  if (catalystSection == 0 || GetItemPocket(itemId, pocket) != 3) return false;
  // A placed material decides which catalyst fits; without one the dialog's kind does. Kind 3 with
  // both cells empty wants section 5, which is catalyst 8844117.
  if (const CGUISlot* placed = PlacedMaterial())
    return MaterialSection(placed->ContentId) == catalystSection;
  return catalystSection == SectionOfKind(CombineKind());
}

// A material with a free cell is handled wholly inside the first branch, which returns on every
// path. Everything else falls through to the catalyst part, where a material that found no free
// cell has no catalyst section and is dropped without a notice.
void CombinationPlaces(int32_t itemId, int32_t index, int32_t pocket) {
  CGUISlot* first = DialogSlot(kTorvaMixtureDialogId, kFirstMaterial);
  CGUISlot* second = DialogSlot(kTorvaMixtureDialogId, kSecondMaterial);
  CGUISlot* result = DialogSlot(kTorvaMixtureDialogId, kResult);
  const int32_t section = MaterialSection(itemId);
  // The first cell is the target only while both are empty. Once the second is filled there is no
  // target, whatever the first holds.
  CGUISlot* target = !SlotFilled(first) && !SlotFilled(second) ? first
                     : !SlotFilled(second)                     ? second
                                                               : nullptr;
  if (target != nullptr && section != 0) {
    // Reading PlacedMaterial without a null test depends on KindConflict being true only when a
    // material is placed.
    if (KindConflict(itemId))
      return RegisterNotice(MaterialSection(PlacedMaterial()->ContentId) == 2 ? 1074398 : 1074399,
                            kRegisterRedPink);
    // This id can only be the second material. It skips the refusal list and the grade and gender
    // tests below, and needs only bag room.
    if (itemId == 8849013) {
      if (target == first) return RegisterNotice(1080127, kRegisterRedPink);
      if (HasInventoryRoomForItem(6)) target->SetContent(itemId, pocket, index);
      return;
    }
    if (InCombinationRefusals(itemId)) return RegisterNotice(1080130, kRegisterRedPink);
    // An id inside a band but without a record is dropped quietly, before its grade is read.
    if (GetItemDatabase().FindSectionBytes(section, itemId) == nullptr) return;
    if (!HasInventoryRoomForItem(section == 2 ? 6 : 7)) return;
    const int32_t grade = MaterialGrade(itemId);
    // Only grade 0 in section 2 and grade 2 in the others are told to the player. Other unfit
    // grades, such as 3, are dropped silently by the next test.
    if ((section == 2 && grade == 0) || (section != 2 && grade == 2))
      return RegisterNotice(1080130, kRegisterRedPink);
    if (!GoodGrade(section, grade)) return;
    // The first material has nothing to be compared with, so pairing is tested only for the
    // second.
    if (target == second && SlotFilled(first)) {
      if (SameBagPlace(*first, index, pocket)) return;
      const int32_t placedGrade = MaterialGrade(first->ContentId);
      // Stays 0 when the pair fits; otherwise the first failed test picks the text. In section 2,
      // a placed grade 1 with a new grade 2 gives 1131016, and the reverse gives 1130034.
      int32_t refusal = 0;
      if (placedGrade != grade)
        refusal = placedGrade == 1 ? 1131016 : 1130034;
      else if (!GenderFits(section, GenderByte(first->ContentId), GenderByte(itemId)))
        refusal = 1074097;
      else if (GetItemDatabase().CheckItemUse2(itemId))
        refusal = 11080101;
      else if (GetItemDatabase().IsItemKind6(itemId))
        refusal = 1073060;
      else if (GetItemDatabase().IsItemKind7(itemId))
        refusal = 1074400;
      if (refusal != 0) {
        RegisterNotice(refusal, kRegisterRedPink);
        return EmptyDialogSlot(target);
      }
    }
    target->SetContent(itemId, pocket, index);
    // A new material empties the result cell, so it cannot go on showing a result that belongs to
    // an earlier pair.
    return EmptyDialogSlot(result);
  }
  const int32_t catalystSection = SectionOfCatalyst(itemId);
  if (catalystSection == 0) return;
  const CGUISlot* placed = PlacedMaterial();
  const bool fromPocket3 = GetItemPocket(itemId, pocket) == 3;
  // With a material placed, the catalyst must match its section and come from pocket 3. With none
  // placed, only 8844016 is held to pocket 3. A catalyst that fits replaces the one in the cell.
  const bool fits = placed != nullptr
                        ? MaterialSection(placed->ContentId) == catalystSection && fromPocket3
                        : (itemId != 8844016 || fromPocket3);
  if (!fits) return;
  if (CGUISlot* catalyst = DialogSlot(kTorvaMixtureDialogId, kCatalyst))
    catalyst->SetContent(itemId, pocket, index);
  EmptyDialogSlot(result);
}

// ---- Dialog 70928.

bool Dialog70928Accepts(int32_t itemId, int32_t index, int32_t pocket) {
  // Both the bag record and the stored record of the same id must be unrestricted. The stored one
  // starts zeroed, so it counts as unrestricted if nothing is filled in. Group 0 is refused
  // because Dialog70928Places can build no list for it.
  const MyInfoState* state = OwnState();
  if (state == nullptr || GetItemDatabase().CheckItemUse(itemId) != 0) return false;
  const ItemData record = BagRecord(pocket, index);
  ItemData stored{};
  state->GetStoredItem(stored, itemId);
  return record.Restriction == 0 && stored.Restriction == 0 && GetItemField18(itemId) != 0;
}

namespace {

// Asked before IsWeaponId and decides that section 0 is searched. An id that is neither leaves the
// candidate list empty.
bool ExchangeArmourLike(int32_t id) {
  return InAnyBand(id, {{8010000, 8099999},
                        {9300000, 9399999},
                        {7910000, 7949999},
                        {8000001, 8009999},
                        {8100000, 8109999},
                        {18010000, 18089999},
                        {17930000, 17959999}});
}

// The section's records of the item's look group other than the look applied, in record
// order, up to the first above level 185 (left out); the group is the field GetItemField18
// reads, as the exchange cell's own scan takes it.
template <int S>
void CollectCandidates(int32_t group, int32_t lookId, std::vector<int32_t>& out) {
  const auto& records = GetItemDatabase().Section<S>();
  for (uint32_t i = 0; i < records.count(); ++i) {
    const uint8_t* bytes = records[i].bytes;
    if (ReadItemField(S, bytes, 18) != group) continue;
    const auto id = static_cast<int32_t>(ReadItemField(S, bytes, 1));
    // An item without an applied look has no id to leave out, hence the test for a positive look
    // id.
    if (lookId > 0 && id == lookId) continue;
    // This ends the scan instead of skipping one record, so later records are lost even at lower
    // levels, and the result depends on record order. Level 185 itself is still taken. Only a
    // record of the same group can end the scan, because others are passed over above.
    if (ReadItemRole(S, bytes, ItemRole::kByte5) > 185) return;
    out.push_back(id);
  }
}

}  // namespace

void Dialog70928Places(int32_t itemId, int32_t index, int32_t pocket) {
  const int32_t group = GetItemField18(itemId);
  if (itemId <= 0 || group == 0 || index < 0 || pocket != 1) return;
  CGUIDialog* dialog = FindDialog(kLookChangeDialogId);
  if (dialog == nullptr) return;
  if (CGUISlot* slot = dialog->GetSlot(kLookChangeCell)) slot->SetContent(itemId, pocket, index);
  SetDialogStatic(kLookChangeDialogId, kLookChangeName, StringText(1074608));
  std::vector<int32_t>& candidates = ExchangeCandidates();
  // The list outlives the call, so it is emptied before the new item's looks are added.
  candidates.clear();
  const int32_t lookId = BagRecord(pocket, index).LookItemId;
  if (ExchangeArmourLike(itemId))
    CollectCandidates<0>(group, lookId, candidates);
  else if (IsWeaponId(itemId))
    CollectCandidates<1>(group, lookId, candidates);
  auto* list =
      static_cast<CGUIInvenListBox*>(dialog->GetControl(kLookChangeList, kGuiInvenListBox));
  if (list == nullptr) return;
  // Four candidates to a row, rounded up: 5 candidates give (5 + 3) / 4 = 2 rows, and none give 0.
  const int32_t rows = static_cast<int32_t>((candidates.size() + 3) / 4);
  list->scrollBar.SetTrackRange(0, rows);
  // Back to the top, since the position left from a longer list could lie beyond the new range.
  list->scrollBar.position = 0;
}

// ---- Dialog 24000.

bool CwAttDonationAccepts(int32_t itemId) {
  return InBand(itemId, 8510011, 8510101);
}

bool Dialog24000Accepts(int32_t itemId) {
  const ItemDatabase& db = GetItemDatabase();
  if (db.IsItemKind7(itemId) || db.CheckItemUse2(itemId)) return false;
  const bool listed = InAnyBand(itemId, {{8800001, 8909998},
                                         {8910001, 8999998},
                                         {7810001, 7909998},
                                         {1100001, 1199998},
                                         {1200001, 1299998},
                                         {8710001, 8799998},
                                         {8610001, 8689998},
                                         {8410001, 8509998},
                                         {9510001, 9609998},
                                         {9410001, 9509998},
                                         {9210001, 9299998},
                                         {9110001, 9209998},
                                         {9010001, 9109998},
                                         {9610002, 9699998},
                                         {7410001, 7419998},
                                         {7300002, 7399998}});
  // The bands are not a list of what is allowed: an id outside them is accepted at once, and only
  // an id inside them must still pass the exceptions and the use check.
  if (!listed) return true;
  return !InIdList(itemId,
                   {8990078, 8990079, 8990081, 8890103, 8890104, 8890130, 7830031, 7849011}) &&
         db.CheckItemUse(itemId) != 1;
}

// ---- The refine dialog.

namespace {

// Which materials the refine table names: 1 at offset 2, 2 at offset 6, 3 both.
int32_t RefineMaterialPlaces(int32_t id) {
  // The scan runs through the whole table, because one id may be named at offset 2 in one record
  // and at offset 6 in another; the bits then add up to 3. A table that is not there names
  // nothing.
  int32_t places = 0;
  if (!g_pEquipRefineTbl) return 0;
  for (const auto& entry : g_pEquipRefineTbl->Records()) {
    const TB_EQUIPREFINE* r = entry.second;
    if (r == nullptr) continue;
    if (static_cast<int32_t>(r->value2) == id) places |= 1;
    if (static_cast<int32_t>(r->value6) == id) places |= 2;
  }
  return places;
}

bool RefinablePiece(int32_t id, int32_t section) {
  const ItemDatabase& db = GetItemDatabase();
  if (db.IsItemKind7(id) || db.CheckItemUse2(id) || db.CheckItemUse(id) != 0) return false;
  if (!db.IsItemFlag2(id)) return false;
  int32_t level = 0;
  // A failed read refuses the piece just as a level below 30 does; level 30 itself passes.
  if (!SectionByte(section, id, 68, level) || level < 30) return false;
  int32_t value72 = 0;
  // Only armour, section 0, must also have a value other than 0 at offset 72; weapons pass without
  // it.
  return section != 0 || (SectionInt(0, id, 72, value72) && value72 != 0);
}

}  // namespace

// Armour and weapons are judged by database record and bag record together, and never by the
// refine table. Any other item is accepted only if the table names it.
bool RefineAccepts(int32_t itemId, int32_t index, int32_t pocket) {
  if (IsArmourId(itemId) || IsWeaponId(itemId)) {
    if (!RefinablePiece(itemId, IsArmourId(itemId) ? 0 : 1)) return false;
    const ItemData r = BagRecord(pocket, index);
    return r.Restriction == 0 && r.OptionBytes[15] == 0 && r.HeadValue <= 0 &&
           r.OptionWords[2] <= 100 && r.OptionBytes[8] <= 0;
  }
  return RefineMaterialPlaces(itemId) != 0;
}

// Equipment and materials are handled one after the other in the same call. The first equipment
// cell fixes the kind, the second takes a piece of the same kind and level, and the material part
// runs whatever happened before it.
void RefinePlaces(int32_t itemId, int32_t index, int32_t pocket) {
  CGUISlot* first = DialogSlot(kEquipRefineDialogId, kEquipRefineEquipmentCell);
  CGUISlot* second = DialogSlot(kEquipRefineDialogId, kEquipRefineSecondEquipmentCell);
  RefineChoice& choice = GetRefineChoice();
  const bool armour = IsArmourId(itemId);
  const bool weapon = IsWeaponId(itemId);
  if (first != nullptr && !SlotFilled(first)) {
    if (armour || weapon) {
      first->SetContent(itemId, pocket, index);
      // The second piece is compared with these flags, not with the first piece's id, so they must
      // be written whenever the first cell is filled.
      choice.RefineArmourChosen = armour ? 1 : 0;
      choice.RefineWeaponChosen = weapon ? 1 : 0;
    }
  } else if (first != nullptr && second != nullptr && !SlotFilled(second) &&
             !SameBagPlace(*first, index, pocket)) {
    const bool armourFirst = choice.RefineArmourChosen != 0;
    const bool weaponFirst = choice.RefineWeaponChosen != 0;
    if ((armourFirst && armour) || (weaponFirst && weapon)) {
      const int32_t section = armour ? 0 : 1;
      // The starting values differ on purpose of the comparison below: two failed reads that leave
      // them untouched do not pass as equal levels.
      int32_t a = -1;
      int32_t b = -2;
      SectionByte(section, first->ContentId, 68, a);
      SectionByte(section, itemId, 68, b);
      if (a == b)
        second->SetContent(itemId, pocket, index);
      else
        RegisterBox(1083042);
    } else if (((armourFirst && !armour) || (weaponFirst && !weapon)) &&
               RefineMaterialPlaces(itemId) == 0) {
      // A piece of the other kind is refused as any item the table does not name.
      RegisterBox(1083045);
    }
  }
  // Only empty material cells are filled, so a placed material is not replaced. An id with both
  // bits goes into both cells.
  const int32_t places = RefineMaterialPlaces(itemId);
  CGUISlot* material1 = DialogSlot(kEquipRefineDialogId, kEquipRefineMaterialCell);
  CGUISlot* material2 = DialogSlot(kEquipRefineDialogId, kEquipRefineCatalystCell);
  if ((places & 1) != 0 && material1 != nullptr && !SlotFilled(material1))
    material1->SetContent(itemId, pocket, index);
  if ((places & 2) != 0 && material2 != nullptr && !SlotFilled(material2))
    material2->SetContent(itemId, pocket, index);
}

// ---- The growth dialog.

namespace {

// Matches the item id inside each record, not the table's key, so each call is a linear search. A
// missing table gives null, like an unknown item.
const TB_UPGRADEITEM* GrowthOf(int32_t equipment) {
  if (!g_pEquipGrowupTbl) return nullptr;
  for (const auto& entry : g_pEquipGrowupTbl->Records())
    if (entry.second != nullptr && entry.second->itemId == equipment) return entry.second;
  return nullptr;
}

}  // namespace

bool GrowthAccepts(int32_t itemId, int32_t pocket) {
  return pocket == 2 && GrowthOf(itemId) != nullptr;
}

// Works only on an empty equipment cell; a second item is ignored until the first is taken out.
// Cell and name are filled before the growth record is looked up.
void GrowthPlaces(int32_t itemId, int32_t index, int32_t pocket) {
  CGUISlot* equipment = DialogSlot(kUpgradeItemDialogId, kUpgradeItemCell);
  if (equipment == nullptr || SlotFilled(equipment)) return;
  equipment->SetContent(itemId, pocket, index);
  const char16_t* name = GetItemDatabase().GetItemName(itemId);
  // An item without a name blanks the label, so the name of an earlier item does not stay.
  SetDialogStatic(kUpgradeItemDialogId, kUpgradeItemName, name != nullptr ? name : u"");
  const TB_UPGRADEITEM* record = GrowthOf(itemId);
  if (record == nullptr) return;
  SetDialogStatic(kUpgradeItemDialogId, kUpgradeItemCost, FormatW(u"%d", record->cost));
  // The four material cells have consecutive ids, and k picks both the cell and the record's
  // material.
  for (uint32_t k = 0; k < 4; ++k) {
    CGUISlot* slot = DialogSlot(kUpgradeItemDialogId, kUpgradeItemFirstMaterial + k);
    if (slot == nullptr) continue;
    const TB_UPGRADEITEM::Material& m = record->materials[k];
    // Holding exactly the needed count is enough: with 10 needed, 10 held gives 255 and 9 held
    // gives 90.
    const bool enough = CountItemInPockets(m.itemId) >= m.count;
    slot->SetContentEx(m.itemId, enough ? 255 : 90, -1, m.count);
  }
}

}  // namespace vaelmoor
