#include "fuzzinput.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStandardPaths>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The cost approach reads the catalog database: the fuzzer's own, never
    // the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The platform plug-in keeps its screen for the life of the process;
    // that is not a leak of the reader.
    __lsan_disable();
    static QGuiApplication app(*argc, *argv);
    __lsan_enable();
    return 0;
}

// Inputs the fuzzer once found failing are rows of tst_fuzzregressions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInput storage;
    storage.read(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                         static_cast<int>(size)));
    return 0;
}
