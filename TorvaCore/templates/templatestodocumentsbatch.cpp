/*
 * Runs a chain of conversions. make() prepares the output folder and calls make_next_one, which
 * starts one converter and returns. That converter's done() signal calls make_next_one again,
 * which checks the result and starts the next selected template. curIdx, curDoc and ddir carry the
 * state between these calls, and the batch ends with one done().
 */
#include "templatestodocumentsbatch.h"

#include "evaluation/agreement.h"
#include "templates/templateslist.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QFileInfo>
#include <QRegExp>
#include <QRegularExpression>

TemplatesToDocumentsBatch::TemplatesToDocumentsBatch(QObject* parent)
    : QObject(parent)
    , curIdx(-1)
    , tpl(nullptr)
    , curDoc(nullptr)
{
    connect(&docx, &TemplateToDocument::done, this, &TemplatesToDocumentsBatch::make_next_one);
    connect(&txt, &TemplateToDocument::done, this, &TemplatesToDocumentsBatch::make_next_one);
}

TemplatesToDocumentsBatch::~TemplatesToDocumentsBatch() = default;

bool TemplatesToDocumentsBatch::make(Torvane& tv, TemplatesList& newTpl, QString baseDestDir)
{
    tpl = &newTpl;
    err.clear();
    docx.use(tv);
    txt.use(tv);
    curDoc = nullptr;
    constructDocDir(tv, baseDestDir, ddir);
    if (!QDir().mkpath(ddir)) {
        LOG_WARNING() << "cannot create" << ddir;
        err.set(ErrorInfo::FILE_WRITE_ERROR, tr("Unable to create folder %1").arg(ddir));
        emit done();
        return false;
    }
    emit progress(ddir, 0, 0);
    curIdx = -1;
    make_next_one();
    return true;
}

void TemplatesToDocumentsBatch::constructDocDir(Torvane& tv, QString& basedir, QString& docdir)
{
    QString number;
    QString brand;
    QString model;
    QString govNumber;
    tv.getAgreement().getNumber(number);
    Vehicle& vehicle = tv.getVehicle();
    vehicle.getBrand(brand);
    vehicle.getModel(model);
    vehicle.getGovNumber(govNumber);
    QString name = number + QLatin1Char('-') + brand + QLatin1Char(' ') + model + QLatin1Char('-')
        + govNumber;
    // Slashes of either kind become spaces, so that the evaluation's data gives a single folder
    // name. For example, number "12/3", brand "B", model "M" and plate "X1" give "12 3-B M-X1".
    name.replace(QRegExp(QStringLiteral("[\\\\/]")), QStringLiteral(" "));
    docdir = basedir + QDir::separator() + name;
}

void TemplatesToDocumentsBatch::constructDocName(QString& tname, QString& ddir, QString& dname)
{
    const int sep = tname.lastIndexOf(QDir::separator());
    // The file name is the text after the last native separator, or the whole name when there is
    // none. On Unix, "/t/a.docx" gives ddir + "/a.docx".
    dname = ddir + QDir::separator() + tname.mid(sep + 1);
}

bool TemplatesToDocumentsBatch::askForOverride(QString& docname)
{
    Q_UNUSED(docname)
    return true;
}

void TemplatesToDocumentsBatch::done(QString docname)
{
    Q_UNUSED(docname)
}

void TemplatesToDocumentsBatch::make_next_one()
{
    if (curDoc) {
        // curDoc is set only while a conversion it started is running, so that conversion has just
        // finished here. Its error stops the batch, and the remaining templates are not made.
        if (curDoc->err.code() != ErrorInfo::NO_ERROR) {
            LOG_DEBUG() << "error detected, break";
            err.set(curDoc->err.code(), curDoc->err.message());
            curDoc = nullptr;
            emit done();
            return;
        }
        done(curDoc->getOutputFile());
    }

    for (++curIdx; tpl && curIdx < tpl->count(); ++curIdx) {
        if (!tpl->isSelected(curIdx))
            continue;
        QString name;
        QString fullName;
        QString docName;
        tpl->get(curIdx, name);
        if (!isSafeFileName(name)) {
            LOG_WARNING() << "template name" << name << "refused";
            continue;
        }
        tpl->getFullName(curIdx, fullName);
        constructDocName(fullName, ddir, docName);
        if (!isInside(docName, ddir)) {
            LOG_WARNING() << "document" << docName << "would lie outside" << ddir;
            continue;
        }
        if (QFileInfo::exists(docName) && !askForOverride(docName))
            continue;
        // Percent of the list reached: index 2 of 8 gives 3 * 100 / 8 = 37.
        emit progress(docName, 100, (curIdx + 1) * 100 / tpl->count());

        TemplateToDocument* converter = nullptr;
        switch (tpl->getType(curIdx)) {
        case TXT:
            converter = &txt;
            break;
        case DOCX:
            converter = &docx;
            break;
        // ODT and unknown types have no converter here, so they are skipped without an error.
        default:
            break;
        }
        if (converter && !isWrittenKind(name)) {
            LOG_WARNING() << "template" << name << "is not written: not a .docx or .txt file";
            converter = nullptr;
        }
        // Set before make() so that the done() it signals, even from inside make(), reaches
        // make_next_one with the converter to check.
        curDoc = converter;
        if (!converter)
            continue;
        LOG_DEBUG() << "start make " << docName;
        converter->make(fullName, docName);
        // The conversion may have ended, and later ones run, inside make().
        return;
    }
    curDoc = nullptr;
    emit progress(ddir, 100, 100);
    emit done();
}

bool TemplatesToDocumentsBatch::isSafeFileName(const QString& name)
{
    // Any "..", even inside a name such as "a..b.docx", makes the name refused, as do slashes of
    // either kind, ":" and control characters.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || name.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // Windows opens these names, with any extension, as devices.
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9]|conin\\$|conout\\$)\\s*(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // So "CON.txt" and "nul .docx" are refused, in any letter case.
    return !device.match(name).hasMatch();
}

bool TemplatesToDocumentsBatch::isWrittenKind(const QString& name)
{
    return name.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

bool TemplatesToDocumentsBatch::isInside(const QString& path, const QString& folder)
{
    // The document must lie directly in the folder, not in a subfolder. Relative paths are made
    // absolute against the current folder, and links are not followed.
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    return parent == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}
