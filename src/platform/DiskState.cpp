#include "platform/DiskState.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A fast fingerprint of a file's bytes (xxHash64's rounds, four lanes), to tell a
// changed file from an unchanged one; not a defence against anyone. A library of
// 90 MB is hashed in a few tens of milliseconds, a cryptographic hash takes several
// times as long.
class Fingerprint {
public:
    void Add(const char* bytes, std::size_t size)
    {
        m_total += size;
        if (m_held) {
            const std::size_t take = std::min(size, kBlock - m_held);
            std::memcpy(m_block + m_held, bytes, take);
            m_held += take;
            bytes += take;
            size -= take;
            if (m_held < kBlock)
                return;
            Round(m_block);
            m_held = 0;
        }
        for (; size >= kBlock; bytes += kBlock, size -= kBlock)
            Round(bytes);
        std::memcpy(m_block, bytes, size);
        m_held = size;
    }

    quint64 Value() const
    {
        quint64 hash = Rotl(m_lanes[0], 1) + Rotl(m_lanes[1], 7) + Rotl(m_lanes[2], 12) + Rotl(m_lanes[3], 18);
        hash ^= m_total;
        for (std::size_t i = 0; i < m_held; ++i)
            hash = Rotl(hash ^ (quint64(static_cast<unsigned char>(m_block[i])) * kPrime5), 11) * kPrime1;
        hash ^= hash >> 33;
        hash *= kPrime2;
        hash ^= hash >> 29;
        hash *= kPrime3;
        return hash ^ (hash >> 32);
    }

private:
    static constexpr std::size_t kBlock = 32;
    static constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ULL;
    static constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr quint64 kPrime3 = 0x165667B19E3779F9ULL;
    static constexpr quint64 kPrime5 = 0x27D4EB2F165667C5ULL;

    static quint64 Rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }

    void Round(const char* block)
    {
        for (int lane = 0; lane < 4; ++lane) {
            quint64 word;
            std::memcpy(&word, block + 8 * lane, 8);
            m_lanes[lane] = Rotl(m_lanes[lane] + word * kPrime2, 31) * kPrime1;
        }
    }

    quint64 m_lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    quint64 m_total = 0;
    char m_block[kBlock];
    std::size_t m_held = 0;
};

} // namespace

DiskState DiskState::Of(const QString& path)
{
    DiskState state;
    const QFileInfo info(path);
    if (!info.isFile())
        return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    Fingerprint fingerprint;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 got = file.read(buffer.data(), qint64(buffer.size()));
        if (got <= 0) {
            if (got == 0)
                state.hash = fingerprint.Value();
            break;
        }
        fingerprint.Add(buffer.data(), std::size_t(got));
    }
    return state;
}
