#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace tv {

// Runs `hook` when the calling thread ends, after the hooks registered later on that thread.
void AtThreadEnd(std::function<void()> hook);

namespace detail {
std::uint64_t NextPerThreadId();
void* FindThreadSlot(std::uint64_t id);
void AddThreadSlot(std::uint64_t id, std::shared_ptr<void> object, std::function<void()> at_end);
void RemoveThreadSlot(std::uint64_t id);
} // namespace detail

// One T per thread, made on first use there and destroyed when the thread ends; `at_end` sees the
// instance just before. Each PerThread object has its own instances, so two of the same type never share.
template<class T> class PerThread {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    using EndHook = std::function<void(T&)>;

    explicit PerThread(Factory factory = {}, EndHook at_end = {})
        : m_id(detail::NextPerThreadId())
        , m_factory(std::move(factory))
        , m_at_end(std::move(at_end))
    {
    }

    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;

    // The calling thread's instance ends with the owner; other threads' instances end with their thread.
    ~PerThread() { detail::RemoveThreadSlot(m_id); }

    T& Get()
    {
        if (T* existing = Find()) {
            return *existing;
        }
        std::shared_ptr<T> object;
        if (m_factory) {
            object = m_factory();
        }
        if (!object) {
            if constexpr (std::is_default_constructible_v<T>) {
                object = std::make_shared<T>();
            } else {
                throw std::logic_error("PerThread: the factory made no instance");
            }
        }
        T& instance = *object;
        std::function<void()> at_end;
        if (m_at_end) {
            at_end = [hook = m_at_end, &instance] {
                hook(instance);
            };
        }
        detail::AddThreadSlot(m_id, std::move(object), std::move(at_end));
        return instance;
    }

    // The calling thread's instance, or nullptr when it has not been made.
    T* Find() const { return static_cast<T*>(detail::FindThreadSlot(m_id)); }

private:
    std::uint64_t m_id;
    Factory m_factory;
    EndHook m_at_end;
};

} // namespace tv
