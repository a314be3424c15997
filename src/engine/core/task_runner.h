#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace zentrix {

class Component;

// Steps the timed tasks. Stopping only marks a task, so one that stops itself runs on to its next wait.
class TaskRunner {
public:
    void Start(Component& owner, Task task);
    void Step();
    // Frees the tasks that are over. Not while one of them runs.
    void Sweep();

private:
    struct Entry {
        Task task;
        Handle<Component> owner;
        std::uint32_t epoch;

        bool IsRunning() const;
    };

    static void Resume(Task::Frame root, Task::Frame waiting);

    std::vector<Entry> entries_;
};

}  // namespace zentrix
