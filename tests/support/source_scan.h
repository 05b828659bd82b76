/*
 * Reads C++ source as plain text, without a parser. Blank is meant to run first: it overwrites
 * comments and literals with spaces but keeps the length, so an offset found in its result also
 * fits the original text. The other helpers work on a view, hold no state and report failure
 * through npos or an empty result. LiteralConstants builds on SkipSpace and Literal to collect
 * named values.
 */
#pragma once

// Scanning helpers for the tests that read the client's own sources: blanking comments and
// literals, and reading words and integer literals out of the blanked text.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vaelmoor::test {

inline bool IsWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text with comments, strings and character literals blanked (line breaks kept).
inline std::string Blank(std::string_view text) {
  std::string out(text);
  // A branch that recognises a comment or literal consumes it up to its end, so // inside a string
  // is blanked with the string instead of starting a comment.
  for (size_t i = 0; i < out.size();) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const size_t end = out.find("*/", i + 2);
      // An unclosed block comment runs to the end of the text.
      const size_t stop = end == std::string::npos ? out.size() : end + 2;
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (out[i] == 'R' && i + 2 < out.size() && out[i + 1] == '"' &&
               (i == 0 || !IsWord(out[i - 1]))) {
      const size_t open = out.find('(', i);
      // A raw string closes only at its own delimiter: R"x(a)b)x" ends at )x", not at the first
      // closing parenthesis.
      const std::string close =
          ")" + (open == std::string::npos ? std::string() : out.substr(i + 2, open - i - 2)) +
          "\"";
      const size_t end = open == std::string::npos ? std::string::npos : out.find(close, open);
      const size_t stop = end == std::string::npos ? out.size() : end + close.size();
      for (; i < stop; ++i)
        if (out[i] != '\n') out[i] = ' ';
    } else if (out[i] == '"' ||
               (out[i] == '\'' &&
                (i == 0 || !std::isxdigit(static_cast<unsigned char>(out[i - 1]))))) {
      // An apostrophe after a hex digit doesn't get here, so the separator in 1'000 opens no
      // literal.
      const char quote = out[i];
      out[i++] = ' ';
      while (i < out.size() && out[i] != quote && out[i] != '\n') {
        // The backslash takes the next character with it, so an escaped quote doesn't close the
        // literal.
        if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
        out[i++] = ' ';
      }
      if (i < out.size() && out[i] == quote) out[i++] = ' ';
    } else {
      ++i;
    }
  }
  return out;
}

inline size_t SkipSpace(std::string_view s, size_t i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// An integer literal at `i`: its value and the position after it, or npos.
inline size_t Literal(std::string_view s, size_t i, uint32_t* value) {
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return std::string::npos;
  size_t j = i;
  int base = 10;
  if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
    base = 16;
    j += 2;
  }
  uint64_t v = 0;
  const size_t digits = j;
  while (j < s.size() && (base == 16 ? std::isxdigit(static_cast<unsigned char>(s[j]))
                                     : std::isdigit(static_cast<unsigned char>(s[j])))) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[j])));
    v = v * base + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    // Clamping after each digit keeps v * base within 64 bits however long the literal is;
    // 0x1FFFFFFFF gives 0xFFFFFFFF.
    if (v > 0xFFFFFFFFu) v = 0xFFFFFFFFu;
    ++j;
  }
  if (j == digits) return std::string::npos;
  while (j < s.size() && (s[j] == 'u' || s[j] == 'U' || s[j] == 'l' || s[j] == 'L')) ++j;
  // Rejects 12ab and 1.5 as a whole instead of returning their leading digits; *value is then left
  // untouched.
  if (j < s.size() && (IsWord(s[j]) || s[j] == '.')) return std::string::npos;
  if (value != nullptr) *value = static_cast<uint32_t>(v);
  return j;
}

inline std::string WordAt(std::string_view s, size_t i) {
  // Gives an empty string when no word character stands at `i`. `i` may equal the size but not
  // exceed it, or substr throws.
  size_t j = i;
  while (j < s.size() && IsWord(s[j])) ++j;
  return std::string(s.substr(i, j - i));
}

inline bool AfterMember(std::string_view s, size_t i) {
  // Looks only at the characters directly before `i`; spaces are not skipped.
  return (i >= 1 && s[i - 1] == '.') ||
         (i >= 2 && (s.compare(i - 2, 2, "->") == 0 || s.compare(i - 2, 2, "::") == 0));
}

// The end of the argument that starts at `i` (at its `,` or the call's `)`), across brackets.
inline size_t ArgumentEnd(std::string_view s, size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      // Starting at g in f(g(a, b), c), the inner comma is at depth 1 and is passed over; the
      // comma after g(a, b) is at depth 0 and ends the argument.
      if (depth == 0) return i;
      --depth;
    }
    if (c == ',' && depth == 0) return i;
    // Ends the scan at any depth, so an unclosed bracket can't carry it into the next statement.
    if (c == ';') return i;
  }
  return s.size();
}

inline size_t LineOf(std::string_view s, size_t at) {
  // Lines count from 1, and an offset past the end gives the last line.
  size_t line = 1;
  for (size_t i = 0; i < at && i < s.size(); ++i) line += s[i] == '\n' ? 1 : 0;
  return line;
}

// The integer constants the text declares, in order: `constexpr uint16_t kLogoutId = 3208;` gives
// ("kLogoutId", 3208).
inline std::vector<std::pair<std::string, uint32_t>> LiteralConstants(std::string_view s) {
  std::vector<std::pair<std::string, uint32_t>> found;
  for (size_t i = s.find("constexpr"); i != std::string::npos; i = s.find("constexpr", i + 1)) {
    const size_t eq = s.find('=', i);
    const size_t semi = s.find(';', i);
    // A semicolon before the = means that the = belongs to a later statement, as after a constexpr
    // function containing `return 1;`.
    if (eq == std::string::npos || semi == std::string::npos || semi < eq) continue;
    size_t e = eq;
    while (e > i && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    size_t b = e;
    while (b > i && IsWord(s[b - 1])) --b;
    uint32_t value = 0;
    const size_t end = Literal(s, SkipSpace(s, eq + 1), &value);
    // The literal must be the whole initializer, so `= 3 + 1;` is dropped. So is an array, because
    // the ] before the = leaves the name empty.
    if (b < e && end != std::string::npos && SkipSpace(s, end) == semi)
      found.emplace_back(std::string(s.substr(b, e - b)), value);
  }
  return found;
}

}  // namespace vaelmoor::test
