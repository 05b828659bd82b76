#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// Turns a data path as the game's files and tables write it ("\Data\Key.cfg", "./UI/main.spr")
// into a path relative to the working directory:
//  - '\' becomes '/'; a leading '\' or '/' means the working directory, never the root;
//  - "." elements are dropped; a ".." element, a drive letter ("C:") or an empty path is
//    refused (nullopt);
//  - when the exact path does not exist, each element is matched case-insensitively (ASCII)
//    against its folder's entries; matches are cached per folder. Elements with no match
//    are kept as written, so a path for a new file still resolves.
// Thread-safe. The cache is dropped by ClearPathCache (call it after creating or renaming
// files whose case differs from later look-ups, e.g. in tests).
std::optional<std::filesystem::path> ResolveDataPath(std::string_view path);
std::optional<std::filesystem::path> ResolveDataPath(std::u16string_view path);

void ClearPathCache();

// Reduces a name from a server or another player (guild, character, account) to a single safe
// path element: only [A-Za-z0-9_-] are kept, everything else is dropped. May return "", which
// the caller must replace (e.g. by an id) before using it.
std::string SafePathElement(std::string_view name);
std::string SafePathElement(std::u16string_view name);

// A path written with Windows backslashes (as the string table's folder and file formats give
// them) as a filesystem path: each backslash becomes a slash, the text UTF-8.
std::filesystem::path BackslashedPath(std::u16string_view text);

// True when `path`, made absolute and normalised, lies inside `folder` (or is it).
// Neither needs to exist.
bool IsPathInside(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace vaelmoor
