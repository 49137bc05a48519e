#pragma once
// What a file held on disk at one moment, to tell later whether someone else has
// changed it since: its size, modification time and a hash of its bytes.
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <string_view>

// A fast fingerprint of a file's bytes (xxHash64's rounds, four lanes), taken as
// they go by, to tell a changed file from an unchanged one; not a defence
// against anyone. A library of 90 MB is hashed in a few tens of milliseconds, a
// cryptographic hash takes several times as long.
class FileFingerprint {
public:
    void Add(std::string_view bytes);
    quint64 Value() const;
    // The number of bytes added.
    quint64 Total() const { return m_total; }

private:
    static constexpr std::size_t kBlock = 32;
    static constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ULL;
    static constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr quint64 kPrime3 = 0x165667B19E3779F9ULL;
    static constexpr quint64 kPrime5 = 0x27D4EB2F165667C5ULL;

    void Round(const char* block);

    quint64 m_lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    quint64 m_total = 0;
    char m_block[kBlock];
    std::size_t m_held = 0;
};

struct DiskState {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    quint64 hash = 0;  // of the bytes; 0 also when they could not be read

    // Reads the file to hash it.
    static DiskState Of(const QString& path);
    // The file as it is now, its bytes known from `read`: their fingerprint as
    // they were just read in full (the hash stays 0 when it did not see as many
    // bytes as the file holds).
    static DiskState Of(const QString& path, const FileFingerprint& read);
    // The same bytes: a file only touched, or written again as it was, is unchanged.
    bool SameContents(const DiskState& other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};
