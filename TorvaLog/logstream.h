#pragma once

#include "torvalog_export.h"

#include <QDebug>
#include <QString>

// One log record under construction. Values are appended with operator<<
// (anything QDebug can print); the record is dispatched by the destructor.
class TORVALOG_EXPORT LogStream
{
public:
    LogStream(int level, const char* file, int line, const char* function);
    LogStream(LogStream&& other) noexcept;
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    LogStream& operator=(LogStream&&) = delete;
    ~LogStream();

    template<typename T>
    LogStream& operator<<(const T& value)
    {
        m_debug << value;
        return *this;
    }

private:
    QString m_buffer;
    QDebug m_debug;
    int m_level;
    const char* m_file;
    int m_line;
    const char* m_function;
    bool m_active;
};
