#pragma once
// The rule that keeps an entry out of a category that has it already: the
// category holds an entry of the same location and name. A file's folder counts
// the same with or without a separator at its end (a file picked alone keeps one,
// files picked together do not). Entries going in together count as held once
// noted, so that a batch brings no twins either.
#include <string>
#include <string_view>
#include <unordered_set>

namespace kvl {
struct Category;
}

class HoldingCheck {
public:
    explicit HoldingCheck(const kvl::Category& category) : m_category(category) {}

    bool Holds(std::u16string_view location, std::u16string_view name, bool isUrl) const;
    // The entry goes in with the batch.
    void Note(std::u16string_view location, std::u16string_view name);

private:
    bool HoldsExactly(std::u16string_view location, std::u16string_view name) const;

    const kvl::Category& m_category;
    std::unordered_set<std::u16string> m_noted;
};
