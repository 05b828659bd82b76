#include "tables/resource_path_tbl.h"

#include <cstddef>

#include "core/client_log.h"
#include "core/launch_forms.h"
#include "core/text_helpers.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

std::unique_ptr<ResourcePathTbl> g_pResourcePathTbl;

namespace {

// A to Z folded to lower case, as the names are compared.
std::u16string FoldedName(std::u16string_view file_name) {
  std::u16string key(file_name);
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return key;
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
  for (const auto& [key, record] : Records()) {
    const char16_t* name = TextOf(record->szFileName);
    if (name != nullptr && WcsICmp(file_name, name) == 0) return TextOf(record->szFolder);
  }
  // The box is modal: one for every ask would hold the client once per draw of a window whose
  // art is missing. The log keeps every ask.
  const std::u16string text = FormatW(u"FilePathNon [%s]", std::u16string(file_name));
  if (missing_shown_.insert(FoldedName(file_name)).second)
    ShowMessageBox(text, u"Error", MB_OK);
  else
    g_ClientLog.WriteLineW(u"%s (asked again)", text);
  return nullptr;
}

bool ResourcePathTbl::MissingShown(std::u16string_view file_name) const {
  return missing_shown_.count(FoldedName(file_name)) != 0;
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
