#pragma once

namespace vaelmoor {

// Installs one process-long adapter of Adapter as the port set_port sets.
template <typename Adapter, typename Port>
void Install(void (*set_port)(Port*)) {
  static Adapter adapter;
  set_port(&adapter);
}

}  // namespace vaelmoor
