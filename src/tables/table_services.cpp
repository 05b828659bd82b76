/*
 * Keeps one TablesState for the whole tables code and hands it out by reference. TablesSetQuitFlag
 * raises the application's quit flag and counts the request here; ResetQuitRequested and
 * ResetTablesState clear the count but do not lower that flag. The folder functions read the
 * resource configuration on every call.
 */
#include "tables/table_services.h"

#include "core/app_globals.h"
#include "core/resource_config.h"

namespace vaelmoor {

TablesState& GetTablesState() {
  static TablesState state;
  return state;
}

void ResetTablesState() {
  GetTablesState() = {};
}

const TableSettings& GetTableSettings() {
  return GetTablesState().settings;
}
void SetTableSettings(const TableSettings& settings) {
  GetTablesState().settings = settings;
}

void TablesSetQuitFlag() {
  ++GetTablesState().quit_requests;
  SetQuitFlag(true);
}

bool QuitRequested() {
  return GetTablesState().quit_requests > 0;
}
int32_t QuitRequestCount() {
  return GetTablesState().quit_requests;
}
void ResetQuitRequested() {
  GetTablesState().quit_requests = 0;
}

namespace {

// The member pointer lets one null test serve all three folders. Nothing is cached, so the result
// follows ResourceConfig as it is at the call.
std::u16string ConfiguredFolder(ResourceFolderPath ResourceConfiguration::*member,
                                const char16_t* fallback) {
  if (ResourceConfig == nullptr) return fallback;
  return ResourceFolderText(ResourceConfig->*member);
}

}  // namespace

std::u16string TablesChartFolder() {
  return ConfiguredFolder(&ResourceConfiguration::chart_folder, u"./zKorea/Chart");
}

std::u16string TablesUiImageFolder() {
  return ConfiguredFolder(&ResourceConfiguration::ui_image_folder, u"./zKorea/Image/Ui/Main");
}

std::u16string TablesUiFolder() {
  return ConfiguredFolder(&ResourceConfiguration::ui_folder, u"./zKorea/Ui/Main");
}

}  // namespace vaelmoor
