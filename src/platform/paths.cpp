/*
 * Resolves written data paths one element at a time, starting from the working directory. Both
 * ResolveDataPath forms end in ResolveUtf8: non-ASCII narrow text is widened first, and wide text
 * becomes UTF-8. Where an element's exact spelling does not exist, MatchInFolder looks it up in a
 * folder listing kept in g_cache under g_cacheMutex. The remaining functions filter names, convert
 * slashes and test containment without using that cache.
 */
#include "platform/paths.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/code_page.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace fs = std::filesystem;
namespace {

// Changes only A-Z, so the bytes of multi-byte UTF-8 characters stay as they are, whatever the
// locale.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Folder listings by lower-case name, refreshed when the folder's time stamp moves on (so a file
// created after the first look-up is still found).
struct Listing {
  fs::file_time_type stamp;
  std::map<std::string, std::string> byLower;  // lower-case name -> first real name
};

std::mutex g_cacheMutex;
std::map<std::string, Listing> g_cache;

std::optional<std::string> MatchInFolder(const fs::path& folder, const std::string& element) {
  std::error_code ec;
  const auto stamp = fs::last_write_time(folder, ec);
  if (ec) return std::nullopt;
  std::lock_guard lock(g_cacheMutex);
  Listing& listing = g_cache[folder.string()];
  // An empty listing is read again at each look-up, which also fills the entry that operator[] has
  // just created.
  if (listing.byLower.empty() || listing.stamp != stamp) {
    listing.byLower.clear();
    listing.stamp = stamp;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());  // several matches: the same one every time
    // emplace keeps the first name for a key: with "Key.cfg" and "key.cfg" present, "KEY.CFG"
    // gives "Key.cfg", since capitals sort first.
    for (const std::string& name : names) listing.byLower.emplace(Lower(name), name);
  }
  const auto found = listing.byLower.find(Lower(element));
  if (found == listing.byLower.end()) return std::nullopt;
  return found->second;
}

std::optional<fs::path> ResolveUtf8(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    return std::nullopt;
  std::vector<std::string> elements;
  size_t i = 0;
  // "\Data\Key.cfg" splits into "", "Data" and "Key.cfg"; dropping the empty element is what keeps
  // the result relative. The last element ends at size(), so i becomes size() + 1 and the loop
  // stops.
  while (i <= path.size()) {
    size_t j = i;
    while (j < path.size() && path[j] != '/' && path[j] != '\\') ++j;
    const std::string_view element = path.substr(i, j - i);
    if (element == "..") return std::nullopt;
    if (!element.empty() && element != ".") elements.emplace_back(element);
    i = j + 1;
  }
  fs::path result;
  fs::path current = ".";
  bool folderExists = true;
  for (const std::string& element : elements) {
    std::string name = element;
    std::error_code ec;
    if (folderExists && !fs::exists(current / name, ec)) {
      if (auto match = MatchInFolder(current, name)) {
        name = *match;
      } else {
        folderExists = false;  // nothing below a missing element can exist
      }
    }
    // Later elements are looked up below the real name, not the written one; result leaves out the
    // "." that current starts with.
    current /= name;
    result /= name;
  }
  if (result.empty()) return fs::path(".");
  return result;
}

}  // namespace

std::optional<fs::path> ResolveDataPath(std::string_view path) {
  // Narrow paths are in the service code page; decoding first keeps a double-byte character
  // whose second byte is 0x5C from being taken for a '\'.
  bool ascii = true;
  for (char c : path) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return ResolveUtf8(path);
  return ResolveDataPath(MultiByteToWide(ServiceCodePage(), path));
}

std::optional<fs::path> ResolveDataPath(std::u16string_view path) {
  return ResolveUtf8(Utf16ToUtf8(path));
}

void ClearPathCache() {
  std::lock_guard lock(g_cacheMutex);
  g_cache.clear();
}

std::string SafePathElement(std::string_view name) {
  std::string out;
  for (char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
        c == '-')
      out.push_back(c);
  }
  return out;
}

std::string SafePathElement(std::u16string_view name) {
  std::string ascii;
  // Wider units must go before the cast, which would cut U+0141 down to 'A'.
  for (char16_t c : name)
    if (c < 0x80) ascii.push_back(static_cast<char>(c));
  return SafePathElement(std::string_view(ascii));
}

bool IsPathInside(const fs::path& folder, const fs::path& path) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) return false;
  const fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return false;
  const fs::path relative = full.lexically_relative(base);
  // Empty means that no relative path exists between the two; equal paths give "." and pass.
  if (relative.empty()) return false;
  const fs::path first = *relative.begin();
  // Whole elements are compared: for folder "/a/b", "/a/bc" gives "../bc" and is refused, although
  // the strings share a prefix.
  return first != "..";
}

std::filesystem::path BackslashedPath(std::u16string_view text) {
  std::u16string slashed(text);
  std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
  return std::filesystem::path(Utf16ToUtf8(slashed));
}

}  // namespace vaelmoor
