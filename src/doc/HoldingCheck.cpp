#include "doc/HoldingCheck.h"

#include "model/Library.h"

#include <QDir>

namespace {

// One text for a location and a name, unlike that of any other pair.
std::u16string Key(std::u16string_view location, std::u16string_view name)
{
    std::u16string key;
    key.reserve(location.size() + name.size() + 2);
    key += char16_t(location.size() >> 16);
    key += char16_t(location.size() & 0xFFFF);
    key += location;
    key += name;
    return key;
}

} // namespace

bool HoldingCheck::Holds(std::u16string_view location, std::u16string_view name, bool isUrl) const
{
    if (HoldsExactly(location, name))
        return true;
    if (isUrl)
        return false;
    const char16_t separator = QDir::separator().unicode();
    if (!location.empty() && location.back() == separator) {
        const std::u16string_view bare = location.substr(0, location.size() - 1);
        return !bare.empty() && HoldsExactly(bare, name);
    }
    return HoldsExactly(std::u16string(location) + separator, name);
}

void HoldingCheck::Note(std::u16string_view location, std::u16string_view name)
{
    m_noted.insert(Key(location, name));
}

bool HoldingCheck::HoldsExactly(std::u16string_view location, std::u16string_view name) const
{
    return m_category.entries.FindByLocationAndName(location, name)
           || (!m_noted.empty() && m_noted.count(Key(location, name)));
}
