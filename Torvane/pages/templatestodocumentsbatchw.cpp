/*
 * Specialises the batch through two hooks: askForOverride decides whether an existing document is
 * overwritten, and done may open each finished document. Unless setAsk(true) is called, no
 * question is asked and the isOverride answer, true by default, applies.
 */
#include "pages/templatestodocumentsbatchw.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

TemplatesToDocumentsBatchW::TemplatesToDocumentsBatchW(QWidget* parent)
    : TemplatesToDocumentsBatch(parent)
    , isOpen(false)
    , isAsk(false)
    , isOverride(true)
{
}

void TemplatesToDocumentsBatchW::setOpen(bool flag)
{
    isOpen = flag;
}

void TemplatesToDocumentsBatchW::setAsk(bool flag)
{
    isAsk = flag;
}

void TemplatesToDocumentsBatchW::setOverride(bool flag)
{
    isOverride = flag;
}

bool TemplatesToDocumentsBatchW::askForOverride(QString& docname)
{
    if (!isAsk)
        return isOverride;
    // No is the default button.
    const QMessageBox::StandardButton answer = QMessageBox::question(parentWidget(),
        tr("Override file"), tr("File %1 is exists, override ?").arg(docname),
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll,
        QMessageBox::No);
    switch (answer) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::YesToAll:
        // Yes to all and No to all stop further questions and fix the answer for the rest of the
        // batch.
        isAsk = false;
        isOverride = true;
        return true;
    case QMessageBox::NoToAll:
        isAsk = false;
        isOverride = false;
        return false;
    // Any other answer keeps the existing file.
    default:
        return false;
    }
}

QWidget* TemplatesToDocumentsBatchW::parentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

void TemplatesToDocumentsBatchW::done(QString docname)
{
    // A local path as a URL of its own: "#", "%" and blanks stay part of the
    // name.
    if (isOpen)
        QDesktopServices::openUrl(QUrl::fromLocalFile(docname));
}
