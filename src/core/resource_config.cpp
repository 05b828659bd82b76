/*
 * Defines the two global configuration pointers and turns a fixed folder array into a string that
 * ends before its first zero unit.
 */
#include "core/resource_config.h"

#include <algorithm>

namespace vaelmoor {

ResourceConfiguration* ResourceConfig = nullptr;
FontConfiguration* FontConfig = nullptr;

std::u16string ResourceFolderText(const ResourceFolderPath& folder) {
  const auto end = std::find(folder.begin(), folder.end(), u'\0');
  return std::u16string(folder.begin(), end);
}

}  // namespace vaelmoor
