#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/subsystem_wiring.h"
#include "field/field_message_registry.h"
#include "field/relay_catalogue.h"
#include "field/relay_message_registry.h"
#include "resources/sprite_image_port.h"
#include "support/scratch_dir.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

// Ascending ids as ranges: "17-18 23 56".
std::string Ranges(const std::vector<uint32_t>& ids) {
  std::ostringstream out;
  for (size_t i = 0; i < ids.size();) {
    size_t j = i;
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
    out << (i != 0 ? " " : "") << ids[i];
    if (j != i) out << "-" << ids[j];
    i = j + 1;
  }
  return out.str();
}

class MessageLedgerTest : public test::ScratchDirTest {
 protected:
  MessageLedgerTest() {
    ResetAppState();
    GetFieldMessageRegistry().Clear();
    GetRelayMessageRegistry().Clear();
  }
  ~MessageLedgerTest() override {
    ResetAppState();
    SetSpriteImagePort(nullptr);
  }
};

// Start-up registers each field and relay id once, only ids that reach a registry, and the
// installers may run again; the ids nobody handles yet are listed.
TEST_F(MessageLedgerTest, StartUpRegistersEveryIdOnceAndListsTheRest) {
  InstallSubsystems();
  ResetAppState();
  InstallSubsystems();
  const FieldMessageRegistry& fields = GetFieldMessageRegistry();
  const RelayMessageRegistry& relays = GetRelayMessageRegistry();
  for (uint32_t id : fields.Refused())
    ADD_FAILURE() << "field message " << id << " registered twice";
  for (uint32_t id : relays.Refused())
    ADD_FAILURE() << "relay message " << id << " registered twice";

  const std::vector<uint32_t> features = FeatureFieldMessageIds();
  for (uint32_t id : fields.Ids()) {
    EXPECT_TRUE(std::binary_search(features.begin(), features.end(), id))
        << "field message " << id << " is registered, but the dispatcher never hands it on";
  }
  for (uint32_t id : relays.Ids()) {
    const RelayRow* row = FindRelayRow(static_cast<uint16_t>(id));
    EXPECT_TRUE(id <= 0xFFFF && row != nullptr && row->handler != nullptr)
        << "relay message " << id << " is registered, but the relay table gives it no handler";
  }
  const GuiEventTable& gui = GetGuiEventTable();
  for (uint32_t id : gui.cases.Refused()) ADD_FAILURE() << "control " << id << " given two cases";
  for (uint32_t id : gui.comboChanges.Refused())
    ADD_FAILURE() << "combo box " << id << " given two selection works";
  for (uint32_t id : {1u, 30004u, 30005u, 30011u, 71686u})
    EXPECT_NE(gui.cases.Find(id), nullptr) << "control " << id;
  // Today's owners, so that a lost registration shows.
  for (uint32_t id : {263u, 405u, 481u, 545u, 632u}) EXPECT_NE(fields.Find(id), nullptr) << id;
  for (uint32_t id : {38u, 39u, 40u, 41u, 42u, 43u, 45u, 47u, 49u, 204u, 384u, 385u, 386u, 390u,
                      744u, 752u, 1830u})
    EXPECT_NE(relays.Find(id), nullptr) << id;

  std::vector<uint32_t> field_waiting;
  for (uint32_t id : features)
    if (fields.Find(id) == nullptr) field_waiting.push_back(id);
  std::vector<uint32_t> relay_waiting;
  for (const RelayRow& row : RelayRows())
    if (row.handler != nullptr && relays.Find(row.type) == nullptr)
      relay_waiting.push_back(row.type);
  std::cout << "Feature field messages nobody handles yet (" << field_waiting.size() << " of "
            << features.size() << "): " << Ranges(field_waiting) << "\n"
            << "Relay messages nobody handles yet (" << relay_waiting.size()
            << "): " << Ranges(relay_waiting) << "\n";
}

// A second handler for an id the installers registered is refused, so the ledger above fails.
TEST_F(MessageLedgerTest, ASecondHandlerForAnInstalledIdIsRefused) {
  InstallSubsystems();
  struct Other final : RelayMessageHandler {
    void OnRelayMessage(const uint8_t*, size_t) override {}
  } other;
  RelayMessageHandler* installed = GetRelayMessageRegistry().Find(45);
  ASSERT_NE(installed, nullptr);
  EXPECT_FALSE(GetRelayMessageRegistry().Register(45, other));
  EXPECT_EQ(GetRelayMessageRegistry().Find(45), installed);
  EXPECT_EQ(GetRelayMessageRegistry().Refused(), std::vector<uint32_t>{45});
  GetRelayMessageRegistry().Clear();
}

}  // namespace
}  // namespace vaelmoor
