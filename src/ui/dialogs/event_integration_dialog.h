#pragma once

#include "gui/event_integration_ids.h"

namespace vaelmoor {

class CGUIDialog;

// The integrated event window (kEventIntegrationDialogId): a column of event tabs and one page of
// controls per event, all in one dialog; the tab handlers show one page at a time. Main thread.
CGUIDialog& EventIntegrationDialog();

void BuildEventIntegrationDialog();

}  // namespace vaelmoor
