#pragma once
// A record's text. Texts read from a file stay where the reading put them, in
// the memory of their library (see LibraryMemory), and are only looked at from
// the record; a text given a new value holds a copy of its own. Either way it
// reads like a Text: it compares, converts and joins with Texts and views.
#include "model/Text.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace kvl {

class StoredText {
public:
    StoredText() noexcept = default;
    explicit StoredText(std::u16string_view text) { Assign(text); }
    StoredText(const StoredText& other) { Assign(other.view()); }
    // A borrowed text stays borrowed: the records of a library move only inside it.
    StoredText(StoredText&& other) noexcept : m_data(other.m_data), m_size(other.m_size)
    {
        other.m_data = u"";
        other.m_size = 0;
    }
    ~StoredText() { Free(); }

    StoredText& operator=(const StoredText& other) { return *this = other.view(); }
    StoredText& operator=(StoredText&& other) noexcept
    {
        StoredText taken(std::move(other));
        swap(taken);
        return *this;
    }
    StoredText& operator=(std::u16string_view text)
    {
        StoredText copy(text);
        swap(copy);
        return *this;
    }
    StoredText& operator=(const Text& text) { return *this = std::u16string_view(text); }
    StoredText& operator=(const char16_t* text) { return *this = std::u16string_view(text); }

    // A text that refers to `text` without copying it: `text` must outlive it.
    static StoredText Borrowed(std::u16string_view text) noexcept
    {
        StoredText borrowed;
        borrowed.m_data = text.data();
        borrowed.m_size = text.size();
        return borrowed;
    }

    std::u16string_view view() const noexcept { return {m_data, size()}; }
    operator std::u16string_view() const noexcept { return view(); }
    operator Text() const { return Text(view()); }

    const char16_t* data() const noexcept { return m_data; }
    std::size_t size() const noexcept { return m_size & ~kOwned; }
    bool empty() const noexcept { return size() == 0; }
    char16_t operator[](std::size_t i) const noexcept { return m_data[i]; }
    const char16_t* begin() const noexcept { return m_data; }
    const char16_t* end() const noexcept { return m_data + size(); }
    int compare(std::u16string_view other) const noexcept { return view().compare(other); }

    void clear() noexcept { StoredText().swap(*this); }
    void swap(StoredText& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
    }

    friend bool operator==(const StoredText& a, const StoredText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const StoredText& a, std::u16string_view b) noexcept { return a.view() == b; }
    friend bool operator==(std::u16string_view a, const StoredText& b) noexcept { return a == b.view(); }
    friend bool operator!=(const StoredText& a, const StoredText& b) noexcept { return a.view() != b.view(); }
    friend bool operator!=(const StoredText& a, std::u16string_view b) noexcept { return a.view() != b; }
    friend bool operator!=(std::u16string_view a, const StoredText& b) noexcept { return a != b.view(); }
    friend bool operator<(const StoredText& a, const StoredText& b) noexcept { return a.view() < b.view(); }
    friend bool operator<(const StoredText& a, std::u16string_view b) noexcept { return a.view() < b; }
    friend bool operator<(std::u16string_view a, const StoredText& b) noexcept { return a < b.view(); }
    friend bool operator>(const StoredText& a, const StoredText& b) noexcept { return a.view() > b.view(); }
    friend bool operator>(const StoredText& a, std::u16string_view b) noexcept { return a.view() > b; }
    friend bool operator>(std::u16string_view a, const StoredText& b) noexcept { return a > b.view(); }
    friend bool operator<=(const StoredText& a, const StoredText& b) noexcept { return a.view() <= b.view(); }
    friend bool operator<=(const StoredText& a, std::u16string_view b) noexcept { return a.view() <= b; }
    friend bool operator<=(std::u16string_view a, const StoredText& b) noexcept { return a <= b.view(); }
    friend bool operator>=(const StoredText& a, const StoredText& b) noexcept { return a.view() >= b.view(); }
    friend bool operator>=(const StoredText& a, std::u16string_view b) noexcept { return a.view() >= b; }
    friend bool operator>=(std::u16string_view a, const StoredText& b) noexcept { return a >= b.view(); }

    friend Text operator+(const StoredText& a, std::u16string_view b) { return Joined(a.view(), b); }
    friend Text operator+(std::u16string_view a, const StoredText& b) { return Joined(a, b.view()); }
    friend Text operator+(const StoredText& a, const StoredText& b) { return Joined(a.view(), b.view()); }

private:
    // The top bit of m_size: m_data was allocated here and is freed here.
    static constexpr std::size_t kOwned = ~(~std::size_t{0} >> 1);

    void Assign(std::u16string_view text);
    void Free() noexcept;
    static Text Joined(std::u16string_view a, std::u16string_view b);

    const char16_t* m_data = u"";
    std::size_t m_size = 0;
};

} // namespace kvl
