#pragma once

namespace vaelmoor {

// The item service window's cases: its opening ids and its buttons. Called by InstallUi.
void InstallCaptionsCases();

}  // namespace vaelmoor
