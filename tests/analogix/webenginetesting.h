#pragma once

#include <QCoreApplication>
#include <QtGlobal>

// The comparative page holds a site browser on Qt WebEngine. Called before
// the application object is made.
inline void prepareWebEngine()
{
    // The web engine's sandbox needs privileges a test run does not have;
    // only the tests turn it off.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The offscreen platform has no OpenGL: pages are drawn in software.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

#define KELMORA_WEBENGINE_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char** argv)                                                               \
    {                                                                                             \
        prepareWebEngine();                                                                       \
        QApplication app(argc, argv);                                                             \
        TestClass test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
