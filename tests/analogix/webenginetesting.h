#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <unistd.h>

// The comparative page holds a site browser on Qt WebEngine, which starts
// only when the browser is opened. Called before the application object is
// made. The engine's sandbox stays on: a test that really opens a browser
// turns it off itself, as a user running as root would.
inline void prepareWebEngine()
{
    // The offscreen platform has no OpenGL: pages are drawn in software.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Whether the web engine has been started in this process: once started it
// runs its helper processes as children of this one.
inline bool webEngineStarted()
{
    const QString parent = QString::number(::getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QString line = QString::fromLocal8Bit(stat.readAll());
        const int nameEnd = line.lastIndexOf(QLatin1Char(')'));
        const QStringList fields = line.mid(nameEnd + 2).split(QLatin1Char(' '));
        if (fields.size() > 1 && fields.at(1) == parent
            && line.contains(QLatin1String("QtWebEngine")))
            return true;
    }
    return false;
}

#define KELMORA_WEBENGINE_TEST_MAIN(TestClass)                                                    \
    int main(int argc, char** argv)                                                               \
    {                                                                                             \
        prepareWebEngine();                                                                       \
        QApplication app(argc, argv);                                                             \
        TestClass test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
