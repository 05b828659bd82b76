/*
 * Holds the one shared item view; its constructor also runs Reset, so new and reset records agree
 * except for fields 12 to 17.
 */
#include "resources/item_view_record.h"

namespace vaelmoor {

ItemViewRecord ViewedItem;

ItemViewRecord::ItemViewRecord() {
  text18.clear();
  caption.clear();
  Reset();
}

void ItemViewRecord::Reset() {
  field01 = 1;
  itemId = 0;
  field03 = 0;
  field04.fill(0);
  field05.fill(0);
  field06 = 0;
  field07 = 0;
  field08 = 0;
  field09 = -1;
  field10 = 0;
  field11 = 0;
  text18.clear();
  caption.clear();
  shownIds.fill(0);
  field21.fill(0);
  field22 = 0;
}

}  // namespace vaelmoor
