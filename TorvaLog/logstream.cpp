/*
 * Collects one record's text through a QDebug writing into its own QString buffer. The stream that
 * holds the record last dispatches it exactly once, when it is destroyed.
 */
#include "logstream.h"

#include "logger.h"

LogStream::LogStream(int level, const char* file, int line, const char* function)
    : m_debug(&m_buffer)
    , m_level(level)
    , m_file(file)
    , m_line(line)
    , m_function(function)
    , m_active(true)
{
}

LogStream::LogStream(LogStream&& other) noexcept
    : m_buffer(other.m_buffer)
    , m_debug(&m_buffer)
    , m_level(other.m_level)
    , m_file(other.m_file)
    , m_line(other.m_line)
    , m_function(other.m_function)
    , m_active(other.m_active)
{
    // The moved-from stream becomes inactive, so its destructor sends nothing.
    other.m_active = false;
}

LogStream::~LogStream()
{
    if (!m_active)
        return;
    // QDebug flushes into the buffer only when it is destroyed or reassigned.
    m_debug = QDebug(&m_buffer);
    // trimmed() removes the space QDebug adds after the last value.
    Logger::dispatch(static_cast<Logger::LogLevel>(m_level), m_file, m_line, m_function,
                     m_buffer.trimmed());
}
