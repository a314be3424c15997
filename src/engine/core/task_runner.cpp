/*
 * Runs each task up to its first wait as it starts, then asks that wait once a frame whether the
 * task may go on. Entries are dropped only in Sweep, so a task's frame outlasts its own
 * resumption.
 */
#include "engine/core/task_runner.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace zentrix {

bool TaskRunner::Entry::IsRunning() const {
    return owner && owner->taskEpoch_ == epoch && !task.frame_.done();
}

void TaskRunner::Start(Component& owner, Task task) {
    const Task::Frame root = task.frame_;
    entries_.push_back({std::move(task), &owner, owner.taskEpoch_});
    Resume(root, root);
}

void TaskRunner::Step() {
    // Resumed tasks may start others and move the entries, hence the index and the copied root.
    // The fixed count leaves newcomers for the next step.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (!entries_[i].IsRunning()) continue;
        const Task::Frame root = entries_[i].task.frame_;
        Wait& wait = *root.promise().wait;
        if (wait.beganInFrame_ == Time::Frame()) continue;
        Guarded([&] {
            if (wait.IsOver()) Resume(root, wait.waiting_);
        });
    }
    Sweep();
}

void TaskRunner::Sweep() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.IsRunning(); });
}

void TaskRunner::Resume(Task::Frame root, Task::Frame waiting) {
    waiting.resume();
    if (root.promise().error) Guarded([root] { std::rethrow_exception(root.promise().error); });
}

}  // namespace zentrix
