#pragma once

// The tests build packs with the writers the sample world uses.
#include "resources/pack_file_writer.h"

namespace vaelmoor::test {
using vaelmoor::MotionPackBytes;
using vaelmoor::PackField;
using vaelmoor::PackLe;
using vaelmoor::PackRecord;
using vaelmoor::PlainMotionRecord;
using vaelmoor::PlainSpriteRecord;
using vaelmoor::PutRecordHeader;
using vaelmoor::SpritePackBytes;
}  // namespace vaelmoor::test
