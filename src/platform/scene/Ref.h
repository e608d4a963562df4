#pragma once
// A weak handle to a scene object or component: it reads as null once the object is destroyed,
// so a projectile can outlive its shooter, or a panel its opener, without a dangling pointer.
#include <memory>

namespace vq {

class GameObject;

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined where T is complete (GameObject.h)

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { target_ = nullptr; life_.reset(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

}  // namespace vq
