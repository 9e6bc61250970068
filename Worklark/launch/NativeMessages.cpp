/*
 * Cuts a byte stream into length-prefixed messages and frames outgoing ones. append collects
 * bytes, and takeMessage removes one message at a time once its prefix and body are complete.
 */
#include "NativeMessages.h"

#include <cstdint>
#include <cstring>

namespace wl {

namespace {

constexpr qsizetype lengthBytes = sizeof(std::uint32_t);

} // namespace

NativeMessageReader::NativeMessageReader(qsizetype maximumBytes)
    : m_maximumBytes(maximumBytes)
{
}

void NativeMessageReader::append(const QByteArray &bytes)
{
    if (!m_broken) {
        m_buffer.append(bytes);
    }
}

std::optional<QByteArray> NativeMessageReader::takeMessage()
{
    if (m_broken || m_buffer.size() < lengthBytes) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, m_buffer.constData(), lengthBytes);
    // The length is judged before the body arrives, so an oversized message is never collected.
    if (length > std::uint64_t(m_maximumBytes)) {
        m_broken = true;
        m_buffer.clear();
        return std::nullopt;
    }
    // The prefix stays in the buffer until the body is whole: a length of 10 needs 14 bytes.
    if (m_buffer.size() < lengthBytes + qsizetype(length)) {
        return std::nullopt;
    }
    QByteArray message = m_buffer.mid(lengthBytes, qsizetype(length));
    m_buffer.remove(0, lengthBytes + qsizetype(length));
    return message;
}

QByteArray nativeMessage(const QByteArray &json)
{
    const auto length = std::uint32_t(json.size());
    QByteArray framed(reinterpret_cast<const char *>(&length), lengthBytes);
    return framed + json;
}

} // namespace wl
