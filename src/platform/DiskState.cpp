/*
 * Fills a DiskState from a file's size, time and a FileFingerprint of its bytes. The fingerprint
 * accepts bytes in any slicing and holds a partial 32-byte block until it fills. Value does not
 * change that state, so it can be read at any point. Of(path) reads the file itself, while
 * Of(path, read) reuses a fingerprint the caller took while reading.
 */
#include "platform/DiskState.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

quint64 Rotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }

// Size, time and whether it is there; no hash yet.
DiskState Stat(const QString& path)
{
    // A path that is missing or is not a regular file keeps exists false and size -1.
    DiskState state;
    const QFileInfo info(path);
    if (!info.isFile())
        return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    return state;
}

} // namespace

void FileFingerprint::Add(std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    m_total += size;
    if (m_held) {
        // Example: with 20 bytes held, adding 50 bytes first uses 12 to fill the block and runs a
        // round, then one more round takes 32 bytes, and the last 6 are held.
        const std::size_t take = std::min(size, kBlock - m_held);
        std::memcpy(m_block + m_held, data, take);
        m_held += take;
        data += take;
        size -= take;
        if (m_held < kBlock)
            return;
        Round(m_block);
        m_held = 0;
    }
    for (; size >= kBlock; data += kBlock, size -= kBlock)
        Round(data);
    std::memcpy(m_block, data, size);
    m_held = size;
}

quint64 FileFingerprint::Value() const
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

void FileFingerprint::Round(const char* block)
{
    for (int lane = 0; lane < 4; ++lane) {
        quint64 word;
        // memcpy reads each 8-byte word unaligned and in the host's byte order.
        std::memcpy(&word, block + 8 * lane, 8);
        m_lanes[lane] = Rotl(m_lanes[lane] + word * kPrime2, 31) * kPrime1;
    }
}

DiskState DiskState::Of(const QString& path)
{
    DiskState state = Stat(path);
    QFile file(path);
    if (!state.exists || !file.open(QIODevice::ReadOnly))
        return state;
    FileFingerprint fingerprint;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 got = file.read(buffer.data(), qint64(buffer.size()));
        // A read error leaves the hash at 0; only reaching the end of the file sets it.
        if (got <= 0) {
            if (got == 0)
                state.hash = fingerprint.Value();
            break;
        }
        fingerprint.Add(std::string_view(buffer.data(), std::size_t(got)));
    }
    return state;
}

DiskState DiskState::Of(const QString& path, const FileFingerprint& read)
{
    DiskState state = Stat(path);
    // Example: a fingerprint over 1000 bytes of a file that now holds 1200 leaves the hash at 0.
    if (state.exists && read.Total() == quint64(state.size))
        state.hash = read.Value();
    return state;
}
