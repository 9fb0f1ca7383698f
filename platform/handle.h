// Weak handles to scene objects and components. A handle to something that
// has been destroyed tests empty; using it throws MissingObject, which the
// frame loop catches around each handler call and logs.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct MissingObject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shared liveness flag owned by an object or component; handles keep it alive.
struct Life {
    bool alive = true;
};

template <class T> class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p, std::shared_ptr<Life> life) : ptr_(p), life_(std::move(life)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) : ptr_(o.get()), life_(o.life()) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    T& deref() const {
        if (!*this) throw MissingObject("missing object");
        return *ptr_;
    }
    const std::shared_ptr<Life>& life() const { return life_; }

    // The same live target (two empty handles are equal).
    template <class U> bool operator==(const Handle<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    // Narrow to a derived type; empty when the target is not one.
    template <class U> Handle<U> as() const {
        if (auto* p = dynamic_cast<U*>(get())) return Handle<U>(p, life_);
        return {};
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};

// Makes an element past the end of a scene array a MissingObject, never UB.
template <class T> class List : public std::vector<T> {
  public:
    using std::vector<T>::vector;
    T& operator[](std::size_t i) { return at(i); }
    const T& operator[](std::size_t i) const { return at(i); }
    T& at(std::size_t i) {
        check(i);
        return std::vector<T>::operator[](i);
    }
    const T& at(std::size_t i) const {
        check(i);
        return std::vector<T>::operator[](i);
    }
    // Signed access for game code that counts with int.
    T& operator[](int i) { return at(toIndex(i)); }
    const T& operator[](int i) const { return at(toIndex(i)); }
    int count() const { return static_cast<int>(this->size()); }

  private:
    static std::size_t toIndex(int i) {
        if (i < 0) throw MissingObject("index " + std::to_string(i) + " below zero");
        return static_cast<std::size_t>(i);
    }
    void check(std::size_t i) const {
        if (i >= this->size())
            throw MissingObject("index " + std::to_string(i) + " past the end of " +
                                std::to_string(this->size()));
    }
};

} // namespace platform
