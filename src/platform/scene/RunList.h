#pragma once
// The components that take part in one phase of the frame (updates, late updates, routines),
// in the order they were added to the world. Components join and leave while the phase runs:
// one that leaves is skipped from then on; one that joins runs this time if its place is still
// ahead and it was added before the phase began.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace vq {

class Component;

class RunList {
public:
    void Add(Component& c, std::uint64_t order) {
        auto it = Find(order);
        if (it != entries_.end() && it->order == order) {
            it->component = &c;
            return;
        }
        entries_.insert(it, Entry{order, &c});
        ++inserts_;
    }
    void Remove(std::uint64_t order) {
        auto it = Find(order);
        if (it == entries_.end() || it->order != order || !it->component) return;
        // While the phase runs the slot stays, so the walk's place holds.
        if (running_) {
            it->component = nullptr;
            holes_ = true;
        } else {
            entries_.erase(it);
        }
    }
    /// Calls `call(component)` for each member added before `limit`, in order.
    template <typename Call>
    void Run(std::uint64_t limit, Call call) {
        running_ = true;
        for (std::size_t i = 0; i < entries_.size() && entries_[i].order < limit; ++i) {
            Component* c = entries_[i].component;
            if (!c) continue;
            std::uint64_t order = entries_[i].order;
            unsigned inserts = inserts_;
            call(*c);
            if (inserts != inserts_) i = static_cast<std::size_t>(Find(order) - entries_.begin());
        }
        running_ = false;
        if (holes_) {
            entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }), entries_.end());
            holes_ = false;
        }
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;
    };
    std::vector<Entry>::iterator Find(std::uint64_t order) {
        return std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, std::uint64_t o) { return e.order < o; });
    }
    std::vector<Entry> entries_;
    unsigned inserts_ = 0;
    bool running_ = false;
    bool holes_ = false;
};

}  // namespace vq
