// Fills a text template of about 1 MB with 5,000 value tags and a repeated
// block of 1,500 rows, then ones two and four times that size, each stored as
// the one entry of a template package and converted from disk, and prints the
// best time of a few runs next to the floor of any converter (copying the same
// package entry by entry at the same compression) and the growth from size to
// size, which stays near 2 while filling grows linearly with the template.

#include "templates/templatetozipdocument.h"

#include "packagefloor.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdio>

namespace {

const int tagsPerUnit = 5000;
const int rowsPerBlock = 1500;
const int runs = 3;
const int sizes[] = { 1, 2, 4 };
const QString entryName = QStringLiteral("template.txt");

// A package whose text entry is filled with the text template's brackets and
// patterns; values are answered from memory, so the time is the converter's.
class BenchConverter : public TemplateToZipDocument
{
public:
    bool convert(const QString& src, const QString& dest) { return make_from_disk(src, dest); }

protected:
    tagsource_t findTag(const QString& tag, QString& val, tagflag_t) override
    {
        // Names "ЗНАЧЕНИЕ_n" and the rows' "СТРОКА_k_i" for i below the block size.
        const int underscore = tag.lastIndexOf(QLatin1Char('_'));
        bool ok = false;
        const int n = tag.midRef(underscore + 1).toInt(&ok);
        if (!ok || (tag.startsWith(QLatin1String("СТРОКА")) && n >= rowsPerBlock)) {
            val = QString();
            return NOSOURCE;
        }
        val = QStringLiteral("значение %1 & Co").arg(n);
        return EVALUATION;
    }
    void beforeCopy(QuaZip&) override { }
    void afterCopy(QuaZip&) override { }
    bool isNeedFiltering(QString& name) override { return name == entryName; }
    bool isNeedCopying(QString&) override { return true; }
    bool isPhoto(QString&) override { return false; }
    int extractIndexFromPhotoName(QString&) override { return -1; }
    int extractIndexFromGraphName(QString&) override { return -1; }
    int extractIndexFromLogoName(QString&) override { return -1; }
    bool removeMissingPictures(QString&) override { return true; }
    QString leftTagBracket() override { return QStringLiteral("<"); }
    QString rightTagBracket() override { return QStringLiteral(">"); }
    QRegExp tableLineRegExp() override { return QRegExp(QStringLiteral("(<table>.+</table>)")); }
    QRegExp paragraphRegExp() override { return QRegExp(QStringLiteral("(<p>.+</p>)")); }
    QRegExp pictureRegExp() override { return QRegExp(); }
};

// `units` times: a block of 5,000 value tags amid some 200 bytes of text each,
// and one block repeated for 1,500 rows.
QByteArray makeTemplate(int units)
{
    QString text;
    QTextStream s(&text);
    const QString filler(150, QLatin1Char('x'));
    for (int u = 0; u < units; ++u) {
        for (int i = 0; i < tagsPerUnit; ++i) {
            s << QStringLiteral("Пункт ") << i << QStringLiteral(": <#ЗНАЧЕНИЕ_")
              << (u * tagsPerUnit + i) << "#S#> " << filler;
            if (i % 100 == 0)
                s << QStringLiteral("<?ЗНАЧЕНИЕ_") << i << QStringLiteral("?>условный текст<?/ЗНАЧЕНИЕ_")
                  << i << "?>";
            s << "\n";
        }
        s << QStringLiteral("<table><#НОМЕР_СТРОКИ#> | <#СТРОКА_") << u << "#> | " << filler
          << "</table>\n";
    }
    s.flush();
    return text.toUtf8();
}

bool writePackage(const QString& fileName, const QByteArray& text)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName)))
        return false;
    file.write(text);
    file.close();
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

qint64 entrySize(const QString& fileName)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return -1;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString source = dir.filePath(QStringLiteral("template.zip"));
    const QString dest = dir.filePath(QStringLiteral("document.zip"));
    const QString copy = dir.filePath(QStringLiteral("copy.zip"));
    BenchConverter converter;
    double previous = -1;
    for (const int units : sizes) {
        const QByteArray text = makeTemplate(units);
        if (!writePackage(source, text))
            return 1;
        const double best = bestOfMs(runs, [&] { return converter.convert(source, dest); });
        if (best < 0) {
            std::printf("conversion failed: %s\n", qPrintable(converter.err.message()));
            return 1;
        }
        const double floor = copyPackageMs(source, copy, runs);
        if (floor < 0)
            return 1;
        std::printf("%dx: template %lld bytes, %d value tags, %d repeated rows: %.1f ms, floor "
                    "%.1f ms (%.1f times the floor; document %lld bytes)",
            units, static_cast<long long>(text.size()), units * tagsPerUnit, units * rowsPerBlock,
            best, floor, floor > 0 ? best / floor : 0.0, static_cast<long long>(entrySize(dest)));
        if (previous > 0)
            std::printf(", %.2f times the smaller size", best / previous);
        std::printf("\n");
        previous = best;
    }
    return 0;
}
