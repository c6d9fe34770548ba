/*
 * Unit tests for the DOCX helpers: the element scanner XmlElement::end, the drawing search,
 * content-type patch and relationship builder of DocxParts, and the SAX handlers that collect
 * picture placeholders and image relationships. Data-driven slots take their rows from the
 * matching _data slot. The handler tests build small documents with drawing and document, feed
 * them to parse, then query the handler by relationship id.
 */
#include "templates/docx/docxparts.h"
#include "templates/docx/docxpicshandler.h"
#include "templates/docx/docxrelshandler.h"
#include "templates/docx/xmlelement.h"

#include <QtTest>

QT_WARNING_DISABLE_DEPRECATED

namespace {

// The handler receives both content and error callbacks, and each test judges the parse by what
// the handler collected.
void parse(const QString& xml, QXmlDefaultHandler& handler)
{
    QXmlInputSource source;
    source.setData(xml.toUtf8());
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    reader.parse(&source);
}

const char* namespaces
    = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A drawing of one or more pictures as a word processor writes it.
QString drawing(const QList<QPair<QString, QString>>& pictures)
{
    // All pictures go into one graphicData of one drawing, forming the group the picture tests
    // rely on; descriptions are HTML-escaped, ids are inserted as given.
    QString pics;
    for (const auto& p : pictures)
        pics += QStringLiteral(
            "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"x\" descr=\"%1\"/>"
            "</pic:nvPicPr><pic:blipFill><a:blip r:embed=\"%2\" cstate=\"print\"/>"
            "</pic:blipFill></pic:pic>")
                    .arg(p.first.toHtmlEscaped(), p.second);
    return QStringLiteral("<w:drawing><wp:inline><a:graphic><a:graphicData>%1</a:graphicData>"
                          "</a:graphic></wp:inline></w:drawing>")
        .arg(pics);
}

QString document(const QString& body)
{
    return QStringLiteral("<w:document %1><w:body><w:p><w:r>%2</w:r></w:p></w:body></w:document>")
        .arg(QLatin1String(namespaces), body);
}

} // namespace

class TestDocxParts : public QObject {
    Q_OBJECT

private slots:
    void elementEnd_data();
    void elementEnd();
    void findDrawing_data();
    void findDrawing();
    void jpgDefault_data();
    void jpgDefault();
    void placeholderKinds_data();
    void placeholderKinds();
    void picturesOfOneDrawing();
    void imageRelationships();
};

void TestDocxParts::elementEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("element");

    // Each row's expected element is the prefix of text up to and including the end tag that
    // closes the element starting at offset 0.
    QTest::newRow("plain row") << "<w:tr w:rsidR=\"1\"><w:tc/></w:tr><w:tr/></w:tbl>"
                               << "<w:tr w:rsidR=\"1\"><w:tc/></w:tr>";
    // A nested element of the same name must not end the outer one: the inner end tag closes the
    // nested row, and the outer end comes later.
    QTest::newRow("nested table in a cell")
        << "<w:tr><w:tc><w:tbl><w:tr><w:tc/></w:tr></w:tbl></w:tc><w:trPr/></w:tr><w:tr/>"
        << "<w:tr><w:tc><w:tbl><w:tr><w:tc/></w:tr></w:tbl></w:tc><w:trPr/></w:tr>";
    QTest::newRow("paragraph in a text box")
        << "<w:p><w:r><w:txbxContent><w:p><w:pPr/></w:p></w:txbxContent></w:r></w:p><w:p/>"
        << "<w:p><w:r><w:txbxContent><w:p><w:pPr/></w:p></w:txbxContent></w:r></w:p>";
    QTest::newRow("empty-element tag") << "<w:p/><w:p>x</w:p>"
                                       << "<w:p/>";
    QTest::newRow("quoted brackets and comment")
        << "<w:p a=\"</w:p>\" b='>'><!-- </w:p> --><w:t>a</w:t></w:p>tail"
        << "<w:p a=\"</w:p>\" b='>'><!-- </w:p> --><w:t>a</w:t></w:p>";
    QTest::newRow("text template markers") << "<p>a<p>b</p>c</p>d</p>"
                                           << "<p>a<p>b</p>c</p>";
    // A < followed by a space is plain text, not a start tag.
    QTest::newRow("stray bracket in plain text") << "<p>a < b</p>c</p>"
                                                 << "<p>a < b</p>";
    // A missing end tag, or text that does not begin with '<', yields a negative result, compared
    // as an empty string.
    QTest::newRow("no end tag") << "<w:tr><w:tc></w:tc>"
                                << "";
    QTest::newRow("no start tag") << "w:tr></w:tr>"
                                  << "";
}

void TestDocxParts::elementEnd()
{
    QFETCH(QString, text);
    QFETCH(QString, element);

    const int end = XmlElement::end(text, 0);
    // A negative end becomes a null string, matching the empty expected element.
    QCOMPARE(end < 0 ? QString() : text.left(end), element);
}

void TestDocxParts::findDrawing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("rid");

    // findDrawing reports the first w:drawing element at or after from, with the first a:blip
    // r:embed that is not inside a nested text box as its rid.
    const QString picture = drawing({ { "photo-0.jpg", "rId5" } });
    QTest::newRow("picture") << "<w:r>" + picture + "</w:r>" << 0 << picture << "rId5";
    const QString chart = "<w:drawing><wp:inline><c:chart r:id=\"rId9\"/></wp:inline></w:drawing>";
    QTest::newRow("chart has no picture") << chart + picture << 0 << chart << "";
    // Starting at 1 skips the chart's drawing at 0 and finds the picture after it.
    QTest::newRow("search starts at from") << chart + picture << 1 << picture << "rId5";
    const QString linked = "<w:drawing><a:blip r:link=\"rId3\"/><a:blip a=\"1\"\n r:embed='rId4'/>"
                           "</w:drawing>";
    // r:link is not an embedded picture, so the rid comes from the second blip, quoted with
    // apostrophes and preceded by a newline.
    QTest::newRow("first embedded picture, either quote") << linked << 0 << linked << "rId4";
    const QString textBox = "<w:drawing><wps:txbx><w:txbxContent><w:p><w:r>" + picture
        + "</w:r></w:p></w:txbxContent></wps:txbx></w:drawing>";
    // From 0 the outer drawing is found, but a picture inside its text box gives it no rid; from 1
    // the search finds the inner drawing itself.
    QTest::newRow("text box keeps its own nothing") << textBox << 0 << textBox << "";
    QTest::newRow("picture inside a text box") << textBox << 1 << picture << "rId5";
    QTest::newRow("blipFill is no picture")
        << "<w:drawing><a:blipFill r:embed=\"rId1\"/></w:drawing>" << 0
        << "<w:drawing><a:blipFill r:embed=\"rId1\"/></w:drawing>"
        << "";
    // Only the exact element name w:drawing counts, and a drawing without an end tag is not found.
    QTest::newRow("drawingGrid is no drawing") << "<w:drawingGrid/>" << 0 << ""
                                               << "";
    QTest::newRow("unclosed drawing") << "<w:drawing><a:blip r:embed=\"rId1\"/>" << 0 << ""
                                      << "";
}

void TestDocxParts::findDrawing()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QString, element);
    QFETCH(QString, rid);

    DocxParts::Drawing d;
    QCOMPARE(DocxParts::findDrawing(text, from, d), !element.isEmpty());
    if (element.isEmpty())
        return;
    // start and end delimit the whole element; embedPos and embedLength point at the rid value
    // inside text, so it can be replaced in place.
    QCOMPARE(text.mid(d.start, d.end - d.start), element);
    QCOMPARE(d.rid, rid);
    if (!rid.isEmpty())
        QCOMPARE(text.mid(d.embedPos, d.embedLength), rid);
}

void TestDocxParts::jpgDefault_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray head
        = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
          "content-types\"><Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>";
    // The jpg default goes right before </Types>; a JPG declaration in any case already counts,
    // and a part without </Types> is returned unchanged.
    QTest::newRow("added before the end")
        << head + "</Types>"
        << head + "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/></Types>";
    const QByteArray withJpg
        = head + "<Default Extension=\"JPG\" ContentType=\"image/jpeg\"/></Types>";
    QTest::newRow("declared already") << withJpg << withJpg;
    QTest::newRow("no end tag") << head << head;
}

void TestDocxParts::jpgDefault()
{
    QFETCH(QByteArray, part);
    QFETCH(QByteArray, expected);
    QCOMPARE(DocxParts::withJpgDefault(part), expected);
}

void TestDocxParts::placeholderKinds_data()
{
    QTest::addColumn<QString>("descr");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");

    QTest::newRow("photograph") << "photo-1.jpg" << int(DocxPicsHandler::PHOTO) << 1;
    QTest::newRow("path before the name")
        << "C:\\pictures\\photo-3.jpg" << int(DocxPicsHandler::PHOTO) << 3;
    QTest::newRow("graph") << "graphic-0.jpg" << int(DocxPicsHandler::GRAPHIC) << 0;
    QTest::newRow("logo") << "appraiserLogo-2.jpg" << int(DocxPicsHandler::LOGO) << 2;
    // photo-in-table-N is its own kind, counted as a column, and does not also count as a
    // photograph.
    QTest::newRow("row photograph is no photograph")
        << "photo-in-table-2.jpg" << int(DocxPicsHandler::PHOTO_IN_TABLE) << 2;
    QTest::newRow("ordinary picture") << "Рисунок 1" << int(DocxPicsHandler::UNKNOWN) << -1;
    // The extension must be .jpg and the number must fit an int, or the picture is UNKNOWN with -1
    // from every getter.
    QTest::newRow("stored as png") << "photo-1.png" << int(DocxPicsHandler::UNKNOWN) << -1;
    QTest::newRow("number too long for an int")
        << "photo-99999999999.jpg" << int(DocxPicsHandler::UNKNOWN) << -1;
}

void TestDocxParts::placeholderKinds()
{
    QFETCH(QString, descr);
    QFETCH(int, kind);
    QFETCH(int, number);

    DocxPicsHandler handler;
    parse(document(drawing({ { descr, "rId7" } })), handler);
    const QString id = "rId7";
    // Indexed by kind value, so slot 0 is a filler and the getters follow the enum from PHOTO to
    // PHOTO_IN_TABLE; the expected kind's getter must give the number and every other getter -1.
    const int found[] = { -1, handler.getPhotoIDX(id), handler.getGraphicIDX(id),
        handler.getLogoIDX(id), handler.getPhotoInTableColumn(id) };
    for (int k = DocxPicsHandler::PHOTO; k <= DocxPicsHandler::PHOTO_IN_TABLE; ++k)
        QCOMPARE(found[k], k == kind ? number : -1);
}

void TestDocxParts::picturesOfOneDrawing()
{
    DocxPicsHandler handler;
    // The second picture of a group has an ordinary description and is taken
    // for the kind and number of the first; a later drawing starts afresh.
    parse(document(drawing({ { "graphic-1.jpg", "rId1" }, { "x", "rId2" } })
              + drawing({ { "x", "rId3" }, { "photo-in-table-0.jpg", "rId4" } })
              + drawing({ { "photo-0.jpg", "rId5" } }) + drawing({ { "photo-4.jpg", "rId5" } })),
        handler);
    // rId2's ordinary description takes graphic 1 from rId1 in the same drawing; rId3 comes first
    // in its drawing and has nothing to inherit, while rId4 is table column 0.
    QCOMPARE(handler.getGraphicIDX("rId1"), 1);
    QCOMPARE(handler.getGraphicIDX("rId2"), 1);
    QCOMPARE(handler.getPhotoIDX("rId3"), -1);
    QCOMPARE(handler.getPhotoInTableColumn("rId3"), -1);
    QCOMPARE(handler.getPhotoInTableColumn("rId4"), 0);
    // rId5 is described twice; the later drawing's photo-4 wins.
    QCOMPARE(handler.getPhotoIDX("rId5"), 4);

    // addPhotoRID records an id without parsing, and clear forgets both parsed and added ids.
    handler.addPhotoRID(9, "kmId0");
    QCOMPARE(handler.getPhotoIDX("kmId0"), 9);
    handler.clear();
    QCOMPARE(handler.getGraphicIDX("rId1"), -1);
    QCOMPARE(handler.getPhotoIDX("kmId0"), -1);
}

void TestDocxParts::imageRelationships()
{
    DocxRelsHandler handler;
    const QString image
        = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
    parse(
        QStringLiteral(
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"%1\" Target=\"media/image1.jpeg\"/>"
            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rId3\" Type=\"%1\" Target=\"media/image2.png\"/>"
            "<Relationship Id=\"rId4\" Type=\"%1\" Target=\"media/image1.jpeg\"/>"
            "</Relationships>")
            .arg(image),
        handler);
    QString rid = "x";
    // rId1 and rId4 share a target and the later one is returned; a non-image relationship such as
    // styles.xml gives an empty id.
    QCOMPARE(handler.getRID("media/image1.jpeg", rid), QStringLiteral("rId4"));
    QCOMPARE(handler.getRID("media/image2.png", rid), QStringLiteral("rId3"));
    QVERIFY(handler.getRID("styles.xml", rid).isEmpty());

    QString element = DocxParts::imageRelationship("kmId3", "media/km-photo2.jpg");
    QCOMPARE(element,
        "<Relationship Id=\"kmId3\" Type=\"" + image + "\" Target=\"media/km-photo2.jpg\" />");
    handler.clear();
    // Parsed again without the relationships namespace, the built element is still found by its
    // target.
    parse("<Relationships>" + element + "</Relationships>", handler);
    QCOMPARE(handler.getRID("media/km-photo2.jpg", rid), QStringLiteral("kmId3"));
}

QTEST_GUILESS_MAIN(TestDocxParts)
#include "tst_docxparts.moc"
