#pragma once

#include "evaluationtagstorage.h"
#include "sqlstorage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

// Helpers shared by the appraiser tests: statements on the catalog
// connection, and reading tag lines back through the tag store's own reader.
namespace support {

inline bool run(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    q.prepare(sql);
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec()) {
        qWarning() << sql << q.lastError().text();
        return false;
    }
    return true;
}

// Each row as its columns joined by "|"; NULL shows as "<null>".
inline QStringList rows(const QString& sql)
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    if (!q.exec(sql))
        return { QStringLiteral("error: ") + q.lastError().text() };
    QStringList result;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}

inline int count(const QString& table)
{
    return rows(QStringLiteral("select count(*) from ") + table).value(0).toInt();
}

inline void useFreshDatabase()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SQLStorage::getCatalogDatabaseName());
    // Every save commits; waiting for the disk each time only slows the tests.
    QVERIFY(run(QStringLiteral("pragma synchronous = off")));
}

inline void emptyAppraiserTables()
{
    for (const char* table : { "appraiser", "specialist", "bankaccount2org", "bankaccount2bman",
             "bankaccount", "org", "businessman", "appraisalcompany", "bank" })
        QVERIFY(run(QStringLiteral("delete from ") + QLatin1String(table)));
}

inline QStringList lines(const QByteArray& bytes)
{
    QStringList result = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

inline QStringList names(const QByteArray& bytes)
{
    QStringList result;
    for (const QString& line : lines(bytes))
        result << line.section(QLatin1Char('='), 0, 0);
    return result;
}

// Puts tag lines back into the store as the evaluation file's reader does:
// the name before the first "=", the value trimmed and unescaped.
inline void readBack(const QByteArray& tagList, EvaluationStorage& store)
{
    for (const QString& line : lines(tagList)) {
        const int eq = line.indexOf(QLatin1Char('='));
        QVERIFY2(eq > 0, qPrintable(line));
        const QString raw = line.mid(eq + 1).trimmed();
        QString value;
        for (int i = 0; i < raw.size(); ++i) {
            const QChar c = raw.at(i);
            const QChar next = i + 1 < raw.size() ? raw.at(i + 1) : QChar();
            if (c == QLatin1Char('\\')
                && (next == QLatin1Char('\\') || next == QLatin1Char('n')
                    || next == QLatin1Char('r'))) {
                value += next == QLatin1Char('n') ? QChar('\n')
                    : next == QLatin1Char('r')    ? QChar('\r')
                                                  : next;
                ++i;
            } else {
                value += c;
            }
        }
        store.setTag(line.left(eq), value);
    }
}

} // namespace support
