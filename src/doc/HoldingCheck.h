#pragma once
// The rule that keeps an entry out of a category that has it already: the
// category holds an entry of the same location and name. A file's folder counts
// the same with or without a separator at its end (a file picked alone keeps one,
// files picked together do not). Entries going in together count as held once
// noted, so that a batch brings no twins either.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace kvl {
struct Category;
}

class HoldingCheck {
public:
    // `batch`: how many entries may be noted.
    explicit HoldingCheck(const kvl::Category& category, std::size_t batch = 0) : m_category(category)
    {
        m_noted.reserve(batch);
    }

    bool Holds(std::u16string_view location, std::u16string_view name, bool isUrl) const;
    // The entry goes in with the batch. Its texts must outlive the check.
    void Note(std::u16string_view location, std::u16string_view name);

private:
    struct Key {
        std::u16string_view location;
        std::u16string_view name;
        bool operator==(const Key& other) const { return location == other.location && name == other.name; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    bool HoldsExactly(std::u16string_view location, std::u16string_view name) const;

    const kvl::Category& m_category;
    std::unordered_set<Key, KeyHash> m_noted;
    mutable std::u16string m_twin;  // a folder with its separator
};
