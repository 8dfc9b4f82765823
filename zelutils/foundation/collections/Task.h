#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace zel {

// A lazily started coroutine that yields one T to the one coroutine awaiting
// it. The awaiting coroutine starts it and, when it finishes at once, goes on
// without being resumed from inside it, so a long chain of operations that
// finish at once does not grow the stack whatever the optimisation level.
//
//     zel::Task<int> answer() { co_return 42; }
//     zel::Task<int> twice() { co_return 2 * co_await answer(); }
//     zel::start(twice(), [](int value) { /* 84 */ });
template <typename T> class [[nodiscard]] Task {
public:
    // What co_await on the task gives.
    using value_type = T;

    // The coroutine machinery's side of the task; callers never touch it.
    struct promise_type {
        // The result, once the task has returned.
        std::optional<T> value;
        // What escaped the task's body, rethrown to the awaiting coroutine.
        std::exception_ptr exception;
        // The coroutine awaiting the task.
        std::coroutine_handle<> continuation;
        // Set by whichever comes second of "the task finished" and "the
        // awaiting coroutine is suspended"; that one resumes the other.
        std::atomic<bool> handedOver{false};

        // The task the coroutine's caller gets.
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Lazy: nothing runs until the task is awaited.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Resumes the awaiting coroutine, unless it has yet to suspend.
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    promise_type& promise = done.promise();
                    const std::coroutine_handle<> continuation = promise.continuation;
                    // The awaiting coroutine may destroy this frame once resumed.
                    if (promise.handedOver.exchange(true, std::memory_order_acq_rel))
                        continuation.resume();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        // Keeps the result of co_return.
        void return_value(T result) { value.emplace(std::move(result)); }
        // Keeps what escaped the body.
        void unhandled_exception() { exception = std::current_exception(); }
    };

    // Takes over the coroutine; `other` is left empty.
    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {})) {}
    // Destroys the coroutine held and takes over `other`'s.
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() {
        if (m_handle)
            m_handle.destroy();
    }

    // A task always has to be started first.
    bool await_ready() const noexcept { return false; }
    // Runs the task up to its first real suspension; false (go on at once)
    // when it has already finished.
    bool await_suspend(std::coroutine_handle<> awaiting) {
        promise_type& promise = m_handle.promise();
        promise.continuation = awaiting;
        m_handle.resume();
        return !promise.handedOver.exchange(true, std::memory_order_acq_rel);
    }
    // The task's result; what escaped its body is thrown here.
    T await_resume() {
        if (m_handle.promise().exception)
            std::rethrow_exception(m_handle.promise().exception);
        return std::move(*m_handle.promise().value);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle)
        : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

namespace detail {
// A coroutine nobody awaits: it runs at once and frees itself when done.
struct Detached {
    struct promise_type {
        Detached get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};
} // namespace detail

// Starts `task` from ordinary code and hands its result to `completion` when
// it finishes, on whichever thread resumed it last.
template <typename T, typename Completion> detail::Detached start(Task<T> task, Completion completion) {
    completion(co_await std::move(task));
}

} // namespace zel
