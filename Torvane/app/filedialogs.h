#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file dialogs of the program. Each call shows the real dialog unless a
// test has installed an answer, which then gets the dialog's arguments and
// gives the chosen name (a null string for a cancelled dialog).
namespace FileDialogs {

using Answer = std::function<QString(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;

QString openFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString saveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
// Several existing files; an empty list for a cancelled dialog.
QStringList openFileNames(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
// Folders only; the filter argument of the answer is empty.
QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);

// An empty answer brings the real dialog back.
void setOpenFileNameAnswer(Answer answer);
void setSaveFileNameAnswer(Answer answer);
void setExistingDirectoryAnswer(Answer answer);

using NamesAnswer = std::function<QStringList(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;
void setOpenFileNamesAnswer(NamesAnswer answer);

} // namespace FileDialogs
