#include "objects/shop_npc_object.h"

namespace vaelmoor {

jObject_SHOPNPC::jObject_SHOPNPC() {
  jObject_SHOPNPC::Reset();
}

jObject_SHOPNPC::~jObject_SHOPNPC() = default;

void jObject_SHOPNPC::Reset() {
  jObject::Reset();
}

}  // namespace vaelmoor
