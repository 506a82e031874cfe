#pragma once
#include <memory>

namespace engine {

// Weak, non-owning reference to an engine object. Reads as null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.weak()) {}

    T* get() const { return ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool alive() const { return !ptr_.expired(); }
    void reset() { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.ptr_.owner_before(b.ptr_) && !b.ptr_.owner_before(a.ptr_);
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
