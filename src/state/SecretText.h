// Memory that holds a secret is overwritten before it is freed. The pass phrases, and the JSON
// document and parser they are read through, keep their text with this allocator, so no copy made on
// the way (a parser's buffer, a string that grew, a copy handed on) lingers in freed memory, where a
// core dump would show it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace ryn {

// Overwrites the bytes in a way the compiler keeps (OPENSSL_cleanse).
void WipeBytes(void* data, std::size_t size);

template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept {
        WipeBytes(p, n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept {
        return true;
    }
};

using SecretText = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

// Overwrites the text and empties it; its buffer keeps nothing of it.
template <class Text>
void WipeText(Text& text) {
    WipeBytes(text.data(), text.size());
    text.clear();
}

}  // namespace ryn
