#pragma once

#include <string>
#include <string_view>

namespace vaelmoor {

// The option file "./data/OptinData.tbl": 29 lines of one decimal number each, CR LF ended.
// Main thread.

// Reads the file into the option values and applies it to the options dialog and the sound;
// a missing file leaves window mode 1 and resolution 0. The emoticon shortcuts are read first,
// file or not.
void LoadOptionData();
// Writes the 29 lines; an unchanged value writes back what the file said.
void SaveOptionData();
// A narrow line in the client's code page as UTF-16, at most 255 characters.
std::u16string NarrowLineToWide(std::string_view narrow);

}  // namespace vaelmoor
