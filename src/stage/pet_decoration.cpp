/*
 * Turns a pet's decoration id and type into a sprite part and variant, leaving `out` untouched
 * when it returns false.
 */
#include "stage/pet_decoration.h"

namespace vaelmoor {

bool ChoosePetDecoration(uint32_t decorationId, int32_t typeId, uint8_t level, uint8_t kindByte,
                         int32_t recordPart, PetDecoration& out) {
  if (decorationId < 9220011 || decorationId > 9229999) return false;
  if (typeId == 9210911 || typeId == 9210912)
    out = {9, 2};
  else
    out = {recordPart, level < 6 || kindByte == 2 ? 1 : 2};
  return true;
}

}  // namespace vaelmoor
