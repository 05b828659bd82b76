#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/resource_config.h"

namespace vaelmoor {

class StringTbl;

// The word filter's two lists: at most 40,000 entries, each narrow text of at most 63 bytes in
// the client's code page, in table key order.
inline constexpr size_t kFilterWordCount = 40000;
inline constexpr size_t kFilterWordBytes = 64;
enum class FilterWordList { kChat, kName };

// The interface parts that show string-table texts read them from the loaded string table
// themselves.

// The lists as the configuration step built them.
const std::vector<std::string>& FilterWords(FilterWordList list);

// Start-up's configuration step, right after the service area is known: resource folders (also
// handed to the table loaders), font sizes, string table, filter word lists, the two further
// text tables and the interface texts. Main thread.
void LoadClientConfig();

// Shutdown: deletes what LoadClientConfig created; a second call does nothing.
void ReleaseClientConfig();

// The up to ten font sizes of a FONTSIZE text, in slot order from slot 0; reading stops at the
// first word that is not a number, as a C scanf of "%d %d ..." does.
std::vector<int32_t> ParseFontSizeList(std::string_view text);

// The first line of ".\DATA\common.dat" as a C line read in binary mode: at most 255 bytes,
// its line end kept when present; empty when the file can't be opened.
std::string ReadClientVersionLine();

// The system report's version field: the version line in UTF-16 (client code page), cut to
// 259 units. Returns true.
inline constexpr size_t kReportVersionUnits = 260;
bool ReadClientVersion(std::array<char16_t, kReportVersionUnits>& version_field);

}  // namespace vaelmoor
