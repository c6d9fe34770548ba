/*
 * Assembles a minimal DOCX package on disk from public fields and static XML fragment builders,
 * and reads a package back for checks. A test fills body, images, parts and media, then calls
 * write, which takes the XML of contentTypes, relationships and documentPart at that moment and
 * stores each entry through addEntry until one fails. DocxPackage::open reads every entry into
 * memory in package order, and entry and firstMalformedPart answer from that copy.
 */
#include "docxfixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

// Declared on the root of every part made by wrapDocument, so a body may use any of these prefixes
// without declaring them itself.
const char* const documentNamespaces
    = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\" "
      "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
      "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";

const QString imageType
    = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

// True only when the whole buffer was written and closing the entry, which finishes its compressed
// stream, left no error.
bool addEntry(QuaZip& zip, const QString& name, const QByteArray& bytes)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok && file.getZipError() == UNZ_OK;
}

} // namespace

DocxFixture::DocxFixture() = default;

// The jpeg and png defaults are always present; without jpgContentType a media entry ending in
// .jpg has no content type declared in this part.
QByteArray DocxFixture::contentTypes() const
{
    QByteArray xml
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" "
          "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
          "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    if (jpgContentType)
        xml += "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>";
    xml += "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
           "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "</Types>";
    return xml;
}

QByteArray DocxFixture::relationships() const
{
    // A non-empty relsPart replaces the generated XML untouched, so a test can supply
    // relationships that are malformed or unrelated to images.
    if (!relsPart.isEmpty())
        return relsPart;
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    // Each pair gives Id then Target, both inserted unescaped; e.g. ("rId5", "media/a.jpeg")
    // yields one image Relationship with those two attributes.
    for (const auto& image : images)
        xml += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                   .arg(image.first, imageType, image.second);
    xml += QStringLiteral("</Relationships>");
    return xml.toUtf8();
}

QByteArray DocxFixture::documentPart() const
{
    return wrapDocument(QStringLiteral("w:document"),
                        QStringLiteral("<w:body>%1<w:sectPr/></w:body>").arg(body));
}

QByteArray DocxFixture::wrapDocument(const QString& rootName, const QString& content)
{
    // The three-argument arg fills %1, %2 and %3 in one pass, so markers inside content are left
    // as they are; rootName appears at both ends.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<%1 %2>%3</%1>")
        .arg(rootName, QLatin1String(documentNamespaces), content)
        .toUtf8();
}

bool DocxFixture::write(const QString& fileName) const
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // The three mandatory entries come first, the root relationship pointing at word/document.xml;
    // && stops writing at the first failed entry.
    bool ok = addEntry(zip, QStringLiteral("[Content_Types].xml"), contentTypes())
        && addEntry(zip, QStringLiteral("_rels/.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                    "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas."
                    "openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                    "Target=\"word/document.xml\"/></Relationships>")
        && addEntry(zip, QStringLiteral("word/document.xml"), documentPart());
    // Once ok is false the remaining addEntry calls are skipped, but the archive is still closed
    // below.
    for (const auto& part : parts)
        ok = ok && addEntry(zip, part.first, part.second);
    // With withRels false the main document has no relationships part at all, whatever images or
    // relsPart hold.
    if (withRels)
        ok = ok && addEntry(zip, QStringLiteral("word/_rels/document.xml.rels"), relationships());
    for (const auto& m : media)
        ok = ok && addEntry(zip, QStringLiteral("word/media/") + m.first, m.second);
    zip.close();
    // Closing writes the central directory, so its error is only known after close.
    return ok && zip.getZipError() == UNZ_OK;
}

QString DocxFixture::picture(const QString& descr, const QString& rid, int id)
{
    // descr is HTML-escaped for the attribute, rid is not; the second arg puts id in every %3, in
    // both docPr and cNvPr. The extent is 360000 EMU on each side.
    return QStringLiteral(
               "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
               "<wp:extent cx=\"360000\" cy=\"360000\"/><wp:docPr id=\"%3\" name=\"Picture %3\" "
               "descr=\"%1\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/"
               "drawingml/2006/picture\"><pic:pic><pic:nvPicPr><pic:cNvPr id=\"%3\" "
               "name=\"Picture %3\" descr=\"%1\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
               "<a:blip r:embed=\"%2\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"360000\" cy=\"360000\"/>"
               "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
               "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
        .arg(descr.toHtmlEscaped(), rid)
        .arg(id);
}

QString DocxFixture::paragraph(const QString& runs)
{
    return QStringLiteral("<w:p>%1</w:p>").arg(runs);
}

// text goes in unescaped, so it may carry markup or tag brackets; xml:space preserve keeps its
// leading and trailing spaces.
QString DocxFixture::run(const QString& text)
{
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(text);
}

QString DocxFixture::table(const QStringList& rows)
{
    // The grid always declares two 3000-twip columns, whatever number of cells the rows hold.
    return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>"
                          "<w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>"
                          "%1</w:tbl>")
        .arg(rows.join(QString()));
}

QString DocxFixture::row(const QStringList& cells)
{
    return QStringLiteral("<w:tr w:rsidR=\"00A1\"><w:trPr><w:cantSplit/></w:trPr>%1</w:tr>")
        .arg(cells.join(QString()));
}

QString DocxFixture::cell(const QString& content)
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>")
        .arg(content);
}

QString DocxFixture::textBox(const QString& paragraphs)
{
    // Every text box gets docPr id 90, and mc:Fallback is empty, so a reader that skips the wps
    // choice sees nothing of it.
    return QStringLiteral(
               "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor "
               "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"1\" "
               "behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos "
               "x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0"
               "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\">"
               "<wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"1800000\" "
               "cy=\"720000\"/><wp:wrapNone/><wp:docPr id=\"90\" name=\"Text Box 90\"/><a:graphic>"
               "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/"
               "wordprocessingShape\"><wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off "
               "x=\"0\" y=\"0\"/><a:ext cx=\"1800000\" cy=\"720000\"/></a:xfrm><a:prstGeom "
               "prst=\"rect\"><a:avLst/></a:prstGeom></wps:spPr><wps:txbx><w:txbxContent>%1"
               "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
               "</wp:anchor></w:drawing></mc:Choice><mc:Fallback/></mc:AlternateContent></w:r>")
        .arg(paragraphs);
}

QByteArray DocxFixture::jpeg(int width, int height, unsigned rgb)
{
    // A single-colour image; QColor::fromRgb reads rgb as 0xRRGGBB, e.g. 0xff0000 is red.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(rgb));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray DocxFixture::png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool DocxPackage::open(const QString& fileName)
{
    // Cleared first, so a failed open leaves only the names and entries read before the failure,
    // none from an earlier package.
    names.clear();
    entries.clear();
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    // Walks entries in directory order; an entry that fails to open ends the walk with false.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        names << file.getActualFileName();
        // A name stored twice appears twice in names while entries keeps the content read last.
        entries.insert(names.last(), file.readAll());
        file.close();
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QByteArray DocxPackage::entry(const QString& name) const
{
    return entries.value(name);
}

QString DocxPackage::firstMalformedPart() const
{
    for (const QString& name : names) {
        // Only parts ending exactly in .xml or .rels are checked, case-sensitively; media and
        // other entries are skipped.
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader reader(entries.value(name));
        // Reading to the end lets the reader detect an error anywhere in the part, e.g. an
        // unclosed tag gives "word/document.xml: " followed by the reader's message.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            return name + QStringLiteral(": ") + reader.errorString();
    }
    return QString();
}
