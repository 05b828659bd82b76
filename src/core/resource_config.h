#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vaelmoor {

// The resource configuration: a name that is never opened and the service area's data folders,
// each a UTF-16 text of at most 127 units.
inline constexpr size_t kResourceFolderUnits = 128;
using ResourceFolderPath = std::array<char16_t, kResourceFolderUnits>;

struct ResourceConfiguration {
  std::u16string file_name;
  ResourceFolderPath ui_image_folder{};  // "./<area>/Image/Ui/Main"
  ResourceFolderPath table_folder{};     // "./<area>/table"
  ResourceFolderPath chart_folder{};     // "./<area>/Chart"
  ResourceFolderPath script_folder{};    // "./<area>/Script"
  ResourceFolderPath ui_folder{};        // "./<area>/Ui/Main"
};

// The font configuration file; only its TAILAND / FONTSIZE value is used.
struct FontConfiguration {
  std::u16string file_name;
};

// Created by LoadClientConfig on the main thread, read from any thread afterwards, released by
// ReleaseClientConfig at shutdown. Null before and after.
extern ResourceConfiguration* ResourceConfig;
extern FontConfiguration* FontConfig;

// The folder texts of ResourceConfig (empty before LoadClientConfig).
std::u16string ResourceFolderText(const ResourceFolderPath& folder);

}  // namespace vaelmoor
