#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "tables/table_records.h"
#include "tables/typed_lookups.h"

namespace vaelmoor {

// Which interface folder holds each interface sprite or motion file, from "tb_ResourceDir.tbl".
// Loaded at start-up by CreateTableSingletons and kept until shutdown; main thread.
class ResourcePathTbl final : public UniqueKeyChart<TB_RESOURCE_PATH> {
 public:
  ResourcePathTbl();
  ~ResourcePathTbl() override;
  bool Load() override;

  // The folder of the first record (key order) whose file name equals `file_name`, letters A
  // to Z compared without case. None: a box "FilePathNon [name]" titled "Error" (once per name
  // and run; a later ask is only logged), then null.
  const char16_t* GetDir(std::u16string_view file_name);
  // "./<service area folder>/Ui/<folder>/<file_name>" into `out`, which is returned. A file that
  // no record names leaves `out` empty after GetDir's box, so no loader opens a guessed path.
  std::u16string& MakeUiPath(std::u16string& out, std::u16string_view file_name);
  // Whether GetDir has shown its box for `file_name` (A to Z compared without case).
  bool MissingShown(std::u16string_view file_name) const;

 private:
  // The names whose box was shown (A to Z folded to lower case): a window that keeps asking for
  // a file the data lacks asks the player once.
  std::set<std::u16string> missing_shown_;
};

// Created by CreateTableSingletons, released at shutdown; null before.
extern std::unique_ptr<ResourcePathTbl> g_pResourcePathTbl;

}  // namespace vaelmoor
