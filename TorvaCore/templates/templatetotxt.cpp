/*
 * Writes plain-text documents: the template file or downloaded buffer runs whole through
 * filtering() with "<" and ">" as brackets and goes to dest through a QSaveFile. make_from_disk
 * and make_from_buffer supply the source; writeDocument commits the save file only after make_txt
 * succeeded, and make_txt closes the source. Pictures never occur: no name is a photo and every
 * index is -1.
 */
#include "templatetotxt.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

TemplateToTxt::TemplateToTxt() = default;

bool TemplateToTxt::make_from_disk(QString src, QString dest)
{
    QFile file(src);
    // An unreadable template sets a read error and nothing is written.
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_WARNING() << "cannot read template" << src << file.errorString();
        err.set(ErrorInfo::FILE_READ_ERROR, tr("Unable read from template %1").arg(src));
        return false;
    }
    return writeDocument(file, dest);
}

bool TemplateToTxt::make_from_buffer(QBuffer& buf, QString& dest)
{
    // The buffer arrives closed and is opened for reading here; make_txt closes it.
    buf.open(QIODevice::ReadOnly);
    return writeDocument(buf, dest);
}

bool TemplateToTxt::writeDocument(QIODevice& src, const QString& dest)
{
    // The document appears whole or not at all: an earlier document of that
    // name stays as it was when writing fails.
    QSaveFile file(dest);
    // If the save file cannot be opened, make_txt never runs, so the source is closed here
    // instead.
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok)
        ok = make_txt(src, file);
    else
        src.close();
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    // Open, write and commit failures all end with the same write error.
    if (!ok) {
        LOG_WARNING() << "cannot write document" << dest << file.errorString();
        err.set(ErrorInfo::FILE_WRITE_ERROR, tr("Unable write to document %1").arg(dest));
    }
    return ok;
}

bool TemplateToTxt::make_txt(QIODevice& src, QIODevice& dest)
{
    const bool ret = filtering(src, dest);
    src.close();
    return ret;
}

bool TemplateToTxt::isPhoto(QString&)
{
    return false;
}

int TemplateToTxt::extractIndexFromPhotoName(QString&)
{
    return -1;
}

int TemplateToTxt::extractIndexFromGraphName(QString&)
{
    return -1;
}

int TemplateToTxt::extractIndexFromLogoName(QString&)
{
    return -1;
}

bool TemplateToTxt::removeMissingPictures(QString&)
{
    return true;
}

QString TemplateToTxt::leftTagBracket()
{
    return QStringLiteral("<");
}

QString TemplateToTxt::rightTagBracket()
{
    return QStringLiteral(">");
}

QRegExp TemplateToTxt::tableLineRegExp()
{
    return QRegExp(QStringLiteral("(<table>.+</table>)"), Qt::CaseSensitive, QRegExp::RegExp);
}

QRegExp TemplateToTxt::paragraphRegExp()
{
    return QRegExp(QStringLiteral("(<p>.+</p>)"), Qt::CaseSensitive, QRegExp::RegExp);
}

QRegExp TemplateToTxt::pictureRegExp()
{
    return QRegExp();
}
