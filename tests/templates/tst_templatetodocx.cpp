/*
 * Tests TemplateToDocx by writing template packages with DocxFixture, converting them from disk
 * against a Torvane evaluation and reopening the result with DocxPackage. init() builds a fresh
 * storage, evaluation and DiskDocx for every test. Helpers add gallery photographs of known sizes
 * and pull embed ids and relationship targets out of the XML text. GraphApproach and TableDocx
 * supply graphs and tag values. The cases cover picture placeholders, repeated rows and paragraphs
 * of photographs, which parts get filled, character filtering, byte-identical output, photograph
 * encoding and zip entry modes.
 */
#include "docxfixture.h"
#include "ziparchive.h"

#include "appraisers/agreeappraiser.h"
#include "evaluation/agreement.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiserlist.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/photogallery.h"
#include "templates/docx/templatetodocx.h"
#include "evaluation/torvane.h"

#include <officetext.h>

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The comparative approach as far as the documents see it: its graphs.
class GraphApproach : public EvaluationApproach {
public:
    explicit GraphApproach(int graphs)
        : graphs(graphs)
    {
    }
    // Every method except the graph ones returns an empty or fixed value; only countGraph and
    // getGraph shape the documents.
    bool getTag(const QString&, QString&, tagflag_t) override { return false; }
    bool save(QIODevice&) override { return true; }
    void clear() override { }
    void loadFromStorage() override { }
    QString& getName(QString& name) override { return name = QStringLiteral("graphs"); }
    QString& getTagName(QString& name) override { return name = QStringLiteral("СП"); }
    Money& getAnalogFullCost(Money& cost) override { return cost = Money(); }
    Money& getCost(Money& cost) override { return cost = Money(); }
    int countGraph() override { return graphs; }
    // Returns a blue pixmap for indices within range and false otherwise. Its size identifies the
    // placed graph after JPEG encoding.
    bool getGraph(int index, QPixmap& picture) override
    {
        if (index < 0 || index >= graphs)
            return false;
        picture = QPixmap(graphSize(index));
        picture.fill(Qt::blue);
        return true;
    }
    // The width grows with the index, so graph 1 is 41x30.
    static QSize graphSize(int index) { return QSize(40 + index, 30); }

private:
    int graphs;
};

// Gallery photograph i is written at (16+i)x(12+i), so photo 2 is 18x14 and a placed photograph's
// index can be read back from its size.
QSize photoSize(int index)
{
    return QSize(16 + index, 12 + index);
}

// Decodes as JPEG only. A PNG or unreadable entry yields an invalid QSize.
QSize jpegSize(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes, "JPG"))
        return QSize();
    return image.size();
}

// Every r:embed id in a part, in document order.
QStringList embeddedIds(const QByteArray& part)
{
    QStringList ids;
    static const QRegularExpression embed(QStringLiteral("r:embed=\"([^\"]+)\""));
    auto it = embed.globalMatch(QString::fromUtf8(part));
    while (it.hasNext())
        ids << it.next().captured(1);
    return ids;
}

// Lists Id=Target for each relationship whose id starts with the prefix. The pattern requires Id
// to come before Target within the element.
QStringList relationshipTargets(const QByteArray& part, const QString& idPrefix)
{
    QStringList result;
    static const QRegularExpression rel(
        QStringLiteral("<Relationship Id=\"([^\"]+)\"[^>]*Target=\"([^\"]+)\""));
    auto it = rel.globalMatch(QString::fromUtf8(part));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).startsWith(idPrefix))
            result << m.captured(1) + QLatin1Char('=') + m.captured(2);
    }
    return result;
}

// Appraiser setups for placeholders(): none, one whose company has a 50x20 logo, or one without a
// logo.
enum appraiser_t { NO_APPRAISER, WITH_LOGO, WITHOUT_LOGO };

// Converts local packages directly, without the meta-tag list of the server.
class DiskDocx : public TemplateToDocx {
public:
    // Returns the converter's success; details stay in err.
    bool convert(const QString& src, const QString& dest) { return make_from_disk(src, dest); }
};

// Answers names from two tables, as the evaluation and as the meta-tag list
// would, with any text at all, and every other name as the evaluation does.
class TableDocx : public DiskDocx {
public:
    // Tag name to value, answered as evaluation values. Row tags carry an index suffix, such as
    // V_0 or ИМЯ_1, for each copy of the row.
    QMap<QString, QString> evaluation;
    // Tag name to value, answered as meta-tag values. Such a value may itself contain tags, which
    // the converter expands, as ШАПКА in unchangedOutput shows.
    QMap<QString, QString> catalog;

protected:
    // Evaluation entries win over catalogue entries of the same name, and any other name falls
    // through to the base lookup.
    tagsource_t findTag(const QString& tag, QString& val, tagflag_t flags) override
    {
        if (evaluation.contains(tag)) {
            val = evaluation.value(tag);
            return EVALUATION;
        }
        if (catalog.contains(tag)) {
            val = catalog.value(tag);
            return METACATALOG;
        }
        return DiskDocx::findTag(tag, val, flags);
    }
};

} // namespace

// Lets appraiser_t travel through QTest data columns.
Q_DECLARE_METATYPE(appraiser_t)

class TestTemplateToDocx : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void placeholders_data();
    void placeholders();
    void rowPhotographs_data();
    void rowPhotographs();
    void idsGrowAcrossDocuments();
    void packageParts();
    void relationshipsPart_data();
    void relationshipsPart();
    void nestedBlocks_data();
    void nestedBlocks();
    void opensInWordProcessor();
    void forbiddenCharactersInValues_data();
    void forbiddenCharactersInValues();
    void unchangedOutput_data();
    void unchangedOutput();
    void photographNotYetShown();
    void entriesUnpackReadable();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    void addPhotos(int count);
    // Writes the template, converts it and reads the document back.
    bool convert(const DocxFixture& fixture, DocxPackage& document,
        const QString& name = QStringLiteral("t.docx"));

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<EvaluationTagStorage> storage;
    QScopedPointer<Torvane> tv;
    // Bound to tv in init(). Converting several documents with one instance is what makes kmId
    // numbers grow in idsGrowAcrossDocuments.
    QScopedPointer<DiskDocx> converter;
    QScopedPointer<GraphApproach> graphApproach;
};

void TestTemplateToDocx::initTestCase()
{
    // Keeps QStandardPaths locations away from the user's real folders while tests run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTemplateToDocx::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    storage.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*storage));
    converter.reset(new DiskDocx);
    converter->use(*tv);
}

void TestTemplateToDocx::cleanup()
{
    // The converter goes before the evaluation it uses, and the evaluation before its storage.
    converter.reset();
    tv.reset();
    storage.reset();
    graphApproach.reset();
    dir.reset();
}

void TestTemplateToDocx::addPhotos(int count)
{
    for (int i = 0; i < count; ++i) {
        const QString name = path(QStringLiteral("photo%1.jpg").arg(i));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each file has photoSize(i), so index i can be recovered from a placed image.
        f.write(DocxFixture::jpeg(photoSize(i).width(), photoSize(i).height(), 0x804020));
        f.close();
        tv->getPhotoGallery().AddPhoto(name);
    }
    // Guards against the gallery refusing any file.
    QCOMPARE(tv->getPhotoGallery().getCount(), count);
}

bool TestTemplateToDocx::convert(
    const DocxFixture& fixture, DocxPackage& document, const QString& name)
{
    // The template is written beside the output with a template- prefix, so both packages stay
    // available.
    const QString source = path(QStringLiteral("template-") + name);
    const QString dest = path(name);
    if (!fixture.write(source))
        return false;
    // A true result with an error code set also counts as failure, and the message is logged for
    // diagnosis.
    if (!converter->convert(source, dest) || converter->err.code() != ErrorInfo::NO_ERROR) {
        qWarning() << converter->err.message();
        return false;
    }
    return document.open(dest);
}

void TestTemplateToDocx::placeholders_data()
{
    QTest::addColumn<QString>("descr");
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("graphs"); // -1: no comparative approach
    QTest::addColumn<appraiser_t>("appraiser");
    QTest::addColumn<QSize>("picture"); // null: the template's bytes
    QTest::addColumn<bool>("kept");

    // An invalid size means the entry's bytes must come through untouched. (1,1) means the entry
    // was replaced by a 1x1 image.
    const QSize unchanged;
    const QSize white(1, 1);
    // photo-1.jpg takes gallery photo 1, so the entry becomes 17x13 and the drawing stays.
    QTest::newRow("photograph") << "photo-1.jpg"
                                << "image1.jpeg" << -1 << NO_APPRAISER << photoSize(1) << true;
    // Only the name after the last backslash counts, and the media entry's own name has no bearing
    // on the index.
    QTest::newRow("path before the name")
        << "C:\\pictures\\photo-2.jpg"
        << "image7.jpeg" << -1 << NO_APPRAISER << photoSize(2) << true;
    // With three photos, index 5 is out of range: the entry shrinks to 1x1 and the drawing is
    // removed.
    QTest::newRow("photograph beyond the gallery")
        << "photo-5.jpg"
        << "image1.jpeg" << -1 << NO_APPRAISER << white << false;
    // A PNG entry keeps its bytes but loses its drawing, even for a valid photo index.
    QTest::newRow("placeholder stored as png")
        << "photo-0.jpg"
        << "image1.png" << -1 << NO_APPRAISER << unchanged << false;
    QTest::newRow("graph") << "graphic-1.jpg"
                           << "image1.jpeg" << 2 << NO_APPRAISER << GraphApproach::graphSize(1)
                           << true;
    // Two graphs give indices 0 and 1, so graphic-2 is out of range.
    QTest::newRow("graph beyond the approach's")
        << "graphic-2.jpg"
        << "image1.jpeg" << 2 << NO_APPRAISER << white << false;
    // With no registered approach the entry stays as it was, but the drawing is still removed.
    QTest::newRow("graph without the comparative approach")
        << "graphic-0.jpg"
        << "image1.jpeg" << -1 << NO_APPRAISER << unchanged << false;
    QTest::newRow("logo") << "appraiserLogo-0.jpg"
                          << "image1.jpeg" << -1 << WITH_LOGO << QSize(50, 20) << true;
    QTest::newRow("company without a logo")
        << "appraiserLogo-0.jpg"
        << "image1.jpeg" << -1 << WITHOUT_LOGO << white << false;
    QTest::newRow("logo without an engaged appraiser")
        << "appraiserLogo-0.jpg"
        << "image1.jpeg" << -1 << NO_APPRAISER << unchanged << false;
    // A description that names no placeholder keeps its bytes but loses its drawing.
    QTest::newRow("ordinary picture") << "Рисунок 1"
                                      << "image1.jpeg" << -1 << NO_APPRAISER << unchanged << false;
}

void TestTemplateToDocx::placeholders()
{
    QFETCH(QString, descr);
    QFETCH(QString, media);
    QFETCH(int, graphs);
    QFETCH(appraiser_t, appraiser);
    QFETCH(QSize, picture);
    QFETCH(bool, kept);

    addPhotos(3);
    graphApproach.reset(new GraphApproach(qMax(graphs, 0)));
    // Only registration decides whether the evaluation has graphs; the object is built for every
    // row.
    if (graphs >= 0)
        tv->registerApproach(ANALOGIXARE, *graphApproach);
    if (appraiser != NO_APPRAISER) {
        AgreeAppraiser* engaged = tv->getAppraiserList().createAppraiser(1);
        QVERIFY(engaged);
        if (appraiser == WITH_LOGO) {
            QPixmap logo(50, 20);
            logo.fill(Qt::red);
            engaged->getAppraisalCompany().setLogo(logo);
        }
    }

    DocxFixture fixture;
    const QByteArray original = DocxFixture::jpeg(8, 8, 0x00ff00);
    // The placeholder's media starts as an 8x8 JPEG, or an 8x8 PNG for the .png row, so untouched
    // bytes can be compared exactly.
    fixture.media << qMakePair(media, media.endsWith("png") ? DocxFixture::png(8, 8) : original);
    fixture.images << qMakePair(QStringLiteral("rId5"), QStringLiteral("media/") + media);
    fixture.body = DocxFixture::paragraph(
        DocxFixture::run("до") + DocxFixture::picture(descr, "rId5") + DocxFixture::run("после"));
    DocxPackage document;
    QVERIFY(convert(fixture, document));

    const QByteArray written = document.entry("word/media/" + media);
    // A valid size means the entry was re-encoded as a JPEG of that size; otherwise the template's
    // bytes must be there verbatim.
    if (picture.isValid())
        QCOMPARE(jpegSize(written), picture);
    else
        QCOMPARE(written, media.endsWith("png") ? DocxFixture::png(8, 8) : original);
    const QByteArray part = document.entry("word/document.xml");
    QCOMPARE(part.contains("<w:drawing>"), kept);
    QCOMPARE(part.contains("r:embed=\"rId5\""), kept);
    // The text before the picture stays in a run of its own, whether or not the drawing is
    // removed.
    QVERIFY(part.contains("до</w:t></w:r><w:r>"));
    QVERIFY(part.contains("после"));
    QCOMPARE(document.firstMalformedPart(), QString());
    // The relationships part moves to the end of the package. These placeholders change neither
    // relationships nor content types.
    QCOMPARE(document.names.last(), QStringLiteral("word/_rels/document.xml.rels"));
    QCOMPARE(document.entry("[Content_Types].xml"), fixture.contentTypes());
    QCOMPARE(document.entry("word/_rels/document.xml.rels"), fixture.relationships());
}

void TestTemplateToDocx::rowPhotographs_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("tables");
    QTest::addColumn<bool>("jpgDeclared");
    QTest::addColumn<QStringList>("rowNumbers");
    QTest::addColumn<QStringList>("placed"); // photograph index of each drawing left
    QTest::addColumn<QStringList>("media");

    // Two pictures per row: five photos need three rows, numbered 1 to 3. The last row's second
    // picture has no photograph and is dropped, which leaves five drawings.
    QTest::newRow("five photographs in two columns")
        << 5 << 1 << false << QStringList({ "1", "2", "3" })
        << QStringList({ "0", "1", "2", "3", "4" })
        << QStringList({ "km-photo0.jpg", "km-photo1.jpg", "km-photo2.jpg", "km-photo3.jpg",
               "km-photo4.jpg" });
    // jpg is already declared in the content types, so no second declaration is added.
    QTest::newRow("four fill two rows")
        << 4 << 1 << true << QStringList({ "1", "2" }) << QStringList({ "0", "1", "2", "3" })
        << QStringList({ "km-photo0.jpg", "km-photo1.jpg", "km-photo2.jpg", "km-photo3.jpg" });
    // With zero photos the row is removed entirely, leaving no number and no media.
    QTest::newRow("no photographs, no row")
        << 0 << 1 << false << QStringList() << QStringList() << QStringList();
    // Each table restarts numbering at 1 and reuses photos 0 and 1, but each photograph's media
    // entry is written only once.
    QTest::newRow("the same table twice")
        << 2 << 2 << false << QStringList({ "1", "1" }) << QStringList({ "0", "1", "0", "1" })
        << QStringList({ "km-photo0.jpg", "km-photo1.jpg" });
}

void TestTemplateToDocx::rowPhotographs()
{
    QFETCH(int, photos);
    QFETCH(int, tables);
    QFETCH(bool, jpgDeclared);
    QFETCH(QStringList, rowNumbers);
    QFETCH(QStringList, placed);
    QFETCH(QStringList, media);

    addPhotos(photos);
    DocxFixture fixture;
    fixture.jpgContentType = jpgDeclared;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0))
                  << qMakePair(QStringLiteral("image2.jpeg"), DocxFixture::jpeg(8, 8, 0));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"))
                   << qMakePair(QStringLiteral("rId9"), QStringLiteral("media/image2.jpeg"));
    const QString table = DocxFixture::table(
        { DocxFixture::row({ DocxFixture::cell(DocxFixture::paragraph(DocxFixture::run("№"))),
              DocxFixture::cell(DocxFixture::paragraph(DocxFixture::run("Фото"))) }),
            DocxFixture::row({ DocxFixture::cell(DocxFixture::paragraph(
                                   DocxFixture::run("&lt;#НОМЕР_СТРОКИ#&gt;"))),
                DocxFixture::cell(
                    DocxFixture::paragraph(DocxFixture::picture("photo-in-table-0.jpg", "rId8", 1)
                        + DocxFixture::picture("photo-in-table-1.jpg", "rId9", 2))) }) });
    for (int i = 0; i < tables; ++i)
        fixture.body += table + DocxFixture::paragraph(QString());

    DocxPackage document;
    QVERIFY(convert(fixture, document));
    QCOMPARE(document.firstMalformedPart(), QString());

    const QByteArray part = document.entry("word/document.xml");
    QStringList numbers;
    // Only the row numbers are digit-only text runs, so these matches are exactly the numbers
    // produced.
    static const QRegularExpression cellText(
        QStringLiteral("<w:t xml:space=\"preserve\">(\\d+)</w:t>"));
    auto it = cellText.globalMatch(QString::fromUtf8(part));
    while (it.hasNext())
        numbers << it.next().captured(1);
    QCOMPARE(numbers, rowNumbers);

    // Every drawing left shows a photograph of its own relationship, and the
    // relationship leads to that photograph's entry.
    const QByteArray rels = document.entry("word/_rels/document.xml.rels");
    const QStringList ids = embeddedIds(part);
    QCOMPARE(ids.size(), placed.size());
    // Placed photographs get new relationships whose ids start with kmId and point at
    // media/km-photoN.jpg.
    QStringList targets = relationshipTargets(rels, "kmId");
    QCOMPARE(targets.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        QVERIFY2(ids[i].startsWith("kmId"), qPrintable(ids[i]));
        QVERIFY(targets.contains(ids[i] + "=media/km-photo" + placed[i] + ".jpg"));
    }
    QStringList written;
    for (const QString& name : document.names) {
        if (name.startsWith("word/media/km-"))
            written << name.mid(11);
    }
    QCOMPARE(written, media);
    for (const QString& name : written) {
        // km-photo is 8 characters and .jpg is 4, so km-photo3.jpg gives mid(8, 1) = 3.
        const int k = name.mid(8, name.size() - 12).toInt();
        QCOMPARE(jpegSize(document.entry("word/media/" + name)), photoSize(k));
    }

    QCOMPARE(document.names.last(), QStringLiteral("word/_rels/document.xml.rels"));
    QByteArray types = document.entry("[Content_Types].xml");
    // A jpg default is added exactly once when the template lacked one. Once it is removed, the
    // content types must equal the template's plain ones.
    if (!jpgDeclared)
        QCOMPARE(types.count("Extension=\"jpg\""), 1);
    types.replace("<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>", "");
    DocxFixture plain = fixture;
    plain.jpgContentType = false;
    QCOMPARE(types, plain.contentTypes());
}

void TestTemplateToDocx::idsGrowAcrossDocuments()
{
    addPhotos(1);
    DocxFixture fixture;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    fixture.body = DocxFixture::paragraph(DocxFixture::run("&lt;#НОМЕР_ПАРАГРАФА#&gt;")
        + DocxFixture::picture("photo-in-table-0.jpg", "rId8"));
    DocxPackage first;
    QVERIFY(convert(fixture, first, "first.docx"));
    DocxPackage second;
    QVERIFY(convert(fixture, second, "second.docx"));
    QCOMPARE(first.firstMalformedPart(), QString());
    QCOMPARE(second.firstMalformedPart(), QString());
    const QStringList a = embeddedIds(first.entry("word/document.xml"));
    const QStringList b = embeddedIds(second.entry("word/document.xml"));
    QCOMPARE(a.size(), 1);
    QCOMPARE(b.size(), 1);
    // kmId is 4 characters long. The second document's number is one above the first, so the
    // counter carries over between conversions on the same converter.
    QCOMPARE(b[0].mid(4).toInt(), a[0].mid(4).toInt() + 1);

    // The second template's pictures are classified from its own parts only.
    DocxFixture ordinary = fixture;
    ordinary.body = DocxFixture::paragraph(DocxFixture::picture("photo-in-table-0.jpg", "rId8")
        + DocxFixture::picture("снимок", "rId3"));
    DocxPackage third;
    QVERIFY(convert(ordinary, third, "third.docx"));
    // Without a paragraph marker, both the photo-in-table picture and the ordinary one are left
    // without any r:embed.
    QCOMPARE(embeddedIds(third.entry("word/document.xml")), QStringList());
    QCOMPARE(third.firstMalformedPart(), QString());
}

void TestTemplateToDocx::packageParts()
{
    // The & checks escaping: every filled part must hold &amp;.
    tv->getAgreement().setNumber("Д-7 & сын");
    DocxFixture fixture;
    fixture.body = DocxFixture::paragraph(DocxFixture::run("&lt;#НОМЕР_ДОГОВОРА#&gt;"));
    const QString tag = DocxFixture::paragraph(DocxFixture::run("&lt;#НОМЕР_ДОГОВОРА#&gt;"));
    const QByteArray header1 = DocxFixture::wrapDocument("w:hdr", tag);
    const QByteArray header5 = DocxFixture::wrapDocument("w:hdr", tag);
    const QByteArray glossary = DocxFixture::wrapDocument("w:glossaryDocument", tag);
    fixture.parts << qMakePair(QStringLiteral("word/header1.xml"), header1)
                  << qMakePair(QStringLiteral("word/header5.xml"), header5)
                  << qMakePair(QStringLiteral("word/glossary/document.xml"), glossary)
                  << qMakePair(QStringLiteral("word/footnotes.xml"),
                         DocxFixture::wrapDocument("w:footnotes", tag));
    DocxPackage document;
    QVERIFY(convert(fixture, document));

    QStringList expected { "[Content_Types].xml", "_rels/.rels", "word/document.xml",
        "word/header1.xml", "word/header5.xml", "word/glossary/document.xml", "word/footnotes.xml",
        "word/_rels/document.xml.rels" };
    // Parts keep the template's order, except the relationships part, which moves last.
    QCOMPARE(document.names, expected);
    const QByteArray value = "Д-7 &amp; сын";
    // The main document, header1 and the footnotes are filled, while header5 and the glossary
    // document come through byte for byte.
    for (const char* filled : { "word/document.xml", "word/header1.xml", "word/footnotes.xml" }) {
        QVERIFY2(document.entry(filled).contains(value), filled);
        QVERIFY2(!document.entry(filled).contains("НОМЕР_ДОГОВОРА"), filled);
    }
    QCOMPARE(document.entry("word/header5.xml"), header5);
    QCOMPARE(document.entry("word/glossary/document.xml"), glossary);
    QCOMPARE(document.firstMalformedPart(), QString());
}

void TestTemplateToDocx::relationshipsPart_data()
{
    QTest::addColumn<bool>("withRels");
    QTest::addColumn<QByteArray>("relsPart");

    // With no relationships part none is written; a truncated one is copied unchanged.
    QTest::newRow("no relationships part") << false << QByteArray();
    QTest::newRow("relationships part without its end tag")
        << true
        << QByteArray("<Relationships><Relationship Id=\"rId8\" Type=\"x/relationships/"
                      "image\" Target=\"media/image1.jpeg\"/>");
}

void TestTemplateToDocx::relationshipsPart()
{
    QFETCH(bool, withRels);
    QFETCH(QByteArray, relsPart);

    addPhotos(2);
    DocxFixture fixture;
    fixture.withRels = withRels;
    fixture.relsPart = relsPart;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0));
    fixture.body = DocxFixture::paragraph(DocxFixture::run("&lt;#НОМЕР_ПАРАГРАФА#&gt;")
        + DocxFixture::picture("photo-in-table-0.jpg", "rId8"));
    DocxPackage document;
    QVERIFY(convert(fixture, document));
    // In both cases no km-photo media is added, and conversion still succeeds, because the convert
    // helper checks the error code.
    QCOMPARE(document.names.contains("word/_rels/document.xml.rels"), withRels);
    QCOMPARE(document.entry("word/_rels/document.xml.rels"), relsPart);
    for (const QString& name : document.names)
        QVERIFY2(!name.contains("km-photo"), qPrintable(name));
}

void TestTemplateToDocx::nestedBlocks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("copies");

    using F = DocxFixture;
    QTest::newRow("table in a repeated row")
        << F::table({ F::row({ F::cell(F::paragraph(F::run("&lt;#НОМЕР_СТРОКИ#&gt;"))),
               F::cell(F::table({ F::row({ F::cell(F::paragraph(F::run("a"))) }),
                           F::row({ F::cell(F::paragraph(F::run("b"))) }) })
                   + F::paragraph(QString())) }) })
        << 3;
    QTest::newRow("repeated row of a table in a cell") << F::table({ F::row(
        { F::cell(F::table({ F::row({ F::cell(F::paragraph(F::run("&lt;#НОМЕР_СТРОКИ#&gt;"))) }) })
              + F::paragraph(QString())),
            F::cell(F::paragraph(F::run("x"))) }) }) << 3;
    QTest::newRow("text box in a repeated paragraph")
        << F::paragraph(F::run("&lt;#НОМЕР_ПАРАГРАФА#&gt;")
               + F::textBox(F::paragraph(F::run("в рамке")) + F::paragraph(F::run("ещё"))))
        << 3;
}

void TestTemplateToDocx::nestedBlocks()
{
    QFETCH(QString, body);
    QFETCH(int, copies);

    // Three photographs give three copies through a picture of each block.
    addPhotos(copies);
    DocxFixture fixture;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    // The block marker decides which block repeats. The picture is spliced in right after it by
    // closing the current run and opening a new one, so each copy of the block holds one
    // photograph.
    const QString marker
        = body.contains("НОМЕР_СТРОКИ") ? "&lt;#НОМЕР_СТРОКИ#&gt;" : "&lt;#НОМЕР_ПАРАГРАФА#&gt;";
    body.replace(marker,
        marker + "</w:t></w:r>" + DocxFixture::picture("photo-in-table-0.jpg", "rId8")
            + "<w:r><w:t>");
    fixture.body = body;
    DocxPackage document;
    QVERIFY(convert(fixture, document));
    QCOMPARE(document.firstMalformedPart(), QString());
    const QByteArray part = document.entry("word/document.xml");
    QCOMPARE(embeddedIds(part).size(), copies);
    // Copies are numbered 1 to copies, and nested tables, rows and text boxes must stay well
    // formed.
    for (int n = 1; n <= copies; ++n)
        QVERIFY(part.contains(QStringLiteral(">%1</w:t>").arg(n).toUtf8()));
}

void TestTemplateToDocx::opensInWordProcessor()
{
    if (OfficeText::program().isEmpty())
        QSKIP("no word processor installed");
    addPhotos(3);
    tv->getAgreement().setNumber("АБ-17/2");
    // Text pasted from a word processor: a manual line break as a vertical
    // tab, and a stray control character.
    tv->getAgreement().setLocation(QStringLiteral("г. Тверь,\vул. Луговая\x01, 5"));
    DocxFixture fixture;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    using F = DocxFixture;
    fixture.body = F::paragraph(F::run("Договор &lt;#НОМЕР_ДОГОВОРА#&gt;"))
        + F::table({ F::row({ F::cell(F::paragraph(F::run("Снимок &lt;#НОМЕР_СТРОКИ#&gt;"))),
            F::cell(F::paragraph(F::picture("photo-in-table-0.jpg", "rId8"))) }) })
        + F::paragraph(F::run("Место &lt;#МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА#&gt;"))
        + F::paragraph(F::run("Конец"));
    DocxPackage document;
    QVERIFY(convert(fixture, document, "report.docx"));
    QCOMPARE(document.firstMalformedPart(), QString());

    QString content;
    QString error;
    // An external word processor turns the document into text, which shows what a real reader of
    // the document sees.
    QVERIFY2(OfficeText::convert(path("report.docx"), path("txt"), content, error, 120000),
        qPrintable(error));
    QVERIFY2(content.contains("Договор АБ-17/2"), qPrintable(content));
    for (int n = 1; n <= 3; ++n)
        QVERIFY2(content.contains(QStringLiteral("Снимок %1").arg(n)), qPrintable(content));
    // Three photographs with one picture per row give exactly three rows.
    QVERIFY(!content.contains("Снимок 4"));
    QVERIFY(content.contains("Конец"));
    // The vertical tab reads as a space and \x01 disappears.
    QVERIFY2(content.contains("Место г. Тверь, ул. Луговая, 5"), qPrintable(content));
}

void TestTemplateToDocx::forbiddenCharactersInValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    // C0 controls other than tab, line feed, vertical tab, form feed and carriage return, which
    // are tested separately.
    QString controls;
    for (ushort c = 0x01; c <= 0x08; ++c)
        controls += QChar(c);
    for (ushort c = 0x0e; c <= 0x1f; ++c)
        controls += QChar(c);
    // Vertical tab and form feed become spaces, and the other forbidden characters vanish.
    QTest::newRow("vertical tab") << "a\vb" << "a b";
    QTest::newRow("form feed") << "a\fb" << "a b";
    QTest::newRow("other control characters") << "a" + controls + "b"
                                               << "ab";
    QTest::newRow("null character") << QString("a") + QChar(0) + "b" << "ab";
    QTest::newRow("U+FFFE and U+FFFF") << QString("a") + QChar(0xfffe) + QChar(0xffff) + "b"
                                       << "ab";
    // Unpaired or misordered surrogates are dropped, and a correct pair is kept.
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xd83d) + "b" << "ab";
    QTest::newRow("lone low surrogate") << QString("a") + QChar(0xde00) + "b" << "ab";
    QTest::newRow("surrogates in the wrong order")
        << QString("a") + QChar(0xde00) + QChar(0xd83d) + "b" << "ab";
    QTest::newRow("high surrogate at the end") << QString("a") + QChar(0xd83d) << "a";
    const QString smile = QString(QChar(0xd83d)) + QChar(0xde00);
    // Tab, newline, carriage return, a valid surrogate pair, U+FFFD and the noncharacter U+FDD0
    // pass through, and & is escaped.
    QTest::newRow("allowed characters stay")
        << "a\tb\nc\rd" + smile + QChar(0xfffd) + QChar(0xfdd0) + "&"
        << "a\tb\nc\rd" + smile + QChar(0xfffd) + QChar(0xfdd0) + "&amp;";
}

void TestTemplateToDocx::forbiddenCharactersInValues()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    TableDocx valueConverter;
    valueConverter.use(*tv);
    // The same value reaches the output through a plain evaluation tag, a row tag (V_0), a meta
    // tag and a header part.
    valueConverter.evaluation = { { "V", value }, { "V_0", value } };
    valueConverter.catalog = { { "M", value } };
    DocxFixture fixture;
    using F = DocxFixture;
    // The brackets mark where each substitution lands, so every path is checked separately.
    fixture.body = F::paragraph(F::run("[&lt;#V#&gt;]")) + F::paragraph(F::run("{&lt;%M%&gt;}"))
        + F::table({ F::row({ F::cell(F::paragraph(F::run("&lt;#НОМЕР_СТРОКИ#&gt;"))),
            F::cell(F::paragraph(F::run("(&lt;#V#&gt;)"))) }) });
    fixture.parts << qMakePair(QStringLiteral("word/header1.xml"),
        DocxFixture::wrapDocument("w:hdr", F::paragraph(F::run("&lt;#V#&gt;"))));
    const QString source = path("template.docx");
    const QString dest = path("values.docx");
    QVERIFY(fixture.write(source));
    QVERIFY(valueConverter.convert(source, dest));
    QCOMPARE(valueConverter.err.code(), ErrorInfo::NO_ERROR);
    DocxPackage document;
    QVERIFY(document.open(dest));
    QCOMPARE(document.firstMalformedPart(), QString());
    const QString part = QString::fromUtf8(document.entry("word/document.xml"));
    QVERIFY2(part.contains("[" + shown + "]"), qPrintable(part));
    QVERIFY2(part.contains("{" + shown + "}"), qPrintable(part));
    QVERIFY2(part.contains("(" + shown + ")"), qPrintable(part));
    QVERIFY(QString::fromUtf8(document.entry("word/header1.xml")).contains(shown));
}

void TestTemplateToDocx::unchangedOutput_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("no drawing at all") << false;
    QTest::newRow("an ordinary picture") << true;
}

// A template with value, conditional and meta tags and a repeated row, but no
// paragraph marker and no picture placeholder: the document is what the
// converter has always written for it, byte for byte.
void TestTemplateToDocx::unchangedOutput()
{
    QFETCH(bool, withPicture);
    using F = DocxFixture;
    DocxFixture fixture;
    fixture.body = F::paragraph(F::run("Договор №&lt;#НОМЕР#&gt; на &lt;#СУММА#R#&gt;"))
        + F::paragraph(F::run("&lt;?УСЛОВИЕ?&gt;есть&lt;?&gt;&lt;?НЕТ!?&gt;пусто&lt;?/НЕТ?&gt;"))
        + F::table({ F::row({ F::cell(F::paragraph(F::run("&lt;#НОМЕР_СТРОКИ#&gt;"))),
            F::cell(F::paragraph(F::run("&lt;#ИМЯ#&gt;"))) }) })
        + (withPicture ? F::paragraph(F::picture("Рисунок.jpg", "rId8")) : QString())
        + F::paragraph(F::run("&lt;%ШАПКА%&gt; &lt;#НЕИЗВЕСТНО#&gt; конец"));
    fixture.parts << qMakePair(QStringLiteral("word/header1.xml"),
        F::wrapDocument("w:hdr", F::paragraph(F::run("&lt;#НОМЕР#&gt;"))));
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(4, 4, 0x336699));
    TableDocx tables;
    tables.use(*tv);
    // НОМЕР carries markup characters to check escaping, and ИМЯ_0 and ИМЯ_1 fill the two copies
    // of the row.
    tables.evaluation = { { "НОМЕР", "12/3 <A&B>" }, { "СУММА", "Сто рублей" },
        { "УСЛОВИЕ", "1" }, { "ИМЯ_0", "Иван" }, { "ИМЯ_1", "Пётр" } };
    // The meta value contains an evaluation tag, which is expanded in turn to 12/3 <A&B>.
    tables.catalog = { { "ШАПКА", "Отчёт <#НОМЕР#>" } };

    const QString source = path("template.docx");
    const QString dest = path("unchanged.docx");
    QVERIFY(fixture.write(source));
    QVERIFY(tables.convert(source, dest));
    DocxPackage templatePackage;
    QVERIFY(templatePackage.open(source));
    DocxPackage document;
    QVERIFY(document.open(dest));

    // Cell and row markup as DocxFixture writes it, reproduced so the whole main part can be
    // compared exactly.
    const QString cell = "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r>"
                         "<w:t xml:space=\"preserve\">%1</w:t></w:r></w:p></w:tc>";
    const QString row = "<w:tr w:rsidR=\"00A1\"><w:trPr><w:cantSplit/></w:trPr>" + cell.arg("%1")
        + cell.arg("%2") + "</w:tr>";
    // The conditional text comes out as естьпусто, the ordinary picture paragraph keeps only an
    // empty run, and the unknown tag becomes empty, leaving two spaces before конец.
    const QString body
        = "<w:p><w:r><w:t xml:space=\"preserve\">Договор №12/3 &lt;A&amp;B&gt; на Сто рублей"
          "</w:t></w:r></w:p><w:p><w:r><w:t xml:space=\"preserve\">естьпусто</w:t></w:r></w:p>"
          "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>"
          "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>"
        + row.arg("1", "Иван") + row.arg("2", "Пётр") + "</w:tbl>"
        + (withPicture ? "<w:p><w:r></w:r></w:p>" : "")
        + "<w:p><w:r><w:t xml:space=\"preserve\">Отчёт 12/3 &lt;A&amp;B&gt;  конец</w:t></w:r>"
          "</w:p>";
    QCOMPARE(QString::fromUtf8(document.entry("word/document.xml")),
        QString::fromUtf8(F::wrapDocument("w:document", "<w:body>" + body + "<w:sectPr/></w:body>")));
    QCOMPARE(document.entry("word/header1.xml"),
        F::wrapDocument("w:hdr",
            "<w:p><w:r><w:t xml:space=\"preserve\">12/3 &lt;A&amp;B&gt;</w:t></w:r></w:p>"));
    // Expected order: the template's entries with the relationships part moved last. Every entry
    // except the two filled parts must be byte-identical.
    QStringList names = templatePackage.names;
    names.removeOne("word/_rels/document.xml.rels");
    names << "word/_rels/document.xml.rels";
    QCOMPARE(document.names, names);
    for (const QString& name : names) {
        if (name != "word/document.xml" && name != "word/header1.xml")
            QVERIFY2(document.entry(name) == templatePackage.entry(name), qPrintable(name));
    }
}

// An evaluation file's photographs are decoded only when shown; one that
// nobody looked at reaches the report as it did when every photograph was
// decoded at load.
void TestTemplateToDocx::photographNotYetShown()
{
    // A patterned image, so that JPEG encoding has real content to work on.
    QImage grain(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x)
            grain.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x + 3 * y) & 255));
    QByteArray photo;
    QBuffer buffer(&photo);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(grain.save(&buffer, "JPG"));
    buffer.close();
    // Expected bytes: the photo decoded to a pixmap and re-encoded as JPEG with default settings.
    QPixmap decoded;
    QVERIFY(decoded.loadFromData(photo));
    QByteArray expected;
    QBuffer encoded(&expected);
    encoded.open(QIODevice::WriteOnly);
    QVERIFY(decoded.save(&encoded, "JPG"));

    // The storage gets both the decoded pixmap and the original bytes.
    QVERIFY(storage->addPhoto(decoded, photo));
    const QString file = path(QStringLiteral("shown-later.kmd"));
    // Saving and reloading gives a photograph that nothing has shown since it was loaded.
    QVERIFY(tv->save(file));
    tv->clear();
    QVERIFY(tv->load(file));

    DocxFixture fixture;
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0x00ff00));
    fixture.images << qMakePair(QStringLiteral("rId5"), QStringLiteral("media/image1.jpeg"));
    fixture.body = DocxFixture::paragraph(DocxFixture::picture("photo-0.jpg", "rId5"));
    DocxPackage document;
    QVERIFY(convert(fixture, document));
    // The report must hold the re-encoded bytes, not the original file.
    QCOMPARE(document.entry("word/media/image1.jpeg"), expected);
}

// Unpacked by an archiver, every entry of a document is a file its owner may
// read and write and everyone else read, and every folder one that everyone
// may enter: the parts copied from the template, a folder entry of a
// template packed with its folders, and the parts the converter adds.
void TestTemplateToDocx::entriesUnpackReadable()
{
    using F = DocxFixture;
    addPhotos(1);
    DocxFixture fixture;
    fixture.body = F::table({ F::row({ F::cell(F::paragraph(F::run("&lt;#НОМЕР_СТРОКИ#&gt;"))),
        F::cell(F::paragraph(F::picture("photo-in-table-0.jpg", "rId8"))) }) });
    // A folder entry with a trailing slash, as archivers write when they pack folders.
    fixture.parts << qMakePair(QStringLiteral("word/media/"), QByteArray());
    fixture.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"));
    fixture.media << qMakePair(QStringLiteral("image1.jpeg"), F::jpeg(8, 8, 0));
    DocxPackage document;
    QVERIFY(convert(fixture, document, "modes.docx"));

    // 100644 is a regular file that its owner may write and everyone may read; 40755 is a folder
    // everyone may enter. The list also fixes the order of the entries.
    QCOMPARE(zipEntryModes(path("modes.docx")),
        QStringList({ "_rels/.rels 100644", "word/document.xml 100644", "word/media/ 40755",
            "word/media/image1.jpeg 100644", "word/media/km-photo0.jpg 100644",
            "[Content_Types].xml 100644", "word/_rels/document.xml.rels 100644" }));
}

QTEST_MAIN(TestTemplateToDocx)
#include "tst_templatetodocx.moc"
