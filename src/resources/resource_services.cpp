#include "resources/resource_services.h"

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/message_pump.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"
#include "resources/file_loaded_port.h"
#include "tables/resource_path_tbl.h"

namespace vaelmoor {

ResourcesState& GetResourcesState() {
  static ResourcesState state;
  return state;
}

void ResetResourcesState() {
  GetResourcesState() = {};
}

void SetFileLoadedPort(FileLoadedPort* port) {
  GetResourcesState().file_loaded = port;
}

FileLoadedPort& GetFileLoadedPort() {
  static NullFileLoadedPort null_port;
  FileLoadedPort* port = GetResourcesState().file_loaded;
  return port != nullptr ? *port : null_port;
}

std::u16string ResourceLocalePath(const std::u16string& name) {
  const char* folder = AreaFolderName(ServiceArea);
  return u"./" + Utf8ToUtf16(folder != nullptr ? folder : "zKorea") + u"/" + name;
}

std::u16string ResourceDir(const std::u16string& fileName) {
  if (!g_pResourcePathTbl) return std::u16string();
  const char16_t* dir = g_pResourcePathTbl->GetDir(fileName);
  return dir != nullptr ? std::u16string(dir) : std::u16string();
}

std::u16string ResourceUiPath(const std::u16string& fileName) {
  return ResourceLocalePath(u"Ui/" + ResourceDir(fileName) + u"/" + fileName);
}

void ShowResourceMessageBox(const std::u16string& text, const std::u16string& caption) {
  ShowMessageBox(text, caption, MB_OK);
}

}  // namespace vaelmoor
