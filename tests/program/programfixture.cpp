#include "programfixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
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
    const QModelIndex group = model->index(1, 0, QModelIndex());
    QStringList labels;
    for (int row = 0; row < model->rowCount(group); ++row)
        labels << model->index(row, 0, group).data().toString();
    return labels;
}
