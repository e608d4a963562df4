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
    static const std::vector<T*>& All() { return List(); }

protected:
    Listed() { List().push_back(static_cast<T*>(this)); }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;
    ~Listed() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), static_cast<T*>(this)));
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace vq
