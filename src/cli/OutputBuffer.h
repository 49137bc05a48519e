#pragma once
// Output made in memory and handed to a stream in large pieces: the exports
// append to `text` and call Written after each entry, then Flush at the end.
#include <cstddef>
#include <ostream>
#include <string>

namespace kvl::cli {

class OutputBuffer {
public:
    explicit OutputBuffer(std::ostream& out) : m_out(out) { text.reserve(2 * kPiece); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    std::string text;  // not handed on yet

    // Hands the text on once there is a piece of it.
    void Written()
    {
        if (text.size() >= kPiece)
            Flush();
    }

    void Flush()
    {
        m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }

private:
    // Small enough to stay in the processor's cache while it is made.
    static constexpr std::size_t kPiece = std::size_t{256} << 10;
    std::ostream& m_out;
};

} // namespace kvl::cli
