/*
 * Keeps one main window over its own evaluation so that page tests can reuse it from case to case.
 * The members are built in declaration order: the temporary folder first, then storage and
 * evaluation, then the window once the plug-in folder is set. startNew, fill, read, save and
 * reopen call private window slots by name through QMetaObject.
 */
#include "pagewindow.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include "popupanswerer.h"

#include <QApplication>
#include <QProcess>
#include <QStackedWidget>
#include <QWidget>

PageWindow::PageWindow(const std::function<void(Torvane&)>& before)
    : store(new EvaluationTagStorage)
    , tv(new Torvane(*store))
{
    // No plug-in: the folder holds none.
    MainWindow::setPluginFolder(dir.filePath(QStringLiteral("plugins")));
    // The window is built only after the plug-in folder points at the empty temporary path.
    main.reset(new MainWindow);
    tv->clear();
    if (before)
        before(*tv);
    main->useTorvane(*tv);
}

PageWindow::~PageWindow()
{
    // The window goes first because it uses the evaluation, and the evaluation goes before the
    // storage it was built over.
    main.reset();
    tv.reset();
    store.reset();
}

QWidget* PageWindow::widget(const char* name) const
{
    return find<QWidget>(name);
}

void PageWindow::show(const char* page) const
{
    find<QStackedWidget>("stackedWidget")->setCurrentWidget(widget(page));
}

bool PageWindow::invoke(const char* slot) const
{
    return QMetaObject::invokeMethod(main.get(), slot, Qt::DirectConnection);
}

bool PageWindow::isModified() const
{
    bool modified = false;
    QMetaObject::invokeMethod(main.get(), "isModifiedInputFields", Qt::DirectConnection,
        Q_RETURN_ARG(bool, modified));
    return modified;
}

void PageWindow::startNew() const
{
    // Closes any open popup, such as a combo list, before the focus moves.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    {
        // A field left with a value it warns about (a VIN too short) warns
        // once more as the focus leaves it.
        PopupAnswerer boxes("QMessageBox");
        // The answerer is in scope only while the focus moves, so only the warning that this move
        // triggers is answered.
        widget("treeView")->setFocus(Qt::OtherFocusReason);
    }
    tv->clear();
    fill();
}

void PageWindow::fill() const
{
    invoke("fillInputFields");
}

void PageWindow::read() const
{
    invoke("readInputFields");
}

QString PageWindow::save(const QString& name)
{
    read();
    const QString file = dir.filePath(name);
    tv->save(file);
    return file;
}

void PageWindow::reopen(const QString& file) const
{
    QMetaObject::invokeMethod(main.get(), "loadFile", Qt::DirectConnection, Q_ARG(QString, file));
}

QMap<QString, QString> PageWindow::tags(const QString& file)
{
    QProcess unzip;
    // unzip -p writes the entry to standard output; if unzip is missing or fails, the map stays
    // empty, and escapes are left as written.
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), file, QStringLiteral("tag_list.txt") });
    unzip.waitForFinished();
    QMap<QString, QString> found;
    const QStringList lines = QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            found.insert(line.left(equals), line.mid(equals + 1));
    }
    return found;
}
