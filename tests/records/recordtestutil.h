#pragma once

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QtTest>

// The tag lines a record writes, one string per line; the last line must be
// ended by a line feed like every other.
template<typename Record>
QStringList savedLines(Record& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!record.save(buffer))
        return { QStringLiteral("<save returned false>") };
    const QByteArray bytes = buffer.data();
    if (bytes.isEmpty())
        return {};
    if (!bytes.endsWith('\n'))
        return { QStringLiteral("<no final line feed>") };
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// The lines of a reference tag list under tests/data/records.
inline QStringList goldenLines(const QString& name)
{
    QFile file(QStringLiteral(KELMORA_TEST_DATA "/records/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("<missing reference %1>").arg(name) };
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
