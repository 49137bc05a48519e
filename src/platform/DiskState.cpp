#include "platform/DiskState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
    // Not a defence against anyone: a quick fingerprint of the bytes.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        state.hash = hash.result();
    return state;
}
