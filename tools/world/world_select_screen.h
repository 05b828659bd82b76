#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/world_canvas.h"
#include "world/world_files.h"
#include "world/world_project.h"

namespace vaelmoor::world {

// The server and channel selection screen of the sample world: the select project with its
// map, tile sheet, background and drifting scenery, the button motion sets, and the art of every
// interface sprite the screen loads.

// Paths relative to the client's working directory. The project names its files by the scene's
// "." base folder followed by a name that starts with "/".
inline constexpr const char* kSelectProjectFile = "Data/Project/login.prj";
// The map environment table; the select project's record is keyed by its file name.
inline constexpr const char* kProjectEnvFile = "Data/Project/proenv.env";
inline constexpr const char* kSelectProjectName = "login.prj";
inline constexpr const char* kSelectMapFile = "/Data/Project/login.map";
inline constexpr const char* kSelectTileFile = "/Data/Project/login.til";
inline constexpr const char* kSelectBackgroundFile = "/Data/Project/login.bg";
inline constexpr const char* kTwoMotionSetFile = "Image/Ui/Motion/2btn.mot";
inline constexpr const char* kThreeMotionSetFile = "Image/Ui/Motion/3btn.mot";

// The select screen is laid out for 1024 x 768: the map is one screen of 32-pixel cells.
inline constexpr int32_t kSelectColumns = 32;
inline constexpr int32_t kSelectRows = 24;
// Rows of tile layer 2 that carry the stone ledge under the bottom buttons.
inline constexpr int32_t kLedgeFirstRow = 22;
// The characters of the three slots stand on the top of this row (y 544, below the point the
// select screen sets them at), on cells without a tile: the slot's stone mark is drawn there.
inline constexpr int32_t kSlotGroundRow = 17;
bool SlotGroundCell(int32_t column, int32_t row);

// The character screens' stand-in pictures, the words each shows, and the label its file name
// would give (the words never run longer, so the picture keeps that label's size).
const std::vector<std::string>& CharacterScreenPictures();
std::string CharacterScreenLabel(const std::string& name);
std::string CharacterScreenNameLabel(const std::string& name);
// The character list's picture of an open slot without a character: a clear picture with the
// word's plate in its top kEmptySlotWordHeight rows.
inline constexpr int kEmptySlotPlateWidth = 150;
inline constexpr int kEmptySlotPlateHeight = 160;
inline constexpr int kEmptySlotWordHeight = 34;
Canvas EmptySlotPlate();
// The job panel's preview figures by job index (their file names in "Image/Ui/Preview Job") and
// the word each figure shows: the world's class on the figure of the new character's job.
const std::array<const char*, 11>& JobPreviewNames();
std::string JobPreviewLabel(int32_t job);

// The four server names the string table holds (texts 101201..101204) and the screen's
// server labels show.
const std::array<const char*, 4>& ServerNames();

// Interface sprites the select screen loads through the resource-path table.
const std::vector<std::string>& SelectScreenSpriteNames();
// The frames of one of them; nullopt for a name the select screen does not own.
std::optional<std::vector<Canvas>> SelectScreenArt(const std::string& name);

// One drifting scenery object: its map-object kind, type id, files and place.
struct SceneryObject {
  int kind;
  int32_t type_id;
  std::string sprite;  // project name, "/Data/OBJ/Login/....spr"
  int32_t x;
  int32_t y;
  int8_t direction;
};
const std::vector<SceneryObject>& SelectScenery();

WorldProject SelectProject();
WorldMap SelectMap();

// The bonus rows of ChannelExp.etb: column "A" an integer key, "B".."I" eight byte values
// ("B".."E" the bonus rates of channel buttons 1..4 in percent), "J" a text.
const std::vector<int32_t>& ChannelExpColumns();
std::vector<std::vector<EtbValue>> ChannelExpRows();

struct WorldFile {
  std::filesystem::path path;  // relative to the working directory
  std::vector<uint8_t> bytes;
};
// The project, map, tile and background files, the scenery sprites and motions and the two
// button motion sets.
std::vector<WorldFile> SelectScreenFiles();

}  // namespace vaelmoor::world
