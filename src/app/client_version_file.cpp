/*
 * Rereads the version line and parses it as a number on each call.
 */
#include "app/client_version_file.h"

#include "app/config_files.h"
#include "platform/wide_text.h"

namespace vaelmoor {

int32_t ClientVersionFile::VersionFromFile() {
  return AToI(ReadClientVersionLine());
}

}  // namespace vaelmoor
