#pragma once

// The plain doubly linked list of the particle manager's groups: a sentinel head, a tail, an
// iteration cursor and a count. Items are pointers the list does not own; removing the node
// under the cursor moves the cursor back one node, so a walk can go on.

#include <cstdint>

namespace vaelmoor {

template <class T>
class CNode {
 public:
  virtual ~CNode() = default;
  CNode* prev = nullptr;
  CNode* next = nullptr;
  T item{};
};

template <class T>
class CList {
 public:
  CList() = default;
  virtual ~CList() { RemoveAll(); }
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;

  void AddTail(T item) {
    auto* node = new CNode<T>();  // owned by the list until removed
    node->item = item;
    node->prev = tail_;
    tail_->next = node;
    tail_ = node;
    ++count_;
  }
  void ResetCursor() { cursor_ = &head_; }
  // The next item of the walk, or a value-initialised T at the end.
  T GetNext() {
    if (cursor_ == nullptr || cursor_->next == nullptr) return T{};
    cursor_ = cursor_->next;
    return cursor_->item;
  }
  // Removes the first node holding item; false when there is none.
  bool Remove(T item) {
    for (CNode<T>* node = head_.next; node != nullptr; node = node->next) {
      if (node->item != item) continue;
      node->prev->next = node->next;
      if (node->next != nullptr) node->next->prev = node->prev;
      if (tail_ == node) tail_ = node->prev;
      if (cursor_ == node) cursor_ = node->prev;
      delete node;
      --count_;
      return true;
    }
    return false;
  }
  void RemoveAll() {
    CNode<T>* node = head_.next;
    while (node != nullptr) {
      CNode<T>* next = node->next;
      delete node;
      node = next;
    }
    head_.next = nullptr;
    tail_ = &head_;
    cursor_ = &head_;
    count_ = 0;
  }
  int32_t GetCount() const { return count_; }

 private:
  CNode<T> head_;
  CNode<T>* tail_ = &head_;
  CNode<T>* cursor_ = &head_;
  int32_t count_ = 0;
};

}  // namespace vaelmoor
