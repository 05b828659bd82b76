#include "tables/resource_path_tbl.h"

#include <cstddef>

#include "core/ascii_case.h"
#include "core/client_log.h"
#include "core/launch_forms.h"
#include "core/text_helpers.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

std::unique_ptr<ResourcePathTbl> g_pResourcePathTbl;

namespace {

// A file name with its letters A to Z in lower case, the form both sides are compared in.
std::u16string LowerFileName(std::u16string_view name) {
  std::u16string lower(name);
  AsciiToLowerW(lower.data());
  return lower;
}

}  // namespace

ResourcePathTbl::ResourcePathTbl() : CTblChart(u"tb_ResourceDir.tbl", u"nID") {}

ResourcePathTbl::~ResourcePathTbl() {
  ReleaseTextCells({offsetof(TB_RESOURCE_PATH, szFileName), offsetof(TB_RESOURCE_PATH, szFolder)});
}

bool ResourcePathTbl::Load() {
  return LoadRecords();
}

// Names are compared whole, also past 63 characters, so two long names never pass for each
// other.
const char16_t* ResourcePathTbl::GetDir(std::u16string_view file_name) {
  std::u16string key = LowerFileName(file_name);
  for (const auto& [record_key, record] : Records()) {
    const char16_t* name = TextOf(record->szFileName);
    // Only a name of the key's length can match; only that one is lowered.
    if (name == nullptr || WcsLen(name) != key.size()) continue;
    if (LowerFileName(name) == key) return TextOf(record->szFolder);
  }
  // The box is modal: one for every ask would hold the client once per draw of a window whose
  // art is missing. The log keeps every ask.
  const std::u16string text = FormatW(u"FilePathNon [%s]", std::u16string(file_name));
  if (missing_shown_.insert(std::move(key)).second)
    ShowMessageBox(text, u"Error", MB_OK);
  else
    g_ClientLog.WriteLineW(u"%s (asked again)", text);
  return nullptr;
}

bool ResourcePathTbl::MissingShown(std::u16string_view file_name) const {
  return missing_shown_.count(LowerFileName(file_name)) != 0;
}

std::u16string& ResourcePathTbl::MakeUiPath(std::u16string& out, std::u16string_view file_name) {
  out.clear();
  const char16_t* folder = GetDir(file_name);
  if (folder == nullptr) return out;
  const char* area = AreaFolderName(ServiceArea);
  if (area == nullptr) area = AreaFolderName(0);
  const std::u16string relative =
      FormatW(u"Ui/%s/%s", std::u16string(folder), std::u16string(file_name));
  out = FormatW(u"./%s/%s", Utf8ToUtf16(area), relative);
  return out;
}

}  // namespace vaelmoor
