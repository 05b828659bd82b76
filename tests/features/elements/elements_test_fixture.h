/*
 * Puts a stage, an own player and a fresh property inventory in place for each element test, and
 * builds the table, file and item data the tests feed in. SetUp fills the shared globals, starting
 * with an empty relation table, before the field and feature wiring is installed; TearDown
 * detaches them again while the fixture's own members still exist. The static helpers write to the
 * same globals, so a test can call them at any point after SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "../features_test_fixture.h"
#include "core/app_globals.h"
#include "features/elements/property_inventory.h"
#include "features/features_wiring.h"
#include "field/field_feature_message_wiring.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/property_inventory_port.h"
#include "platform/crt_random.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor::test {

// One relation table row: key, kind, level difference, damage %, weapon and armour
// coefficients, resist %.
struct RelationRowSpec {
  // The table has one more column, "x", which has no member here and is written as 0; regen goes
  // into the last column.
  int32_t id, kind, levelDiff, damagePercent, weaponCoef, armorCoef, regen;
};

// A stage with the own player, the own state, a property inventory without files and the
// relation table the test writes.
class ElementsTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    AccountLevel = 0;
    // A fixed seed gives each test the same random sequence from its start.
    CrtSrand(1);
    GetItemDatabase() = ItemDatabase{};
    info_ = std::make_unique<MyInfoState>();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    own_.serverId = kOwnId;
    stage_->LocalPlayer = &own_;
    inventory_ = &CreatePropertyInventory();
    Relations({});
    InstallFieldFeatureMessages();
    InstallFeatures();
  }
  void TearDown() override {
    ReleasePropertyInventory();
    SetPropertyInventoryPort(nullptr);
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    g_pEquipelEmentrelationTbl.reset();
    GetItemDatabase() = ItemDatabase{};
    AccountLevel = 0;
    FeaturesTest::TearDown();
  }

  static void Relations(const std::vector<RelationRowSpec>& rows) {
    TblFileBuilder table;
    // The order of the names must match the order of the U32 calls below, since the cells carry no
    // name of their own.
    for (const char* name : {"nID", "kind", "diff", "dmg", "wc", "ac", "x", "regen"})
      table.Column(5, name);
    for (const RelationRowSpec& r : rows)
      table.Record()
          .U32(static_cast<uint32_t>(r.id))
          .U32(static_cast<uint32_t>(r.kind))
          .U32(static_cast<uint32_t>(r.levelDiff))
          .U32(static_cast<uint32_t>(r.damagePercent))
          .U32(static_cast<uint32_t>(r.weaponCoef))
          .U32(static_cast<uint32_t>(r.armorCoef))
          .U32(0)
          .U32(static_cast<uint32_t>(r.regen));
    table.WriteChart("tb_EquipElementRelation.tbl");
    g_pEquipelEmentrelationTbl = std::make_unique<EquipelEmentrelationTbl>();
    g_pEquipelEmentrelationTbl->Load();
  }

  // "minsick.pms" with these records (15 values each) under the count word.
  static std::vector<uint8_t> PropertyFile(uint32_t count,
                                           const std::vector<std::vector<int32_t>>& records) {
    // The count is written as given and not compared with records.size(), so a test can promise
    // more records than it supplies.
    std::vector<uint8_t> bytes(4);
    PutLe32(bytes.data(), count);
    for (const auto& record : records)
      for (int32_t v : record) {
        const size_t at = bytes.size();
        bytes.resize(at + 4);
        PutLe32(bytes.data() + at, static_cast<uint32_t>(v));
      }
    return bytes;
  }
  // A record whose value v is base + v.
  static std::vector<int32_t> Ramp(int32_t base) {
    // Ramp(100) gives 100, 101 and so on up to 114, so a value read back shows its own index.
    std::vector<int32_t> values;
    for (int32_t v = 0; v < PropertyRecord::kValues; ++v) values.push_back(base + v);
    return values;
  }

  // Section-6 item `id` with a duration in seconds.
  static void AddBuffItem(uint32_t id, float seconds) {
    ItemRecord<6> record{};
    PutLe32(record.bytes, id);
    uint32_t bits = 0;
    // The float is stored by its bit pattern, not converted to an integer: 1.0f becomes
    // 0x3F800000.
    std::memcpy(&bits, &seconds, sizeof bits);
    PutLe32(record.bytes + GetItemSectionLayout(6).memoryOffset[3], bits);
    ASSERT_TRUE(GetItemDatabase().Section<6>().Append(record));
  }

  std::unique_ptr<MyInfoState> info_;
  jObject_MyPlayer own_;
  PropertyInventory* inventory_ = nullptr;
};

}  // namespace vaelmoor::test
