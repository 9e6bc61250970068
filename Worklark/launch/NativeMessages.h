#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace wl {

// The stream a browser speaks with its native-messaging host: each message is its
// length as a 32-bit number in this machine's byte order, then that many bytes of
// UTF-8 JSON. Bytes arrive in pieces of any size; whole messages come out.
class NativeMessageReader
{
public:
    explicit NativeMessageReader(qsizetype maximumBytes);

    void append(const QByteArray &bytes);
    // The next whole message, in order; nothing until one is complete or once the stream is broken.
    std::optional<QByteArray> takeMessage();
    // A length over the limit: what follows can no longer be told apart, so the stream is given up.
    bool broken() const { return m_broken; }
    // Some bytes of a message that has not ended.
    bool midMessage() const { return !m_buffer.isEmpty(); }

private:
    qsizetype m_maximumBytes;
    QByteArray m_buffer;
    bool m_broken = false;
};

// One message in the browsers' framing.
QByteArray nativeMessage(const QByteArray &json);

} // namespace wl
