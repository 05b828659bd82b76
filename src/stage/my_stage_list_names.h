#pragma once

namespace vaelmoor {

class MyStage;

// The name of the selected row of the first shown name list (the area list 28018's second
// text, else the friend list 28014's or the guild list 28016's first text) becomes the letter
// target and, with `alsoWhisper`, the whisper target; the pick index goes back to -1 in every
// case. Nothing is copied while none of the lists is shown. Main thread.
void TakeSelectedListName(MyStage& stage, bool alsoWhisper);

}  // namespace vaelmoor
