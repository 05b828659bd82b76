#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "resources/item_icon_record.h"

namespace vaelmoor {

class FileLoadedPort;
class SpriteImagePort;
class SceneUsersPort;
class OwnGrowthPort;

// The value globals of the resources folder.
struct ResourcesState {
  // The installed ports; null means the null implementation.
  SpriteImagePort* sprite_images = nullptr;
  FileLoadedPort* file_loaded = nullptr;
  SceneUsersPort* scene_users = nullptr;
  OwnGrowthPort* own_growth = nullptr;
  // Item id to its icon, filled as the item icon groups load (a later group wins).
  std::map<int32_t, ItemIconRecord> item_icons;
  // Set by the callers that draw the spend-item icons; the next LoadOtherSpendSprite clears it.
  bool other_spend_icon_flag = false;
  // The files whose load failure a box has told (their names, A to Z in lower case).
  std::set<std::u16string> load_fail_shown;
};
ResourcesState& GetResourcesState();
// Puts the ports back to their defaults (tests).
void ResetResourcesState();

// "./<service folder>/<name>".
std::u16string ResourceLocalePath(const std::u16string& name);
// "./<service folder>/Ui/<resource dir of name>/<name>".
std::u16string ResourceUiPath(const std::u16string& fileName);
// The folder the resource-path table gives for an interface file. Without the table, or for a
// name it lacks (the table has shown its box), the folder is empty: the load then fails loudly
// instead of opening a guessed path.
std::u16string ResourceDir(const std::u16string& fileName);

// Whether a box may tell that `path` failed to load: true once a run for each file (its name
// after the last folder, A to Z without case), and never for a name the resource-path table
// has already told is missing. Every load and every slot that asks for a missing file would
// otherwise hold the client with a box of its own; a later ask is only logged.
bool FirstLoadFailReport(const std::u16string& path);

// A message box for resource failures (text and caption as the system shows them). Callers
// decide by account level whether to show it.
void ShowResourceMessageBox(const std::u16string& text, const std::u16string& caption);

}  // namespace vaelmoor
