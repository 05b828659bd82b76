#include "features/field_handlers/character_state_with_pages.h"

#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/item_pages.h"
#include "field/character_messages.h"
#include "stage/my_stage.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {

void CharacterStateWithPages::OnStoragePage(const uint8_t* record) {
  if (g_pMyStage != nullptr)
    vaelmoor::OnStoragePage(*g_pMyStage, CopyFieldRecord<FieldMsg170>(record, FieldMsg170::kBytes));
}

void CharacterStateWithPages::ShowInspection() {
  GetStaticContentState().ViewedPlayerInfo.Store(InspectRecord.data(), InspectRecord.size());
  stage_.ShowInspection();
}

}  // namespace vaelmoor
