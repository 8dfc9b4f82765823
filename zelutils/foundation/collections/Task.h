#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace zel {

// A lazily started coroutine that yields one T to the one coroutine awaiting
// it. Completion resumes the awaiting coroutine directly (symmetric
// transfer), so a chain of operations that finish at once does not grow the
// stack.
//
//     zel::Task<int> answer() { co_return 42; }
//     zel::Task<int> twice() { co_return 2 * co_await answer(); }
//     zel::start(twice(), [](int value) { /* 84 */ });
template <typename T> class [[nodiscard]] Task {
public:
    using value_type = T;

    struct promise_type {
        std::optional<T> value;
        std::exception_ptr exception;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    const auto next = done.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_value(T result) { value.emplace(std::move(result)); }
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {})) {}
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

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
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
