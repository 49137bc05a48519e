/*
 * Decides whether a category, or the batch noted so far, holds an entry of a location and name.
 * For files it also tries the folder with and without a trailing separator; web addresses match
 * only exactly.
 */
#include "doc/HoldingCheck.h"

#include "model/Library.h"

#include <QDir>

#include <functional>

std::size_t HoldingCheck::KeyHash::operator()(const Key& key) const
{
    const std::hash<std::u16string_view> hash;
    return hash(key.location) * 31 + hash(key.name);
}

bool HoldingCheck::Holds(std::u16string_view location, std::u16string_view name, bool isUrl) const
{
    if (HoldsExactly(location, name))
        return true;
    if (isUrl)
        return false;
    const char16_t separator = QDir::separator().unicode();
    // E.g. "/docs/" is also tried as "/docs"; a location that is only a separator leaves an empty
    // bare form, which is not looked up.
    if (!location.empty() && location.back() == separator) {
        const std::u16string_view bare = location.substr(0, location.size() - 1);
        return !bare.empty() && HoldsExactly(bare, name);
    }
    // Reuses m_twin so this lookup does not allocate on each call.
    m_twin.assign(location);
    m_twin += separator;
    return HoldsExactly(m_twin, name);
}

void HoldingCheck::Note(std::u16string_view location, std::u16string_view name)
{
    m_noted.insert({location, name});
}

bool HoldingCheck::HoldsExactly(std::u16string_view location, std::u16string_view name) const
{
    return m_category.entries.FindByLocationAndName(location, name)
           || (!m_noted.empty() && m_noted.count({location, name}));
}
