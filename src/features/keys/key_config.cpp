/*
 * Holds the editable copy of the key mapping, split into bindings (which action each key has) and
 * free lists (the actions no key has). A parse fills both from a map of the input layer; the key
 * window then moves actions between them, and Apply writes the bindings back and saves. The
 * keyboard with its keypad and the gamepad are parsed separately, and Page decides which half
 * Revert, ResetToDefaults and ClearAll work on. Quick-slot flags come from the free lists, so they
 * must be rebuilt after these change.
 */
#include "features/keys/key_config.h"

#include <algorithm>
#include <vector>

#include "core/process_owned.h"
#include "device/input_layer.h"
#include "features/minigame/seance/seance_card_album.h"
#include "field/quick_slots_port.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {
namespace {

struct KeyTableRow {
  int16_t scanCode;
  const char16_t* caption;
};

// The position in this table is the key index used by KeyBindings, KeyNames, kKeypadIndices and
// kPairedKeys, so inserting or moving a row means adjusting those index tables too.
constexpr KeyTableRow kKeyTable[KeyConfig::kKeys] = {
    {59, u"F1"},      {60, u"F2"},    {61, u"F3"},        {62, u"F4"},    {63, u"F5"},
    {64, u"F6"},      {65, u"F7"},    {66, u"F8"},        {41, u"`"},     {2, u"1"},
    {3, u"2"},        {4, u"3"},      {5, u"4"},          {6, u"5"},      {7, u"6"},
    {8, u"7"},        {9, u"8"},      {10, u"9"},         {11, u"0"},     {12, u"-"},
    {13, u"="},       {43, u"\\"},    {16, u"Q"},         {17, u"W"},     {18, u"E"},
    {19, u"R"},       {20, u"T"},     {21, u"Y"},         {22, u"U"},     {23, u"I"},
    {24, u"O"},       {25, u"P"},     {26, u"["},         {27, u"]"},     {30, u"A"},
    {31, u"S"},       {32, u"D"},     {33, u"F"},         {34, u"G"},     {35, u"H"},
    {36, u"J"},       {37, u"K"},     {38, u"L"},         {39, u";"},     {40, u"'"},
    {42, u"SHIFT"},   {44, u"Z"},     {45, u"X"},         {46, u"C"},     {47, u"V"},
    {48, u"B"},       {49, u"N"},     {50, u"M"},         {51, u","},     {52, u"."},
    {53, u"/"},       {54, u"SHIFT"}, {29, u"CTRL"},      {56, u"ALT"},   {57, u"SPACE"},
    {184, u"ALT"},    {157, u"CTRL"}, {210, u"INSERT"},   {199, u"HOME"}, {201, u"PAGEUP"},
    {211, u"DELETE"}, {207, u"END"},  {209, u"PAGEDOWN"}, {15, u""},
};
// Keypad 7, 8, 9, 4, 5, 6, 1, 2, 3, 0 and the keyboard digits that share their captions.
constexpr int16_t kKeypadCodes[KeyConfig::kKeypadKeys] = {71, 72, 73, 75, 76, 77, 79, 80, 81, 82};
constexpr int32_t kKeypadIndices[KeyConfig::kKeypadKeys] = {15, 16, 17, 12, 13, 14, 9, 10, 11, 18};
constexpr int16_t kGamepadCodes[KeyConfig::kGamepadKeys] = {260, 261, 262, 263, 264, 265,
                                                            266, 267, 259, 258, 257, 256};

// The keyboard groups 0..8 by action range (list 9 and 10 are the gamepad lists A and B).
struct KeyActionGroup {
  int32_t first;
  int32_t last;
  int32_t capacity;
};
// Each capacity is last - first + 1, for example 31 - 14 + 1 = 18. The gamepad lists reuse action
// numbers of groups 1 and 2, so a number alone does not tell which list it belongs to; the caller
// chooses by using SortActionGroup or SortShortcutGroup.
constexpr KeyActionGroup kKeyActionGroups[KeyConfig::kLists] = {
    {0, 8, 9},   {9, 13, 5},  {14, 31, 18}, {32, 38, 7}, {39, 44, 6}, {45, 50, 6},
    {51, 55, 5}, {56, 60, 5}, {61, 66, 6},  {9, 13, 5},  {14, 21, 8},
};
constexpr int32_t kKeyboardGroups = 9;
constexpr int32_t kQuickSlotGroup = 2;
constexpr int32_t kFirstQuickSlotAction = 14;
// Map codes below this belong to the keyboard and keypad, while the gamepad codes start here.
constexpr int32_t kKeyboardCodes = 256;
// The left Shift, Ctrl and Alt keys and the index of the right key of their pair.
constexpr std::pair<int16_t, int32_t> kPairedKeys[] = {{42, 56}, {29, 61}, {56, 60}};

bool KeyWindowOpen() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().KeyConfigOpen != 0;
}

// Searches the half-open range from..to, so keyboard and gamepad codes can be tested apart.
bool MapHasAction(const std::array<int32_t, KeyConfig::kMapSize>& map, int32_t from, int32_t to,
                  int32_t action) {
  return std::find(map.begin() + from, map.begin() + to, action) != map.begin() + to;
}

}  // namespace

KeyConfig::KeyConfig() {
  for (auto& list : FreeLists) list.fill(KeyBinding{});
  ShortcutRows.fill(-1);
  for (int32_t i = 0; i < kKeys; ++i) KeyNames[i] = kKeyTable[i].caption;
}

KeyConfig::~KeyConfig() = default;

KeyConfig& GetKeyConfig() {
  return ProcessOwned<KeyConfig>();
}

int32_t KeyConfig::ListCapacity(int32_t list) {
  return list >= 0 && list < kLists ? kKeyActionGroups[list].capacity : 0;
}

// Without an input layer each code stays at -1, which a parse reads as nothing bound: the actions
// then all land in the free lists.
std::array<int32_t, KeyConfig::kMapSize> KeyConfig::CurrentMap() {
  std::array<int32_t, kMapSize> map{};
  map.fill(-1);
  if (const cInputLayer* input = cInputLayer::Instance())
    for (int32_t i = 0; i < kMapSize; ++i) map[i] = input->GetMapping(i);
  return map;
}

std::array<int32_t, KeyConfig::kMapSize> KeyConfig::DefaultMap() {
  std::array<int32_t, kMapSize> map{};
  map.fill(-1);
  if (const cInputLayer* input = cInputLayer::Instance())
    for (int32_t i = 0; i < kMapSize; ++i) map[i] = input->GetDefaultMapping(i);
  return map;
}

void KeyConfig::ResetKeyboardLists() {
  for (auto& b : KeyBindings) b.action = -1;
  for (auto& b : KeypadBindings) b.action = -1;
  for (int32_t g = 0; g < kKeyboardGroups; ++g) {
    FreeLists[g].fill(KeyBinding{});
    FreeListCounts[g] = 0;
  }
}

void KeyConfig::ResetGamepadLists() {
  for (auto& b : GamepadBindings) b.action = -1;
  for (int32_t list : {kGamepadListA, kGamepadListB}) {
    FreeLists[list].fill(KeyBinding{});
    FreeListCounts[list] = 0;
  }
}

void KeyConfig::Append(int32_t list, int32_t action) {
  // A list holds at most its group's actions, each once: the count never passes the capacity.
  const uint32_t at = FreeListCounts[list];
  if (at >= static_cast<uint32_t>(kKeyActionGroups[list].capacity)) return;
  FreeLists[list][at].action = action;
  FreeListCounts[list] = at + 1;
}

// An action goes into its free list only when no keyboard or keypad code has it, so an action
// bound on the gamepad alone still counts as free here.
void KeyConfig::ParseKeyboard(const std::array<int32_t, kMapSize>& map) {
  ResetKeyboardLists();
  for (int32_t g = 0; g < kKeyboardGroups; ++g) {
    std::vector<int32_t> order;
    if (g == 1) {
      // Group 1 is listed in its own order, with 11 last. SortInto orders by number, so this order
      // lasts only until an action is returned to the group.
      order = {9, 10, 12, 13, 11};
    } else {
      for (int32_t a = kKeyActionGroups[g].first; a <= kKeyActionGroups[g].last; ++a)
        order.push_back(a);
    }
    for (int32_t action : order)
      if (!MapHasAction(map, 0, kKeyboardCodes, action)) Append(g, action);
  }
  for (int32_t i = 0; i < kKeys; ++i) {
    KeyBindings[i].keyCode = kKeyTable[i].scanCode;
    KeyBindings[i].action = map[kKeyTable[i].scanCode];
  }
  for (int32_t i = 0; i < kKeypadKeys; ++i) {
    KeypadBindings[i].keyCode = kKeypadCodes[i];
    KeypadBindings[i].action = map[kKeypadCodes[i]];
  }
}

// Looks only at codes from 256 up, so an action with a keyboard key can still be offered for the
// gamepad.
void KeyConfig::ParseGamepad(const std::array<int32_t, kMapSize>& map) {
  ResetGamepadLists();
  for (int32_t list : {kGamepadListA, kGamepadListB})
    for (int32_t a = kKeyActionGroups[list].first; a <= kKeyActionGroups[list].last; ++a)
      if (!MapHasAction(map, kKeyboardCodes, kMapSize, a)) Append(list, a);
  for (int32_t i = 0; i < kGamepadKeys; ++i) {
    GamepadBindings[i].keyCode = kGamepadCodes[i];
    GamepadBindings[i].action = map[kGamepadCodes[i]];
  }
}

// Collects the list's actions, adds the new one and writes them back in ascending order, which
// also closes the gaps: 0, -1, 5 with 3 added becomes 0, 3, 5. Duplicates are not filtered, so the
// caller must return an action only once.
void KeyConfig::SortInto(int32_t list, int32_t action) {
  std::vector<int32_t> actions;
  for (const KeyBinding& entry : FreeLists[list])
    if (entry.action != -1) actions.push_back(entry.action);
  actions.push_back(action);
  std::sort(actions.begin(), actions.end());
  auto& places = FreeLists[list];
  const size_t capacity = static_cast<size_t>(kKeyActionGroups[list].capacity);
  // More actions than places only follows a broken Shift/Ctrl/Alt pair: the highest are dropped.
  for (size_t i = 0; i < places.size(); ++i)
    places[i].action = i < capacity && i < actions.size() ? actions[i] : -1;
}

// An action outside the keyboard groups' ranges, -1 included, changes nothing.
void KeyConfig::SortActionGroup(int32_t action) {
  for (int32_t g = 0; g < kKeyboardGroups; ++g)
    if (action >= kKeyActionGroups[g].first && action <= kKeyActionGroups[g].last)
      return SortInto(g, action);
}

void KeyConfig::SortShortcutGroup(int32_t action) {
  for (int32_t list : {kGamepadListA, kGamepadListB})
    if (action >= kKeyActionGroups[list].first && action <= kKeyActionGroups[list].last)
      return SortInto(list, action);
}

// Keyboard keys win over the keypad when both have the action. A keypad match gives the index of
// the digit with the same caption, so keypad 7 answers 15, the index of 7. Unbound keys hold -1,
// so a search for -1 finds the first of them instead of failing.
int32_t KeyConfig::FindKeyIndex(int32_t action) const {
  for (int32_t i = 0; i < kKeys; ++i)
    if (KeyBindings[i].action == action) return i;
  for (int32_t i = 0; i < kKeypadKeys; ++i)
    if (KeypadBindings[i].action == action) return kKeypadIndices[i];
  return -1;
}

int32_t KeyConfig::FindQuickSlotKey(int32_t row) const {
  // Row 32 stands for action 59, which lies outside the quick-slot range; other rows count up from
  // 14, so row 6 is action 20.
  return FindKeyIndex(row == 32 ? 59 : row + kFirstQuickSlotAction);
}

const std::u16string& KeyConfig::GetKeyName(int32_t action) const {
  static const std::u16string kNone;
  // An empty place of a list (-1) names no key either.
  if (action < 0) return kNone;
  const int32_t index = FindKeyIndex(action);
  return index >= 0 ? KeyNames[index] : kNone;
}

void KeyConfig::RefreshShortcutRows() {
  for (int32_t row = 0; row < kQuickSlots; ++row) ShortcutRows[row] = FindQuickSlotKey(row);
  ShortcutRows[kQuickSlots] = FindQuickSlotKey(32);
}

// Writes all three binding arrays whatever page is shown, then saves. An unbound key has to be
// cleared explicitly, or its former action would stay in the input layer. The quick-slot flags are
// rebuilt even without an input layer.
void KeyConfig::Apply() {
  cInputLayer* input = cInputLayer::Instance();
  if (input != nullptr) {
    const auto write = [input](const KeyBinding& b) {
      if (b.keyCode < 0) return;
      if (b.action == -1)
        input->ClearKeyMapping(b.keyCode);
      else
        input->SetKeyMapping(b.action, b.keyCode);
    };
    for (const KeyBinding& b : KeyBindings) write(b);
    for (const KeyBinding& b : KeypadBindings) write(b);
    for (const KeyBinding& b : GamepadBindings) write(b);
    static_cast<void>(input->SaveKeyMap());
  }
  RebuildQuickSlotFlags();
  GetSeanceCardAlbum().RefreshKeyCaption();
}

// Drops unapplied edits by parsing the input layer's mapping again. Pages 0 and 1 share one parse,
// so reverting either restores both the keyboard and the keypad.
void KeyConfig::Revert() {
  if (Page >= 2) return ParseGamepad(CurrentMap());
  ParseKeyboard(CurrentMap());
  GetSeanceCardAlbum().RefreshKeyCaption();
}

void KeyConfig::ResetToDefaults() {
  // On the gamepad page the defaults only fill the lists and wait for Apply, whereas the keyboard
  // pages write to the input layer at once.
  if (Page >= 2) return ParseGamepad(DefaultMap());
  const auto defaults = DefaultMap();
  if (cInputLayer* input = cInputLayer::Instance()) {
    input->ResetKeyMap();
    for (int32_t i = 0; i < kMapSize; ++i)
      if (defaults[i] != -1) input->SetKeyMapping(defaults[i], i);
  }
  ParseKeyboard(defaults);
}

// Returns the shown page's actions to their free lists and unbinds the keys. The input layer keeps
// its mapping until Apply.
void KeyConfig::ClearAll() {
  if (!KeyWindowOpen()) return;
  switch (Page) {
    case 0:
      for (KeyBinding& b : KeyBindings) {
        if (b.action == -1) continue;
        // The action goes back to its list before the binding is overwritten, since the binding is
        // the only place that still holds it.
        SortActionGroup(b.action);
        b.action = -1;
        // A left key and its right partner share one action. The left one comes first in the
        // table, so clearing the right one here keeps the loop from returning the same action a
        // second time.
        for (const auto& [left, right] : kPairedKeys)
          if (b.keyCode == left) KeyBindings[right].action = -1;
      }
      break;
    case 1:
      for (KeyBinding& b : KeypadBindings) {
        if (b.action == -1) continue;
        SortActionGroup(b.action);
        b.action = -1;
      }
      break;
    case 2:
      for (KeyBinding& b : GamepadBindings) {
        if (b.action == -1) continue;
        SortShortcutGroup(b.action);
        b.action = -1;
      }
      break;
    default:
      break;
  }
  GetSeanceCardAlbum().RefreshKeyCaption();
}

// A slot starts as 1 and drops to 0 when its action sits in the free list: a free action 20 marks
// slot 20 - 14 = 6. The list must therefore be up to date before this runs.
void KeyConfig::RebuildQuickSlotFlags() {
  QuickSlotFlags.fill(1);
  for (const KeyBinding& entry : FreeLists[kQuickSlotGroup]) {
    const int32_t slot = entry.action - kFirstQuickSlotAction;
    if (entry.action != -1 && slot >= 0 && slot < kQuickSlots) QuickSlotFlags[slot] = 0;
  }
  ClearUnboundQuickSlots();
}

// A slot without a key loses its live entry, so unbinding a quick-slot key and applying also
// empties that slot.
void KeyConfig::ClearUnboundQuickSlots() {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column < QuickSlotsPort::kColumns; ++column)
      if (QuickSlotFlags[row * QuickSlotsPort::kColumns + column] == 0)
        slots.SetEntry(QuickSlotsPort::kLive, row * QuickSlotsPort::kColumns + column,
                       QuickSlotEntry{});
}

void KeyConfig::OnStageCreate() {
  // The sprite is loaded once and kept for later stages; a failed load leaves it to be tried at
  // the next one.
  if (ShortcutPrintSprite == nullptr)
    static_cast<void>(LoadUISprite(ShortcutPrintSprite, u"spr_ShortCutPrint.spr"));
  QuickSlotFlags.fill(1);
  const auto map = CurrentMap();
  // Both parses come before the rows and flags, which are worked out from the bindings and free
  // lists they fill.
  ParseKeyboard(map);
  ParseGamepad(map);
  RefreshShortcutRows();
  RebuildQuickSlotFlags();
  GetSeanceCardAlbum().RefreshKeyCaption();
}

}  // namespace vaelmoor
