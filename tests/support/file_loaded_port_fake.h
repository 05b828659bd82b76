#pragma once

#include "resources/file_loaded_port.h"

namespace vaelmoor::test {

// Counts the finished files; installed for the fake's lifetime.
class FileLoadedPortFake final : public FileLoadedPort {
 public:
  FileLoadedPortFake() { SetFileLoadedPort(this); }
  ~FileLoadedPortFake() override { SetFileLoadedPort(nullptr); }
  FileLoadedPortFake(const FileLoadedPortFake&) = delete;
  FileLoadedPortFake& operator=(const FileLoadedPortFake&) = delete;

  void FileLoaded() override { ++files; }

  int files = 0;
};

}  // namespace vaelmoor::test
