#include "tables/table_services.h"

namespace vaelmoor {

namespace {
TableSettings g_settings;
bool g_quit_requested = false;
}  // namespace

TableServices& GetTableServices() {
  static TableServices services;
  return services;
}

const TableSettings& GetTableSettings() {
  return g_settings;
}
void SetTableSettings(const TableSettings& settings) {
  g_settings = settings;
}

void TablesSetQuitFlag() {
  g_quit_requested = true;
  if (GetTableServices().set_quit_flag) GetTableServices().set_quit_flag();
}

bool QuitRequested() {
  return g_quit_requested;
}
void ResetQuitRequested() {
  g_quit_requested = false;
}

std::u16string TablesChartFolder() {
  auto& hook = GetTableServices().chart_folder;
  return hook ? hook() : u"./zKorea/Chart";
}

std::u16string TablesUiImageFolder() {
  auto& hook = GetTableServices().ui_image_folder;
  return hook ? hook() : u"./zKorea/Image/Ui/Main";
}

std::u16string TablesUiFolder() {
  auto& hook = GetTableServices().ui_folder;
  return hook ? hook() : u"./zKorea/Ui/Main";
}

}  // namespace vaelmoor
