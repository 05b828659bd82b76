/*
 * Builds the client's configuration at start-up and takes it down at shutdown. One function-local
 * ConfigObjects owns the results, while globals such as ResourceConfig, FontConfig and
 * g_pStringTbl only point into it. LoadClientConfig runs its steps in a fixed order, because the
 * table loads need the resource folders and the soul names need the string table. The version
 * readers stand apart from this and open their file on each call.
 */
#include "app/config_files.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"
#include "gamedata/word_filter.h"
#include "objects/musa_window.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

constexpr char16_t kResourceConfigName[] = u"./Config/Resource.cfg";
constexpr char16_t kFontConfigName[] = u"./Config/Font.cfg";
constexpr char16_t kChatFilterTable[] = u"tb_FilterChat.tbl";
constexpr char16_t kNameFilterTable[] = u"tb_FilterName.tbl";
constexpr size_t kFontSizeTextBytes = 128;
constexpr size_t kFilterWordChars = 63;
constexpr size_t kVersionLineBytes = 255;
constexpr size_t kAreaPathBytes = 256;

// Owners of what the configuration step creates; the globals above point into them.
struct ConfigObjects {
  std::unique_ptr<ResourceConfiguration> resource;
  std::unique_ptr<FontConfiguration> font;
  std::unique_ptr<StringTbl> strings;
  // Remembers that the two further text tables exist, since they are not owned here by a pointer.
  bool config_tables = false;
  std::vector<std::string> chat_words;
  std::vector<std::string> name_words;
};

ConfigObjects& Objects() {
  static ConfigObjects objects;
  return objects;
}

void BuildFolder(ResourceFolderPath& field, int kind) {
  char narrow[kAreaPathBytes];
  BuildAreaPath(narrow, sizeof narrow, kind, "");
  // The conversion uses ClientCodePage, so the code page must be set before the configuration step
  // runs.
  AnsiToWide(field.data(), narrow, ClientCodePage, field.size());
}

std::filesystem::path DataFile(std::u16string_view name) {
  // An unresolved name is still returned as a path, which leaves it to the caller's open to fail.
  if (auto resolved = ResolveDataPath(name)) return *resolved;
  return std::filesystem::path(Utf16ToUtf8(name));
}

void ApplyFontSizeConfig() {
  const std::string text =
      GetProfileString("TAILAND", "FONTSIZE", "0", DataFile(kFontConfigName), kFontSizeTextBytes);
  const std::vector<int32_t> sizes = ParseFontSizeList(text);
  // Slots the text does not name keep the service area's sizes.
  for (size_t slot = 0; slot < sizes.size() && slot < FontSizes.size(); ++slot)
    FontSizes[slot] = sizes[slot];
}

// Applies two limits to each word: 63 UTF-16 units first, then 64 narrow bytes with the
// terminator. Text in two-byte characters meets the second one earlier, after about 31 characters.
std::vector<std::string> LoadFilterWords(std::u16string_view table) {
  std::vector<std::string> words;
  // The table is loaded for the call and deleted after it; a table that fails gives no words.
  const std::vector<std::u16string> records = ReadFilterTableWords(table);
  // Longer lists and words are cut to the filter's fixed arrays.
  words.reserve(std::min(records.size(), kFilterWordCount));
  for (const std::u16string& record : records) {
    if (words.size() >= kFilterWordCount) break;
    char16_t wide[kFilterWordChars + 1] = {};
    const size_t n = std::min(record.size(), kFilterWordChars);
    std::copy_n(record.data(), n, wide);
    char narrow[kFilterWordBytes];
    WideToAnsi(narrow, wide, ClientCodePage, sizeof narrow);
    words.emplace_back(narrow);
  }
  return words;
}

void StoreFilterWords(FilterWordList list, std::vector<std::string> words) {
  std::vector<std::string>& target =
      list == FilterWordList::kChat ? Objects().chat_words : Objects().name_words;
  // The vector stored in Objects, not the local one, is what the word filter is given.
  target = std::move(words);
  // The word filter builds its lists from these at the word-list step.
  if (list == FilterWordList::kChat)
    SetChatFilterWords(target);
  else
    SetNameFilterWords(target);
}

}  // namespace

// Both lists are empty before LoadClientConfig. ReleaseClientConfig leaves them filled, and the
// returned reference stays good while a later load replaces the contents.
const std::vector<std::string>& FilterWords(FilterWordList list) {
  return list == FilterWordList::kChat ? Objects().chat_words : Objects().name_words;
}

std::vector<int32_t> ParseFontSizeList(std::string_view text) {
  std::vector<int32_t> sizes;
  for (const std::string& word : ScanWords(text, FontSizes.size())) {
    size_t digits = (word[0] == '+' || word[0] == '-') ? 1 : 0;
    // A lone sign has no digit after it and ends the list like any other word that is not a
    // number.
    if (digits >= word.size() || word[digits] < '0' || word[digits] > '9') break;
    sizes.push_back(AToI(word));
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9') ++digits;
    // The number before the stray characters still counts: "10 12px 14" gives 10 and 12, and 14 is
    // not reached.
    if (digits != word.size()) break;  // "12px": the next number can't be read
  }
  return sizes;
}

void LoadClientConfig() {
  ConfigObjects& objects = Objects();

  // Filled in completely before ResourceConfig points to it, so readers of the global don't meet
  // half-set folders.
  auto resource = std::make_unique<ResourceConfiguration>();
  resource->file_name = kResourceConfigName;
  BuildFolder(resource->table_folder, kAreaFolderTable);
  BuildFolder(resource->chart_folder, kAreaFolderChart);
  BuildFolder(resource->script_folder, kAreaFolderScript);
  BuildFolder(resource->ui_folder, kAreaFolderUi);
  BuildFolder(resource->ui_image_folder, kAreaFolderUiImage);
  objects.resource = std::move(resource);
  ResourceConfig = objects.resource.get();
  // Every table load from here on reads its folders from this configuration.

  objects.font = std::make_unique<FontConfiguration>();
  objects.font->file_name = kFontConfigName;
  FontConfig = objects.font.get();
  // Overwrites entries of FontSizes in place, so the service area's sizes must already be there.
  ApplyFontSizeConfig();

  objects.strings = std::make_unique<StringTbl>();
  g_pStringTbl = objects.strings.get();

  StoreFilterWords(FilterWordList::kChat, LoadFilterWords(kChatFilterTable));
  StoreFilterWords(FilterWordList::kName, LoadFilterWords(kNameFilterTable));

  // ChatBuffTbl and YangYakTextTbl.
  CreateConfigTables();
  // Set after the creation has returned, so ReleaseClientConfig does not release tables that were
  // not made.
  objects.config_tables = true;
  // The soul names come from the string table just made.
  g_MusaWindow.Init();
}

// Runs roughly backwards through LoadClientConfig. Each global is cleared before its owner deletes
// the object, so it does not point at freed memory; the flag and the empty owners make a repeated
// call harmless.
void ReleaseClientConfig() {
  ConfigObjects& objects = Objects();
  if (objects.config_tables) ReleaseConfigTables();
  objects.config_tables = false;
  g_pStringTbl = nullptr;
  objects.strings.reset();
  FontConfig = nullptr;
  objects.font.reset();
  ResourceConfig = nullptr;
  objects.resource.reset();
}

std::string ReadClientVersionLine() {
  // Binary mode keeps a carriage return: a line "1.25" ended by CR LF comes back as six bytes, and
  // callers that need bare text must strip the end.
  std::ifstream file(DataFile(u".\\DATA\\common.dat"), std::ios::binary);
  if (!file) return {};
  std::string line;
  char c = 0;
  while (line.size() < kVersionLineBytes && file.get(c)) {
    if (c == '\0') break;  // a C string ends there
    line.push_back(c);
    if (c == '\n') break;
  }
  return line;
}

bool ReadClientVersion(std::array<char16_t, kReportVersionUnits>& version_field) {
  const std::string line = ReadClientVersionLine();
  AnsiToWide(version_field.data(), line.c_str(), ClientCodePage, version_field.size());
  // Also true when the file can't be opened; the line converted is then empty.
  return true;
}

}  // namespace vaelmoor
