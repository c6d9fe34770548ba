/*
 * Routes the four file dialog calls either to QFileDialog or to a replacement function installed
 * by a setter. Each kind of dialog has its own slot, a function-local static std::function. Each
 * call checks its slot and calls the real dialog only while that slot is empty. Setting a slot is
 * independent of the others, and a setter may run before the first dialog is ever shown.
 */
#include "app/filedialogs.h"

#include <QFileDialog>

namespace FileDialogs {

namespace {

    // A static inside a function is built on first use, so it exists even when a setter runs
    // during another object's static initialization.
    Answer& openAnswer()
    {
        static Answer answer;
        return answer;
    }

    Answer& saveAnswer()
    {
        static Answer answer;
        return answer;
    }

    NamesAnswer& openNamesAnswer()
    {
        static NamesAnswer answer;
        return answer;
    }

    Answer& directoryAnswer()
    {
        static Answer answer;
        return answer;
    }

} // namespace

QString openFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (openAnswer())
        return openAnswer()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (saveAnswer())
        return saveAnswer()(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QStringList openFileNames(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (openNamesAnswer())
        return openNamesAnswer()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (directoryAnswer())
        return directoryAnswer()(parent, caption, dir, QString());
    // The replacement shares the Answer type with the file dialogs and gets a null QString in
    // place of a filter; the real dialog lists folders only.
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

void setOpenFileNameAnswer(Answer answer)
{
    // The function is moved into the slot; a default-constructed Answer makes the slot empty
    // again.
    openAnswer() = std::move(answer);
}

void setSaveFileNameAnswer(Answer answer)
{
    saveAnswer() = std::move(answer);
}

void setOpenFileNamesAnswer(NamesAnswer answer)
{
    openNamesAnswer() = std::move(answer);
}

void setExistingDirectoryAnswer(Answer answer)
{
    directoryAnswer() = std::move(answer);
}

} // namespace FileDialogs
