/*
 * Qt Test cases for the program's error types. They check that a TorvaException keeps its module
 * and line through clone(), raise() and copy assignment, and that MoneyException can be raised and
 * caught as QException. They also check that ErrorInfo holds just the last code and message set.
 * The data-driven case pairs each failing call with the source file expected to throw it. It then
 * opens that file by the recorded module path, so the tests must run where those recorded paths
 * resolve.
 */
#include "base/errorinfo.h"
#include "base/money.h"
#include "base/moneyexception.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <functional>

// Registers std::function<void()> with Qt's meta-type system so QTest::addColumn and QFETCH can
// carry the actions in the throw-site data table.
Q_DECLARE_METATYPE(std::function<void()>)

class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void torvaExceptionCopiesKeepTheThrowSite();
    void moneyExceptionRethrows();
    void errorInfoReportsOnlyTheCurrentError();
    void throwSitesReportTheirFileAndLine_data();
    void throwSitesReportTheirFileAndLine();
};

void TestErrors::torvaExceptionCopiesKeepTheThrowSite()
{
    // No description is given, so the loop below expects desc() to compare equal to an empty
    // QString for every copy.
    const TorvaException original(QStringLiteral("storage.cpp"), 61);
    QScopedPointer<TorvaException> cloned(original.clone());
    TorvaException raised(QString(), 0);
    try {
        original.raise();
    } catch (const TorvaException& e) {
        raised = e;
    }
    // The same three checks run on the original, the heap clone and the caught copy; the casts
    // give the initializer list a single element type.
    for (const TorvaException* e : {&original, static_cast<const TorvaException*>(cloned.data()), static_cast<const TorvaException*>(&raised)}) {
        QCOMPARE(e->module(), QStringLiteral("storage.cpp"));
        QCOMPARE(e->line(), 61);
        QCOMPARE(e->desc(), QString());
    }
}

void TestErrors::moneyExceptionRethrows()
{
    // raise() must throw something that a catch of the QException base receives.
    bool caughtAsBase = false;
    try {
        MoneyException().raise();
    } catch (const QException&) {
        caughtAsBase = true;
    }
    QVERIFY(caughtAsBase);

    bool caughtByCatchAll = false;
    // Raising through the clone shows that clone() yields an object that can be thrown; catch
    // (...) accepts any type, so only the throw itself is tested.
    QScopedPointer<MoneyException> cloned(MoneyException().clone());
    try {
        cloned->raise();
    } catch (...) {
        caughtByCatchAll = true;
    }
    QVERIFY(caughtByCatchAll);
}

void TestErrors::errorInfoReportsOnlyTheCurrentError()
{
    ErrorInfo info;
    QCOMPARE(info.code(), ErrorInfo::NO_ERROR);
    QCOMPARE(info.message(), QString());

    info.set(ErrorInfo::NETWORK_ERROR, QStringLiteral("Нет связи"));
    // The numeric values are pinned: NETWORK_ERROR must be 3 and a cleared code 0, so reordering
    // the enumerators fails here.
    QCOMPARE(int(info.code()), 3);
    QCOMPARE(info.message(), QStringLiteral("Нет связи"));

    info.clear();
    QCOMPARE(int(info.code()), 0);
    QCOMPARE(info.message(), QString());

    // A set() after clear() replaces both the code and the message.
    info.set(ErrorInfo::FILE_READ_ERROR, QStringLiteral("Шаблон не читается"));
    QCOMPARE(info.code(), ErrorInfo::FILE_READ_ERROR);
    QCOMPARE(info.message(), QStringLiteral("Шаблон не читается"));
}

void TestErrors::throwSitesReportTheirFileAndLine_data()
{
    // Each row is an action that must throw TorvaException, plus the base name of the source file
    // expected to hold the throw.
    QTest::addColumn<std::function<void()>>("action");
    QTest::addColumn<QString>("fileName");

    // A kopeck part of 101 is out of range, so let() is expected to throw from money.cpp.
    QTest::newRow("kopeck part above 100") << std::function<void()>([] { Money().let(12L, 101); })
                                           << QStringLiteral("money.cpp");
    // A default-constructed Real counts as null here; reading it, rounding it or testing it for
    // zero must each throw from real.cpp.
    QTest::newRow("null real read") << std::function<void()>([] { Real().getVal(); }) << QStringLiteral("real.cpp");
    QTest::newRow("null real rounded") << std::function<void()>([] { Real().getRound(); })
                                       << QStringLiteral("real.cpp");
    QTest::newRow("null real zero test") << std::function<void()>([] { Real().isZERO(); })
                                         << QStringLiteral("real.cpp");
    // Money::let of a null Real is expected to throw inside real.cpp, not money.cpp.
    QTest::newRow("money from a null real") << std::function<void()>([] { Money().let(Real()); })
                                            << QStringLiteral("real.cpp");
}

// The top level can only log where an invariant broke, so the file and line
// must lead to the throw statement itself.
void TestErrors::throwSitesReportTheirFileAndLine()
{
    QFETCH(std::function<void()>, action);
    QFETCH(QString, fileName);

    // If action() throws nothing, module stays empty and line stays 0, so the file-name comparison
    // below fails.
    QString module;
    int line = 0;
    try {
        action();
    } catch (const TorvaException& e) {
        module = e.module();
        line = e.line();
    }
    // Only the base name is compared, since __FILE__ holds whatever path the build passed to the
    // compiler.
    QCOMPARE(QFileInfo(module).fileName(), fileName);

    QFile source(module);
    QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(module));
    const QList<QByteArray> lines = source.readAll().split('\n');
    // line is 1-based; a source ending in a line feed gives split() one extra empty element, which
    // this range still allows.
    QVERIFY(line >= 1 && line <= lines.size());
    // The exact text of the throw statement is required, so a throw that passes hand-written file
    // or line values does not pass.
    QVERIFY2(lines.at(line - 1).contains("throw TorvaException(__FILE__, __LINE__)"), lines.at(line - 1).constData());
}

// Runs without a GUI application object, since none of these cases needs one.
QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
