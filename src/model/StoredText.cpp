/*
 * Copies a text into an owned array tagged by the size's top bit, frees only such arrays, and
 * joins views.
 */
#include "model/StoredText.h"

#include <algorithm>

namespace kvl {

void StoredText::Assign(std::u16string_view text)
{
    // An empty text allocates nothing and keeps the default empty data, never owned.
    if (text.empty())
        return;
    char16_t* copy = new char16_t[text.size()];
    std::copy(text.begin(), text.end(), copy);
    m_data = copy;
    m_size = text.size() | kOwned;
}

void StoredText::Free() noexcept
{
    if (m_size & kOwned)
        delete[] m_data;
}

Text StoredText::Joined(std::u16string_view a, std::u16string_view b)
{
    Text joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

} // namespace kvl
