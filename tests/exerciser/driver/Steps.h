#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace wl::exerciser {

// A walk through the program written as straight-line code: each co_await hands the
// event loop back and continues from a timer. The walk's state lives in the coroutine
// frame, not on the stack, so it carries on unchanged when a click it made has entered
// a nested event loop (a menu's exec(), a modal dialog) and returns later.
class Steps
{
public:
    struct promise_type
    {
        std::coroutine_handle<> continuation;

        Steps get_return_object() { return Steps(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept
            {
                const std::coroutine_handle<> next = done.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    explicit Steps(std::coroutine_handle<promise_type> handle)
        : m_handle(handle)
    {
    }
    Steps(Steps &&other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Steps &operator=(Steps &&) = delete;
    ~Steps()
    {
        if (m_handle) {
            m_handle.destroy();
        }
    }

    // Awaited by another walk: runs this one and continues that one when it ends.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept
    {
        m_handle.promise().continuation = caller;
        return m_handle;
    }
    void await_resume() const noexcept {}

    // Starts the outermost walk.
    void start() { m_handle.resume(); }
    bool done() const { return m_handle.done(); }

private:
    std::coroutine_handle<promise_type> m_handle;
};

// Carries on once the event loop has handled what was queued before it: what the program
// queued in answer to a click (a card that takes the place of the one answered) has run.
struct Queued
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> walk) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [walk] { walk.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

// Lets the event loop run for `milliseconds`, then carries on.
struct Pause
{
    int milliseconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> walk) const
    {
        QTimer::singleShot(milliseconds, [walk] { walk.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace wl::exerciser
