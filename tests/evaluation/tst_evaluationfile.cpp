/*
 * Qt Test cases for evaluation files, which are ZIP containers holding version.txt, a tag_list.txt
 * of name=value lines and photo/photoN.jpg entries. The files are written and read through
 * Torvane's save and load on a Store that derives from EvaluationTagStorage. init() builds a fresh
 * temporary folder, store and Torvane before each test, and cleanup() deletes them and resets the
 * default locale, so no test sees another's files, tags or locale. Containers the program writes
 * are checked with the external unzip tool, while hand-made containers come from zipArchive and
 * are fed to load(). The cases cover the parsing rules, malformed and oversized input, photograph
 * bytes kept across saves, failed saves, approach plug-ins' lines, and numbers under different
 * locales.
 */
#include "evaluation/evaluationtagstorage.h"
#include "fakeapproach.h"
#include "failingdevice.h"
#include "ziparchive.h"
#include "evaluation/manualanalyze.h"
#include "evaluation/photogallery.h"
#include "evaluation/torvane.h"
#include "base/real.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"
#include "records/vehicle.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Grain keeps the JPEG data of a picture of this size large.
QPixmap noisy(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed 11 gives the same noise on every run; OR-ing in 0xff000000 keeps the alpha
    // byte opaque, as Format_RGB32 expects.
    QRandomGenerator rng(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, rng.generate() | 0xff000000u);
    return QPixmap::fromImage(image);
}

// Encodes a single-colour picture as JPEG in memory; each test picture gets its own size, so its
// decoded size identifies it later.
QByteArray jpeg(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}

// In-memory JPEG of noisy(): bytes that are large and unlike any flat-colour picture's.
QByteArray noisyJpeg(int width, int height)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    noisy(width, height).save(&buffer, "JPG");
    return data;
}

// A JPEG whose frame header claims another size: the data of a small picture
// behind a header no photograph of the program has.
QByteArray jpegClaiming(QByteArray data, quint16 width, quint16 height)
{
    // 0xFF 0xC0 is the JPEG baseline start-of-frame marker; after it come a two-byte length and a
    // one-byte precision, so the height is at offsets 5 and 6 and the width at 7 and 8,
    // big-endian. Without the marker, an empty array is returned.
    const int frame = data.indexOf("\xff\xc0");
    if (frame < 0)
        return QByteArray();
    // For a height of 6000, that is 0x1770: byte 5 gets 0x17 and byte 6 gets 0x70.
    data[frame + 5] = static_cast<char>(height >> 8);
    data[frame + 6] = static_cast<char>(height & 0xff);
    data[frame + 7] = static_cast<char>(width >> 8);
    data[frame + 8] = static_cast<char>(width & 0xff);
    return data;
}

// True only if the whole array was written; a short write counts as a failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file look
// the same to callers.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Info-ZIP's unzip reads what we wrote, so the check does not go through
// the library that wrote it.
QByteArray unzip(const QStringList& args)
{
    // unzip is looked up on PATH. A timeout after 30 s or a non-zero exit returns a text starting
    // with "unzip failed: ", which then fails whatever comparison the caller makes.
    QProcess proc;
    proc.start(QStringLiteral("unzip"), args);
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return QByteArray("unzip failed: ") + proc.readAllStandardError();
    return proc.readAllStandardOutput();
}

// Makes writeContainer callable from the device tests and adds a way to list the tags a test asks
// for by name.
class Store : public EvaluationTagStorage
{
public:
    using EvaluationTagStorage::writeContainer;

    // "name=value" of each present tag among `names`, sorted.
    QStringList tags() const
    {
        // Relies on getTag giving a null string for a missing tag and a non-null one, possibly
        // empty, for a present tag, so "B=" appears for an empty value. Sorting matches the key
        // order of a QVariantMap, and duplicate names collapse.
        QStringList all;
        for (const QString& name : names) {
            QString value;
            if (!getTag(name, value).isNull())
                all << name + QLatin1Char('=') + value;
        }
        all.removeDuplicates();
        all.sort();
        return all;
    }

    // Names a test looks for; the store itself does not list its tags.
    QStringList names;
};

} // namespace

class TestEvaluationFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEvaluationContainer();
    void handMadeContainers_data();
    void handMadeContainers();
    void hostileContainers_data();
    void hostileContainers();
    void hugeTagList_data();
    void hugeTagList();
    void savedEvaluationReadsBackWhole_data();
    void savedEvaluationReadsBackWhole();
    void photographsDecodedWhenShown();
    void valuesAndPhotosRoundTrip();
    void entriesUnpackReadable();
    void approachLines();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void failedSaveReasonInTheUsersLanguage();
    void failingDevice_data();
    void failingDevice();
    void loadedStateFollowsSuccess();
    void numbersAcrossLocales_data();
    void numbersAcrossLocales();
    void earlierFilesReadInEveryLocale_data();
    void earlierFilesReadInEveryLocale();
    void numbersOfTheSessionInItsLocale();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    QStringList tagLines(const QString& file) const;

    // Recreated for each test by init() and freed by cleanup(); tv is built on *store, and
    // cleanup() deletes tv before that store.
    QTemporaryDir* dir = nullptr;
    Store* store = nullptr;
    Torvane* tv = nullptr;
};

void TestEvaluationFile::initTestCase()
{
    // Loading filters the vehicle catalogs, which live in the catalog database.
    QStandardPaths::setTestModeEnabled(true);
}

void TestEvaluationFile::init()
{
    // A fresh temporary folder for each test; it is removed with its contents when cleanup()
    // deletes it.
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    store = new Store;
    tv = new Torvane(*store);
}

void TestEvaluationFile::cleanup()
{
    // Tests change the default locale; resetting it to C here keeps the next test from inheriting
    // it.
    QLocale::setDefault(QLocale::c());
    delete tv;
    delete store;
    delete dir;
}

// Splits on line feeds, so a tag list ending with a line feed gives a final empty element.
QStringList TestEvaluationFile::tagLines(const QString& file) const
{
    return QString::fromUtf8(unzip({QStringLiteral("-p"), file, QStringLiteral("tag_list.txt")}))
        .split(QLatin1Char('\n'));
}

void TestEvaluationFile::newEvaluationContainer()
{
    const QString file = path(QStringLiteral("new.kmd"));
    store->setTag(QStringLiteral("ОЦЕНЩИК_1"), QStringLiteral("Иванов"));
    QVERIFY(tv->save(file));

    // -Z1 lists only the entry names, in container order: version.txt comes before tag_list.txt,
    // and there are no photo entries without photographs.
    QCOMPARE(unzip({QStringLiteral("-Z1"), file}), QByteArray("version.txt\ntag_list.txt\n"));
    // -tq tests every entry quietly; its report begins with "No errors" when all of them pass.
    QVERIFY(unzip({QStringLiteral("-tq"), file}).startsWith("No errors"));
    const QString listing = QString::fromLatin1(unzip({QStringLiteral("-v"), file}));
    // Two "Defl:N" marks in the verbose listing mean both entries are stored deflated at normal
    // compression.
    QCOMPARE(listing.count(QStringLiteral("Defl:N")), 2);
    // The version entry's content is compared exactly, including its final line feed.
    QCOMPARE(unzip({QStringLiteral("-p"), file, QStringLiteral("version.txt")}), QByteArray("VERSION=1.1\nEDITION=KMV\n"));

    const QStringList lines = tagLines(file);
    // The list opens with these five contract lines, each empty, since only ОЦЕНЩИК_1 was set.
    QCOMPARE(lines.mid(0, 5),
             (QStringList{QStringLiteral("НОМЕР_ДОГОВОРА="), QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА="),
                          QStringLiteral("СТОИМОСТЬ_УСЛУГ="), QStringLiteral("МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА="),
                          QStringLiteral("НОМЕР_БАНКОВСКОЙ_ГАРАНТИИ=")}));
    // Each writer's first line, in the order of the writers.
    const QStringList firstLines{
        QStringLiteral("ЦЕЛЬ_ОЦЕНКИ="), QStringLiteral("ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА="),
        QStringLiteral("ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА-ОПРЕДЕЛЕНИЕ="), QStringLiteral("ТИП_ТС="),
        QStringLiteral("СТОИМОСТЬ_ВОССТ_РЕМОНТА="), QStringLiteral("АНАЛИЗ_РЫНКА="),
        QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_1="), QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ=")};
    // Each writer's first line must come after the previous one's; starting at 4 makes the first
    // one follow the five opening lines at indices 0 to 4.
    int previous = 4;
    for (const QString& first : firstLines) {
        int at = -1;
        // at is reset to -1 on every line that does not match, and the loop stops at the first
        // match, so an absent name leaves -1 and QVERIFY2 reports that name.
        for (int i = 0; i < lines.size() && at < 0; ++i)
            at = lines.at(i).startsWith(first) ? i : -1;
        QVERIFY2(at > previous, qPrintable(first));
        previous = at;
    }
    // Every line ends with a line feed, the last one too.
    QCOMPARE(lines.last(), QString());
    // The second-last element is the last real line, so ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ= closes the list.
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ="));
}

void TestEvaluationFile::handMadeContainers_data()
{
    // Columns: the entry names and contents zipped in that order, the tags expected after load,
    // names that must be absent, and the expected photograph sizes in load order.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("contents");
    QTest::addColumn<QVariantMap>("tags");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QStringList>("photos");

    const QStringList list{QStringLiteral("tag_list.txt")};
    const QByteArray red = jpeg(10, 10, qRgb(255, 0, 0));
    const QByteArray green = jpeg(20, 20, qRgb(0, 255, 0));
    const QByteArray blue = jpeg(30, 30, qRgb(0, 0, 255));

    // In the file, a doubled backslash reads as one, backslash-n as a line feed and backslash-r as
    // a carriage return, while backslash-t and a trailing lone backslash stay as written.
    QTest::newRow("escapes")
        << list << QByteArrayList{"A=a\\\\b\\nc\\rd\nPATH=C:\\\\new\\\\file\nB=x\\ty\\\n"}
        << QVariantMap{{"A", "a\\b\nc\rd"}, {"PATH", "C:\\new\\file"}, {"B", "x\\ty\\"}}
        << QStringList() << QStringList();
    // Values lose leading and trailing blanks, tabs included, but names keep theirs, so "NAME "
    // and " C" are stored with their spaces and plain NAME and C do not exist.
    QTest::newRow("blanks around values and names")
        << list << QByteArrayList{"A=   v w \t\nB=   \nNAME =v\n C=1\n"}
        << QVariantMap{{"A", "v w"}, {"B", ""}, {"NAME ", "v"}, {" C", "1"}}
        << QStringList{"NAME", "C"} << QStringList();
    // CR LF line ends read like LF; no carriage return is left in any value.
    QTest::newRow("carriage return and line feed line ends")
        << list << QByteArrayList{"A=1\r\nB=два\r\nC=\r\n"}
        << QVariantMap{{"A", "1"}, {"B", "два"}, {"C", ""}} << QStringList() << QStringList();
    // A repeated name overwrites the earlier value, so the later line wins.
    QTest::newRow("the last of a repeated name counts")
        << list << QByteArrayList{"A=1\nB=x\nA=2\n"}
        << QVariantMap{{"A", "2"}, {"B", "x"}} << QStringList() << QStringList();
    // An empty line, a line with an empty name, a line without "=" and a blank line are all
    // skipped. The empty name in absent checks that "=x" made no tag.
    QTest::newRow("lines that are not tags are skipped")
        << list << QByteArrayList{"\n=x\nno equals sign\n   \nA=1\n"}
        << QVariantMap{{"A", "1"}} << QStringList{"", "no equals sign", "   "} << QStringList();
    // Only the first "=" splits the name from the value, and a last line without a line feed still
    // reads.
    QTest::newRow("equals signs in the value, no line feed at the end")
        << list << QByteArrayList{"A=b=c\nB=2"}
        << QVariantMap{{"A", "b=c"}, {"B", "2"}} << QStringList() << QStringList();
    // The explicit length 12 keeps the zero byte in the data; the value is cut at it, and the next
    // line still reads.
    QTest::newRow("a zero byte ends the line's text")
        << list << QByteArrayList{QByteArray("A=ab\0cd\nB=1\n", 12)}
        << QVariantMap{{"A", "ab"}, {"B", "1"}} << QStringList() << QStringList();
    // An empty tag_list.txt still opens; version.txt's content does not become tags, and both
    // photographs load.
    QTest::newRow("an empty tag list: photographs only")
        << QStringList{"version.txt", "tag_list.txt", "photo/photo1.jpg", "photo/photo2.jpg"}
        << QByteArrayList{"VERSION=1.1\n", "", red, green}
        << QVariantMap() << QStringList{"VERSION"} << QStringList{"10x10", "20x20"};
    // Photographs load in the order their entries stand in the container, so photo3 comes first.
    QTest::newRow("photographs in container order, not by number")
        << QStringList{"photo/photo3.jpg", "tag_list.txt", "photo/photo1.jpg", "photo/photo2.jpg"}
        << QByteArrayList{blue, "A=1\n", red, green}
        << QVariantMap{{"A", "1"}} << QStringList() << QStringList{"30x30", "10x10", "20x20"};
    // Names are matched exactly and case-sensitively: notes.txt, Tag_List.txt, the upper-case
    // photo name and a photo folder nested deeper are all ignored.
    QTest::newRow("other entries are ignored")
        << QStringList{"notes.txt", "Tag_List.txt", "tag_list.txt", "PHOTO/PHOTO1.JPG", "images/photo/photo9.jpg"}
        << QByteArrayList{"X=1\n", "Y=1\n", "A=1\n", red, green}
        << QVariantMap{{"A", "1"}} << QStringList{"X", "Y"} << QStringList{"20x20"};
    // With tag_list.txt twice, only the later entry's tags remain; the first list's A is gone, not
    // merged.
    QTest::newRow("two tag lists: only the last one read counts")
        << QStringList{"tag_list.txt", "tag_list.txt"} << QByteArrayList{"A=1\n", "B=2\n"}
        << QVariantMap{{"B", "2"}} << QStringList{"A"} << QStringList();
}

void TestEvaluationFile::handMadeContainers()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, contents);
    QFETCH(QVariantMap, tags);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, photos);

    const QString file = path(QStringLiteral("hand.kmd"));
    QVERIFY(writeFile(file, zipArchive(names, contents)));
    QVERIFY(tv->load(file));

    // Looking up the absent names too makes tags() differ from expected if any of them is present.
    store->names = tags.keys() + absent;
    QStringList expected;
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        expected << it.key() + QLatin1Char('=') + it.value().toString();
    QCOMPARE(store->tags(), expected);

    QStringList sizes;
    // Decoded sizes identify the photographs, since each test picture has its own size.
    for (int i = 0; i < store->getPhotoCount(); ++i) {
        QPixmap picture;
        store->getPhoto(i, picture);
        sizes << QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    }
    QCOMPARE(sizes, photos);
}

void TestEvaluationFile::hostileContainers_data()
{
    // Columns: the raw file, whether load() succeeds, the tags present afterwards, the photograph
    // count, and the expected start of the error text.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QVariantMap>("tags");
    QTest::addColumn<int>("photos");
    // Part of the reason a refused load names (a bound, no tag list); empty
    // for the rest.
    QTest::addColumn<QString>("bound");

    const QByteArray photo = jpeg(8, 8, qRgb(1, 2, 3));
    const QByteArray good = zipArchive({"tag_list.txt", "photo/photo1.jpg"}, {"A=1\n", photo});

    QTest::newRow("not a container") << QByteArray("A=1\nB=2\n") << false << QVariantMap() << 0 << QString();
    QTest::newRow("empty file") << QByteArray() << false << QVariantMap() << 0 << QString();
    // Half a container lacks the directory at the end of a ZIP archive, so it cannot open.
    QTest::newRow("truncated container") << good.left(good.size() / 2) << false << QVariantMap() << 0 << QString();

    // Noise without "=" compresses poorly, so the middle of the container
    // lies well inside the tag list's data, past the first line.
    QByteArray noise = "A=1\n";
    // '>' plus 0 to 59 gives bytes 62 to 121, never '=' (61) or a line feed (10), so the noise
    // forms one line without '=' and adds no tag.
    QRandomGenerator rng(7);
    while (noise.size() < 200000)
        noise += static_cast<char>('>' + rng.bounded(60));
    QByteArray garbled = zipArchive({"tag_list.txt", "photo/photo1.jpg"}, {noise, photo});
    // XOR with 0x5a flips bits in 8 bytes at the middle of the container, inside the deflated tag
    // list and past its A=1 line.
    for (int i = garbled.size() / 2; i < garbled.size() / 2 + 8; ++i)
        garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);
    // Expected: the load succeeds, A read before the damage survives, the photograph loads and no
    // error text is set.
    QTest::newRow("damaged entry data") << garbled << true << QVariantMap{{"A", "1"}} << 1 << QString();

    // The entry that does not decode is not counted; the photograph after it still is.
    QTest::newRow("a picture entry that is not a picture")
        << zipArchive({"tag_list.txt", "photo/photo1.jpg", "photo/photo2.jpg"}, {"", "not a picture", photo}) << true << QVariantMap() << 1 << QString();
    // An XPM header claiming 60000 by 60000 pixels: the load succeeds, but that entry is not
    // counted as a photograph.
    QTest::newRow("a picture whose header promises billions of pixels")
        << zipArchive({"tag_list.txt", "photo/photo1.jpg"}, {"", "/* XPM */\nstatic char *x[] = {\n\"60000 60000 1 1\",\n\"a c #000000\",\n"})
        << true << QVariantMap() << 0 << QString();
    // A bound the program never reaches: the load fails and says which
    // bound, rather than report success with a photograph gone.
    QTest::newRow("a picture entry larger than any photograph")
        << zipArchive({"photo/photo1.jpg"}, {photo + QByteArray(65 * 1024 * 1024, '\0')}) << false << QVariantMap() << 0
        << QStringLiteral("photograph 1 is larger than");
    // Only C from the plain tag_list.txt becomes a tag and one photograph counts; the folder check
    // in the test shows nothing was written beside the file.
    QTest::newRow("names that climb out of the folder")
        << zipArchive({"../tag_list.txt", "/tmp/tag_list.txt", "../photo/photo1.jpg", "tag_list.txt"},
                     {"A=1\n", "B=1\n", photo, "C=1\n"})
        << true << QVariantMap{{"C", "1"}} << 1 << QString();
    // The second photograph's frame header claims 8000 by 6000 pixels. The whole load fails,
    // naming photograph 2, so the good first photograph and the tag A are not kept.
    QTest::newRow("a JPEG header beyond the pixel bound after a good photograph")
        << zipArchive({"tag_list.txt", "photo/photo1.jpg", "photo/photo2.jpg"}, {"A=1\n", photo, jpegClaiming(photo, 8000, 6000)})
        << false << QVariantMap() << 0 << QStringLiteral("photograph 2 has more than");
    // A repeated photograph name gives two photographs, not one.
    QTest::newRow("repeated picture entries")
        << zipArchive({"photo/photo1.jpg", "photo/photo1.jpg", "tag_list.txt"}, {photo, photo, ""}) << true << QVariantMap() << 2 << QString();

    // A ZIP archive that is no evaluation: without the tag list nothing of it
    // opens, whatever else it holds.
    const QString noTagList = QStringLiteral("the container holds no \"tag_list.txt\"");
    QTest::newRow("no tag list: photographs only")
        << zipArchive({"version.txt", "photo/photo1.jpg", "photo/photo2.jpg"}, {"VERSION=1.1\n", photo, photo})
        << false << QVariantMap() << 0 << noTagList;
    QTest::newRow("no tag list: an archive of other files")
        << zipArchive({"notes.txt", "data/A=1.csv"}, {"A=1\nB=2\n", "A=1\n"}) << false << QVariantMap() << 0 << noTagList;
    // Other letter case, a subfolder or an added suffix does not count as the tag list.
    QTest::newRow("no tag list: its name in other letters or folders")
        << zipArchive({"Tag_List.txt", "TAG_LIST.TXT", "old/tag_list.txt", "tag_list.txt.bak"}, {"A=1\n", "A=1\n", "A=1\n", "B=2\n"})
        << false << QVariantMap() << 0 << noTagList;
    // An empty archive fails too, but with no reason text, unlike the rows without a tag list.
    QTest::newRow("an empty archive") << zipArchive({}, {}) << false << QVariantMap() << 0 << QString();

    // "photoX" and the patched name have the same length, so replacing them in the raw bytes keeps
    // every offset. replace() patches every copy of the name in the archive, leaving a 0xff byte
    // that no UTF-8 text has.
    QByteArray badName = zipArchive({"photo/photoX.jpg", "tag_list.txt"}, {photo, "C=1\n"});
    badName.replace("photoX", "photo\xff");
    QTest::newRow("a name that is not UTF-8") << badName << true << QVariantMap{{"C", "1"}} << 1 << QString();
    // A's value is a cut-off UTF-8 sequence and must equal what QString::fromUtf8 makes of the
    // same bytes.
    QTest::newRow("tag lines that are not UTF-8")
        << zipArchive({"tag_list.txt"}, {"\xff\xfe=\xc3\x28\nA=\xe2\x82\nB=ok\n"})
        << true << QVariantMap{{"A", QString::fromUtf8("\xe2\x82")}, {"B", "ok"}} << 0 << QString();
}

void TestEvaluationFile::hostileContainers()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, opens);
    QFETCH(QVariantMap, tags);
    QFETCH(int, photos);
    QFETCH(QString, bound);

    // Whatever the file holds, the evaluation read before it is gone.
    store->setTag(QStringLiteral("OLD"), QStringLiteral("1"));
    const QString file = path(QStringLiteral("hostile.kmd"));
    QVERIFY(writeFile(file, data));
    QCOMPARE(tv->load(file), opens);
    // isLoaded() must match load()'s result in every row.
    QCOMPARE(tv->isLoaded(), opens);

    // OLD, A and B are always looked up, so a leftover or stray value among them makes the
    // comparison fail.
    store->names = tags.keys() << QStringLiteral("OLD") << QStringLiteral("A") << QStringLiteral("B");
    QStringList expected;
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        expected << it.key() + QLatin1Char('=') + it.value().toString();
    QCOMPARE(store->tags(), expected);
    QCOMPARE(store->getPhotoCount(), photos);
    // For rows with a bound, only the start of the reason is compared.
    if (bound.isEmpty())
        QCOMPARE(store->getFileError(), QString());
    else
        QVERIFY2(store->getFileError().startsWith(bound), qPrintable(store->getFileError()));
    // Nothing was unpacked anywhere.
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"hostile.kmd"});
}

// A tag list far longer than any real evaluation's still reads whole; only
// one beyond the reader's bound fails, saying so, and leaves nothing behind.
void TestEvaluationFile::hugeTagList_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lineSize");
    QTest::addColumn<bool>("opens");

    // 100 MB made of lines of a million characters must read whole; the second row is a single
    // line of 257 MB, over the reader's bound.
    QTest::newRow("100 MB read whole") << 100 * 1024 * 1024 << 1000 * 1000 << true;
    QTest::newRow("one line beyond the bound") << 257 * 1024 * 1024 << 257 * 1024 * 1024 << false;
}

void TestEvaluationFile::hugeTagList()
{
    QFETCH(int, size);
    QFETCH(int, lineSize);
    QFETCH(bool, opens);

    QByteArray list;
    // One reservation covers the whole list plus the first and last lines, so the hundreds of
    // megabytes are not reallocated as they grow.
    list.reserve(size + lineSize + 2000);
    list += "FIRST=1\n";
    // Every line has the same name, so one ИМЯ tag results, its value being lineSize x's.
    const QByteArray line = QByteArray("ИМЯ=") + QByteArray(lineSize, 'x') + '\n';
    while (list.size() < size)
        list += line;
    list += "LAST=1\n";
    const QString file = path(QStringLiteral("huge.kmd"));
    // The photograph entry after the list shows that a load this large still reaches later
    // entries.
    QVERIFY(writeFile(file, zipArchive({"tag_list.txt", "photo/photo1.jpg"}, {list, jpeg(4, 4, 0)})));
    // Frees the test's copy of the list before load runs.
    list.clear();

    QCOMPARE(tv->load(file), opens);
    QString value;
    if (opens) {
        QCOMPARE(store->getTag(QStringLiteral("FIRST"), value), QStringLiteral("1"));
        // Only the value's length is compared: lineSize characters, without the name and '='.
        QCOMPARE(store->getTag(QStringLiteral("ИМЯ"), value).size(), lineSize);
        QCOMPARE(store->getTag(QStringLiteral("LAST"), value), QStringLiteral("1"));
        QCOMPARE(store->getPhotoCount(), 1);
        QCOMPARE(store->getFileError(), QString());
    } else {
        // On failure nothing of the list remains, not even its first line.
        QVERIFY(store->getTag(QStringLiteral("FIRST"), value).isNull());
        QCOMPARE(store->getPhotoCount(), 0);
        QVERIFY2(store->getFileError().startsWith(QStringLiteral("the tag list is longer than")),
                 qPrintable(store->getFileError()));
    }
}

// What the program saved comes back whole: an analysis text of tens of
// megabytes with the tags after it, and more photographs than a load could
// once decode.
void TestEvaluationFile::savedEvaluationReadsBackWhole_data()
{
    QTest::addColumn<int>("analysisSize");
    QTest::addColumn<int>("photos");

    // 20 MB of analysis text in one row; 260 photographs of 1200 by 900 with a short text in the
    // other.
    QTest::newRow("an analysis text of tens of megabytes") << 20 * 1024 * 1024 << 1;
    QTest::newRow("more photographs than a load could decode") << 1000 << 260;
}

void TestEvaluationFile::savedEvaluationReadsBackWhole()
{
    QFETCH(int, analysisSize);
    QFETCH(int, photos);

    QString analysis = QStringLiteral("Анализ рынка.\n");
    const QString sentence = QStringLiteral("Рынок легковых автомобилей растёт. ");
    analysis.reserve(analysisSize + 100);
    // The loop overshoots analysisSize by at most one sentence, which the extra 100 reserved
    // characters cover together with the closing word.
    while (analysis.size() < analysisSize)
        analysis += sentence;
    analysis += QStringLiteral("Конец.");
    tv->getManualAnalyze().setText(analysis);
    tv->getManualAnalyze().setResume(QStringLiteral("Итог"));
    // This tag is the list's last line, so it reads back only if the long text before it did not
    // stop the read.
    store->setTag(QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ"), QStringLiteral("после анализа"));

    const QByteArray photo = jpeg(1200, 900, qRgb(90, 120, 150));
    QPixmap picture;
    QVERIFY(picture.loadFromData(photo));
    for (int i = 0; i < photos; ++i)
        QVERIFY(store->addPhoto(picture, photo));

    const QString file = path(QStringLiteral("whole.kmd"));
    QVERIFY(tv->save(file));
    tv->clear();
    QVERIFY(tv->load(file));

    QString text;
    // A mismatch is reported without printing both multi-megabyte texts, as QCOMPARE would.
    QVERIFY(tv->getManualAnalyze().getText(text) == analysis);
    QCOMPARE(tv->getManualAnalyze().getResume(text), QStringLiteral("Итог"));
    QCOMPARE(store->getTag(QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ"), text), QStringLiteral("после анализа"));
    QCOMPARE(store->getPhotoCount(), photos);
    QByteArray data;
    // The last photograph's stored bytes equal the JPEG it was added with, exactly.
    QCOMPARE(store->getPhotoJpeg(photos - 1, data), photo);
    QCOMPARE(store->getPhoto(photos - 1, picture).size(), QSize(1200, 900));
}

// A photograph is read as its bytes and decoded only when shown: one never
// shown goes into the next file as it came, and showing one changes neither
// what it shows nor what is saved.
void TestEvaluationFile::photographsDecodedWhenShown()
{
    // Two flat pictures and one noisy JPEG become photo1 to photo3, and a PNG stored under a .jpg
    // name becomes photo4.
    const QByteArrayList photos{jpeg(64, 48, qRgb(200, 10, 10)), jpeg(48, 64, qRgb(10, 200, 10)),
                                noisyJpeg(120, 90)};
    const QByteArray png = [] {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        noisy(30, 20).save(&buffer, "PNG");
        return data;
    }();
    const QString file = path(QStringLiteral("shown.kmd"));
    QVERIFY(writeFile(file, zipArchive({"tag_list.txt", "photo/photo1.jpg", "photo/photo2.jpg", "photo/photo3.jpg", "photo/photo4.jpg"},
                                      {"A=1\n", photos.at(0), photos.at(1), photos.at(2), png})));

    // A save straight after load, before any photograph is shown, must put each JPEG entry back
    // byte for byte.
    QVERIFY(tv->load(file));
    const QString never = path(QStringLiteral("never-shown.kmd"));
    QVERIFY(tv->save(never));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(unzip({QStringLiteral("-p"), never, QStringLiteral("photo/photo%1.jpg").arg(i + 1)}), photos.at(i));

    // Each picture is what decoding its bytes gives, whichever is shown
    // first and however often.
    for (int i : {2, 0, 2, 1, 3, 0}) {
        QPixmap expected;
        // Index 3 is the PNG; decoding the same bytes here gives the reference to compare pixel by
        // pixel.
        QVERIFY(expected.loadFromData(i < 3 ? photos.at(i) : png));
        QPixmap shown;
        QCOMPARE(tv->getPhotoGallery().getPhoto(i, shown).toImage(), expected.toImage());
    }
    // Showing the pictures, some of them twice, must not change the JPEG bytes saved afterwards
    // either.
    const QString shown = path(QStringLiteral("shown-again.kmd"));
    QVERIFY(tv->save(shown));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(unzip({QStringLiteral("-p"), shown, QStringLiteral("photo/photo%1.jpg").arg(i + 1)}), photos.at(i));
    // A picture of another format goes into the file as JPEG, as it always did.
    const QByteArray converted = unzip({QStringLiteral("-p"), shown, QStringLiteral("photo/photo4.jpg")});
    // FF D8 is the JPEG start-of-image marker, so the PNG was converted on save; its size stays 30
    // by 20.
    QVERIFY(converted.startsWith("\xff\xd8"));
    QCOMPARE(QImage::fromData(converted).size(), QSize(30, 20));
}

void TestEvaluationFile::valuesAndPhotosRoundTrip()
{
    // A long analysis text is one line of the file; it must come back whole.
    QString analysis = QStringLiteral("Анализ\r\nC:\\new\\table.txt\\\n");
    while (analysis.size() < 200000)
        analysis += QStringLiteral("Рынок легковых автомобилей. ");
    tv->getManualAnalyze().setText(analysis);
    // The source has blanks at both ends and the resume is only blanks; the load trims both, the
    // resume to empty.
    tv->getManualAnalyze().setSource(QStringLiteral("  с пробелами по краям  "));
    tv->getManualAnalyze().setResume(QStringLiteral("   "));

    const QByteArrayList photos{jpeg(40, 30, qRgb(200, 10, 10)), jpeg(30, 40, qRgb(10, 200, 10)),
                                jpeg(50, 50, qRgb(10, 10, 200))};
    for (const QByteArray& data : photos) {
        QPixmap picture;
        QVERIFY(picture.loadFromData(data));
        QVERIFY(store->addPhoto(picture, data));
    }
    // Making the third photograph the title puts it first in the file: photo1 holds photos[2],
    // photo2 photos[0] and photo3 photos[1].
    QVERIFY(tv->getPhotoGallery().setTitlePhoto(2));

    const QString file = path(QStringLiteral("trip.kmd"));
    QVERIFY(tv->save(file));
    // The pictures go into the file as the bytes they were added with.
    QCOMPARE(unzip({QStringLiteral("-Z1"), file}),
             QByteArray("version.txt\ntag_list.txt\nphoto/photo1.jpg\nphoto/photo2.jpg\nphoto/photo3.jpg\n"));
    QCOMPARE(unzip({QStringLiteral("-p"), file, QStringLiteral("photo/photo1.jpg")}), photos.at(2));
    QCOMPARE(unzip({QStringLiteral("-p"), file, QStringLiteral("photo/photo3.jpg")}), photos.at(1));

    tv->clear();
    QVERIFY(tv->load(file));
    QString text;
    // The text comes back trimmed; here only the space after the last sentence is lost.
    QCOMPARE(tv->getManualAnalyze().getText(text), analysis.trimmed());
    QCOMPARE(tv->getManualAnalyze().getSource(text), QStringLiteral("с пробелами по краям"));
    QCOMPARE(tv->getManualAnalyze().getResume(text), QString());
    QCOMPARE(store->getPhotoCount(), 3);
    QByteArray data;
    // (i + 2) % 3 maps loaded indices 0, 1, 2 to photos 2, 0, 1, the title-first order.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(store->getPhotoJpeg(i, data), photos.at((i + 2) % 3));

    // A second save of the loaded file gives the same pictures again.
    const QString again = path(QStringLiteral("again.kmd"));
    QVERIFY(tv->save(again));
    // photo2 of the second save is still photos[0], so loading keeps both the order and the bytes.
    QCOMPARE(unzip({QStringLiteral("-p"), again, QStringLiteral("photo/photo2.jpg")}), photos.at(0));
}

// Unpacked by an archiver, every entry is a file its owner may read and
// write and everyone else read.
void TestEvaluationFile::entriesUnpackReadable()
{
    const QByteArray data = jpeg(40, 30, qRgb(200, 10, 10));
    QPixmap picture;
    QVERIFY(picture.loadFromData(data));
    QVERIFY(store->addPhoto(picture, data));
    const QString file = path(QStringLiteral("modes.kmd"));
    QVERIFY(tv->save(file));

    // zipEntryModes gives each entry's name and Unix mode; 100644 is a regular file with rw-r--r--
    // permissions.
    QCOMPARE(zipEntryModes(file),
             (QStringList{QStringLiteral("version.txt 100644"), QStringLiteral("tag_list.txt 100644"),
                          QStringLiteral("photo/photo1.jpg 100644")}));
}

void TestEvaluationFile::approachLines()
{
    FakeApproach cost(QStringLiteral("ЗП"), QStringLiteral("Затратный подход"));
    FakeApproach comparative(QStringLiteral("СП"), QStringLiteral("Сравнительный подход"));
    // own lists the one tag each fake approach is set up with; the test then expects only that tag
    // of its group in a saved file.
    cost.store = store;
    cost.own = QStringList{QStringLiteral("ЗП_ЦЕНА")};
    comparative.store = store;
    comparative.own = QStringList{QStringLiteral("СП_АНАЛОГ")};

    const QString source = path(QStringLiteral("approaches.kmd"));
    // The source holds an own tag and another tag for each approach, an unrelated A, and one
    // criteria row with a weight for each approach.
    QVERIFY(writeFile(source, zipArchive({"tag_list.txt"},
                                        {"ЗП_ЦЕНА=100\nЗП_ПРОЧЕЕ=1\nСП_АНАЛОГ=x\nСП_ПРОЧЕЕ=2\nA=1\n"
                                         "ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0=Да\nТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_0=К\n"
                                         "ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_0=3\nТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_0=4\n"})));

    // Only the comparative plug-in loaded: the cost approach's tags are kept
    // as they were read, after the registered approach's lines.
    tv->registerApproach(ANALOGIXARE, comparative);
    // The load clears and loads the registered approach once each.
    QVERIFY(tv->load(source));
    QCOMPARE(comparative.loads, 1);
    QCOMPARE(comparative.clears, 1);
    const QString onlyComparative = path(QStringLiteral("comparative.kmd"));
    QVERIFY(tv->save(onlyComparative));
    QStringList lines = tagLines(onlyComparative);
    int at = lines.indexOf(QStringLiteral("СП_АНАЛОГ=x"));
    QVERIFY(at > 0);
    // After СП_АНАЛОГ, the unregistered cost approach's tags follow, ЗП_ПРОЧЕЕ before ЗП_ЦЕНА,
    // then its criteria weight, then the closing line.
    QCOMPARE(lines.mid(at, 5), (QStringList{QStringLiteral("СП_АНАЛОГ=x"), QStringLiteral("ЗП_ПРОЧЕЕ=1"),
                                            QStringLiteral("ЗП_ЦЕНА=100"), QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_0=3"),
                                            QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ=")}));
    // The registered approach's weight is written by its criteria row.
    QCOMPARE(lines.count(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_0=4")), 1);
    // The comparative tag outside own and the unrelated A are not written again.
    QVERIFY(!lines.contains(QStringLiteral("СП_ПРОЧЕЕ=2")));
    QVERIFY(!lines.contains(QStringLiteral("A=1")));

    // Both loaded: each writes only its own lines, cost before comparative.
    tv->registerApproach(EXPENDIX, cost);
    // Reloading the file saved with one approach now fills both; cost reads its kept tags.
    QVERIFY(tv->load(onlyComparative));
    QCOMPARE(cost.loads, 1);
    const QString both = path(QStringLiteral("both.kmd"));
    QVERIFY(tv->save(both));
    lines = tagLines(both);
    at = lines.indexOf(QStringLiteral("ЗП_ЦЕНА=100"));
    QVERIFY(at > 0);
    QCOMPARE(lines.mid(at, 3), (QStringList{QStringLiteral("ЗП_ЦЕНА=100"), QStringLiteral("СП_АНАЛОГ=x"),
                                            QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ=")}));
    QCOMPARE(lines.count(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_0=3")), 1);
    QCOMPARE(lines.count(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_0=4")), 1);
    // With cost registered, its tag outside own is no longer written.
    QVERIFY(!lines.contains(QStringLiteral("ЗП_ПРОЧЕЕ=1")));
    QCOMPARE(cost.saves, 1);
    // comparative has saved twice, once for each save in this test; cost only once, since it was
    // registered before the second save.
    QCOMPARE(comparative.saves, 2);
}

// The system's reason of a failed save is kept for the message.
void TestEvaluationFile::failedSaveKeepsThePreviousFile_data()
{
    // how picks the failure set up below; reason is the exact text getFileError must hold.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the folder cannot be written") << "folder" << "Permission denied";
    QTest::newRow("the disk fills up halfway") << "filesize" << "File too large";
    QTest::newRow("the target is a folder") << "target" << "Filename refers to a directory";
    QTest::newRow("the folder is a file") << "file" << "Not a directory";
    QTest::newRow("the folder is missing") << "missing" << "No such file or directory";
}

void TestEvaluationFile::failedSaveKeepsThePreviousFile()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QString file = path(QStringLiteral("old.kmd"));
    QByteArray before;
    if (how == QLatin1String("target")) {
        file = path(QStringLiteral("dir.kmd"));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("dir.kmd")));
    } else if (how == QLatin1String("file")) {
        // Fails for root too: nothing can be made inside a regular file.
        QVERIFY(writeFile(path(QStringLiteral("plain")), "plain"));
        file = path(QStringLiteral("plain/old.kmd"));
    } else if (how == QLatin1String("missing")) {
        file = path(QStringLiteral("gone/old.kmd"));
    } else {
        // For "folder" and "filesize", a first save creates old.kmd, so the failed save can be
        // shown to leave its bytes unchanged; the other rows start without a file.
        store->setTag(QStringLiteral("НОМЕР_ДОГОВОРА"), QStringLiteral("старый"));
        QVERIFY(tv->save(file));
        before = readFile(file);
        QVERIFY(!before.isEmpty());
    }

    // A large noisy photograph and a 100000-character text push the container well past the
    // 30000-byte size limit.
    QVERIFY(store->addPhoto(noisy(300, 200)));
    tv->getManualAnalyze().setText(QString(100000, QChar(0x416)));

    bool saved = true;
    if (how == QLatin1String("folder")) {
        // Leaves the folder readable and searchable but not writable, so creating any file in it
        // fails.
        QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther));
        // Root writes anywhere; run the save as nobody to meet the permissions.
        const bool root = geteuid() == 0;
        // Going back to effective user 0 afterwards works because the process's real user stays
        // root.
        if (root)
            QVERIFY(seteuid(65534) == 0);
        saved = tv->save(file);
        if (root)
            QVERIFY(seteuid(0) == 0);
        // Restores write permission so the temporary folder can be removed in cleanup().
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else if (how == QLatin1String("filesize")) {
        // Writes beyond the limit fail as on a full disk.
        rlimit old {};
        // RLIMIT_FSIZE caps the size of any file the process writes; 30000 bytes lets the save
        // start and then fail partway.
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 30000;
        // Passing the limit raises SIGXFSZ, which by default ends the process; ignoring it makes
        // the write fail with EFBIG instead.
        auto* previous = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        saved = tv->save(file);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    } else {
        saved = tv->save(file);
    }

    QVERIFY(!saved);
    // The reason is the system's text, for example "File too large" for the size-limit row.
    QCOMPARE(store->getFileError(), reason);
    // The bytes of the earlier save must be untouched by the failed one.
    if (!before.isEmpty())
        QCOMPARE(readFile(file), before);
    // No temporary file is left behind.
    const QStringList left = QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // For "file" only the plain file remains and for "missing" nothing does; otherwise only the
    // target name, which for "target" is the dir.kmd folder itself.
    const QString kept = how == QLatin1String("file") ? QStringLiteral("plain")
        : how == QLatin1String("missing")             ? QString()
                                                      : QFileInfo(file).fileName();
    QCOMPARE(left, kept.isEmpty() ? QStringList() : QStringList{kept});
    // The evaluation counts as loaded only where the first save succeeded.
    QVERIFY(tv->isLoaded() == !before.isEmpty());
    // A save that succeeds says no reason.
    QVERIFY(tv->save(path(QStringLiteral("new.kmd"))));
    QCOMPARE(store->getFileError(), QString());
}

// Qt gives the texts of the commonest errors untranslated; the reason is in
// the user's language where Qt's own translation has it.
void TestEvaluationFile::failedSaveReasonInTheUsersLanguage()
{
    QTranslator qt;
    // Needs Qt's Russian translation installed; without it this check fails.
    QVERIFY(qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt);
    // The missing folder makes the save fail, and the installed translator must give the reason in
    // Russian.
    const bool saved = tv->save(path(QStringLiteral("gone/x.kmd")));
    // The translator is removed right after the save, before any check that could end the test.
    QCoreApplication::removeTranslator(&qt);
    QVERIFY(!saved);
    QCOMPARE(store->getFileError(), QStringLiteral("Файл или каталог не существует"));
}

void TestEvaluationFile::failingDevice_data()
{
    // Byte counts after which the device stops accepting writes, one in each part of the
    // container; -1 stands for ten bytes short of the whole, inside the closing directory.
    QTest::addColumn<qint64>("limit");
    QTest::newRow("nothing can be written") << qint64(0);
    QTest::newRow("fails in the version entry") << qint64(40);
    QTest::newRow("fails in the tag list") << qint64(300);
    QTest::newRow("fails in a photograph") << qint64(20000);
    QTest::newRow("fails in the directory") << qint64(-1);
}

void TestEvaluationFile::failingDevice()
{
    QFETCH(qint64, limit);
    QVERIFY(store->addPhoto(noisy(300, 200)));

    // A first write into a QBuffer measures the full container size, from which the -1 row's limit
    // is taken.
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    QVERIFY(store->writeContainer(whole));
    if (limit < 0)
        limit = whole.size() - 10;
    // A limit at or past the full size would let the write succeed and test nothing.
    QVERIFY(limit < whole.size());

    FailingDevice device(limit);
    device.open(QIODevice::WriteOnly);
    // writeContainer must report failure whichever part the device stops in.
    QVERIFY(!store->writeContainer(device));
}

void TestEvaluationFile::loadedStateFollowsSuccess()
{
    const QString file = path(QStringLiteral("ok.kmd"));
    QVERIFY(!tv->isLoaded());
    // A failed save leaves a never-loaded evaluation not loaded; a successful save marks it
    // loaded.
    QVERIFY(!tv->save(path(QStringLiteral("missing/folder/x.kmd"))));
    QVERIFY(!tv->isLoaded());
    QVERIFY(tv->save(file));
    QVERIFY(tv->isLoaded());

    const QString broken = path(QStringLiteral("broken.kmd"));
    QVERIFY(writeFile(broken, "not a container"));
    // Type 3 is set before the failed load to show that the load leaves the catalogs' filter as it
    // was.
    VehicleBodyTypeCatalog::getInstance()->setVehicleType(3);
    VehicleBrandCatalog::getInstance()->setVehicleType(3);
    QVERIFY(!tv->load(broken));
    QVERIFY(!tv->isLoaded());
    QCOMPARE(VehicleBodyTypeCatalog::getInstance()->getVehicleType(), 3);
    // A plain save after the failed load has no file to overwrite.
    QVERIFY(!tv->save());
    // save() without a name did not write to broken.kmd, the file whose load failed.
    QCOMPARE(readFile(broken), QByteArray("not a container"));

    // A file without a vehicle type leaves the lists unfiltered.
    QVERIFY(tv->load(file));
    QVERIFY(tv->isLoaded());
    QCOMPARE(VehicleBodyTypeCatalog::getInstance()->getVehicleType(), -1);
    QCOMPARE(VehicleBrandCatalog::getInstance()->getVehicleType(), -1);
}

namespace {

// The six locales of both locale tests: C and en_US use a decimal point, while ru_RU, de_DE, it_IT
// and fr_FR use a decimal comma.
const QStringList locales{QStringLiteral("C"), QStringLiteral("en_US"), QStringLiteral("ru_RU"),
                          QStringLiteral("de_DE"), QStringLiteral("it_IT"), QStringLiteral("fr_FR")};

} // namespace

// A number the program wrote reads back as the same value whatever the
// locales of the writing and the reading machine: "0.125" is not 125 where
// "." groups digits, and a wear written under a decimal comma is not lost
// where the comma groups digits.
void TestEvaluationFile::numbersAcrossLocales_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    // All 36 pairs of writer and reader locale, including each locale with itself.
    for (const QString& writer : locales)
        for (const QString& reader : locales)
            QTest::addRow("%s to %s", qPrintable(writer), qPrintable(reader)) << writer << reader;
}

void TestEvaluationFile::numbersAcrossLocales()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);

    // 0.125 would become 125 if the '.' were read as a digit group separator, as de_DE uses it.
    const QList<double> values{0.125, 1234.5, 12.5, 1500};
    QLocale::setDefault(QLocale(writer));
    Real value = values.at(0);
    tv->getVehicle().setEnginePower(value);
    value = values.at(1);
    tv->getVehicle().setEnginePowerA(value);
    EquipmentTable& appended = tv->getEquipment().getAppended();
    for (int i = 2; i < values.size(); ++i) {
        QVERIFY(appended.insertLine(i - 2));
        value = values.at(i);
        appended.setDeprecated(i - 2, value);
    }
    const QString file = path(QStringLiteral("numbers.kmd"));
    QVERIFY(tv->save(file));

    // Switching the locale and then clearing leaves the file as the only source of the values.
    QLocale::setDefault(QLocale(reader));
    tv->clear();
    QVERIFY(tv->load(file));
    Real read;
    QCOMPARE(tv->getVehicle().getEnginePower(read), Real(values.at(0)));
    QCOMPARE(tv->getVehicle().getEnginePowerA(read), Real(values.at(1)));
    EquipmentTable& loaded = tv->getEquipment().getAppended();
    QCOMPARE(loaded.lineCount(), 2);
    QCOMPARE(loaded.getDeprecated(0, read), Real(values.at(2)));
    QCOMPARE(loaded.getDeprecated(1, read), Real(values.at(3)));

    // And the next save, on the reading machine, keeps them.
    QVERIFY(tv->save(file));
    // Back in the writer's locale, the file saved on the reading side must still give the same
    // values.
    QLocale::setDefault(QLocale(writer));
    tv->clear();
    QVERIFY(tv->load(file));
    QCOMPARE(tv->getVehicle().getEnginePower(read), Real(values.at(0)));
    QCOMPARE(tv->getEquipment().getAppended().getDeprecated(1, read), Real(values.at(3)));
}

// Files of earlier versions hold the wear in the writer's locale; each such
// text reads as what its writer meant wherever it is opened.
void TestEvaluationFile::earlierFilesReadInEveryLocale_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("wear");
    QTest::addColumn<double>("expected");

    // Each text pairs a wear, as an earlier version wrote it, with the value it means; the two
    // multibyte texts carry the grouping characters of the locales named beside them.
    const QList<QPair<QByteArray, double>> texts{
        {"12,5", 12.5},                   // ru_RU, de_DE, it_IT, fr_FR
        {"12.5", 12.5},                   // C, en_US
        {"1\xc2\xa0" "234,5", 1234.5},     // ru_RU
        {"1\xe2\x80\xaf" "234,5", 1234.5}, // fr_FR
        {"1.234,5", 1234.5},              // de_DE, it_IT
        {"1,234.5", 1234.5},              // en_US
        {"7", 7},
    };
    // Every text is read in each of the six locales: 42 rows.
    for (const QString& reader : locales)
        for (const auto& text : texts)
            QTest::addRow("%s read in %s", text.first.constData(), qPrintable(reader))
                << reader << text.first << text.second;
}

void TestEvaluationFile::earlierFilesReadInEveryLocale()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, wear);
    QFETCH(double, expected);

    QLocale::setDefault(QLocale(reader));
    const QString file = path(QStringLiteral("earlier.kmd"));
    QVERIFY(writeFile(file, zipArchive({"tag_list.txt"},
                                      {"ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да\nДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0=" + wear + "\n"})));
    QVERIFY(tv->load(file));
    Real read;
    // For example, "1,234.5" read in de_DE and "1.234,5" read in en_US must both give 1234.5.
    QCOMPARE(tv->getEquipment().getAppended().getDeprecated(0, read), Real(expected));
}

// What the user typed, kept in the tag store in the user's locale, reads in
// that locale as it always did.
void TestEvaluationFile::numbersOfTheSessionInItsLocale()
{
    const QString name = QStringLiteral("МОЩНОСТЬ_КВТ");
    Real read;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // A Real set and read in de_DE comes back equal.
    store->setTag(name, Real(1234.5));
    QCOMPARE(store->getTag(name, read), Real(1234.5));
    // Typed text follows the session locale: in de_DE "1.234" is 1234, the dot grouping thousands.
    store->setTag(name, QStringLiteral("1.234"));
    QCOMPARE(store->getTag(name, read), Real(1234));

    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    // In ru_RU both "0,5" and "0.5" give 0.5.
    store->setTag(name, QStringLiteral("0,5"));
    QCOMPARE(store->getTag(name, read), Real(0.5));
    store->setTag(name, QStringLiteral("0.5"));
    QCOMPARE(store->getTag(name, read), Real(0.5));

    // A tag read from a file and then typed over is the user's text again.
    const QString file = path(QStringLiteral("typed.kmd"));
    QVERIFY(writeFile(file, zipArchive({"tag_list.txt"}, {"МОЩНОСТЬ_КВТ=0.125\n"})));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // The file writes 0.125 with a point, and loaded under de_DE it still reads as 0.125.
    QVERIFY(tv->load(file));
    QCOMPARE(store->getTag(name, read), Real(0.125));
    // The same text typed in de_DE reads as 125, the dot grouping thousands.
    store->setTag(name, QStringLiteral("0.125"));
    QCOMPARE(store->getTag(name, read), Real(125));
}

// QTEST_MAIN builds a GUI application, which the QPixmap work in these tests needs.
QTEST_MAIN(TestEvaluationFile)
#include "tst_evaluationfile.moc"
