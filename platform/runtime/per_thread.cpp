#include "platform/runtime/per_thread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace tv {

namespace {

struct Slot {
    std::uint64_t id = 0;
    std::shared_ptr<void> object;
    std::function<void()> at_end;
};

// Trivially destructible, so it can still be read after this thread's slots are gone (a static
// PerThread destroyed at exit runs after the main thread's thread_local objects).
thread_local bool t_slots_ended = false;

class ThreadSlots {
public:
    ThreadSlots() = default;
    ThreadSlots(const ThreadSlots&) = delete;
    ThreadSlots& operator=(const ThreadSlots&) = delete;

    // Newest first; a hook that makes another instance adds a slot that is ended in turn.
    ~ThreadSlots()
    {
        while (!m_slots.empty()) {
            Slot slot = std::move(m_slots.back());
            m_slots.pop_back();
            if (slot.at_end) {
                try {
                    slot.at_end();
                } catch (...) {
                    // A thread is ending; there is no one left to report to.
                }
            }
        }
        while (!m_hooks.empty()) {
            std::function<void()> hook = std::move(m_hooks.back());
            m_hooks.pop_back();
            try {
                hook();
            } catch (...) {
            }
        }
        t_slots_ended = true;
    }

    std::vector<Slot> m_slots;
    std::vector<std::function<void()>> m_hooks;
};

ThreadSlots& CurrentSlots()
{
    thread_local ThreadSlots slots;
    return slots;
}

} // namespace

void AtThreadEnd(std::function<void()> hook)
{
    if (hook && !t_slots_ended) {
        CurrentSlots().m_hooks.push_back(std::move(hook));
    }
}

namespace detail {

std::uint64_t NextPerThreadId()
{
    static std::atomic<std::uint64_t> next { 1 };
    return next.fetch_add(1, std::memory_order_relaxed);
}

void* FindThreadSlot(std::uint64_t id)
{
    if (t_slots_ended) {
        return nullptr;
    }
    for (const Slot& slot : CurrentSlots().m_slots) {
        if (slot.id == id) {
            return slot.object.get();
        }
    }
    return nullptr;
}

void AddThreadSlot(std::uint64_t id, std::shared_ptr<void> object, std::function<void()> at_end)
{
    if (t_slots_ended) {
        // Too late for this thread to clean up: the instance is kept to the end of the process.
        static auto* late = new std::vector<std::shared_ptr<void>>();
        static std::mutex late_mutex;
        std::lock_guard lock(late_mutex);
        late->push_back(std::move(object));
        return;
    }
    CurrentSlots().m_slots.push_back(Slot { id, std::move(object), std::move(at_end) });
}

void RemoveThreadSlot(std::uint64_t id)
{
    if (t_slots_ended) {
        return;
    }
    auto& slots = CurrentSlots().m_slots;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        if (it->id == id) {
            Slot slot = std::move(*it);
            slots.erase(it);
            if (slot.at_end) {
                try {
                    slot.at_end();
                } catch (...) {
                }
            }
            return;
        }
    }
}

} // namespace detail

} // namespace tv
