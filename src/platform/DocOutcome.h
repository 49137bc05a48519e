#pragma once
// What a document's read or save came to. The document returns it; the
// application tells the user (AppBase::Tell).

#include "platform/Seams.h"

#include <QString>

struct DocOutcome {
    enum class Kind {
        Done,       // read or saved
        PartlyRead, // read up to where the file could no longer be read
        Refused,    // not done; the message says why
        Declined,   // the user cancelled or answered No
    };
    Kind kind = Kind::Done;
    // What the user is told; nothing when empty.
    QString message;
    MsgKind shownAs = MsgKind::Error;

    static DocOutcome Refusal(const QString& message, MsgKind shownAs = MsgKind::Error)
    {
        return {Kind::Refused, message, shownAs};
    }
    static DocOutcome Declining() { return {Kind::Declined, {}, MsgKind::Error}; }

    // True when the document now holds what was read, or the file what was saved.
    explicit operator bool() const { return kind == Kind::Done || kind == Kind::PartlyRead; }
};
