/*
 * These tests cover the PhotoGallery held by an EvaluationTagStorage. Adding a file scales large
 * pictures down to at most 1200 pixels per side, keeping the aspect ratio. Small JPEG files are
 * kept byte for byte and other pictures are re-encoded to JPEG. Unreadable or missing files are
 * ignored. A chosen photo can be moved to the front or deleted, and only accepted changes set the
 * modified flag. init gives each row a fresh directory and storage. Photos from fillFive are told
 * apart by width, which order() reads back as an index.
 */
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/photogallery.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The bytes are decoded from memory with QImageReader. The format is read before decoding and
// comes from the content itself, so it shows what the stored data really is.
QSize decodedSize(const QByteArray& data, QByteArray* format = nullptr)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read().size();
}

} // namespace

class TestPhotoGallery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addScalesLargePictures_data();
    void addScalesLargePictures();
    void addKeepsOrMakesJpegData_data();
    void addKeepsOrMakesJpegData();
    void fileThatIsNoPictureChangesNothing_data();
    void fileThatIsNoPictureChangesNothing();
    void titlePhotoMovesToFront_data();
    void titlePhotoMovesToFront();
    void deletion_data();
    void deletion();
    void emptyGallery();

private:
    // Every call writes picture.<format> into the temporary directory, so a later call with the
    // same format overwrites it. A failed save only warns and still returns the path.
    QString writePicture(const QSize& size, const char* format);
    // Five photographs told apart by their widths 100 to 104.
    void fillFive();
    QList<int> order() const;

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<EvaluationTagStorage> store;
};

// QtTest calls init before every test function and every data row, so no row sees photos added by
// another.
void TestPhotoGallery::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    store.reset(new EvaluationTagStorage);
}

QString TestPhotoGallery::writePicture(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir->filePath(QStringLiteral("picture.%1").arg(QString::fromLatin1(format)));
    if (!image.save(path, format))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

void TestPhotoGallery::fillFive()
{
    for (int i = 0; i < 5; ++i) {
        QPixmap picture(100 + i, 10);
        picture.fill(QColor::fromHsv(i * 60, 255, 255));
        // Photos go straight into the storage as pixmaps, bypassing the file path that AddPhoto
        // takes.
        store->addPhoto(picture);
    }
}

// Subtracting 100 from each width turns the gallery's current order into the list of original
// indices, for example {3, 0, 1, 2, 4}.
QList<int> TestPhotoGallery::order() const
{
    QList<int> widths;
    PhotoGallery& gallery = store->getPhotoGallery();
    QPixmap picture;
    for (int i = 0; i < gallery.getCount(); ++i)
        widths << gallery.getPhoto(i, picture).width() - 100;
    return widths;
}

// The longer side is capped at 1200 with the ratio kept: 3000×2000 becomes 1200×800. For 600×1201
// the width becomes 600 × 1200 / 1201 ≈ 599.5, which is expected as 600. Pictures within 1200 on
// both sides keep their size.
void TestPhotoGallery::addScalesLargePictures_data()
{
    QTest::addColumn<QSize>("given");
    QTest::addColumn<QSize>("stored");

    QTest::newRow("landscape") << QSize(3000, 2000) << QSize(1200, 800);
    QTest::newRow("portrait") << QSize(2000, 3000) << QSize(800, 1200);
    QTest::newRow("square") << QSize(2000, 2000) << QSize(1200, 1200);
    QTest::newRow("limit wide, small high") << QSize(1200, 1000) << QSize(1200, 1000);
    QTest::newRow("just too high") << QSize(600, 1201) << QSize(600, 1200);
    QTest::newRow("small") << QSize(320, 240) << QSize(320, 240);
}

void TestPhotoGallery::addScalesLargePictures()
{
    QFETCH(QSize, given);
    QFETCH(QSize, stored);

    PhotoGallery& gallery = store->getPhotoGallery();
    gallery.AddPhoto(writePicture(given, "png"));

    QCOMPARE(gallery.getCount(), 1);
    QPixmap picture;
    QCOMPARE(gallery.getPhoto(0, picture).size(), stored);
    QVERIFY(gallery.isModified());
    QByteArray jpeg;
    // The stored JPEG data must decode to the same size as the stored pixmap.
    QCOMPARE(decodedSize(gallery.getPhotoJpeg(0, jpeg)), stored);
}

void TestPhotoGallery::addKeepsOrMakesJpegData_data()
{
    QTest::addColumn<QSize>("given");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("fileBytesKept");

    // Only a JPEG small enough to need no scaling keeps its file bytes. Scaled JPEGs and PNGs are
    // re-encoded. Every case must decode as "jpeg".
    QTest::newRow("small JPEG kept as it is") << QSize(640, 480) << QByteArray("jpg") << true;
    QTest::newRow("large JPEG encoded after scaling") << QSize(2400, 1600) << QByteArray("jpg") << false;
    QTest::newRow("PNG encoded as JPEG") << QSize(640, 480) << QByteArray("png") << false;
}

void TestPhotoGallery::addKeepsOrMakesJpegData()
{
    QFETCH(QSize, given);
    QFETCH(QByteArray, format);
    QFETCH(bool, fileBytesKept);

    const QString path = writePicture(given, format.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray fileBytes = file.readAll();

    PhotoGallery& gallery = store->getPhotoGallery();
    gallery.AddPhoto(path);
    QByteArray jpeg;
    gallery.getPhotoJpeg(0, jpeg);

    QCOMPARE(jpeg == fileBytes, fileBytesKept);
    QByteArray decodedFormat;
    QPixmap picture;
    QCOMPARE(decodedSize(jpeg, &decodedFormat), gallery.getPhoto(0, picture).size());
    QCOMPARE(decodedFormat, QByteArray("jpeg"));
}

void TestPhotoGallery::fileThatIsNoPictureChangesNothing_data()
{
    QTest::addColumn<bool>("modifiedBefore");
    QTest::newRow("unmodified") << false;
    QTest::newRow("modified") << true;
}

// Neither a text file named .jpg nor a missing path adds a photo. The modified flag keeps its
// earlier value whether it was false or true.
void TestPhotoGallery::fileThatIsNoPictureChangesNothing()
{
    QFETCH(bool, modifiedBefore);

    const QString path = dir->filePath(QStringLiteral("notes.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture\n");
    file.close();

    PhotoGallery& gallery = store->getPhotoGallery();
    gallery.setModified(modifiedBefore);
    gallery.AddPhoto(path);
    gallery.AddPhoto(dir->filePath(QStringLiteral("missing.jpg")));
    QCOMPARE(gallery.getCount(), 0);
    QCOMPARE(gallery.isModified(), modifiedBefore);
}

// The chosen photo moves to the front and the others keep their order. An out-of-range index is
// rejected and changes nothing. Index 0 is accepted, and the test expects it to mark the gallery
// modified.
void TestPhotoGallery::titlePhotoMovesToFront_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("third of five") << 3 << true << QList<int>{3, 0, 1, 2, 4};
    QTest::newRow("last") << 4 << true << QList<int>{4, 0, 1, 2, 3};
    QTest::newRow("already title") << 0 << true << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("index equal to count") << 5 << false << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("negative index") << -1 << false << QList<int>{0, 1, 2, 3, 4};
}

void TestPhotoGallery::titlePhotoMovesToFront()
{
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, expected);

    fillFive();
    PhotoGallery& gallery = store->getPhotoGallery();
    QByteArray chosen;
    // The data is fetched before the move, so it can be compared with what sits at the front
    // afterwards.
    gallery.getPhotoJpeg(index, chosen);

    QCOMPARE(gallery.setTitlePhoto(index), accepted);
    QCOMPARE(order(), expected);
    QCOMPARE(gallery.isModified(), accepted);
    QPixmap title;
    QCOMPARE(gallery.getTitlePhoto(title).width(), 100 + expected.first());
    // The saved data travels with its picture.
    QByteArray first;
    if (accepted)
        QCOMPARE(gallery.getPhotoJpeg(0, first), chosen);
}

// Deletion closes the gap while keeping order. An index out of range deletes nothing and returns
// false.
void TestPhotoGallery::deletion_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("title photo") << 0 << true << QList<int>{1, 2, 3, 4};
    QTest::newRow("middle") << 2 << true << QList<int>{0, 1, 3, 4};
    QTest::newRow("last") << 4 << true << QList<int>{0, 1, 2, 3};
    QTest::newRow("index equal to count") << 5 << false << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("negative index") << -1 << false << QList<int>{0, 1, 2, 3, 4};
}

void TestPhotoGallery::deletion()
{
    QFETCH(int, index);
    QFETCH(bool, deleted);
    QFETCH(QList<int>, expected);

    fillFive();
    PhotoGallery& gallery = store->getPhotoGallery();
    QCOMPARE(gallery.delPhoto(index), deleted);
    QCOMPARE(order(), expected);
    // Else closing the program would not offer to save the deletion.
    QCOMPARE(gallery.isModified(), deleted);
}

// Each output buffer is filled first: a non-null 5×5 pixmap and a byte array holding "x". An empty
// gallery must therefore actively clear them to pass the test.
void TestPhotoGallery::emptyGallery()
{
    PhotoGallery& gallery = store->getPhotoGallery();
    QPixmap picture(5, 5);
    QVERIFY(gallery.getTitlePhoto(picture).isNull());
    picture = QPixmap(5, 5);
    QVERIFY(gallery.getPhoto(0, picture).isNull());
    QByteArray jpeg("x");
    QVERIFY(gallery.getPhotoJpeg(0, jpeg).isEmpty());
    QVERIFY(!gallery.setTitlePhoto(0));
    QVERIFY(!gallery.isModified());
}

QTEST_MAIN(TestPhotoGallery)
#include "tst_photogallery.moc"
