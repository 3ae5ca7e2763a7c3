#include "commands/strings/work_text.h"

#include <memory>
#include <new>
#include <vector>

namespace linerun {
namespace {

// Buffers are lent last-out first-in, as the commands that borrow them nest.
struct WorkTextPool {
  std::vector<std::unique_ptr<char[]>> buffers;
  size_t lent = 0;
};

WorkTextPool& Pool() {
  thread_local WorkTextPool pool;
  return pool;
}

}  // namespace

WorkText::WorkText() {
  WorkTextPool& pool = Pool();
  if (pool.lent == pool.buffers.size()) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kWorkTextBytes]);
    if (buffer == nullptr) return;
    pool.buffers.push_back(std::move(buffer));
  }
  data_ = pool.buffers[pool.lent++].get();
}

WorkText::~WorkText() {
  if (data_ != nullptr) --Pool().lent;
}

}  // namespace linerun
