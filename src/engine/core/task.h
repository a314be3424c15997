#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zentrix {

class Wait;

// A timed task: a coroutine given to Component::StartTask, or awaited by another task.
// Take parameters by value, and write no capturing lambda as a task: neither outlives the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept {
                const Frame caller = finished.promise().caller;
                return caller ? std::coroutine_handle<>(caller) : std::noop_coroutine();
            }
        };

        // Frames come from free lists of their size, since a battle begins and ends tasks all the time. Tasks run on
        // the main thread only.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Frame caller;
        promise_type* root = this;
        Wait* wait = nullptr;  // Of the root: what it, or the innermost task that it awaits, is waiting for.
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame_.promise().caller = caller;
        frame_.promise().root = caller.promise().root;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class TaskRunner;
    explicit Task(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Something that a task can await. It is asked once a frame, from the frame after the one in which it began.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Task::Frame waiting);
    void await_resume() const {}

private:
    friend class TaskRunner;
    Task::Frame waiting_;
    std::int64_t beganInFrame_ = 0;
};

class NextFrame : public Wait {
public:
    bool IsOver() override { return true; }
};

// Game time, which stands still while the game is paused.
class WaitSeconds : public Wait {
public:
    explicit WaitSeconds(float seconds) : left_(seconds) {}
    bool IsOver() override;

private:
    double left_;
};

class WaitRealSeconds : public Wait {
public:
    explicit WaitRealSeconds(float seconds) : left_(seconds) {}
    bool IsOver() override;

private:
    double left_;
};

class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool IsOver() override { return condition_(); }

private:
    std::function<bool()> condition_;
};

}  // namespace zentrix
