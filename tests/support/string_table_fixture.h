#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor::test {

// Loads a string table whose text for each given id is "T<id>" (or another prefix before the
// number), or the text given for it, and
// installs it as g_pStringTbl so a test can tell which text was chosen; ids not given answer
// "NonData" as in the client. The file is built in a scratch folder of its own; the previous
// table comes back at destruction.
class StringTableFixture {
 public:
  // `kinds` gives the display byte of ids that need one other than 0, `names` the texts' names.
  explicit StringTableFixture(const std::vector<int32_t>& ids,
                              const std::map<int32_t, std::string>& texts = {},
                              const std::string& prefix = "T",
                              const std::map<int32_t, uint8_t>& kinds = {},
                              const std::map<int32_t, std::string>& names = {})
      : previous_(g_pStringTbl) {
    std::map<int32_t, std::string> rows;
    for (int32_t id : ids) rows[id] = prefix + std::to_string(id);
    for (const auto& [id, text] : texts) rows[id] = text;
    {
      ScratchDir scratch;
      TblFileBuilder builder;
      builder.Column(5, "nID").Column(1, "kind").Column(7, "szText").Column(7, "szName");
      for (const auto& [id, text] : rows)
        builder.Record()
            .U32(static_cast<uint32_t>(id))
            .U8(kinds.count(id) != 0 ? kinds.at(id) : 0)
            .Text(text)
            .Text(names.count(id) != 0 ? names.at(id) : std::string());
      builder.WriteChart("tb_string.tbl");
      table_ = std::make_unique<StringTbl>();
    }
    ClearPathCache();  // the scratch folder is gone; forget what was found there
    g_pStringTbl = table_.get();
  }
  ~StringTableFixture() { g_pStringTbl = previous_; }
  StringTableFixture(const StringTableFixture&) = delete;
  StringTableFixture& operator=(const StringTableFixture&) = delete;

  StringTbl& table() { return *table_; }

 private:
  StringTbl* previous_;
  std::unique_ptr<StringTbl> table_;
};

}  // namespace vaelmoor::test
