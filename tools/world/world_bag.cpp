/*
 * Keeps one character's equipment, pockets, gauges and money, and turns them into the byte
 * messages the client reads. The constructor fills the bag from the settings. After that the add,
 * put and take methods and the client's moves and uses change the same cell arrays, and the
 * message builders write those arrays at the fixed offsets of the layout tables. A handler changes
 * the state first and builds its answer afterwards, so the answer carries the new contents. A cell
 * whose id is 0 or less counts as free throughout. Separately, the settings' items are drawn as
 * icons and packed into sprite files.
 */
#include "world/world_bag.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "net/wire_bytes.h"
#include "resources/pack_file_writer.h"
#include "world/char_select_server.h"
#include "world/world_canvas.h"
#include "world/world_courier.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_message.h"
#include "world/world_packs.h"
#include "world/world_shop.h"

namespace vaelmoor::world {
namespace {

namespace fs = std::filesystem;

// Where each pocket's arrays lie in its own message (102-106) and in the items message (100):
// item ids, stack counts (0: the pocket keeps none) and expiry times (0: not carried).
struct PocketLayout {
  uint16_t type;
  uint16_t size;
  size_t ids, counts, expiry;
  size_t items_ids, items_counts, items_expiry;
};
// Indexed by pocket number minus 1. Ids take 4 bytes for each of the 72 cells, so pocket 3's ids
// fill 12 to 299 of its own message and its counts start at 300. A 0 here makes PutCell skip the
// array, so it can't serve as a real offset.
constexpr PocketLayout kLayouts[WorldBag::kPockets] = {
    {102, 6636, 12, 0, 1308, 1636, 0, 2932},
    {103, 6348, 12, 0, 2892, 6244, 0, 9124},
    {104, 1528, 12, 300, 804, 10852, 11140, 11788},
    {105, 1236, 12, 300, 516, 12076, 12364, 12580},
    {106, 5052, 12, 2964, 0, 13012, 16396, 0}};
// Pocket 5's pet arrays (names of 20 bytes, levels, values 1 and 2) in message 106 and in 100.
struct PetArrays {
  size_t names, levels, value1, value2;
};
// The arrays follow each other without gaps: 72 names of 20 bytes run from 300 to 1739, 72 level
// bytes from 1740 to 1811, and 72 four-byte values from 1812 to 2099. The items message uses the
// same spacing from 13300 on, so a changed cell count moves every later offset in both.
constexpr PetArrays kPocket5Pets{300, 1740, 1812, 2100};
constexpr PetArrays kItemsPocket5Pets{13300, 14740, 14812, 15100};
constexpr size_t kItemsSize = 23088;
constexpr size_t kEquipmentIds = 12;
constexpr size_t kPetOut = 1524;
// Written as 8 bytes, 17764 to 17771, so the ammunition byte at 17772 comes directly after it.
constexpr size_t kMoneyAt = 17764;
// The ammunition cell the items message and pocket 3's message name: -1, none chosen (a sword
// needs none; 0 would name pocket 3's first cell, the potions).
constexpr size_t kItemsAmmoSlot = 17772;
constexpr size_t kPocket3AmmoSlot = 1093;
// The shortest messages the handlers accept. AnswerMove reads bytes 12 to 15 and AnswerUse bytes
// 12 and 13, so checking these lengths first keeps the reads inside the buffer.
constexpr size_t kMoveBytes = 20;
constexpr size_t kUseBytes = 16;

// A cell's arrays at `ids`, `counts` and `expiry` of a message; an item that is there expires
// at its cell's time (-1 never).
void PutCell(std::vector<uint8_t>& m, size_t ids, size_t counts, size_t expiry, int32_t cell,
             const WorldBag::Cell& c) {
  // The cell must be 0 to 71, as nothing here checks it; a larger one would write into the array
  // that follows. Cell 5 of ids at 12 lands at 12 + 4 * 5 = 32.
  const auto i = static_cast<size_t>(cell);
  PutLe32(m.data() + ids + 4 * i, static_cast<uint32_t>(c.id));
  if (counts != 0) PutLe16(m.data() + counts + 2 * i, static_cast<uint16_t>(c.count));
  // A free cell's expiry field is left as the blank message has it, so the -1 that a default Cell
  // holds is not sent for a cell without an item.
  if (expiry != 0 && c.id > 0) PutLe32(m.data() + expiry + 4 * i, static_cast<uint32_t>(c.expiry));
}

void PutPetCell(std::vector<uint8_t>& m, const PetArrays& a, int32_t cell, const WorldBag::Cell& c,
                const std::string& name) {
  // Other pocket-5 items, such as ones whose id lies outside this range, have no pet data, and
  // their places in the pet arrays stay blank.
  if (c.id < 9210000 || c.id > 9299999) return;
  const auto i = static_cast<size_t>(cell);
  // At most 19 of the 20 bytes are copied, so a longer name is cut and its last byte stays as the
  // blank message left it. The bag keeps one pet name, which every pet cell receives.
  std::memcpy(m.data() + a.names + 20 * i, name.data(), std::min<size_t>(name.size(), 19));
  m[a.levels + i] = c.petLevel;
  PutLe32(m.data() + a.value1 + 4 * i, static_cast<uint32_t>(c.petValue1));
  PutLe32(m.data() + a.value2 + 4 * i, static_cast<uint32_t>(c.petValue2));
}

// Container 0 is the equipment with slots 0 to 24; containers 1 to 5 are the pockets with cells 0
// to 71. The two ranges differ, so cell 30 is valid in a pocket but not in the equipment.
bool InBag(int32_t container, int32_t cell) {
  if (container == 0) return cell >= 0 && cell < WorldBag::kEquipmentSlots;
  return container >= 1 && container <= WorldBag::kPockets && cell >= 0 && cell < WorldBag::kCells;
}

// The icons, drawn on 32 x 32 pixels: a blade, a staff and a red and a green flask.
Canvas Blade(Canvas::Colour edge = kMist) {
  Canvas c(32, 32, kClear);
  // Twenty overlapping 3 x 3 squares step one pixel right and one up, from (8, 22) to (27, 3),
  // which gives a diagonal without a line-drawing call.
  for (int i = 0; i < 20; ++i) c.FillRect(8 + i, 22 - i, 3, 3, edge);
  c.FillRect(4, 22, 10, 3, kGold);
  c.FillRect(6, 24, 3, 6, kGold);
  return c;
}

Canvas Staff() {
  Canvas c(32, 32, kClear);
  for (int i = 0; i < 22; ++i) c.FillRect(6 + i, 28 - i, 2, 2, kWood);
  c.FillCircle(26, 6, 5, kHeather);
  return c;
}

Canvas Flask(Canvas::Colour liquid) {
  Canvas c(32, 32, kClear);
  c.FillRect(13, 3, 6, 8, kMist);
  // The glass goes down first and the liquid over it: radius 8 inside radius 10 leaves a rim of
  // two pixels. Swapping the two circles would cover the liquid.
  c.FillCircle(16, 20, 10, kMist);
  c.FillCircle(16, 20, 8, liquid);
  c.FillRect(12, 2, 8, 3, kWood);
  return c;
}

// A pet collar: a ring with a bell.
Canvas PetCollarIcon(Canvas::Colour band) {
  Canvas c(32, 32, kClear);
  c.FillCircle(16, 14, 11, band);
  c.FillCircle(16, 14, 7, kClear);
  c.FillCircle(16, 27, 4, kGold);
  return c;
}

// The dress ticket: a folded card with a coat's shape on it.
Canvas DressTicketIcon() {
  Canvas c(32, 32, kClear);
  c.FillRect(5, 7, 22, 18, kGold);
  c.FillRect(13, 10, 6, 12, kHeather);
  c.FillRect(10, 11, 12, 4, kHeather);
  return c;
}

// The look-change ticket: a heather card with a gold mirror.
Canvas LookChangeTicketIcon() {
  Canvas c(32, 32, kClear);
  c.FillRect(5, 7, 22, 18, kHeather);
  c.FillCircle(16, 16, 6, kGold);
  return c;
}

// A dress2 look: a coat in its own colour.
Canvas CoatIcon(Canvas::Colour cloth) {
  Canvas c(32, 32, kClear);
  c.FillRect(11, 6, 10, 20, cloth);
  c.FillRect(5, 8, 6, 12, cloth);
  c.FillRect(21, 8, 6, 12, cloth);
  return c;
}

// The pocket-5 pet: a round body with two ears.
Canvas PetIcon() {
  Canvas c(32, 32, kClear);
  c.FillCircle(16, 19, 10, kPetIconColour);
  c.FillRect(8, 5, 5, 7, kPetIconColour);
  c.FillRect(19, 5, 5, 7, kPetIconColour);
  c.FillRect(12, 16, 2, 2, kWood);
  c.FillRect(18, 16, 2, 2, kWood);
  return c;
}

// The id is given twice, as the record's key and by the callers as the number that ends `name`, so
// both must come from the same item.
PackRecord IconRecord(const std::string& name, int32_t id, const Canvas& picture) {
  return {0, 0, {static_cast<uint32_t>(id)}, SpriteFileBytes(name, {picture})};
}

}  // namespace

// Later steps overwrite earlier ones: the character's choices replace the settings' costume, and
// where two settings name the same pocket cell the last one written stays. The configured cell
// numbers and list lengths index the pockets directly, so they must stay within the 72 cells.
WorldBag::WorldBag(const WorldSettings& settings, const CharListEntry* character)
    : hp_(settings.field_hp),
      max_hp_(settings.field_max_hp),
      mp_(settings.field_max_mp),
      heal_(settings.field_potion_heal) {
  money = kFieldMoney;
  equipment_[kWeaponSlot] = settings.field_weapon;
  equipment_[kCostumeSlot] = settings.field_dress;
  if (settings.field_pet_id > 0) equipment_[kPetSlot] = settings.field_pet_id;
  if (character != nullptr) {
    // The list entry keeps the creation's choices; its packed fields are read as copies.
    const CharListEntry c = *character;
    const std::pair<int32_t, size_t> worn[] = {{kCostumeSlot, CharSelectTestServer::kCostumeItem},
                                               {kHairSlot, CharSelectTestServer::kHairItem},
                                               {kEyesSlot, CharSelectTestServer::kEyesItem}};
    // A choice of 0 is skipped, so the costume from the settings survives, while hair and eyes,
    // which have no setting here, stay 0.
    for (const auto& [slot, item] : worn)
      if (c.worn_items[item] != 0)
        equipment_[static_cast<size_t>(slot)] = static_cast<int32_t>(c.worn_items[item]);
  }
  for (size_t i = 0; i < settings.field_pocket1_items.size(); ++i)
    pockets_[0][i] = {settings.field_pocket1_items[i], 1};
  pockets_[2][0] = {settings.field_potion, settings.field_potion_count};
  if (settings.field_look_ticket > 0)
    pockets_[2][settings.field_look_ticket_cell] = {settings.field_look_ticket, 1};
  if (settings.field_look_change_ticket > 0)
    pockets_[2][settings.field_look_change_ticket_cell] = {settings.field_look_change_ticket, 1};
  // The first look takes the cell right behind the pocket's listed items: with three items in
  // cells 0 to 2 it goes to cell 3.
  if (settings.field_dress2_looks[0] > 0)
    pockets_[0][settings.field_pocket1_items.size()] = {settings.field_dress2_looks[0], 1};
  if (settings.field_pocket5_pet > 0)
    pockets_[4][0] = {settings.field_pocket5_pet, 1, settings.field_pocket5_pet_level,
                      settings.field_pocket5_pet_value1, settings.field_pocket5_pet_value2};
  // Gear i belongs in cell i + 1 because cell 0 is the pet's. An entry of 0 leaves its cell free
  // instead of moving the later gear forward.
  for (size_t i = 0; i < settings.field_pocket5_pet_gear.size(); ++i)
    if (settings.field_pocket5_pet_gear[i] > 0)
      pockets_[4][i + 1] = {settings.field_pocket5_pet_gear[i], 1};
  pet_name_ = settings.field_pet_name;
  if (settings.field_hunt_ticket > 0) {
    // The braces set id and count and leave the other fields at their defaults, so the expiry has
    // to be assigned after this line or it would be reset to -1.
    pockets_[3][0] = {settings.field_hunt_ticket, 1};
    pockets_[3][0].expiry = settings.field_hunt_ticket_expiry;
  }
  if (settings.field_service_ticket > 0) pockets_[3][1] = {settings.field_service_ticket, 1};
  if (settings.field_mission_token > 0)
    pockets_[3][settings.field_mission_token_cell] = {settings.field_mission_token,
                                                      settings.field_mission_token_count};
  if (settings.field_donation_item > 0)
    pockets_[2][settings.field_donation_cell] = {settings.field_donation_item,
                                                 settings.field_donation_count};
}

// A slot outside 0 to 24 reads as 0, the same answer as an empty slot.
int32_t WorldBag::Equipment(int32_t slot) const {
  return slot >= 0 && slot < kEquipmentSlots ? equipment_[static_cast<size_t>(slot)] : 0;
}

WorldBag::Cell WorldBag::At(int32_t pocket, int32_t cell) const {
  // InBag also accepts container 0, the equipment, which has no Cell to return; without the second
  // test the index pocket - 1 would wrap around. A refused place reads as a free cell.
  if (!InBag(pocket, cell) || pocket == 0) return {};
  return pockets_[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
}

std::vector<uint8_t> WorldBag::ItemsMessage() const {
  // The equipment and all five pockets go into one message, which is why a move that touches the
  // equipment can be answered with it alone.
  std::vector<uint8_t> m = BlankFieldMessage(100, kItemsSize);
  for (size_t e = 0; e < equipment_.size(); ++e)
    PutLe32(m.data() + kEquipmentIds + 4 * e, static_cast<uint32_t>(equipment_[e]));
  for (size_t p = 0; p < pockets_.size(); ++p) {
    const PocketLayout& l = kLayouts[p];
    for (int32_t i = 0; i < kCells; ++i)
      PutCell(m, l.items_ids, l.items_counts, l.items_expiry, i,
              pockets_[p][static_cast<size_t>(i)]);
  }
  for (int32_t i = 0; i < kCells; ++i)
    PutPetCell(m, kItemsPocket5Pets, i, pockets_[4][static_cast<size_t>(i)], pet_name_);
  PutLe32(m.data() + kPetOut, 0xFFFFFFFFu);
  PutLe64(m.data() + kMoneyAt, static_cast<uint64_t>(money));
  m[kItemsAmmoSlot] = 0xFF;
  return m;
}

// Tops up the first cell with the same item and looks for a free one when there is none. The sum
// relies on free cells having the count 0, which emptying a cell must therefore keep true.
bool WorldBag::AddToPocket(int32_t pocket, int32_t itemId, int32_t count, int32_t stackLimit) {
  if (pocket < 1 || pocket > kPockets || count < 1) return false;
  auto& cells = pockets_[static_cast<size_t>(pocket - 1)];
  auto stack =
      std::find_if(cells.begin(), cells.end(), [itemId](const Cell& c) { return c.id == itemId; });
  if (stack == cells.end())
    stack = std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.id <= 0; });
  if (stack == cells.end()) return false;
  stack->id = itemId;
  // The sum is capped and the call still succeeds: 95 and 10 more with a limit of 99 gives 99, and
  // no second stack is opened for the rest.
  stack->count = static_cast<int16_t>(std::min(stack->count + count, stackLimit));
  return true;
}

// The free cell is reset before it is filled, so a pet level, value or expiry left by an earlier
// item does not pass to the new one.
bool WorldBag::PutInFreeCell(int32_t pocket, int32_t itemId, int32_t count) {
  if (pocket < 1 || pocket > kPockets || count < 1) return false;
  auto& cells = pockets_[static_cast<size_t>(pocket - 1)];
  const auto free =
      std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.id <= 0; });
  if (free == cells.end()) return false;
  *free = Cell{};
  free->id = itemId;
  free->count = static_cast<int16_t>(count);
  return true;
}

bool WorldBag::PutInCellOrFree(int32_t pocket, int32_t cell, const Cell& item) {
  if (pocket < 1 || pocket > kPockets) return false;
  auto& cells = pockets_[static_cast<size_t>(pocket - 1)];
  // The wished cell is used when it exists and is free. A cell outside the pocket, such as -1, is
  // no error and goes on to the search for the first free one. Either way the whole Cell is
  // copied, pet values and expiry included.
  if (cell >= 0 && cell < kCells && cells[static_cast<size_t>(cell)].id <= 0) {
    cells[static_cast<size_t>(cell)] = item;
    return true;
  }
  const auto free =
      std::find_if(cells.begin(), cells.end(), [](const Cell& c) { return c.id <= 0; });
  if (free == cells.end()) return false;
  *free = item;
  return true;
}

bool WorldBag::TakeFromCell(int32_t pocket, int32_t cell, int32_t itemId, int32_t count) {
  if (pocket < 1 || pocket > kPockets || cell < 0 || cell >= kCells || count < 1) return false;
  Cell& held = pockets_[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
  // A cell of a non-stacking item holds one with the count 0 or 1.
  const int32_t has = std::max<int32_t>(held.count, 1);
  // All or nothing: asking for 4 from a stack of 3 changes nothing. The id must match as well, so
  // a request naming an item that has since moved takes nothing from its successor.
  if (held.id <= 0 || held.id != itemId || count > has) return false;
  // Taking the last one resets the whole cell, not the count alone. A count of 0 was read as 1
  // above, so taking 1 from such a cell empties it too.
  if (count == has) {
    held = Cell{};
  } else {
    held.count = static_cast<int16_t>(has - count);
  }
  return true;
}

// Uses the same PutCell and PutPetCell as ItemsMessage with the pocket's own offsets, so the two
// messages agree on the contents.
std::vector<uint8_t> WorldBag::PocketMessage(int32_t pocket) const {
  if (pocket < 1 || pocket > kPockets) return {};
  const PocketLayout& l = kLayouts[pocket - 1];
  std::vector<uint8_t> m = BlankFieldMessage(l.type, l.size);
  for (int32_t i = 0; i < kCells; ++i)
    PutCell(m, l.ids, l.counts, l.expiry, i,
            pockets_[static_cast<size_t>(pocket - 1)][static_cast<size_t>(i)]);
  if (pocket == 3) m[kPocket3AmmoSlot] = 0xFF;
  if (pocket == 5)
    for (int32_t i = 0; i < kCells; ++i)
      PutPetCell(m, kPocket5Pets, i, pockets_[4][static_cast<size_t>(i)], pet_name_);
  return m;
}

// The amount takes bytes 12 to 19 of the 28; the rest stays as the blank message has it.
std::vector<uint8_t> MoneyMessage(int64_t money) {
  std::vector<uint8_t> m = BlankFieldMessage(107, 28);
  PutLe64(m.data() + 12, static_cast<uint64_t>(money));
  return m;
}

std::vector<uint8_t> WorldBag::GaugesMessage() const {
  std::vector<uint8_t> m = BlankFieldMessage(81, 24);
  PutLe32(m.data() + 12, static_cast<uint32_t>(hp_));
  PutLe32(m.data() + 16, static_cast<uint32_t>(mp_));
  return m;
}

std::vector<std::vector<uint8_t>> WorldBag::AnswerMove(const std::vector<uint8_t>& message) {
  if (message.size() < kMoveBytes) return {};
  const int32_t from = message[12], from_cell = message[13];
  const int32_t to = message[14], to_cell = message[15];
  // Must come before any indexing: the four numbers are raw client bytes and can be as large as
  // 255.
  if (!InBag(from, from_cell) || !InBag(to, to_cell)) return {};
  // Between the equipment and a pocket, or within one pocket; never across two pockets.
  if (from != 0 && to != 0 && from != to) return {};
  // With this refused, one pocket or exactly one equipment end remains, which the code that picks
  // `pocket`, `cell` and `equip` depends on.
  if (from == 0 && to == 0) return {};
  const auto slot = [this](int32_t container, int32_t cell) -> int32_t& {
    if (container == 0) return equipment_[static_cast<size_t>(cell)];
    return pockets_[static_cast<size_t>(container - 1)][static_cast<size_t>(cell)].id;
  };
  // Only the source has to hold an item; the target may be empty or occupied.
  if (slot(from, from_cell) <= 0) return {};
  if (from != 0 && to != 0) {
    // Whole cells change places, so count, pet values and expiry travel with the item. Two stacks
    // of the same item are exchanged, not merged.
    std::swap(pockets_[static_cast<size_t>(from - 1)][static_cast<size_t>(from_cell)],
              pockets_[static_cast<size_t>(to - 1)][static_cast<size_t>(to_cell)]);
    return {PocketMessage(from)};
  }
  // Equipping or taking off: the two ids change places; the pocket cell keeps a stack of one.
  const int32_t pocket = from != 0 ? from : to;
  const int32_t cell = from != 0 ? from_cell : to_cell;
  const int32_t equip = from == 0 ? from_cell : to_cell;
  Cell& c = pockets_[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
  // One swap serves both directions. Equipping from cell 4 into an empty slot leaves cell 4 with
  // id 0, while an occupied slot sends its old item there.
  std::swap(c.id, equipment_[static_cast<size_t>(equip)]);
  // Equipment stores no counts, so the cell's count is set anew: 1 for the item that came off, 0
  // for a cell now free.
  c.count = c.id > 0 ? 1 : 0;
  return {ItemsMessage()};
}

std::vector<std::vector<uint8_t>> WorldBag::AnswerUse(const std::vector<uint8_t>& message) {
  // The length test stands first so that bytes 12 and 13 are read only when present. The bytes are
  // unsigned, so an upper bound is enough for the cell.
  if (message.size() < kUseBytes || message[12] != 3 || message[13] >= kCells) return {};
  Cell& c = pockets_[2][message[13]];
  if (c.id <= 0 || c.count <= 0) return {};
  // Clearing the id with the last piece turns the cell into a free one that AddToPocket and
  // PutInFreeCell can find.
  if (--c.count == 0) c.id = 0;
  // Healing stops at the maximum: 90 HP with a heal of 50 and a maximum of 100 becomes 100.
  hp_ = std::min(max_hp_, hp_ + heal_);
  return {PocketMessage(3), GaugesMessage()};
}

std::vector<WorldFile> ItemIconFiles(const WorldSettings& settings) {
  const fs::path item = "data/OBJ/Item";
  std::vector<PackRecord> weapons = {IconRecord("DP_weapon_8010001", 8010001, Blade()),
                                     IconRecord("DP_weapon_8010002", 8010002, Staff())};
  // The guide's weapons (the quest's reward among them), each blade in a colour of its own.
  const Canvas::Colour edges[] = {kHeather, kGold};
  // Runs through the two colours in turn, so the first guide weapon is heather, the second gold
  // and the third heather again.
  size_t edge = 0;
  for (const auto& [id, price] : kFieldNpcWeapons)
    weapons.push_back(
        IconRecord("DP_weapon_" + std::to_string(id), id, Blade(edges[edge++ % std::size(edges)])));
  std::vector<PackRecord> spend = {
      IconRecord("DP_spend_" + std::to_string(settings.field_potion), settings.field_potion,
                 Flask(Canvas::Colour{200, 40, 40, 255})),
      IconRecord("DP_spend_" + std::to_string(settings.field_buff_item), settings.field_buff_item,
                 Flask(kMoss))};
  // The storage courier's icon, which it throws to the character on entry.
  spend.push_back(IconRecord("DP_spend_" + std::to_string(kWorldCourierItemId), kWorldCourierItemId,
                             CourierIcon()));
  // From here on an id of 0 means the setting is off, and no icon is drawn for it.
  if (settings.field_look_ticket > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_look_ticket),
                               settings.field_look_ticket, DressTicketIcon()));
  if (settings.field_look_change_ticket > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_look_change_ticket),
                               settings.field_look_change_ticket, LookChangeTicketIcon()));
  if (settings.field_service_ticket > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_service_ticket),
                               settings.field_service_ticket, DressTicketIcon()));
  if (settings.field_mission_token > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_mission_token),
                               settings.field_mission_token, Flask(kMoss)));
  // The journal's daily-mission panel shows the keepsake beside the token.
  if (settings.field_mission_panel_prize > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_mission_panel_prize),
                               settings.field_mission_panel_prize, Flask(kHeather)));
  if (settings.field_donation_item > 0)
    spend.push_back(IconRecord("DP_spend_" + std::to_string(settings.field_donation_item),
                               settings.field_donation_item, Flask(kGold)));
  std::vector<PackRecord> coats;
  // The shade follows the place in the list, not the number of coats drawn, so a skipped entry
  // doesn't shift the colours of those after it.
  for (size_t i = 0; i < settings.field_dress2_looks.size(); ++i)
    if (settings.field_dress2_looks[i] > 0)
      coats.push_back(IconRecord("DP_dress2_" + std::to_string(settings.field_dress2_looks[i]),
                                 settings.field_dress2_looks[i],
                                 CoatIcon(kCreationLookShades[i % 3])));
  // The creation's costumes, each in the shade it wears on the figure.
  std::vector<PackRecord> dresses;
  for (uint32_t id : CreationCostumeIds())
    dresses.push_back(IconRecord("DP_dress_" + std::to_string(id), static_cast<int32_t>(id),
                                 CoatIcon(CreationLookShade(id).value_or(kMist))));
  std::vector<WorldFile> files = {{item / "DP_weapon.csp", SpritePackBytes(weapons)},
                                  {item / "DP_spend.csp", SpritePackBytes(spend)},
                                  {item / "DP_dress.csp", SpritePackBytes(dresses)}};
  // Written when at least one look is set; the weapon, consumable and costume packs are written
  // regardless.
  if (!coats.empty()) files.push_back({item / "DP_dress2.csp", SpritePackBytes(coats)});
  std::vector<PackRecord> pets;
  if (settings.field_pocket5_pet > 0)
    pets.push_back(IconRecord("DP_pet_" + std::to_string(settings.field_pocket5_pet),
                              settings.field_pocket5_pet, PetIcon()));
  const Canvas::Colour bands[] = {kMoss, kHeather};
  for (size_t i = 0; i < settings.field_pocket5_pet_gear.size(); ++i) {
    const int32_t gear = settings.field_pocket5_pet_gear[i];
    if (gear > 0)
      pets.push_back(
          IconRecord("DP_pet_" + std::to_string(gear), gear, PetCollarIcon(bands[i % 2])));
  }
  if (!pets.empty()) files.push_back({item / "DP_pet.csp", SpritePackBytes(pets)});
  return files;
}

// Compares the bare pack name, case included and without ".csp". A pack added to ItemIconFiles
// needs its name here too. DP_pet and DP_dress2 match even when the settings leave them unwritten.
bool IsWorldItemIconPack(const char* name) {
  return std::strcmp(name, "DP_weapon") == 0 || std::strcmp(name, "DP_spend") == 0 ||
         std::strcmp(name, "DP_pet") == 0 || std::strcmp(name, "DP_dress2") == 0 ||
         std::strcmp(name, "DP_dress") == 0;
}

}  // namespace vaelmoor::world
