/*
 * Holds one shared state for the resources code, builds the paths that loads open, and decides
 * whether a failed load may still raise a box. A UI path takes its folder from the resource-path
 * table, then goes under the service area's folder. Ports are kept as bare pointers that the state
 * does not own, so a port must stay alive until it is replaced.
 */
#include "resources/resource_services.h"

#include "core/app_globals.h"
#include "core/client_log.h"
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
  // Assigning a fresh value also empties the icon index, the spend-icon flag and the set of told
  // load failures.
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

bool FirstLoadFailReport(const std::u16string& path) {
  const size_t slash = path.find_last_of(u"/\\");
  std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  if (g_pResourcePathTbl && g_pResourcePathTbl->MissingShown(name)) {
    g_ClientLog.WriteLineW(u"%s: load failed (its missing path was told)", path);
    return false;
  }
  // The case is folded only after the table lookup, which gets the name as written.
  // "Ui/A/Icon.DAT" and "Ui/B/icon.dat" both become "icon.dat", so the second one is only logged.
  for (char16_t& c : name) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (GetResourcesState().load_fail_shown.insert(std::move(name)).second) return true;
  g_ClientLog.WriteLineW(u"%s: load failed (told before)", path);
  return false;
}

void ShowResourceMessageBox(const std::u16string& text, const std::u16string& caption) {
  ShowMessageBox(text, caption, MB_OK);
}

}  // namespace vaelmoor
