/*
 * Drives a VehicleSearch controller against a stub catalogue server whose search route replays
 * queued replies. It checks which signals the controller emits, which commands it posts and what
 * it reports afterwards. Each test queues replies on the shared route, builds a fresh controller,
 * attaches a Trace to record its signals, starts a job and waits for exactly one end signal.
 * initTestCase starts the server once and registers a recording log appender. init empties the
 * route's record and the log before each test, so command lists and log checks see only the
 * current test.
 */
#include "../catalog/downloadfixture.h"

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "vehiclesearch.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <recordingappender.h>
#include <searchvehiclesroute.h>
#include <stubserver.h>
#include <testca.h>

#include <TorvaLog/logger.h>

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// StubReply sits inside a QList data column of jobs_data, so the type must be known to QMetaType.
Q_DECLARE_METATYPE(StubReply)

using namespace DownloadFixture;
using R = SearchVehiclesRoute;

namespace {

// Poll interval in milliseconds for most controllers here, so polls follow almost at once; waitEnd
// idles 20 of these, 100 ms, after the end.
const int pollMsecs = 5;

// Everything a controller signals during one job, in order.
struct Trace
{
    // Start signals are appended directly, but end signals go through end(), so only they raise
    // ends.
    QStringList events; // "start", "success", "cancel", "fail"
    QList<int> percents;
    // Count of end signals; a correct job produces exactly 1.
    int ends = 0;

    explicit Trace(VehicleSearch& search)
    {
        QObject::connect(&search, &VehicleSearch::start, [this] { events << "start"; });
        QObject::connect(&search, &VehicleSearch::progress, [this](int p) { percents << p; });
        QObject::connect(&search, &VehicleSearch::done_success, [this] { end("success"); });
        QObject::connect(&search, &VehicleSearch::done_cancel, [this] { end("cancel"); });
        QObject::connect(&search, &VehicleSearch::done_fail, [this] { end("fail"); });
    }
    void end(const char* what)
    {
        events << QString::fromLatin1(what);
        ++ends;
    }
    // Waits for the end and then a while longer, so that a second end
    // signal or a stray poll would show.
    bool waitEnd(int msecs = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (ends == 0 && t.elapsed() < msecs)
            QTest::qWait(5);
        // 20 * 5 = 100 ms, twenty poll intervals, long enough for a leftover poll timer or a
        // duplicate end to fire.
        QTest::qWait(20 * pollMsecs);
        // True only for exactly one end: a timeout leaves 0, and a duplicate end gives 2.
        return ends == 1;
    }
};

// Converts the recorded command bytes to strings, so QCOMPARE against a QStringList prints
// readable values on mismatch.
QStringList commandsOf(const SearchVehiclesRoute& route)
{
    QStringList result;
    for (const QByteArray& c : route.commands())
        result << QString::fromUtf8(c);
    return result;
}

// Vehicle type 1, not forced, null brand, model and region, and -1 for both years; the source
// tests show that null texts and -1 years send no part.
void startSearch(VehicleSearch& search)
{
    QString none;
    search.reqSearch(1, false, none, none, none, -1, -1);
}

} // namespace

class TestVehicleSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void jobs_data();
    void jobs();
    void acceptedRunningFinished();
    void cancelBeforeAcceptance();
    void lostRepliesWhileRunning();
    void secondStartRefused();
    void pollIntervalIsThreeSeconds();
    void noNetwork();
    void parseAppends();

private:
    // Started once in initTestCase and shared by all tests; route is built on it.
    std::unique_ptr<StubServer> server;
    std::unique_ptr<SearchVehiclesRoute> route;
    // Collects log records, so tests can assert that a debug message with a given text was
    // written.
    RecordingAppender log;
};

void TestVehicleSearch::initTestCase()
{
    // Qt's test mode points standard paths at test locations, so files the code writes stay out of
    // the user's directories.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // On failure startCatalogue returns null and fills error, and QVERIFY2 then aborts the whole
    // test case with that text.
    server = startCatalogue(&error);
    QVERIFY2(server, qPrintable(error));
    route.reset(new SearchVehiclesRoute(*server));
    // log is a member, so it outlives every test; cleanupTestCase removes it again.
    Logger::registerAppender(&log);
}

void TestVehicleSearch::cleanupTestCase()
{
    Logger::removeAppender(&log);
}

void TestVehicleSearch::init()
{
    // Forgets the forms recorded by the previous test, so commandsOf and forms() index from this
    // test's first request.
    route->clear();
    log.records.clear();
}

// Each row lists the replies the route serves in order, the commands the controller must post, the
// events Trace must record, and the final respCode.
void TestVehicleSearch::jobs_data()
{
    QTest::addColumn<QList<StubReply>>("replies");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("code");

    QTest::newRow("finished at once")
        << QList<StubReply>{ R::finished(0, {}) } << QStringList{ "search" }
        << QStringList{ "success" } << 0;
    QTest::newRow("stopped at once")
        << QList<StubReply>{ R::stopped(1) } << QStringList{ "search" } << QStringList{ "cancel" }
        << 0;
    // State 4 is not one the controller acts on, so the first reply ends the job with fail and no
    // start.
    QTest::newRow("unknown state at once")
        << QList<StubReply>{ R::reply(0, 4, 1) } << QStringList{ "search" }
        << QStringList{ "fail" } << 0;
    QTest::newRow("state absent")
        << QList<StubReply>{ StubReply::xml("<search><result code=\"0\"/></search>") }
        << QStringList{ "search" } << QStringList{ "fail" } << 0;
    // A nonzero result code fails the job despite state 1 and id 5, and respCode keeps the
    // server's 3 rather than -1.
    QTest::newRow("server failed the request")
        << QList<StubReply>{ R::reply(3, 1, 5, "bad") } << QStringList{ "search" }
        << QStringList{ "fail" } << 3;
    // A lost reply (HTTP 500) has no readable code, so respCode reads -1.
    QTest::newRow("first reply lost")
        << QList<StubReply>{ StubReply::serverError() } << QStringList{ "search" }
        << QStringList{ "fail" } << -1;
    QTest::newRow("first reply HTML with status 200")
        << QList<StubReply>{ StubReply::htmlPage() } << QStringList{ "search" }
        << QStringList{ "fail" } << -1;
    // After acceptance, a truncated document ends the job with -1 instead of being repeated,
    // unlike the losses in the running stage of the last row.
    QTest::newRow("first poll lost after acceptance")
        << QList<StubReply>{ R::accepted(3), StubReply::xml("<search><result code=\"0\" stat") }
        << QStringList{ "search", "vehicles" } << QStringList{ "start", "fail" } << -1;
    QTest::newRow("job failed while running")
        << QList<StubReply>{ R::accepted(3), R::running(3), R::reply(0, 7, 3) }
        << QStringList{ "search", "vehicles", "vehicles" } << QStringList{ "start", "fail" } << 0;
    QTest::newRow("server failure while running")
        << QList<StubReply>{ R::accepted(3), R::running(3), R::reply(-5, 2, 3) }
        << QStringList{ "search", "vehicles", "vehicles" } << QStringList{ "start", "fail" } << -5;
    // A second accepted reply emits a second start but does not end the job.
    QTest::newRow("accepted again")
        << QList<StubReply>{ R::accepted(3), R::running(3), R::accepted(3), R::finished(1, {}) }
        << QStringList{ "search", "vehicles", "vehicles", "vehicles" }
        << QStringList{ "start", "start", "success" } << 0;
    // No start is emitted, and the polls must carry id 8 taken from the running reply; the check
    // at the end of jobs() covers this.
    QTest::newRow("running without acceptance takes its id")
        << QList<StubReply>{ R::running(8), R::finished(1, {}) }
        << QStringList{ "search", "vehicles" } << QStringList{ "success" } << 0;
    QTest::newRow("running without acceptance or id")
        << QList<StubReply>{ R::reply(0, 2) } << QStringList{ "search" } << QStringList{ "fail" }
        << 0;
    // Acceptance emits start, but without an id there is nothing to poll, so the job fails.
    QTest::newRow("accepted without id")
        << QList<StubReply>{ R::reply(0, 1) } << QStringList{ "search" }
        << QStringList{ "start", "fail" } << 0;
    // Lost, garbage and HTML replies in the running stage are polled again, and the job still ends
    // with success.
    QTest::newRow("lost replies while running, then finished")
        << QList<StubReply>{ R::accepted(3), R::running(3), StubReply::serverError(),
                             StubReply::failing(StubReply::GARBAGE), StubReply::htmlPage(),
                             R::finished(2, {}) }
        << QStringList{ "search", "vehicles", "vehicles", "vehicles", "vehicles", "vehicles" }
        << QStringList{ "start", "success" } << 0;
}

void TestVehicleSearch::jobs()
{
    QFETCH(QList<StubReply>, replies);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, events);
    QFETCH(int, code);
    route->enqueue(replies);
    VehicleSearch search;
    search.setPollInterval(pollMsecs);
    Trace trace(search);
    startSearch(search);
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, events);
    QCOMPARE(commandsOf(*route), commands);
    QCOMPARE(search.respCode(), code);
    QVERIFY(!search.isRunning());
    // Starts at 1 because form 0 is the search itself. Every later "vehicles" poll must carry the
    // job's request_id and any other command none; value() gives an empty array for an absent
    // part.
    for (int i = 1; i < route->forms().size(); ++i)
        QCOMPARE(route->forms().at(i).value("request_id"),
                 route->forms().at(i).value("cmd") == "vehicles"
                     ? QByteArray(QTest::currentDataTag() == QLatin1String(
                                      "running without acceptance takes its id")
                                      ? "8"
                                      : "3")
                     : QByteArray());
}

void TestVehicleSearch::acceptedRunningFinished()
{
    route->enqueue({ R::accepted(11), R::running(11),
                     R::finished(7, { "<vehicle/>", "<vehicle brand=\"A\"/>" }, 0, "ok") });
    VehicleSearch search;
    search.setPollInterval(pollMsecs);
    Trace trace(search);
    startSearch(search);
    // Already running right after startSearch returns, while the first request is still in flight.
    QVERIFY(search.isRunning());
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, QStringList({ "start", "success" }));
    QCOMPARE(search.respCode(), 0);
    // 7 is the total passed to finished; 2 is the number of vehicle elements listed.
    QCOMPARE(search.respTotalFoundVehicles(), 7);
    QCOMPARE(search.respInListVehicles(), 2);
    QCOMPARE(search.respSearchCode(), 0);
    QCOMPARE(search.respSearchMessage(), QStringLiteral("ok"));

    // 0 to 3 for the first request, 30 to 33 for the poll while accepted,
    // 60 to 63 for the poll while running.
    QVERIFY(!trace.percents.isEmpty());
    // stage rises once when p reaches the next multiple of 30. Example: 0,3,30,33,60,63 ends at
    // stage 2; a jump from 3 straight to 63 raises stage only to 1 and fails the 30..33 range
    // check.
    int stage = 0;
    for (int p : trace.percents) {
        if (p >= (stage + 1) * 30)
            ++stage;
        QVERIFY2(p >= stage * 30 && p <= stage * 30 + 3, qPrintable(QString::number(p)));
    }
    QCOMPARE(stage, 2);
    QVERIFY(trace.percents.contains(3));
    QVERIFY(trace.percents.contains(33));
    QCOMPARE(trace.percents.last(), 63);
    QVERIFY(log.has(Logger::Debug, QStringLiteral("search: req=")));
    QVERIFY(log.has(Logger::Debug, QStringLiteral("search result: total=")));
}

void TestVehicleSearch::cancelBeforeAcceptance()
{
    route->enqueue({ R::accepted(4), R::running(4), R::stopped(4) });
    VehicleSearch search;
    search.setPollInterval(pollMsecs);
    Trace trace(search);
    startSearch(search);
    // Cancel is requested synchronously, while the search request is still in flight and before
    // any reply is read.
    search.reqCancel();
    QVERIFY(search.isCanceling());
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, QStringList({ "start", "cancel" }));
    // accepted(4) answers the search, running(4) the first cancel and stopped(4) the second. The
    // controller keeps sending cancel rather than vehicles until the job stops.
    QCOMPARE(commandsOf(*route), QStringList({ "search", "cancel", "cancel" }));
    QCOMPARE(route->forms().at(1).value("request_id"), QByteArray("4"));

    // A server that answers the cancel with the finished job.
    route->clear();
    route->enqueue({ R::accepted(5), R::finished(1, {}) });
    startSearch(search);
    // Starting a new job clears the canceling flag left by the previous one.
    QVERIFY(!search.isCanceling());
    search.reqCancel();
    // Resetting after reqCancel is safe, because no event loop has run since, so no end can have
    // arrived yet.
    trace.ends = 0;
    trace.events.clear();
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, QStringList({ "start", "success" }));
    // When a cancel is answered with a finished job, the job ends with success rather than cancel.
    QCOMPARE(commandsOf(*route), QStringList({ "search", "cancel" }));
}

void TestVehicleSearch::lostRepliesWhileRunning()
{
    // Only two replies are queued; the 101 polls after them are counted as lost, as the checks
    // below show.
    route->enqueue({ R::accepted(6), R::running(6) });
    VehicleSearch search;
    // A 1 ms interval keeps 101 retries short, and waitEnd gets 240 s for slow machines.
    search.setPollInterval(1);
    Trace trace(search);
    startSearch(search);
    QVERIFY(trace.waitEnd(240000));
    QCOMPARE(trace.events, QStringList({ "start", "fail" }));
    // The search, the poll that found the job running, and 101 lost polls:
    // 100 repeated, the 101st ends the job.
    QCOMPARE(route->forms().size(), 103);
    QCOMPARE(search.respCode(), -1);
    QVERIFY(log.has(Logger::Debug, QStringLiteral("Repeat cnt= 100")));
    QVERIFY(!log.has(Logger::Debug, QStringLiteral("Repeat cnt= 101")));
    QVERIFY(log.has(Logger::Debug, QStringLiteral("Final error, cnt= 101 , stage= 2")));
}

void TestVehicleSearch::secondStartRefused()
{
    route->enqueue({ R::accepted(9), R::finished(0, {}) });
    VehicleSearch search;
    // 300 ms keeps the accepted job waiting for its poll long enough to try another start.
    search.setPollInterval(300);
    Trace trace(search);
    startSearch(search);
    // While the first request is in flight...
    startSearch(search);
    QString url = QStringLiteral("https://a.example/"), html = QStringLiteral("<html/>");
    // A parse request is refused like a second search; the command list below holds no parse.
    search.reqParse(url, html);
    // ...and while the accepted job waits for its poll.
    QTRY_COMPARE(trace.events, QStringList{ "start" });
    // No request is in flight now, but the job is still active, so the next start must also be
    // refused.
    QVERIFY(!search.isLoading());
    startSearch(search);
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, QStringList({ "start", "success" }));
    QCOMPARE(commandsOf(*route), QStringList({ "search", "vehicles" }));
    QVERIFY(log.has(Logger::Debug, QStringLiteral("search job refused")));

    // Once the job has ended the next one starts.
    route->enqueue(R::finished(0, {}));
    startSearch(search);
    // Only ends is reset; events keeps the first job's record.
    trace.ends = 0;
    QVERIFY(trace.waitEnd());
    QCOMPARE(commandsOf(*route), QStringList({ "search", "vehicles", "search" }));
}

void TestVehicleSearch::pollIntervalIsThreeSeconds()
{
    route->enqueue({ R::accepted(2), R::finished(0, {}) });
    VehicleSearch search;
    Trace trace(search);
    QElapsedTimer t;
    t.start();
    startSearch(search);
    QTRY_COMPARE(trace.events, QStringList{ "start" });
    const qint64 accepted = t.elapsed();
    QVERIFY(trace.waitEnd());
    // The default interval is 3000 ms; 2900 leaves room for timer slack, measured from when start
    // arrived.
    QVERIFY2(t.elapsed() - accepted >= 2900, qPrintable(QString::number(t.elapsed() - accepted)));
}

void TestVehicleSearch::noNetwork()
{
    // The server is started only to get an address and then closed, so every connection to it
    // fails.
    StubServer closed(TestCa::shared());
    QVERIFY(closed.start());
    useServers(&closed, nullptr);
    closed.close();
    VehicleSearch search;
    search.setPollInterval(pollMsecs);
    Trace trace(search);
    startSearch(search);
    QVERIFY(trace.waitEnd());
    // Restored before the comparisons, so a failing QCOMPARE cannot leave later tests pointing at
    // the closed server.
    useServers(server.get(), nullptr);
    QCOMPARE(trace.events, QStringList{ "fail" });
    QCOMPARE(search.respCode(), -1);
    // A single failed attempt at stage 0 ends the job; losses in the running stage are retried 100
    // times instead.
    QVERIFY(log.has(Logger::Debug, QStringLiteral("Final error, cnt= 1 , stage= 0")));
}

void TestVehicleSearch::parseAppends()
{
    EvaluationTagStorage store;
    Torvane tv(store);
    EvaluationAnalogix approach(tv);
    AnalogTable& table = approach.getAnalogTable();
    // Two identical vehicles and one different one: only 2 lines reach the table, so the duplicate
    // is dropped.
    route->enqueue({ R::accepted(1),
                     R::finished(3, { R::vehicle({ { "brand", "A" }, { "cost", "100" } }),
                                      R::vehicle({ { "brand", "A" }, { "cost", "100" } }),
                                      R::vehicle({ { "brand", "B" } }) }) });
    VehicleSearch search;
    search.setPollInterval(pollMsecs);
    Trace trace(search);
    QString url = QStringLiteral("https://a.example/list?page=2");
    QString html = QStringLiteral("<html><body>Лада</body></html>");
    search.reqParse(url, html);
    QVERIFY(trace.waitEnd());
    QCOMPARE(trace.events, QStringList({ "start", "success" }));
    // The first form is the parse request, carrying url and page as UTF-8 parts.
    QCOMPARE(route->forms().first().value("url"), url.toUtf8());
    QCOMPARE(route->forms().first().value("page"), html.toUtf8());
    QVERIFY(search.respAppend(table));
    QCOMPARE(table.lineCount(), 2);
}

QTEST_MAIN(TestVehicleSearch)
#include "tst_vehiclesearch.moc"
