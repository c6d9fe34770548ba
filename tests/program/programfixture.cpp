/*
 * Builds a main window with the plug-ins of one folder beside the test binary, and lets a
 * data-driven test share that window across its rows. FunctionProgram keeps the fixture together
 * with the name of the test function that built it: get rebuilds it for a new function, init drops
 * one left by another function, and cleanup drops it after a failed row.
 */
#include "programfixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTest>
#include <QTreeView>

ProgramFixture::ProgramFixture(const char* pluginFolder)
{
    MainWindow::setPluginFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins-")
        + QLatin1String(pluginFolder));
    window.reset(new MainWindow());
    window->useTorvane(tv);
}

QStringList ProgramFixture::evaluationNodes() const
{
    const QAbstractItemModel* model = find<QTreeView>("treeView")->model();
    // Top-level row 1 of the navigator is the group whose children are listed.
    const QModelIndex group = model->index(1, 0, QModelIndex());
    QStringList labels;
    for (int row = 0; row < model->rowCount(group); ++row)
        labels << model->index(row, 0, group).data().toString();
    return labels;
}

void FunctionProgram::init()
{
    if (function != QTest::currentTestFunction())
        reset();
}

ProgramFixture& FunctionProgram::get(const char* pluginFolder)
{
    // A window is rebuilt when there is none yet or when it belongs to another function; the
    // pluginFolder of later calls is ignored until then.
    if (!program || function != QTest::currentTestFunction()) {
        reset();
        program.reset(new ProgramFixture(pluginFolder));
        function = QTest::currentTestFunction();
    }
    return *program;
}

void FunctionProgram::cleanup()
{
    // A failed row may leave the window half changed, so the next row builds a new one.
    if (QTest::currentTestFailed())
        reset();
}

void FunctionProgram::reset()
{
    program.reset();
    function.clear();
}
