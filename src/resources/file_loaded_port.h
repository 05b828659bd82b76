#pragma once

namespace vaelmoor {

// Told once for every sprite or motion file a reader finishes (the loading screen counts them).
// Called on the reader's thread; must be cheap. The null implementation counts nothing.
// Implemented by: app/
class FileLoadedPort {
 public:
  virtual ~FileLoadedPort() = default;
  virtual void FileLoaded() = 0;
};

class NullFileLoadedPort final : public FileLoadedPort {
 public:
  void FileLoaded() override {}
};

// The installed port (its owner keeps it alive while installed); null restores the null one.
void SetFileLoadedPort(FileLoadedPort* port);
FileLoadedPort& GetFileLoadedPort();

}  // namespace vaelmoor
