#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vaelmoor {

// The owner of the run-long objects that folders above core make when first asked for them (the
// dialog blocks, the feature windows, their sprites). They are held here rather than in
// function-local statics, so that the process-object table releases them at one chosen step, in
// reverse creation order, before the exit handlers run; the exit handlers never destroy them
// (a process that ends without the release simply leaves them). Main thread.
class ProcessOwnedObjects {
 public:
  struct Held {
    virtual ~Held() = default;
    std::string_view name;
    // The accessor's cache of this object, cleared before it goes.
    void** cache = nullptr;
  };

  // Takes `held` as the newest object.
  void Adopt(std::unique_ptr<Held> held);
  // Destroys every object, newest first; an accessor asked afterwards (or by a destructor for
  // an object already gone) makes a fresh one.
  void Release();
  // The type names of the held objects, oldest first (tests).
  std::vector<std::string_view> Names() const;

 private:
  std::vector<std::unique_ptr<Held>> held_;
};

// The one owner; never destroyed by the exit handlers.
ProcessOwnedObjects& GetProcessOwnedObjects();

namespace process_owned_detail {
template <typename T>
struct Holder final : ProcessOwnedObjects::Held {
  // Zeroed before construction, as the static storage these objects had: members their
  // constructors leave alone start at zero.
  static void* operator new(std::size_t size) {
    void* memory = ::operator new(size);
    std::memset(memory, 0, size);
    return memory;
  }
  static void operator delete(void* memory) { ::operator delete(memory); }
  T value{};
};
}  // namespace process_owned_detail

// The run's one T for `Tag`, made on first use and owned by GetProcessOwnedObjects(). A type
// that more than one accessor holds (CGUIDialog, jSprite, a std::unique_ptr) takes a tag of
// its accessor's own, so that each gets its own object.
template <typename T, typename Tag = T>
T& ProcessOwned() {
  // A cache only: trivially destructible, the owner clears it.
  static void* cached = nullptr;
  if (cached == nullptr) {
    // T's construction may itself make other objects: they are older and go after it.
    auto holder = std::make_unique<process_owned_detail::Holder<T>>();
    holder->name = typeid(T).name();
    holder->cache = &cached;
    void* object = &holder->value;
    GetProcessOwnedObjects().Adopt(std::move(holder));
    cached = object;
  }
  return *static_cast<T*>(cached);
}

}  // namespace vaelmoor
