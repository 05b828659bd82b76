#include "features/field_handlers/character_state_with_pages.h"

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_pages.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void CharacterStateWithPages::OnStoragePage(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    vaelmoor::OnStoragePage(*g_pMyStage, CopyFieldRecord<FieldMsg170>(record, FieldMsg170::kBytes));
}

}  // namespace vaelmoor
