// ".prj" map projects: the whole file read as the scene reads it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "world/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.prj", data, size);
  auto contents = std::make_unique<vaelmoor::ProjectFileContents>();
  vaelmoor::ReadProjectFile(u"input.prj", *contents);
  return 0;
}
