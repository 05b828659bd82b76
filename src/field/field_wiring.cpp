/*
 * Connects the field code to its users: two ports are set first, then three groups of message
 * handlers are registered.
 */
#include "field/field_wiring.h"

#include "field/field_feature_message_wiring.h"
#include "field/field_message_wiring.h"
#include "field/field_request_sender.h"
#include "field/field_server_connector.h"
#include "field/field_war_message_wiring.h"
#include "gui/field_request_port.h"
#include "net/field_connect_port.h"

namespace vaelmoor {

void InstallField() {
  // Static, because the port setter receives its address and this function returns.
  static FieldServerConnector connector;
  SetFieldConnectPort(&connector);
  static FieldRequestSender requests;
  SetFieldRequestPort(&requests);
  InstallFieldMessages();
  InstallFieldFeatureMessages();
  InstallFieldWarMessages();
}

}  // namespace vaelmoor
