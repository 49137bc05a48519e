#pragma once
// The connection between a second start and the running instance: a local socket
// (Qt Network) that only the user can reach. A module of its own (see Modules.h):
// Qt Network pulls in a good many libraries.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class InstanceChannel {
public:
    enum class SendResult {
        NoListener,  // nobody listens at the name (yet)
        Failed,      // a listener was there but did not take the whole message
        Delivered,   // the listener acknowledged the message
    };

    virtual ~InstanceChannel() = default;

    // Hands `body` to the instance listening at `name`; waits (a few seconds at
    // most) for its acknowledgement.
    virtual SendResult Send(const QString& name, const QByteArray& body) = 0;
    // Listens at `name`, taking over whatever was left there: the caller must be
    // the only one entitled to the name. Each message body received goes to
    // `received`, from the event loop.
    virtual bool Listen(const QString& name, std::function<void(const QByteArray&)> received) = 0;

    // The module's channel, or null (with a warning) when the module cannot be loaded.
    // (The module exports `InstanceChannel* CreateInstanceChannel()`.)
    static std::unique_ptr<InstanceChannel> Load();
};
