#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// Launch words are cut as a C scanf "%s" reads them (ScanWords of the platform); missing
// trailing words read as empty: word `number` counts from 1.
const std::string& LaunchWord(const std::vector<std::string>& words, size_t number);

// Writes the 7 base-36 digits of `word`, least significant first, and a terminator.
void ToBase36(uint32_t word, char (&out)[8]);

// Moves every set bit k of `word` to position T[k] (forward) or back (inverse).
uint32_t PermuteBits(uint32_t word, bool forward);

// The launch-text scrambler: 7 base-36 digits per 4-byte group of `text`. The result lives in a
// 256-byte buffer owned by the function and is replaced by the next call (one thread at a time).
// Texts over 144 bytes (the 36 groups that fit the buffer) are cut there.
const char* EncodeLaunchText(const char* text, uint32_t key);
inline constexpr size_t kLaunchTextMaxBytes = 144;

// A dotted IPv4 word a.b.c.d as d.c.b.a: read with inet_addr's rules, byte-swapped and written
// back as dotted text (an unreadable word reads as 255.255.255.255, as inet_addr fails).
std::string ReverseDottedAddress(std::string_view word);

// The bit permutation of PermuteBits, a fixed setting of the client.
const std::array<uint8_t, 32>& LaunchBitPermutation();

// The launch word (counting from 1) that carries the account's password in the form named by
// `form_word` (the first word); 0 for a form without one.
size_t PasswordWordNumber(std::string_view form_word);

// Overwrites with '*', in place, the password word of the command line that `args[0..count)`
// hold (the program's arguments after its name, words counted as the client reads the line
// they form when joined by blanks), so other local users cannot read it in the process's
// command line. Call once the line has been copied. Null or empty arguments are skipped.
void ErasePasswordWord(char** args, size_t count);

}  // namespace vaelmoor
