// The area link file: a count line, then one line per map with its ten linked maps.

#include "stage/area_links.h"

#include <cctype>
#include <cstddef>
#include <limits>

#include "core/client_log.h"

namespace vaelmoor {
namespace {

constexpr int64_t kCountBase = 100000000;
constexpr int32_t kNumberBase = 10000;

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A decimal number as %d reads it: leading white space, an optional sign, digits. Values
// beyond 32 bits are refused rather than wrapped.
bool ReadNumber(std::string_view text, size_t& at, int64_t& value) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  const size_t first = at;
  int64_t v = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    v = v * 10 + (text[at++] - '0');
    if (v > std::numeric_limits<int32_t>::max() + int64_t{1}) return false;
  }
  if (at == first) return false;
  value = negative ? -v : v;
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

// Matches the text against a format of literals and "%d" the way the C runtime's scanner
// does (white space in the format takes any run of white space); the numbers read go to
// `values`. Returns how many were read before the first mismatch.
size_t ScanNumbers(std::string_view text, std::string_view format, int64_t* values, size_t max) {
  size_t at = 0, count = 0;
  for (size_t f = 0; f < format.size(); ++f) {
    const char c = format[f];
    if (c == '%' && f + 1 < format.size() && format[f + 1] == 'd') {
      if (count == max || !ReadNumber(text, at, values[count])) return count;
      ++count;
      ++f;
    } else if (IsSpace(c)) {
      while (at < text.size() && IsSpace(text[at])) ++at;
    } else {
      if (at >= text.size() || text[at] != c) return count;
      ++at;
    }
  }
  return count;
}

constexpr std::string_view kLineFormat =
    "%d=%d, (1)%d-%d, (2)%d-%d, (3)%d-%d, (4)%d-%d, (5)%d-%d, (6)%d-%d, (7)%d-%d, (8)%d-%d, "
    "(9)%d-%d, (10)%d-%d";

int32_t LessBase(int64_t v) {
  return static_cast<int32_t>(v - kNumberBase);
}

// The text's lines without their line ends (LF or CR LF).
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

}  // namespace

bool ParseAreaLinkLine(std::string_view line, AreaLinkLine& out) {
  if (line.size() >= kAreaLinkLineBytes) return false;
  int64_t values[22] = {};
  if (ScanNumbers(line, kLineFormat, values, 22) != 22) return false;
  out.Theme = LessBase(values[0]);
  out.Stage = LessBase(values[1]);
  for (size_t p = 0; p < 10; ++p) {
    out.Pairs[p][0] = LessBase(values[2 + 2 * p]);
    out.Pairs[p][1] = LessBase(values[3 + 2 * p]);
  }
  return true;
}

bool BuildAreaLinks(std::string_view text, std::vector<AreaLinkNode>& nodes) {
  const std::vector<std::string_view> lines = SplitLines(text);
  int64_t announced = 0;
  size_t at = 0;
  if (lines.empty() || !ReadNumber(lines[0], at, announced)) {
    g_ClientLog.WriteLine("arealink.dat: the first line holds no count; refused");
    return false;
  }
  const int64_t count = announced - kCountBase;
  std::vector<AreaLinkNode> built;
  if (count < 1) {
    nodes = std::move(built);
    return true;
  }
  const size_t present = lines.size() - 1;
  size_t wanted = static_cast<size_t>(count);
  if (wanted > present) {
    g_ClientLog.WriteLine("arealink.dat: %lld maps announced, %d lines present",
                          static_cast<long long>(count), static_cast<int32_t>(present));
    wanted = present;
  }
  std::vector<AreaLinkLine> parsed;
  parsed.reserve(wanted);
  for (size_t i = 0; i < wanted; ++i) {
    AreaLinkLine line;
    if (!ParseAreaLinkLine(lines[i + 1], line)) {
      g_ClientLog.WriteLine("arealink.dat: line %d is not a map line; refused",
                            static_cast<int32_t>(i + 2));
      continue;
    }
    parsed.push_back(line);
  }
  built.resize(parsed.size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    built[i].Theme = parsed[i].Theme;
    built[i].Stage = parsed[i].Stage;
  }
  for (size_t i = 0; i < parsed.size(); ++i) {
    const AreaLinkLine& line = parsed[i];
    size_t wantedLinks = 0;
    for (const auto& pair : line.Pairs)
      if (pair[0] > 0) ++wantedLinks;
    AreaLinkNode& node = built[i];
    node.Links.assign(wantedLinks, nullptr);
    // Links follow the table's order; a map named twice is stored once (and an empty slot's
    // pair is compared too, as the file has always been read).
    size_t filled = 0;
    for (size_t j = 0; j < built.size() && filled < wantedLinks; ++j) {
      for (const auto& pair : line.Pairs) {
        if (built[j].Theme == pair[0] && built[j].Stage == pair[1]) {
          node.Links[filled++] = &built[j];
          break;
        }
      }
    }
  }
  nodes = std::move(built);
  return true;
}

}  // namespace vaelmoor
