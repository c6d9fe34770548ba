#pragma once

#include "evaluation/evaluationtagstorage.h"

#include <catalogfixture.h>

#include <QtTest>

// Helpers shared by the appraiser tests: statements on the catalog
// connection, and reading tag lines back through the tag store's own reader.
namespace support {

using CatalogFixture::exec;

// Each row as its columns joined by "|"; NULL shows as "<null>".
inline QStringList rows(const QString& sql)
{
    return CatalogFixture::select(sql, QStringLiteral("<null>"));
}

inline int count(const QString& table)
{
    return rows(QStringLiteral("select count(*) from ") + table).value(0).toInt();
}

inline void useFreshDatabase()
{
    CatalogFixture::fresh();
    // Every save commits; waiting for the disk each time only slows the tests.
    QVERIFY(exec(QStringLiteral("pragma synchronous = off")));
}

inline void emptyAppraiserTables()
{
    for (const char* table : { "appraiser", "specialist", "bankaccount2org", "bankaccount2bman",
             "bankaccount", "org", "businessman", "appraisalcompany", "bank" })
        QVERIFY(exec(QStringLiteral("delete from ") + QLatin1String(table)));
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
