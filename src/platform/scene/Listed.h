#pragma once
// A list of every live instance of a type, for code that would otherwise search the whole
// world each frame. Derive as `class T : public Component, public Listed<T>`.
#include <algorithm>
#include <vector>

namespace vq {

template <typename T>
class Listed {
public:
    /// Every instance made and not yet freed, active or not, in the order they were made.
    static std::vector<T*> All() {
        std::vector<T*> all;
        all.reserve(List().size());
        for (Listed* listed : List()) all.push_back(static_cast<T*>(listed));
        return all;
    }

protected:
    // Kept as the base: the derived part is not built yet while this constructor runs.
    Listed() { List().push_back(this); }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    ~Listed() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }

private:
    // Never destroyed: the world frees its objects at exit, possibly after the other statics.
    static std::vector<Listed*>& List() {
        static auto* list = new std::vector<Listed*>;
        return *list;
    }
};

}  // namespace vq
