#pragma once

#include "resources/file_loaded_port.h"

namespace vaelmoor {

// Moves the resource chapter's loading bar for every finished sprite or motion file (counted
// only while that chapter preloads).
class LoadingFileCounter final : public FileLoadedPort {
 public:
  void FileLoaded() override;
};

}  // namespace vaelmoor
