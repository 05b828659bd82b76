#pragma once

#include <string_view>

namespace vaelmoor {

// Finishes the hell-dungeon entry window from "tb_IndunUiInfo.tbl": one hidden picture button
// per record (listed ones in up to four rows per group), then the two item slots, the refresh
// and the registration. Main thread, right after the window's fixed part.
void LoadHellDungeonUI();

// A table's picture name is a plain file name: not empty, within the path length, without a
// separator, a drive or "..".
bool IsPlainSpriteName(std::u16string_view name);

}  // namespace vaelmoor
