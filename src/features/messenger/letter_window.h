#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;
class MyStage;

// The stage's letter window: the messenger window (71300) opened, closed or refreshed on one of
// its pages (0 friends, 1 party, 2 writing, 12 couple, 15 block list, 16 recruitment tabs, 19
// followers), the other pages' controls hidden, the page's own controls made again and its
// data asked for. Main thread, inside a GUI event or a stage key.
void ToggleLetterWindow(MyStage* stage, CGUIDialog& dialog, int32_t page, uint8_t toggle,
                        const char16_t* name);

}  // namespace vaelmoor
