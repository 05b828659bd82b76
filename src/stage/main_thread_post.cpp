#include "stage/main_thread_post.h"

#include <atomic>
#include <memory>
#include <utility>

#include "platform/message_queue.h"

namespace vaelmoor {
namespace {

// One posted task: a message-queue source that runs the task once and then removes itself.
// The id arrives after the source may already have run, so either side removes it.
struct PostedTask {
  std::function<void()> task;
  std::atomic<int> id{0};
  std::atomic<bool> ran{false};
};

}  // namespace

void PostToMainThread(std::function<void()> task) {
  auto posted = std::make_shared<PostedTask>();
  posted->task = std::move(task);
  const int id = AddMessagePump([posted] {
    if (posted->ran.exchange(true)) return;
    if (posted->task) posted->task();
    posted->task = nullptr;
    if (const int own = posted->id.load(); own != 0) RemoveMessagePump(own);
  });
  posted->id = id;
  if (posted->ran.load()) RemoveMessagePump(id);
}

}  // namespace vaelmoor
