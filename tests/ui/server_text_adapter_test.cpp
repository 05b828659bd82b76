// The server texts' parameters name monsters through the installed dialog layer.
#include "ui/server_text_adapter.h"

#include <gtest/gtest.h>

#include <string>

#include "field/server_text_messages.h"
#include "field/server_text_port.h"
#include "gui/gui_services.h"
#include "support/monster_label_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class ServerTextAdapterTest : public ::testing::Test {
 protected:
  ServerTextAdapterTest() { ResetGuiState(); }
  ~ServerTextAdapterTest() override {
    SetServerTextPort(nullptr);
    ResetUiState();
    ResetGuiState();
  }
  test::StringTableFixture texts_{{}, {{502, "Met %s"}}};
  test::MonsterLabelPortFake labels_;
};

// Kind 3 formats with the encyclopedia's name of the parameter; an id the encyclopedia does not
// name formats with an empty name, not the null port's silence about a known one.
TEST_F(ServerTextAdapterTest, AMonsterParameterIsTheEncyclopediasName) {
  InstallUi();
  labels_.names[1100321] = u"Beetle";
  EXPECT_EQ(GetServerTextPort().MonsterDictionaryName(1100321), u"Beetle");
  EXPECT_EQ(ServerTextResult(502, 3, 1100321, u""), u"Met Beetle");
  EXPECT_EQ(ServerTextResult(502, 3, 77, u""), u"Met ");
}

}  // namespace
}  // namespace vaelmoor
