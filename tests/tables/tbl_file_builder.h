#pragma once

// The tests write tables with the writer the sample world uses.
#include "tables/tbl_file_writer.h"

namespace vaelmoor::test {
using TblFileBuilder = vaelmoor::TblFileWriter;
}  // namespace vaelmoor::test
