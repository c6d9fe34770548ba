#include <QLibrary>
#include <QtTest>

#include <cstddef>
#include <thread>

// The leak checker's suppressions (tests/lsan.supp) as every test runs under
// them. The checker reports at exit, so each case leaves behind what it
// stands for and the whole run fails if the suppressions miss it.
class TestLeakSuppressions : public QObject {
    Q_OBJECT

private slots:
    void opensslOwnState();
};

// OpenSSL keeps per-thread state that it allocates itself; the stack of such
// a block ends inside libcrypto. Allocated on a thread that then ends, the
// block is left without a pointer to it, as that state looks at exit.
void TestLeakSuppressions::opensslOwnState()
{
    QLibrary crypto;
    for (const char* version : { "3", "1.1" }) {
        crypto.setFileNameAndVersion(QStringLiteral("crypto"), QLatin1String(version));
        if (crypto.load())
            break;
    }
    if (!crypto.isLoaded())
        QSKIP("no libcrypto to load");
    using Zalloc = void* (*)(std::size_t, const char*, int);
    const auto zalloc = reinterpret_cast<Zalloc>(crypto.resolve("CRYPTO_zalloc"));
    QVERIFY(zalloc);
    bool allocated = false;
    std::thread owner(
        [&allocated, zalloc] { allocated = zalloc(96, __FILE__, __LINE__) != nullptr; });
    owner.join();
    QVERIFY(allocated);
}

QTEST_GUILESS_MAIN(TestLeakSuppressions)
#include "tst_leaksuppressions.moc"
