#pragma once

namespace vaelmoor {

struct StaticCaseTable;

// The statics of the caption, user information, appearance change, guild, parcel, personal
// shop and skill windows, with the messenger character view's inspect
// avatar. Called by InstallUiStatic; main thread, at start-up.
void InstallWindowTextCases(StaticCaseTable& statics);

}  // namespace vaelmoor
