#pragma once

#include <utility>

namespace engine {

// The base of nodes and actions. Factories hand out plain pointers that last until the end of the frame;
// whoever keeps the object longer (a parent, a running node) holds a Ref to it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() { ++references_; }
    void release();
    // Keeps the object until the pool is next drained.
    void autorelease();
    static void drainAutoreleasePool();

private:
    int references_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref()
    {
        if (object_)
            object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// A new autoreleased object.
template <class T, class... Arguments>
T* make(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

} // namespace engine
