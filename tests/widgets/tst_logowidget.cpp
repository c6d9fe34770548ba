/*
 * Tests the logo picker widget: its empty start, setting and clearing the image and description,
 * loading a chosen picture file, the error dialog for a file that can't be read as a picture,
 * cancelling, and the layout, label texts and tab order. ChosenFileLogoWidget overrides
 * chooseLogoFile to return a preset name and count calls. Clicking the buttonLogoLoad tool button
 * therefore drives the whole loading path without a real prompt. Files are written to one
 * temporary directory that lives for the run, and QStandardPaths test mode is switched on before
 * any test.
 */
#include "pages/logowidget.h"
#include "widgettesting.h"

#include <QErrorMessage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTesting;

namespace {

// The logo widget with the file dialog answered by the test.
class ChosenFileLogoWidget : public LogoWidget {
public:
    // File name returned when the widget asks for a logo; cancelChangesNothing clears it to act as
    // a cancelled prompt.
    QString chosen;
    // Counts chooseLogoFile calls so a test can check that one click asks exactly once.
    int asked = 0;

protected:
    // Replaces the interactive file prompt: records the call and returns chosen.
    QString chooseLogoFile() override
    {
        ++asked;
        return chosen;
    }
};

// Builds a solid pixmap of the given size, used both as widget content and as a file saved to
// disk.
QPixmap picture(int width, int height, Qt::GlobalColor color)
{
    QPixmap result(width, height);
    result.fill(color);
    return result;
}

// The getter fills its out-parameter and returns it, so the returned reference is what gets
// compared.
QString description(LogoWidget& widget)
{
    QString text;
    return widget.getDescription(text);
}

// Size of the current image; a null pixmap gives an empty size, which the clearing checks rely on.
QSize imageSize(LogoWidget& widget)
{
    QPixmap image;
    return widget.getImage(image).size();
}

} // namespace

class TestLogoWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void freshWidgetIsEmpty();
    void setAndClear();
    void loadsChosenPictureAtItsSize();
    void notAPictureShowsErrorAndKeepsPicture();
    void cancelChangesNothing();
    void formAndFocus();

private:
    // Holds the files written by the loading tests for the whole run.
    QTemporaryDir dir;
};

void TestLogoWidget::initTestCase()
{
    // Test mode keeps standard locations apart from the user's own during the run.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestLogoWidget::freshWidgetIsEmpty()
{
    LogoWidget widget;
    QPixmap image = picture(5, 5, Qt::red);
    // A red 5x5 pixmap is passed in so the next check can show the getter overwrote it with the
    // empty image instead of leaving it as given.
    QVERIFY(widget.getImage(image).isNull());
    QVERIFY(image.isNull());
    QCOMPARE(description(widget), QString());
}

void TestLogoWidget::setAndClear()
{
    LogoWidget widget;
    widget.setImage(picture(40, 30, Qt::green));
    widget.setDescription(QStringLiteral("Член СРО\nс 2010 года"));
    QCOMPARE(imageSize(widget), QSize(40, 30));
    QCOMPARE(description(widget), QStringLiteral("Член СРО\nс 2010 года"));

    // A null pixmap removes the image, the same result clear gives below.
    widget.setImage(QPixmap());
    QVERIFY(imageSize(widget).isEmpty());
    widget.setImage(picture(40, 30, Qt::green));
    widget.clear();
    QVERIFY(imageSize(widget).isEmpty());
    QCOMPARE(description(widget), QString());
}

void TestLogoWidget::loadsChosenPictureAtItsSize()
{
    const QString fileName = dir.filePath(QStringLiteral("logo.png"));
    // A 400x300 PNG is larger than the 100x100 logo label, so the test can tell that the stored
    // picture keeps its own size while only the label is fixed.
    QVERIFY(picture(400, 300, Qt::blue).save(fileName));

    ChosenFileLogoWidget widget;
    widget.setDescription(QStringLiteral("описание"));
    widget.chosen = fileName;
    QTest::mouseClick(
        widget.findChild<QToolButton*>(QStringLiteral("buttonLogoLoad")), Qt::LeftButton);
    QCOMPARE(widget.asked, 1);
    QPixmap image;
    widget.getImage(image);
    QCOMPARE(image.size(), QSize(400, 300));
    // The far corner pixel must still be the saved colour, which checks the stored picture is the
    // loaded file rather than a blank of the right size.
    QCOMPARE(image.toImage().pixelColor(399, 299), QColor(Qt::blue));
    QCOMPARE(widget.findChild<QLabel*>(QStringLiteral("logo"))->size(), QSize(100, 100));
    QCOMPARE(description(widget), QStringLiteral("описание"));
}

void TestLogoWidget::notAPictureShowsErrorAndKeepsPicture()
{
    const QString fileName = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    // The widget sits in a shown window so its error dialog, found as its child, can become
    // visible.
    QWidget window;
    ChosenFileLogoWidget* widget = new ChosenFileLogoWidget;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    layout->addWidget(widget);
    QVERIFY(showActive(window));
    widget->setImage(picture(40, 30, Qt::green));
    widget->setDescription(QStringLiteral("описание"));

    // Two failing cases: a file whose bytes no image reader accepts, and a path never created;
    // both must give the same message and keep the old picture and description.
    for (const QString& chosen : { fileName, dir.filePath(QStringLiteral("missing.png")) }) {
        widget->chosen = chosen;
        QTest::mouseClick(
            widget->findChild<QToolButton*>(QStringLiteral("buttonLogoLoad")), Qt::LeftButton);
        QErrorMessage* error = widget->findChild<QErrorMessage*>();
        QVERIFY(error);
        QVERIFY(error->isVisible());
        QCOMPARE(error->findChild<QTextEdit*>()->toPlainText(),
            QStringLiteral("Failed to loading logo from file"));
        // Closing the dialog before the next pass lets the second pass check that it is shown
        // again.
        error->close();
        QCOMPARE(imageSize(*widget), QSize(40, 30));
        QCOMPARE(description(*widget), QStringLiteral("описание"));
    }
}

void TestLogoWidget::cancelChangesNothing()
{
    ChosenFileLogoWidget widget;
    widget.setImage(picture(40, 30, Qt::green));
    widget.setDescription(QStringLiteral("описание"));
    widget.chosen.clear();
    QTest::mouseClick(
        widget.findChild<QToolButton*>(QStringLiteral("buttonLogoLoad")), Qt::LeftButton);
    QCOMPARE(widget.asked, 1);
    QCOMPARE(imageSize(widget), QSize(40, 30));
    QCOMPARE(description(widget), QStringLiteral("описание"));
    // The widget is expected to own a QErrorMessage child before any error occurs, since the
    // lookup is used directly.
    QVERIFY(!widget.findChild<QErrorMessage*>()->isVisible());
}

void TestLogoWidget::formAndFocus()
{
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    QPushButton* before = new QPushButton(QStringLiteral("до"), &window);
    before->setObjectName(QStringLiteral("before"));
    LogoWidget* widget = new LogoWidget(&window);
    layout->addWidget(before);
    layout->addWidget(widget);
    QVERIFY(showActive(window));
    // The widget's height is fixed at 136 in this layout.
    QCOMPARE(widget->height(), 136);
    QCOMPARE(widget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("label_2"))->text(),
        QStringLiteral("Укажите файл логотипа"));
    QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("label_3"))->text(),
        QStringLiteral("Дополнительные сведения"));

    // Focus starts on the button before the widget, so tab-reason focus on the widget moves on to
    // its first child, buttonLogoLoad.
    before->setFocus(Qt::MouseFocusReason);
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("buttonLogoLoad"));
    // With an argument of 1 the expected chain holds two names: the load button, then the
    // description editor.
    QCOMPARE(tabChain(1), QStringList({ "buttonLogoLoad", "logoDesc" }));
}

QTEST_MAIN(TestLogoWidget)
#include "tst_logowidget.moc"
