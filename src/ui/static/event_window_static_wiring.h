#pragma once

// The static cases of the auction, shop, event, ranking, record, couple, wedding, auto-hunt and
// clock windows, registered by the static content's installer.

namespace vaelmoor {

struct StaticCaseTable;

void InstallEventWindowStatics(StaticCaseTable& statics);

}  // namespace vaelmoor
