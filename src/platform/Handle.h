#pragma once

#include <memory>

namespace dudezaru {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// Owns an object of a C library: `Handle<cairo_t, cairo_destroy>`.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

} // namespace dudezaru
