#pragma once

#include <cstdint>
#include <vector>

#include "field/field_message_registry.h"
#include "field/relay_catalogue.h"
#include "field/relay_message_registry.h"

namespace vaelmoor::test {

// While it lives, every feature field id and every relay type the relay table gives a handler
// reach this recorder instead of what the installers registered; those come back when it goes.
class MessageHandlerRecorder {
 public:
  MessageHandlerRecorder()
      : saved_field_(GetFieldMessageRegistry()), saved_relay_(GetRelayMessageRegistry()) {
    GetFieldMessageRegistry().Clear();
    GetRelayMessageRegistry().Clear();
    field_handlers_.reserve(FeatureFieldMessageIds().size());
    for (uint32_t id : FeatureFieldMessageIds()) {
      field_handlers_.emplace_back(*this, id);
      GetFieldMessageRegistry().Register(id, field_handlers_.back());
    }
    relay_handlers_.reserve(RelayRows().size());
    for (const RelayRow& row : RelayRows()) {
      if (row.handler == nullptr) continue;
      relay_handlers_.emplace_back(*this, row.type);
      GetRelayMessageRegistry().Register(row.type, relay_handlers_.back());
    }
  }
  ~MessageHandlerRecorder() {
    GetFieldMessageRegistry() = saved_field_;
    GetRelayMessageRegistry() = saved_relay_;
  }
  MessageHandlerRecorder(const MessageHandlerRecorder&) = delete;
  MessageHandlerRecorder& operator=(const MessageHandlerRecorder&) = delete;

  // The feature field ids that reached a handler, oldest first.
  std::vector<uint32_t> field_ids;
  // The relay types that reached a handler and the copies they got, oldest first.
  std::vector<uint32_t> relay_ids;
  std::vector<std::vector<uint8_t>> relay_records;

 private:
  class FieldRecorder final : public FieldMessageHandler {
   public:
    FieldRecorder(MessageHandlerRecorder& owner, uint32_t id) : owner_(owner), id_(id) {}
    void OnFieldMessage(const uint8_t*, size_t) override { owner_.field_ids.push_back(id_); }

   private:
    MessageHandlerRecorder& owner_;
    uint32_t id_;
  };
  class RelayRecorder final : public RelayMessageHandler {
   public:
    RelayRecorder(MessageHandlerRecorder& owner, uint32_t id) : owner_(owner), id_(id) {}
    void OnRelayMessage(const uint8_t* record, size_t size) override {
      owner_.relay_ids.push_back(id_);
      owner_.relay_records.emplace_back(record, record + size);
    }

   private:
    MessageHandlerRecorder& owner_;
    uint32_t id_;
  };

  FieldMessageRegistry saved_field_;
  RelayMessageRegistry saved_relay_;
  // Reserved up front: the registries hold pointers into them.
  std::vector<FieldRecorder> field_handlers_;
  std::vector<RelayRecorder> relay_handlers_;
};

}  // namespace vaelmoor::test
