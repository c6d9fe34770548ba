// Generates a realistic report from a DOCX template at 1, 2 and 4 times its
// size: per size a main document part of about 1 MB with 300 value tags, once
// with a table row repeated for 40 photographs, each copy showing its own, and
// once as plain text without pictures or repeated blocks. Prints the best time
// of a few runs next to the floor of any converter, copying the same package
// entry by entry at the same compression, and the growth from size to size.

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/photogallery.h"
#include "templates/docx/templatetodocx.h"
#include "evaluation/torvane.h"

#include "packagefloor.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdio>

namespace {

const int valueTags = 300;
const int photoRows = 40;
const int documentBytes = 1000 * 1000;
const int runs = 3;
const int sizes[] = { 1, 2, 4 };

// Value tags are answered from memory, so the time is the converter's; the
// photographs come from a real evaluation.
class BenchDocx : public TemplateToDocx {
public:
    bool convert(const QString& src, const QString& dest) { return make_from_disk(src, dest); }

protected:
    // The number after the last underscore picks the value. For example, "ЗНАЧЕНИЕ_12" gives
    // "значение 12 «ООО Ромашка» & Co", whose ampersand and guillemets test XML-special
    // characters. Tags without a number, such as "НОМЕР_СТРОКИ" or "ФОТО_ОПИСАНИЕ", and photo tags
    // numbered 40 or above get NOSOURCE and an empty value.
    tagsource_t findTag(const QString& tag, QString& val, tagflag_t) override
    {
        const int underscore = tag.lastIndexOf(QLatin1Char('_'));
        bool ok = false;
        const int n = tag.midRef(underscore + 1).toInt(&ok);
        if (!ok || (tag.startsWith(QLatin1String("ФОТО")) && n >= photoRows)) {
            val = QString();
            return NOSOURCE;
        }
        val = QStringLiteral("значение %1 «ООО Ромашка» & Co").arg(n);
        return EVALUATION;
    }
};

QString paragraph(const QString& text)
{
    // The text is inserted as is, so callers must pass already-escaped XML. That is why tags are
    // written as &lt;#…#&gt;.
    return QStringLiteral(
        "<w:p w:rsidR=\"00A1B2C3\"><w:pPr><w:jc w:val=\"both\"/></w:pPr><w:r>"
        "<w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/>"
        "<w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>")
        .arg(text);
}

QString photoRow()
{
    // One table row: a cell with the row-number tag, and a cell with an inline picture bound to
    // rId9 plus a description paragraph. writeTemplate maps rId9 to word/media/image1.jpeg.
    return QStringLiteral(
        "<w:tr w:rsidR=\"00A1B2C3\"><w:tc><w:tcPr><w:tcW w:w=\"1000\" "
        "w:type=\"dxa\"/></w:tcPr>%1</w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:drawing>"
        "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"2880000\" "
        "cy=\"2160000\"/><wp:docPr id=\"5\" name=\"Рисунок 5\" descr=\"photo-in-table-0.jpg\"/>"
        "<a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"5\" name=\"photo-in-table-0.jpg\" "
        "descr=\"photo-in-table-0.jpg\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
        "<a:blip r:embed=\"rId9\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr>"
        "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2880000\" cy=\"2160000\"/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
        "</a:graphic></wp:inline></w:drawing></w:r></w:p>%2</w:tc></w:tr>")
        .arg(paragraph(QStringLiteral("&lt;#НОМЕР_СТРОКИ#&gt;")),
            paragraph(QStringLiteral("&lt;#ФОТО_ОПИСАНИЕ#&gt;")));
}

// `size` times the paragraphs and value tags of the 1 MB part; the photograph
// table, when asked for, stands once in the middle.
QByteArray documentPart(int size, bool photos)
{
    QString body;
    QTextStream s(&body);
    const QString filler = QStringLiteral(
        "Оценщик провёл осмотр транспортного средства и изучил представленные документы. ");
    const QString plain = paragraph(filler + filler);
    // The paragraph count scales the 1 MB target by size. If a plain paragraph were 500 bytes,
    // size 1 would give 2,000 paragraphs and a step of 2,000 / 300 = 6. Paragraphs 0, 6, …, 1,794
    // would then carry the 300 tags. The step must be at least 1, so there must be at least size ×
    // 300 paragraphs.
    const int paragraphs = size * (documentBytes / plain.toUtf8().size());
    const int step = paragraphs / (size * valueTags);
    int tags = 0;
    for (int i = 0; i < paragraphs; ++i) {
        if (i % step == 0 && tags < size * valueTags)
            s << paragraph(
                QStringLiteral("Пункт %1: &lt;#ЗНАЧЕНИЕ_%1#&gt;. ").arg(tags++) + filler);
        else
            s << plain;
        // The photo table is written once, right after the middle paragraph.
        if (photos && i == paragraphs / 2)
            s << "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"dxa\"/></w:tblPr>" << photoRow()
              << "</w:tbl>";
    }
    s.flush();
    // The root declares the w, r, wp, a and pic namespaces that the paragraphs and photoRow use.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>%1"
        "<w:sectPr/></w:body></w:document>")
        .arg(body)
        .toUtf8();
}

// A solid-colour image encoded as JPEG in memory.
QByteArray jpeg(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool addEntry(QuaZip& zip, const QString& name, const QByteArray& bytes)
{
    QuaZipFile file(&zip);
    // Entries are written with QuaZipNewInfo's default settings.
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    file.write(bytes);
    file.close();
    return file.getZipError() == UNZ_OK;
}

bool writeTemplate(const QString& fileName, const QByteArray& document)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // A minimal package: content types, root relationships, the main part, its relationships, and
    // one small image. The && chain stops at the first failed entry, but the zip is closed either
    // way.
    const bool ok
        = addEntry(zip, QStringLiteral("[Content_Types].xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Types "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/"
              "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
              "ContentType=\"application/xml\"/><Default Extension=\"jpeg\" "
              "ContentType=\"image/jpeg\"/><Override PartName=\"/word/document.xml\" "
              "ContentType=\"application/vnd.openxmlformats-officedocument."
              "wordprocessingml.document.main+xml\"/></Types>")
        && addEntry(zip, QStringLiteral("_rels/.rels"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas."
            "openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>")
        && addEntry(zip, QStringLiteral("word/document.xml"), document)
        && addEntry(zip, QStringLiteral("word/_rels/document.xml.rels"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId9\" Type=\"http://schemas."
            "openxmlformats.org/officeDocument/2006/relationships/image\" "
            "Target=\"media/image1.jpeg\"/></Relationships>")
        && addEntry(zip, QStringLiteral("word/media/image1.jpeg"), jpeg(64, 48, qRgb(0, 0, 0)));
    zip.close();
    return ok && zip.getZipError() == UNZ_OK;
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    EvaluationTagStorage storage;
    Torvane tv(storage);
    // 40 photographs of 800×600 pixels, each a different colour, so every copy of the repeated row
    // shows a different picture.
    for (int i = 0; i < photoRows; ++i) {
        const QString name = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(jpeg(800, 600, qRgb(40 + i * 5, 90, 160)));
        f.close();
        tv.getPhotoGallery().AddPhoto(name);
    }

    BenchDocx converter;
    converter.use(tv);
    const QString dest = dir.filePath(QStringLiteral("report.docx"));
    const QString copy = dir.filePath(QStringLiteral("copy.docx"));
    for (const bool photos : { true, false }) {
        std::printf("%s\n",
            photos ? "report with a row repeated for 40 photographs:"
                   : "report without pictures or repeated blocks:");
        double previous = -1;
        for (const int size : sizes) {
            const QByteArray document = documentPart(size, photos);
            // The template is rewritten at the same path for every size.
            const QString source = dir.filePath(QStringLiteral("report-template.docx"));
            if (!writeTemplate(source, document))
                return 1;
            // A negative result means the conversion failed. Its message is read from
            // converter.err.
            const double best = bestOfMs(runs, [&] { return converter.convert(source, dest); });
            if (best < 0) {
                std::printf("conversion failed: %s\n", qPrintable(converter.err.message()));
                return 1;
            }
            // The floor copies the same template package. A negative value ends the run.
            const double floor = copyPackageMs(source, copy, runs);
            if (floor < 0)
                return 1;
            std::printf("  %dx: document.xml %lld bytes, %d value tags: %.1f ms, floor %.1f ms "
                        "(%.1f times the floor)",
                size, static_cast<long long>(document.size()), size * valueTags, best, floor,
                floor > 0 ? best / floor : 0.0);
            // The growth ratio is skipped for the first size, because previous is still -1. For
            // example, 120 ms after 60 ms prints 2.00.
            if (previous > 0)
                std::printf(", %.2f times the smaller size", best / previous);
            std::printf("\n");
            previous = best;
        }
    }
    return 0;
}
