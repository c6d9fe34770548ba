/*
 * Converts a DOCX template into a report document, supplying the photographs, graphs and logos its
 * placeholders stand for. beforeCopy reads the template's image relationships into hR and its
 * pictures into hP, keeps the rels and content types bytes, and marks in rid every picture whose
 * data exists. While parts are filtered, placeRowPhotos gives each row-photo placeholder a fresh
 * id, and removeMissingPictures drops drawings whose id is unmarked. afterCopy then writes the
 * rels part with relationships for the new ids, one JPEG entry per new photograph, and the content
 * types when they changed.
 */
#include "templatetodocx.h"

#include "appraisers/agreeappraiser.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiserlist.h"
#include "templates/docx/docxparts.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/photogallery.h"
#include "base/saxreader.h"
#include "base/zipentryinfo.h"
#include "evaluation/torvane.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QPixmap>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

const QString documentPart = QStringLiteral("word/document.xml");
const QString contentTypesPart = QStringLiteral("[Content_Types].xml");

QPixmap whitePicture()
{
    QPixmap picture(1, 1);
    picture.fill(Qt::white);
    return picture;
}

QByteArray jpeg(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG"))
        LOG_WARNING() << "cannot encode a picture of" << picture.size() << "as JPEG";
    return bytes;
}

} // namespace

TemplateToDocx::TemplateToDocx()
    : rels_filename(QStringLiteral("word/_rels/document.xml.rels"))
{
}

bool TemplateToDocx::isPhoto(QString& name)
{
    return name.contains(QLatin1String("word/media/image"));
}

// -1 when the name is not a placeholder image or its id is not recorded as a photograph; the two
// functions below work the same way for graphs and logos.
int TemplateToDocx::extractIndexFromPhotoName(QString& name)
{
    QString id;
    return extractRID(name, id) ? hP.getPhotoIDX(id) : -1;
}

int TemplateToDocx::extractIndexFromGraphName(QString& name)
{
    QString id;
    return extractRID(name, id) ? hP.getGraphicIDX(id) : -1;
}

int TemplateToDocx::extractIndexFromLogoName(QString& name)
{
    QString id;
    return extractRID(name, id) ? hP.getLogoIDX(id) : -1;
}

bool TemplateToDocx::replaceTags(QString& buf, int row)
{
    // Row photos are placed only for a repeated row (row >= 0); the result is true when the base
    // call returns true or a photo was placed.
    bool result = TemplateToDocument::replaceTags(buf, row);
    if (row >= 0 && placeRowPhotos(buf, row))
        result = true;
    return result;
}

QString& TemplateToDocx::toPartText(QString& val)
{
    return DocxParts::toXmlChars(TemplateToZipDocument::toPartText(val));
}

bool TemplateToDocx::placeRowPhotos(QString& buf, int row)
{
    DocxParts::Drawing d;
    int t = 0;
    // The first pass counts the row-photo placeholders in this row, nested drawings included, so
    // the photographs can be numbered.
    for (int pos = 0; DocxParts::findDrawing(buf, pos, d); pos = d.start + 1) {
        if (!d.rid.isEmpty() && hP.getPhotoInTableColumn(d.rid) >= 0)
            ++t;
    }
    if (t == 0)
        return false;
    const int o = TV().getPhotoGallery().getCount();
    bool placed = false;
    for (int pos = 0; DocxParts::findDrawing(buf, pos, d); pos = d.start + 1) {
        const int column = d.rid.isEmpty() ? -1 : hP.getPhotoInTableColumn(d.rid);
        if (column < 0)
            continue;
        // With 2 placeholders per row, columns 0 and 1 in row 3 take photos 6 and 7; if the
        // gallery holds 7, photo 7 is skipped and its drawing keeps the template id.
        const int k = column + row * t;
        if (k >= o)
            continue;
        const QString id = generateRID();
        hP.addPhotoRID(k, id);
        photo_rid.append(id);
        rid.insert(id, true);
        // The new id may differ in length; the next search starts from d.start + 1 in the edited
        // text, so the shift does no harm.
        buf.replace(d.embedPos, d.embedLength, id);
        placed = true;
        LOG_DEBUG() << "row" << row << "photo" << k << "id" << id;
    }
    return placed;
}

bool TemplateToDocx::removeMissingPictures(QString& buf)
{
    DocxParts::Drawing d;
    int pos = 0;
    while (DocxParts::findDrawing(buf, pos, d)) {
        if (d.rid.isEmpty() || rid.value(d.rid, false)) {
            // Drawings nested in this one (pictures in a text box) are decided
            // on their own.
            pos = d.start + 1;
        } else {
            LOG_DEBUG() << "remove picture" << d.rid;
            // Nested drawings go with it; the search resumes at the same offset, where the
            // following text now starts.
            buf.remove(d.start, d.end - d.start);
            pos = d.start;
        }
    }
    return true;
}

QString TemplateToDocx::leftTagBracket()
{
    return QStringLiteral("&lt;");
}

QString TemplateToDocx::rightTagBracket()
{
    return QStringLiteral("&gt;");
}

QRegExp TemplateToDocx::tableLineRegExp()
{
    return QRegExp(QStringLiteral("(<w:tr(?:\\s|>).+</w:tr>)"), Qt::CaseSensitive, QRegExp::RegExp);
}

QRegExp TemplateToDocx::paragraphRegExp()
{
    return QRegExp(QStringLiteral("(<w:p(?:\\s|>).+</w:p>)"), Qt::CaseSensitive, QRegExp::RegExp);
}

QRegExp TemplateToDocx::pictureRegExp()
{
    return QRegExp(
        QStringLiteral("(<w:drawing(?:\\s|>).+(?:<a:blip(?:\\s|\\s.+\\s)r:embed=\"([^\"]+)\""
                       ".+|)</w:drawing>)"),
        Qt::CaseSensitive, QRegExp::RegExp);
}

void TemplateToDocx::beforeCopy(QuaZip& tpl)
{
    // Everything left from a previous template is cleared before this one is read.
    hR.clear();
    hP.clear();
    rid.clear();
    photo_rid.clear();
    rels.clear();
    contentTypes.clear();
    entryNames.clear();

    for (bool more = tpl.goToFirstFile(); more; more = tpl.goToNextFile()) {
        const QString name = tpl.getCurrentFileName();
        entryNames.insert(name);
        QuaZipFile file(&tpl);
        if (name == rels_filename) {
            parseXml(file, hR);
            readEntry(file, rels);
        } else if (name == documentPart) {
            // Placeholders are pictures inside drawings: a part that names no
            // drawing needs no parse. A part not in UTF-8 is parsed anyway.
            QByteArray data;
            if (readEntry(file, data) && (data.contains("w:drawing") || data.contains('\0')))
                SaxReader::parse(data, hP);
        } else if (name == contentTypesPart) {
            readEntry(file, contentTypes);
        }
    }
    // Only photographs of repeated rows become new parts; without their
    // placeholders the content types stay as the template has them.
    const QByteArray withJpg = DocxParts::withJpgDefault(contentTypes);
    // If the template already declares jpg, withJpg equals the bytes. The field is then cleared,
    // which lets isNeedCopying copy the template's own part.
    if (hP.hasPhotoInTable() && withJpg != contentTypes)
        contentTypes = withJpg;
    else
        contentTypes.clear();
    markAvailablePictures(tpl);
}

void TemplateToDocx::markAvailablePictures(QuaZip& tpl)
{
    int count = -1;
    for (bool more = tpl.goToFirstFile(); more; more = tpl.goToNextFile()) {
        QString name = tpl.getCurrentFileName();
        QString id;
        if (!isPhoto(name) || !extractRID(name, id))
            continue;
        // The gallery count is read once, at the first placeholder image.
        if (count < 0)
            count = TV().getPhotoGallery().getCount();
        bool available = false;
        const int i = extractIndexFromPhotoName(name);
        int g = -1;
        if (i >= 0) {
            available = i < count;
        } else if (TV().isApproach(ANALOGIXARE) && (g = extractIndexFromGraphName(name)) >= 0) {
            available = g < TV().getApproach(ANALOGIXARE).countGraph();
        } else {
            const int l = extractIndexFromLogoName(name);
            AppraiserList& list = TV().getAppraiserList();
            AgreeAppraiser* appraiser
                = (l >= 0 && l < list.count()) ? list.getAppraiser(l + 1) : nullptr;
            available = appraiser && appraiser->getAppraisalCompany().isLogo();
        }
        LOG_DEBUG() << name << "id" << id << "available" << available;
        if (available)
            rid.insert(id, true);
    }
}

void TemplateToDocx::afterCopy(QuaZip& doc)
{
    int zero = rels.indexOf('\0');
    // The rels bytes are cut at the first NUL byte before being decoded as UTF-8.
    QString text = QString::fromUtf8(zero >= 0 ? rels.left(zero) : rels);
    const int pos = text.indexOf(QLatin1String("</Relationships>"));
    // Without a closing tag, no relationship is added and the text is written back as read.
    if (pos > 0) {
        QSet<QString> written = entryNames;
        const int count = photo_rid.isEmpty() ? 0 : TV().getPhotoGallery().getCount();
        for (const QString& id : qAsConst(photo_rid)) {
            const int k = hP.getPhotoIDX(id);
            const QString target = QStringLiteral("media/km-photo%1.jpg").arg(k);
            text.insert(pos, DocxParts::imageRelationship(id, target));
            const QString entry = QStringLiteral("word/") + target;
            // Two rows may show the same photograph; a package holds each
            // entry name once.
            if (written.contains(entry))
                continue;
            written.insert(entry);
            QPixmap picture;
            // A photograph past the gallery's count, or one that leaves the picture null, is
            // written as a 1x1 white JPEG so the relationship still has a target.
            if (k < count)
                TV().getPhotoGallery().getPhoto(k, picture);
            writeEntry(doc, entry, jpeg(picture.isNull() ? whitePicture() : picture));
        }
    }
    if (!contentTypes.isEmpty())
        writeEntry(doc, contentTypesPart, contentTypes);
    // An empty part would not be XML at all; a template without one gets a
    // document without one.
    if (entryNames.contains(rels_filename))
        writeEntry(doc, rels_filename, text.toUtf8());
    rels.clear();
    contentTypes.clear();
}

void TemplateToDocx::writeEntry(QuaZip& doc, const QString& name, const QByteArray& bytes)
{
    QuaZipFile file(&doc);
    // A failure to open or write the entry is only logged; the document goes on without it, or
    // with it short.
    if (!file.open(QIODevice::WriteOnly, ZipEntryInfo(name))) {
        LOG_WARNING() << "cannot add" << name << "to the document";
        return;
    }
    if (file.write(bytes) != bytes.size())
        LOG_WARNING() << "cannot write" << name << "into the document";
    file.close();
}

bool TemplateToDocx::isNeedFiltering(QString& name)
{
    static const QRegExp parts(
        QStringLiteral("word/(document|footer[1234]|header[1234]|footnotes|endnotes)\\.xml"));
    // The search is unanchored, so any entry name containing, say, word/header2.xml is filtered.
    return QRegExp(parts).indexIn(name) >= 0;
}

bool TemplateToDocx::isNeedCopying(QString& name)
{
    static const QRegExp relsPart(QStringLiteral("word/_rels/document\\.xml\\.rels"));
    // The rels part is never copied as it stands, because afterCopy writes it; the content types
    // are skipped only when beforeCopy kept a changed version.
    if (QRegExp(relsPart).indexIn(name) >= 0)
        return false;
    return contentTypes.isEmpty() || name != contentTypesPart;
}

void TemplateToDocx::parseXml(QuaZipFile& file, QXmlDefaultHandler& handler)
{
    QByteArray data;
    if (readEntry(file, data))
        SaxReader::parse(data, handler);
}

bool TemplateToDocx::extractRID(QString& name, QString& rid)
{
    // Matches names such as word/media/image3.jpeg; capture 1 is the path relative to word/, as
    // Targets appear in the rels part. Returns true even when hR holds no id for that path,
    // leaving rid empty.
    static const QRegExp placeholder(QStringLiteral("word/(media/.+\\d+.jpeg)"));
    QRegExp rx(placeholder);
    if (rx.indexIn(name) < 0)
        return false;
    hR.getRID(rx.cap(1), rid);
    return true;
}

QString TemplateToDocx::generateRID()
{
    // A single counter shared by every instance, so ids stay distinct across documents within a
    // run: kmId0, kmId1 and so on.
    static int counter = 0;
    return QStringLiteral("kmId%1").arg(counter++);
}

QT_WARNING_POP
