#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_game_files.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// Writes the sample world into `root` (the client's working directory): options and
// configuration files, the version file, every table of the table catalogue (the string table,
// the resource folders and the filter words with content, the others empty), the .etb tables of
// the data start-up, the interface and character sprites and motions drawn by the tool, small
// sprite and motion packs of the data start-up and the loading chapter, sounds and the quest
// script. `form` decides the version line and whether serverinfo.cfg names the login server
// (the launcher form has no address on its command line).
// Returns the paths written, relative to `root`; `error` names the first file that failed.
std::vector<std::filesystem::path> GenerateWorld(
    const std::filesystem::path& root, LaunchForm form, std::string& error,
    const WorldSettings& settings = GetWorldSettings());

// The interface sprite names the world places through the resource-path table.
const std::vector<std::string>& InterfaceSpriteNames();
// The frames the world draws for one of them (tests compare pictures of the client with them).
std::vector<Canvas> InterfaceArt(const std::string& name);
// The notice box's widths for screens up to 800 pixels wide and above: each fits between the
// character panel at the top left and the minimap at the top right.
inline constexpr int kNoticeBoxWidths[2] = {196, 370};

// The skill definitions of the world's skill file: a step skill, and the character's timed buff
// (its cool-down, and its duration in level row 2) for the job new characters get.
std::vector<WorldSkill> WorldSkills(const WorldSettings& settings = GetWorldSettings());

// The string-table texts of the world, by id.
struct WorldText {
  int32_t id;
  const char* text;
};
const std::vector<WorldText>& WorldTexts();
// The game tips the chat window shows now and then, in tip-table order.
const std::vector<const char*>& WorldGameTips();

}  // namespace vaelmoor::world
