#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// UTF-8 <-> UTF-16. Invalid input (bad UTF-8, unpaired surrogates) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// Utf8ToUtf16 into `out`, which has room for text.size() units (never more are written); the
// number of units written.
size_t Utf8ToUtf16(std::string_view text, char16_t* out);

// As _wtoi / atoi: leading blanks, an optional sign, decimal digits up to the first other
// character; no digits gives 0; out-of-range values clamp to INT32_MIN / INT32_MAX (as the
// C runtime does).
int32_t WToI(std::u16string_view text);
int32_t AToI(std::string_view text);
// As _wtoi64: the same over the 64-bit range.
int64_t WToI64(std::u16string_view text);

// As _wtof / atof: leading blanks, then the longest prefix that is a decimal floating number
// ("1.5e3", ".5", "-2"), "inf"/"infinity"/"nan" or a hex float ("0x1p3"); no number gives 0.
// The decimal point is always '.', whatever the locale.
double WToF(std::u16string_view text);
double AToF(std::string_view text);

// As _wcsicmp in the C locale: compares after folding ASCII A-Z to a-z; <0, 0 or >0.
int WcsICmp(std::u16string_view a, std::u16string_view b);
int StrICmp(std::string_view a, std::string_view b);

// Length of a NUL-terminated UTF-16 string; 0 for null.
size_t WcsLen(const char16_t* text);

// swscanf(text, "%s %s ...") word splitting: blanks (space, \t, \n, \v, \f, \r) separate words;
// at most `maxWords` are taken; each is cut to `bufferChars - 1` characters, the size of the
// buffer it would land in (the rest of that word is skipped). `bufferChars` 0 means no cut.
std::vector<std::u16string> ScanWords(std::u16string_view text, size_t maxWords,
                                      size_t bufferChars = 0);
std::vector<std::string> ScanWords(std::string_view text, size_t maxWords, size_t bufferChars = 0);

}  // namespace vaelmoor
