/*
 * Drives the photo and market-analysis pages of one evaluation window through their buttons,
 * slider and text fields. It checks the gallery, the counter label, the modified flags and what a
 * save writes. initTestCase builds the window once for the whole run and writes five JPEG files to
 * a temporary folder, each of a distinct width so that widths() can tell them apart after
 * reordering. Before every test, init brings the photo page to the front, shows the window and
 * starts a new evaluation. Tests that save reuse one file path and read it back through
 * savedEntries or savedTags.
 */
#include "pagetesting.h"

#include "app/filedialogs.h"
#include "popupanswerer.h"

#include "evaluation/manualanalyze.h"
#include "evaluation/photogallery.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PageTesting;

// The photo and market analysis pages as the appraiser uses them.
class TestPhotoAnalysisPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyGalleryOffersNothing();
    void previousAndNextStopAtTheEnds();
    void deleteShowsThePhotoThatMovedIn_data();
    void deleteShowsThePhotoThatMovedIn();
    void titlePhotoMovesTheShownPhotoFirst();
    void addKeepsTheShownPhoto();
    void deletionAloneBringsUpTheSavePrompt();
    void analysisFieldToTag_data();
    void analysisFieldToTag();
    void analysisStartsFromTheHeadings();

private:
    // A gallery of photos as wide as given, 10 pixels high each, on the page.
    void galleryOf(const QList<int>& widths);
    // The widths of the gallery's photos in their order.
    QList<int> widths() const;
    // The text of the photoCount label, the shown position over the count such as 1/3, or 0/0 for
    // an empty gallery.
    QString counter() const;
    // Clicks the push button with the given object name on the window.
    void press(const char* button);

    // One window for every test, created in initTestCase and destroyed in cleanupTestCase; init
    // starts a new evaluation on it, so photos from one test do not reach the next.
    std::unique_ptr<EvaluationWindow> w;
    // Holds the five source photos and the saved evaluation file for the whole run.
    QTemporaryDir dir;
    // Every saving test writes to this one path, replacing what the previous test saved.
    QString file;
    // Looked up once in initTestCase and valid as long as w lives.
    QSlider* slider = nullptr;
};

void TestPhotoAnalysisPages::initTestCase()
{
    CatalogFixture::fresh();
    QVERIFY(dir.isValid());
    // Only the path is fixed here; the file appears at the first save.
    file = dir.filePath(QStringLiteral("photos.kmd"));
    // Small photos, told apart by their width.
    for (int width : { 10, 20, 30, 40, 50 }) {
        QImage image(width, 10, QImage::Format_RGB32);
        // The colour varies with the width as well: widths 10 to 50 give a red channel of 50 to
        // 250 and a blue one of 180 to 100, all within 0 to 255.
        image.fill(qRgb(width * 5, 100, 200 - width * 2));
        // JPEG is lossy, but only the width is ever compared, and compression leaves it as
        // written.
        QVERIFY(image.save(dir.filePath(QStringLiteral("w%1.jpg").arg(width)), "JPG"));
    }
    w.reset(new EvaluationWindow({ "fillPhotos", "fillAnalysis" }, { "readAnalysis" },
        { "isModifiedPhotos", "isModifiedAnalysis" }));
    slider = w->find<QSlider>(QStringLiteral("photoSlider"));
    QVERIFY(slider);
}

void TestPhotoAnalysisPages::init()
{
    // Each test starts on the photo page, because the analysis tests switch the stacked widget to
    // pageAnalysis.
    w->find<QStackedWidget>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->find<QWidget>(QStringLiteral("pagePhoto")));
    QVERIFY(WidgetTesting::showActive(w->window));
    // addKeepsTheShownPhoto relies on this to start from 0/0 after earlier tests filled the
    // gallery.
    QVERIFY(w->startNew());
}

void TestPhotoAnalysisPages::cleanupTestCase()
{
    // Destroys the window here, because with reverse declaration order the temporary folder would
    // otherwise go before it.
    w.reset();
}

void TestPhotoAnalysisPages::galleryOf(const QList<int>& widths)
{
    // Photos are added in the given order, so widths() returns this list until a page action
    // reorders it.
    for (int width : widths)
        w->evaluation.getPhotoGallery().AddPhoto(
            dir.filePath(QStringLiteral("w%1.jpg").arg(width)));
    // The gallery is filled behind the page's back, so the slider and counter show the new photos
    // only after fillPhotos.
    QVERIFY(w->call("fillPhotos"));
}

QList<int> TestPhotoAnalysisPages::widths() const
{
    QList<int> result;
    const PhotoGallery& gallery = w->evaluation.getPhotoGallery();
    for (int i = 0; i < gallery.getCount(); ++i) {
        QPixmap photo;
        // Each photo is read back as a pixmap and only its width kept, which identifies the source
        // file.
        result << gallery.getPhoto(i, photo).width();
    }
    return result;
}

QString TestPhotoAnalysisPages::counter() const
{
    return w->find<QLabel>(QStringLiteral("photoCount"))->text();
}

void TestPhotoAnalysisPages::press(const char* button)
{
    click(w->find<QPushButton>(QLatin1String(button)));
}

void TestPhotoAnalysisPages::emptyGalleryOffersNothing()
{
    QVERIFY(!slider->isEnabled());
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(counter(), QStringLiteral("0/0"));
    // Each of these buttons, pressed on an empty gallery, must leave the counter, the view and the
    // modified flag as they were.
    for (const char* button : { "photoPrev", "photoNext", "photoDelButton", "photoTitleButton" })
        press(button);
    QCOMPARE(counter(), QStringLiteral("0/0"));
    QVERIFY(w->find<QLabel>(QStringLiteral("photoView"))->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!w->ask("isModifiedPhotos"));
}

void TestPhotoAnalysisPages::previousAndNextStopAtTheEnds()
{
    galleryOf({ 10, 20, 30 });
    QVERIFY(slider->isEnabled());
    // The slider runs over zero-based indexes, so three photos give a maximum of 2.
    QCOMPARE(slider->maximum(), 2);
    QCOMPARE(counter(), QStringLiteral("1/3"));
    QVERIFY(!w->find<QLabel>(QStringLiteral("photoView"))->pixmap(Qt::ReturnByValue).isNull());
    // Previous on the first photo does nothing.
    press("photoPrev");
    QCOMPARE(counter(), QStringLiteral("1/3"));
    press("photoNext");
    QCOMPARE(counter(), QStringLiteral("2/3"));
    press("photoNext");
    // The third Next press, made at the last photo, keeps the counter at 3/3.
    press("photoNext");
    QCOMPARE(counter(), QStringLiteral("3/3"));
    // Counter 3/3 is slider index 2: the counter shows index plus one.
    QCOMPARE(slider->value(), 2);
    press("photoPrev");
    QCOMPARE(counter(), QStringLiteral("2/3"));
    // The slider moved by the user.
    slider->setFocus(Qt::MouseFocusReason);
    // The slider needs the focus for the key to reach it; Home moves it to index 0, and the
    // counter follows with 1/3.
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(counter(), QStringLiteral("1/3"));
    // Moving between photos is not a change to save.
    QVERIFY(!w->ask("isModifiedPhotos"));
}

void TestPhotoAnalysisPages::deleteShowsThePhotoThatMovedIn_data()
{
    QTest::addColumn<QList<int>>("photos");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("counterAfter");
    QTest::addColumn<QList<int>>("left");

    // at is the zero-based index shown when Delete is pressed; the photo that takes its place is
    // shown, so deleting index 1 of five shows the old third photo as 2/4.
    QTest::newRow("second of five")
        << QList<int> { 10, 20, 30, 40, 50 } << 1 << "2/4" << QList<int> { 10, 30, 40, 50 };
    // When the last photo goes there is none to move in, and the previous one is shown: index 2 of
    // three leaves 2/2.
    QTest::newRow("the last one shown")
        << QList<int> { 10, 20, 30 } << 2 << "2/2" << QList<int> { 10, 20 };
    QTest::newRow("the first: the next is the title photo")
        << QList<int> { 10, 20 } << 0 << "1/1" << QList<int> { 20 };
    // Deleting the only photo empties the gallery and brings the counter back to 0/0.
    QTest::newRow("the only one") << QList<int> { 10 } << 0 << "0/0" << QList<int>();
}

void TestPhotoAnalysisPages::deleteShowsThePhotoThatMovedIn()
{
    QFETCH(QList<int>, photos);
    QFETCH(int, at);
    QFETCH(QString, counterAfter);
    QFETCH(QList<int>, left);

    galleryOf(photos);
    // Each Next press moves one photo on from the first, so at presses reach index at.
    for (int i = 0; i < at; ++i)
        press("photoNext");
    press("photoDelButton");
    QCOMPARE(counter(), counterAfter);
    QCOMPARE(widths(), left);
    QCOMPARE(slider->isEnabled(), !left.isEmpty());
    // qMax keeps the maximum at 0 for an empty gallery, where the size minus one would be -1.
    QCOMPARE(slider->maximum(), qMax(0, left.size() - 1));
    // A deletion alone is a change to save.
    QVERIFY(w->ask("isModifiedPhotos"));

    QVERIFY(w->evaluation.save(file));
    QStringList expected;
    // The saved photos are numbered from 1 in gallery order: four left give photo1 to photo4, and
    // none left gives an empty list.
    for (int i = 1; i <= left.size(); ++i)
        expected << QStringLiteral("photo/photo%1.jpg").arg(i);
    // Only entries containing "photo/" are compared, leaving out the rest of the saved file.
    QStringList entries = savedEntries(file).filter(QStringLiteral("photo/"));
    QCOMPARE(entries, expected);
}

void TestPhotoAnalysisPages::titlePhotoMovesTheShownPhotoFirst()
{
    galleryOf({ 10, 20, 30, 40, 50 });
    press("photoTitleButton");
    // The first photo is the title photo already, so pressing the button there changes nothing.
    QVERIFY2(!w->ask("isModifiedPhotos"), "the title photo is shown already");
    for (int i = 0; i < 3; ++i)
        press("photoNext");
    QCOMPARE(counter(), QStringLiteral("4/5"));
    press("photoTitleButton");
    QCOMPARE(counter(), QStringLiteral("1/5"));
    // The shown fourth photo, of width 40, moves to the front, the others keep their order behind
    // it, and the counter follows it to 1/5.
    QCOMPARE(widths(), (QList<int> { 40, 10, 20, 30, 50 }));
    QVERIFY(w->ask("isModifiedPhotos"));

    QVERIFY(w->evaluation.save(file));
    // Saved, cleared and loaded again, the new order survives, and a fresh fill is not counted as
    // a modification.
    QVERIFY(w->startNew());
    QVERIFY(w->evaluation.load(file));
    QVERIFY(w->call("fillPhotos"));
    QCOMPARE(widths(), (QList<int> { 40, 10, 20, 30, 50 }));
    QCOMPARE(counter(), QStringLiteral("1/5"));
    QVERIFY(!w->ask("isModifiedPhotos"));
}

void TestPhotoAnalysisPages::addKeepsTheShownPhoto()
{
    QStringList asked;
    QWidget* askedParent = nullptr;
    // One answer is taken per dialog, in order: an empty list as a cancel, four names of which one
    // is no picture, then two more names.
    QList<QStringList> answers { {}, { "w10.jpg", "not-a-picture.jpg", "w20.jpg", "w30.jpg" },
        { "w40.jpg", "w50.jpg" } };
    // An empty file with a picture's extension, which cannot load as an image.
    QVERIFY(QFile(dir.filePath(QStringLiteral("not-a-picture.jpg"))).open(QIODevice::WriteOnly));
    // The lambda captures locals by reference, so the default answer is restored before the test
    // returns.
    FileDialogs::setOpenFileNamesAnswer([&](QWidget* parent, const QString& caption,
                                            const QString& folder, const QString& filter) {
        asked = QStringList { caption, folder, filter };
        askedParent = parent;
        QStringList files;
        for (const QString& name : answers.takeFirst())
            files << dir.filePath(name);
        return files;
    });

    // Cancelled: nothing changes.
    press("photoAddButton");
    // No start folder is passed, and the dialog's parent is the main window.
    QCOMPARE(asked, (QStringList { "Open photo", QString(), "Photo files (*.jpg *.png *.gif)" }));
    QCOMPARE(askedParent, &w->window);
    QCOMPARE(counter(), QStringLiteral("0/0"));
    QVERIFY(!w->ask("isModifiedPhotos"));

    // Three to an empty gallery, the file that is no picture skipped.
    press("photoAddButton");
    // Three of the four files load, and the first of them is shown.
    QCOMPARE(counter(), QStringLiteral("1/3"));
    QVERIFY(slider->isEnabled());
    QVERIFY(w->ask("isModifiedPhotos"));

    // Two more while the second is shown.
    press("photoNext");
    press("photoAddButton");
    // Restores the default before asked, askedParent and answers go out of scope.
    FileDialogs::setOpenFileNamesAnswer(FileDialogs::NamesAnswer());
    // The new photos are appended after the last one, while the shown photo stays second.
    QCOMPARE(counter(), QStringLiteral("2/5"));
    QCOMPARE(widths(), (QList<int> { 10, 20, 30, 40, 50 }));
}

void TestPhotoAnalysisPages::deletionAloneBringsUpTheSavePrompt()
{
    galleryOf({ 10, 20 });
    // Filling the input fields first leaves their page unmodified, so the deleted photo alone must
    // cause the prompt.
    QVERIFY(w->call("fillInputFields"));
    QVERIFY(!w->ask("isModifiedInputFields"));
    press("photoDelButton");

    // Answers the save prompt with its reject-role button, which keeps the window open.
    PopupAnswerer abort("QMessageBox", [](QWidget* box) {
        QMessageBox* prompt = qobject_cast<QMessageBox*>(box);
        for (QAbstractButton* button : prompt->buttons()) {
            if (prompt->buttonRole(button) == QMessageBox::RejectRole)
                button->click();
        }
    });
    w->window.close();
    // Closing asks exactly once and is refused, so the window stays visible.
    QCOMPARE(abort.count(), 1);
    QCOMPARE(abort.texts.first(), QStringLiteral("Would you like to save them?"));
    QVERIFY(w->window.isVisible());
}

void TestPhotoAnalysisPages::analysisFieldToTag_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tag");

    // Each row names a field widget, the text typed into it and the tag its text is saved under;
    // two rows are multi-line, so line breaks must survive the round trip.
    QTest::newRow("analysis") << "analyzeText"
                              << "Рынок подержанных машин\nСпрос растёт"
                              << "АНАЛИЗ_РЫНКА";
    QTest::newRow("sources") << "analyzeSource"
                             << "auto.ru\ndrom.ru"
                             << "ПЕРЕЧЕНЬ_ИСТОЧНИКОВ";
    QTest::newRow("conclusion") << "analyzeResume"
                                << "Цена в пределах рынка"
                                << "ВЫВОДЫ_ПО_АНАЛИЗУ";
}

void TestPhotoAnalysisPages::analysisFieldToTag()
{
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QString, tag);

    // The widget must be on the shown page before it can take typed keys.
    w->find<QStackedWidget>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->find<QWidget>(QStringLiteral("pageAnalysis")));
    type(w->find<QWidget>(widget), input);
    QVERIFY(w->ask("isModifiedAnalysis"));
    // readAnalysis copies the fields into the record; without it the save would not hold the typed
    // text.
    QVERIFY(w->call("readAnalysis"));
    QVERIFY(w->evaluation.save(file));
    QCOMPARE(savedTags(file).value(tag), input);

    // The text must come back into the same widget after a save, clear and load, and the fresh
    // fill is not a modification.
    QVERIFY(w->startNew());
    QVERIFY(w->evaluation.load(file));
    QVERIFY(w->call("fillAnalysis"));
    QCOMPARE(shown(w->find<QWidget>(widget)), input);
    QVERIFY(!w->ask("isModifiedAnalysis"));
}

void TestPhotoAnalysisPages::analysisStartsFromTheHeadings()
{
    // The record's outline of four headings stands in for an empty text.
    QString headings;
    // A new record's analysis text is its outline of headings.
    w->evaluation.getManualAnalyze().getText(headings);
    // Four lines means three line breaks.
    QCOMPARE(headings.split(QLatin1Char('\n')).size(), 4);
    QVERIFY(headings.startsWith(QStringLiteral("Анализ рынка объекта оценки:\n")));
    QPlainTextEdit* text = w->find<QPlainTextEdit>(QStringLiteral("analyzeText"));
    QCOMPARE(text->toPlainText(), headings);
    QVERIFY(!w->ask("isModifiedAnalysis"));

    // Saved untouched, the headings are the stored text.
    QVERIFY(w->call("readAnalysis"));
    QVERIFY(w->evaluation.save(file));
    QCOMPARE(savedTags(file).value(QStringLiteral("АНАЛИЗ_РЫНКА")), headings);

    // Emptied, the record holds an empty text; the file keeps the outline in
    // its place and the next fill shows it again.
    w->find<QStackedWidget>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->find<QWidget>(QStringLiteral("pageAnalysis")));
    type(text, QString());
    QVERIFY(w->ask("isModifiedAnalysis"));
    QVERIFY(w->call("readAnalysis"));
    QString stored;
    // The record itself keeps the emptied text.
    QVERIFY(w->storage.getTag(QStringLiteral("АНАЛИЗ_РЫНКА"), stored).isEmpty());
    QVERIFY(w->evaluation.save(file));
    QCOMPARE(savedTags(file).value(QStringLiteral("АНАЛИЗ_РЫНКА")), headings);
    QVERIFY(w->call("fillAnalysis"));
    QCOMPARE(text->toPlainText(), headings);
}

QTEST_MAIN(TestPhotoAnalysisPages)
#include "tst_photoanalysispages.moc"
