#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// A bag item named from outside its array: (item id, container, cell). Containers: 0 the
// equipment, 1-5 the bag pockets, 6-9 the warehouse tabs 0-3, 11, 12, 13 and 15 special ones.
// Cleared it reads (-1, 255, 255); only an item id above 0 holds something. Main thread.
struct ItemDragRef {
  int32_t itemId = -1;
  uint8_t container = 0xFF;
  uint8_t cell = 0xFF;
  void Clear() { *this = ItemDragRef{}; }
  void Set(int32_t id, uint8_t inContainer, uint8_t atCell) {
    itemId = id;
    container = inContainer;
    cell = atCell;
  }
};

// A cell named for display (source kind, slot index, owner id); all -1 when cleared.
struct ItemPos {
  int16_t kind = -1;
  int16_t index = -1;
  int32_t owner = -1;
  void Clear() { *this = ItemPos{}; }
};

// A reference to a cell's content: (content id, first source word, second source word);
// cleared it reads (-1, 0xFFFF, 0xFFFF), and only an id above 0 holds something.
struct SlotDragRef {
  int32_t id = -1;
  uint16_t first = 0xFFFF;
  uint16_t second = 0xFFFF;
  void Clear() { *this = SlotDragRef{}; }
};

// The item held on the mouse. Set and cleared by the inventory; the toolkit clears it where its
// rules say.
extern ItemDragRef& HeldItemRef;
// A second reference the inventory marks; the item-drop rules clear it.
extern ItemDragRef& MarkedItemRef;
// The pocket-3 item an open question box is about; once its yes opens an item service window it
// names the ticket that opened it (an item id of 0 or less: the window was opened otherwise).
// The bag's questions set it, the service openers that come from an NPC clear it.
extern ItemDragRef& PendingItemRef;
// The item cell under the mouse, for the tooltips and the socket marks.
extern ItemPos& HoverItemPos;
// The skill or other content held on the mouse (picked from a skill list or a quick-slot
// entry), the quick-slot position (row, column) it or the held item was taken from (set while
// both words are below 0x8000), and the content under the mouse for the tooltips (an id of -1
// sends them to HoverItemPos).
extern SlotDragRef& HeldSlotContent;
extern SlotDragRef& HeldSlotPos;
extern SlotDragRef& HoverContent;
// The emoticon held on the mouse for the emoticon quick slots: a slot takes it while it is above
// 0 and it returns to -1.
extern int32_t& HeldEmoticonId;
// The pocket-3 index the inventory list last used an item from (-1 none; the list's mouse
// handling sets it). Readers check it against the pocket's 72 slots.
extern int32_t& LastUsedPocket3Index;
// The (pocket, cell) an unlock question asks about; the group-item rule leaves that cell out.
// (-1, -1) until the bag asks one.
extern std::array<int32_t, 2>& LockedItemTarget;
// Set when the input popup was opened for an item whose count is 1.
extern uint8_t& InputPopupSingleItem;

}  // namespace vaelmoor
