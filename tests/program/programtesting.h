#pragma once

#include <QAbstractItemView>
#include <QByteArray>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Shared steps of the program's tests.
namespace ProgramTesting {

// Clicks the check box of a row's first cell where the view's style draws it.
void clickCheckBox(QAbstractItemView* view, int row);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& fileName);
// False when the file cannot be written whole.
bool writeFile(const QString& fileName, const QByteArray& bytes);

} // namespace ProgramTesting

// Records the local files and folders the desktop is asked to open, for as
// long as it lives, instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);
};
