#pragma once
// What a file held on disk at one moment, to tell later whether someone else has
// changed it since: its size, modification time and a hash of its bytes.
#include <QDateTime>
#include <QString>

struct DiskState {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    quint64 hash = 0;  // of the bytes; 0 also when they could not be read

    static DiskState Of(const QString& path);
    // The same bytes: a file only touched, or written again as it was, is unchanged.
    bool SameContents(const DiskState& other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};
