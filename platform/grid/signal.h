#pragma once
// A small synchronous signal for the core layer, which builds without moc.
// Slots run in connection order, inside the emitting call; slots may connect,
// disconnect and emit again (nested) while an emission is running.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace grid {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    int connect(Slot slot)
    {
        const int id = ++lastId_;
        slots_.push_back({id, std::make_shared<Slot>(std::move(slot))});
        return id;
    }

    void disconnect(int id)
    {
        for (auto& e : slots_)
            if (e.id == id)
                e.fn.reset();
        compact();
    }

    void disconnectAll()
    {
        for (auto& e : slots_)
            e.fn.reset();
        compact();
    }

    void operator()(Args... args)
    {
        ++emitting_;
        // Slots connected during the emission wait for the next one.
        const std::size_t n = slots_.size();
        for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
            std::shared_ptr<Slot> fn = slots_[i].fn; // keeps the slot alive if it disconnects itself
            if (fn)
                (*fn)(args...);
        }
        --emitting_;
        compact();
    }

    bool empty() const
    {
        for (const auto& e : slots_)
            if (e.fn)
                return false;
        return true;
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Slot> fn;
    };

    void compact()
    {
        if (emitting_ > 0)
            return;
        std::erase_if(slots_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> slots_;
    int lastId_ = 0;
    int emitting_ = 0;
};

} // namespace grid
