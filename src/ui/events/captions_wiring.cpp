/*
 * Connects the item service window's opening ids, its start and clear buttons and the pet pair
 * work to their handlers in the shared event table, and installs the title choice port.
 */
#include "ui/events/captions_wiring.h"

#include "ui/events/captions_clear_case.h"
#include "ui/events/captions_open_case.h"
#include "ui/events/captions_open_table.h"
#include "ui/events/captions_start_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/pet_pair_work_case.h"
#include "ui/events/title_choice_adapter.h"

namespace vaelmoor {

void InstallCaptionsCases() {
  // The handlers are static because events reach them long after this function has returned; one
  // object serves all the ids of its kind.
  static CaptionsOpenCase opening;
  for (const CaptionsOpenRow& row : CaptionsOpenRows())
    GetGuiEventTable().cases.Register(row.id, opening);
  static CaptionsStartCase start;
  GetGuiEventTable().cases.Register(CaptionsStartCase::kId, start);
  static CaptionsClearCase clear_offer_title;
  for (uint32_t id : CaptionsClearCase::kIds)
    GetGuiEventTable().cases.Register(id, clear_offer_title);
  static PetPairWorkCase pet_pair;
  for (uint32_t id : PetPairWorkCase::kIds) GetGuiEventTable().cases.Register(id, pet_pair);
  static TitleChoiceAdapter title_choice;
  SetTitleChoicePort(&title_choice);
}

}  // namespace vaelmoor
