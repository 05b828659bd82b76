// The map environment table ("proenv.env"): its count, records and the lookup by project name.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "world/map_environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("proenv.env", data, size);
  auto table = std::make_unique<vaelmoor::ProjectEnvTable>();
  if (!table->Load(u"proenv.env")) return 0;
  vaelmoor::ProjectEnvRecord record{};
  table->Find(u"map001.prj", record);
  for (int32_t i = 0; i < table->Count(); ++i) table->Record(i);
  return 0;
}
