// The minimap export tool: every map project's picture as a TGA file, for the map makers.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/tga_file.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

namespace fs = std::filesystem;

constexpr float kExportScale = 0.5625f;
constexpr const char* kExportFolder = "SaveMinimap";
constexpr int32_t kExportDoneText = 1014008;

// The project files of "Data/Project", by name.
std::vector<std::string> ProjectFileNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it("Data/Project", error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".prj") == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void jProject::ExportMinimaps() {
  const std::vector<std::string> names = ProjectFileNames();
  if (names.empty()) return;
  std::error_code error;
  fs::create_directory(kExportFolder, error);
  MinimapScale = kExportScale;
  for (const std::string& name : names) {
    // A listed name is one path element, so the target stays in the export folder.
    const fs::path target = fs::path(kExportFolder) / (name.substr(0, name.size() - 4) + ".tga");
    if (fs::exists(target, error)) continue;
    if (!LoadProject(Utf8ToUtf16("Data/Project/" + name)) || !mapView) continue;
    const int32_t largest = g_pRenderDevice != nullptr ? g_pRenderDevice->MaxTextureSize() : 0;
    const Rect& world = mapView->worldRect;
    const int32_t worldW = world.right - world.left, worldH = world.bottom - world.top;
    const int32_t extent = worldW > worldH ? worldW : worldH;
    if (largest > 0 && extent > largest) {
      // The picture must fit one texture; the smaller scale stays for the projects after it.
      MinimapScale = static_cast<float>(largest) / static_cast<float>(extent);
      ReleaseMinimap();
    }
    BuildMinimapImage();
    if (minimapImage) SaveTextureAsTga(*minimapImage, target);
  }
  MinimapScale = kDefaultMinimapScale;
  ShowMessageBox(StringText(kExportDoneText), u"", MB_OK);
}

}  // namespace vaelmoor
