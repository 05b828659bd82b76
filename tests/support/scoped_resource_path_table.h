#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/resource_path_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor::test {

// The resource-path table the interface loaders ask for each file's folder: writes
// tb_ResourceDir.tbl (file name, folder) into the working directory's chart folder, loads it as
// g_pResourcePathTbl and removes it again on destruction. Names not listed get the table's own
// "FilePathNon" box and an empty folder, as in the client.
class ScopedResourcePathTable {
 public:
  using Entry = std::pair<std::string, std::string>;  // file name, folder

  explicit ScopedResourcePathTable(const std::vector<Entry>& entries) {
    TblFileBuilder table;
    table.Column(5, "nID")
        .Column(1, "c1")
        .Column(1, "c2")
        .Column(7, "szFileName")
        .Column(7, "szFolder");
    uint32_t id = 1;
    for (const auto& [name, folder] : entries) {
      table.Record().U32(id++).U8(0).U8(0).Text(name).Text(folder);
    }
    table.WriteChart("tb_ResourceDir.tbl");
    g_pResourcePathTbl = std::make_unique<ResourcePathTbl>();
    EXPECT_TRUE(g_pResourcePathTbl->Load()) << "the test's resource-path table did not load";
  }
  // Every name in one folder.
  ScopedResourcePathTable(const std::vector<std::string>& names, const std::string& folder)
      : ScopedResourcePathTable(Entries(names, folder)) {}
  ~ScopedResourcePathTable() { g_pResourcePathTbl.reset(); }
  ScopedResourcePathTable(const ScopedResourcePathTable&) = delete;
  ScopedResourcePathTable& operator=(const ScopedResourcePathTable&) = delete;

 private:
  static std::vector<Entry> Entries(const std::vector<std::string>& names,
                                    const std::string& folder) {
    std::vector<Entry> entries;
    for (const auto& name : names) entries.emplace_back(name, folder);
    return entries;
  }
};

}  // namespace vaelmoor::test
