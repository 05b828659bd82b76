#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// Messages 259 (pool A) and 436 (pool B), 20 bytes: u32 owner at 12, i32 grade 1..10 at 16 (any
// other grade is ignored). The own pet's record follows the grade and shows its notice; the
// owner's pet in the scene takes the grade's values, look and, in pool A, its decoration.
// A message shorter than its 20 bytes is refused. Main thread.
void PetGradeHandler(MyStage& stage, const uint8_t* message, size_t size);
void PetBGradeHandler(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
