#pragma once
#include <memory>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};

// A weak handle to something owned by a scene object. Reads empty once that object
// has been destroyed, so "if it still exists" is simply `if (ref)`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr, std::shared_ptr<Life> life) : ptr_(ptr), life_(std::move(life)) {
        if (!ptr_) life_.reset();
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.raw()), life_(other.life()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Identity comparison: two handles to the same thing are equal even after it died.
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && life_ == o.life_; }
    bool operator==(const T* p) const { return get() == p; }

    T* raw() const { return ptr_; }
    const std::shared_ptr<Life>& life() const { return life_; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()), r.get() ? r.life() : nullptr);
}

} // namespace engine
