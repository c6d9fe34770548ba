/*
 * Opens each listed navigator page of the main window at its default size, with both approach
 * plug-ins loaded and the installed translations active, and reports each visible label, button
 * and field that shows less than it needs. initTestCase installs the translators, prepares the
 * catalogs and the TLS client, starts the window through MainWindowFixture and installs a
 * PopupAnswerer for message boxes; cleanupTestCase undoes these in reverse order. Each data row
 * opens a page by navigator group and row, visits tabs, tool box pages or buttons in turn, saves a
 * screenshot and checks the widgets of the current stack page, first for text that does not fit
 * the widget, then for the widget being clipped by its ancestors. The rows share one window, so
 * whatever an earlier row left selected stays.
 */
#include "mainwindowfixture.h"
#include "useractions.h"

#include "base/constants.h"

#include <catalogfixture.h>
#include <popupanswerer.h>
#include <templatesfixture.h>
#include <widgettesting.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBox>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace UserActions;

namespace {

// The window's size as built; windowKeepsItsDefaultSize and every layout row check it before
// relying on it, and navigatorKeepsItsWidth returns to it.
const QSize defaultSize(864, 737);

// What a field must show whole: a date in a date field, else a sum of money,
// or as many digits as a shorter field takes; the VIN field its VIN.
const QString dateSample = QStringLiteral("00.00.0000");
// Twelve characters, so a line edit whose maxLength is below 12 is given zeros instead, as
// sampleFor does.
const QString sumSample = QStringLiteral("1 250 000,00");
const QString vinSample = QStringLiteral("XTA219010M0123456");

// The rectangle of the widget, in the window's coordinates, that its
// ancestors leave to show.
QRect shownPart(const QWidget* widget)
{
    // Each step moves the rectangle into the parent's coordinates and cuts it to the parent's
    // rect, up to the window: a 100x20 widget at (10,5) in an 80x50 parent becomes 70x20 at
    // (10,5).
    QRect part = widget->rect();
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
        part = part.translated(w->pos()) & w->parentWidget()->rect();
    return part;
}

// Scrolls every scroll area that holds the widget, innermost first, so that
// the widget shows as a person scrolls to it.
void scrollTo(QWidget* widget)
{
    // Walks up from the widget's parent, so the innermost scroll area scrolls first and outer ones
    // then bring that area into view.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (QScrollArea* area = qobject_cast<QScrollArea*>(w)) {
            // Events are processed before, so the layout has placed the widget, and after, so the
            // scroll is applied before the next area or the caller measures.
            QCoreApplication::processEvents();
            // Not ensureWidgetVisible: it shows a line edit's cursor only.
            const QRect rect(widget->mapTo(area->widget(), QPoint()), widget->size());
            // ensureVisible takes a centre and margins; half the size, rounded up, as margins asks
            // for the whole rectangle, so 101x20 gives margins 51 and 10.
            area->ensureVisible(rect.center().x(), rect.center().y(), (rect.width() + 1) / 2,
                (rect.height() + 1) / 2);
            QCoreApplication::processEvents();
        }
    }
}

// The width the field leaves to its text.
int textWidth(QWidget* field)
{
    // An editable combo box measures its line edit; a non-editable one asks the style for its edit
    // field rectangle, drawn as not editable and with all sub-controls.
    if (QComboBox* combo = qobject_cast<QComboBox*>(field)) {
        if (combo->lineEdit())
            return textWidth(combo->lineEdit());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        return combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    // A spin box's text sits in its inner line edit.
    if (QAbstractSpinBox* box = qobject_cast<QAbstractSpinBox*>(field))
        return textWidth(box->findChild<QLineEdit*>());
    // Callers pass only line edits, spin boxes and combo boxes, so by here the field is a line
    // edit.
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    // With a 1-pixel frame and no text margins, a 120-pixel line edit leaves 120 - 2 - 4 = 114
    // pixels.
    const QMargins margins = edit->textMargins();
    const int frame = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
        : 0;
    // A line edit keeps 2 pixels on each side of its text.
    return edit->width() - 2 * frame - 4 - margins.left() - margins.right();
}

QString sampleFor(QWidget* field)
{
    // Every spin box is measured with the date sample.
    if (qobject_cast<QAbstractSpinBox*>(field))
        return dateSample;
    if (field->objectName() == QLatin1String("vehicleVIN"))
        return vinSample;
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    // A line edit that cannot hold the sum sample is measured with as many zeros as it takes:
    // maxLength 4 gives "0000".
    if (edit && edit->maxLength() < sumSample.size())
        return QString(edit->maxLength(), QLatin1Char('0'));
    return sumSample;
}

QString describe(const QWidget* widget, const QString& what)
{
    // Names the widget by its object name, or by its class when it has none, prefixed by the
    // nearest named ancestor; a label's or button's text is cut to 40 characters, followed by the
    // size and the fault.
    QString path = widget->objectName();
    if (path.isEmpty())
        path = QString::fromLatin1(widget->metaObject()->className());
    const QWidget* parent = widget->parentWidget();
    while (parent && parent->objectName().isEmpty())
        parent = parent->parentWidget();
    if (parent)
        path = parent->objectName() + QLatin1Char('/') + path;
    const QLabel* label = qobject_cast<const QLabel*>(widget);
    const QAbstractButton* button = qobject_cast<const QAbstractButton*>(widget);
    const QString text = label ? label->text() : button ? button->text() : QString();
    return QStringLiteral("%1 \"%2\" %3x%4: %5")
        .arg(path, text.left(40))
        .arg(widget->width())
        .arg(widget->height())
        .arg(what);
}

// The width of a label's one line; a formatted text lays itself out.
int oneLine(QLabel* label)
{
    return Qt::mightBeRichText(label->text()) ? label->minimumSizeHint().width()
                                              : label->sizeHint().width();
}

// The faults of one label: cut on its line, or wrapped into less height
// than its lines take, or clipped by what holds it.
QString labelFault(QLabel* label)
{
    // An empty label is never faulted.
    if (label->text().isEmpty())
        return QString();
    // A wrapping label must fit its longest word in its width, and must have the height
    // heightForWidth gives for that width.
    if (label->wordWrap()) {
        if (label->width() < label->minimumSizeHint().width())
            return describe(label, QStringLiteral("narrower than its longest word"));
        if (label->height() < label->heightForWidth(label->width()))
            return describe(label,
                QStringLiteral("wrapped lines need %1 px")
                    .arg(label->heightForWidth(label->width())));
    } else if (label->width() < oneLine(label)) {
        return describe(label, QStringLiteral("its line needs %1 px").arg(oneLine(label)));
    }
    return QString();
}

QString buttonFault(QAbstractButton* button)
{
    // A button with no text, or at least as wide as its minimum size hint, is fine.
    if (button->text().isEmpty() || button->width() >= button->minimumSizeHint().width())
        return QString();
    return describe(
        button, QStringLiteral("its text needs %1 px").arg(button->minimumSizeHint().width()));
}

QString fieldFault(QWidget* field)
{
    const QString sample = sampleFor(field);
    // Measured with the field's own font, so a larger font raises the need.
    const int needed = field->fontMetrics().horizontalAdvance(sample);
    const int width = textWidth(field);
    // A field leaving 114 pixels to a sample that needs 120 is reported with both numbers and the
    // sample.
    if (width >= needed)
        return QString();
    return describe(field,
        QStringLiteral("leaves %1 px to \"%2\", which needs %3 px")
            .arg(width)
            .arg(sample)
            .arg(needed));
}

// The part of the page in view that holds the widget: the innermost scroll
// area's.
QSize viewSize(const QWidget* widget)
{
    // Stops at the first scroll area above the widget; a widget in none is measured against the
    // whole window.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (const QScrollArea* area = qobject_cast<const QScrollArea*>(w))
            return area->viewport()->size();
    }
    return widget->window()->size();
}

// A widget may be larger than the part of the page in view, but scrolled
// to, it shows what it needs to show, or as much of it as the view can. One
// pixel at the view's edge is rounding.
QString clipFault(QWidget* widget, QSize needed)
{
    scrollTo(widget);
    // The needed size is capped by the widget's own size and by the view, then one pixel comes off
    // each dimension: needing 300x30 in a 250x24 widget and a 600x400 view gives 249x23.
    needed = needed.boundedTo(widget->size()).boundedTo(viewSize(widget)) - QSize(1, 1);
    const QRect part = shownPart(widget);
    if (part.width() >= needed.width() && part.height() >= needed.height())
        return QString();
    return describe(widget,
        QStringLiteral("shows only %1x%2 of the %3x%4 it needs")
            .arg(part.width())
            .arg(part.height())
            .arg(needed.width())
            .arg(needed.height()));
}

// Widgets that belong to another widget's own make-up.
bool isInner(const QWidget* widget)
{
    // An ancestor that is a spin box, combo box, tab bar, scroll bar or item view makes the widget
    // part of that control, so its pieces are not judged on their own.
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p))
            return true;
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

} // namespace

// The main window at its own default size, as a new user first sees it with
// both plug-ins: every page and sub-page shows its labels whole and its
// fields wide enough for what they typically hold, and the navigator keeps
// its width when the window grows.
class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowKeepsItsDefaultSize();
    void pagesFitTheDefaultSize_data();
    void pagesFitTheDefaultSize();
    void navigatorKeepsItsWidth();

private:
    // The fixture owns the window, which is valid between initTestCase and cleanupTestCase.
    QMainWindow* window() const { return fixture->window; }
    void open(int group, int row, const QString& page);
    void visit(const QString& name);

    // Filled by TemplatesFixture::prepareClient and given back to setDefaultConfiguration in
    // cleanupTestCase.
    QSslConfiguration defaultTls;
    // Members, so the installed translators stay alive as long as the application uses them.
    QTranslator translators[3];
    std::unique_ptr<MainWindowFixture> fixture;
    // Answers message boxes for the whole run and is reset before the fixture.
    std::unique_ptr<PopupAnswerer> boxes;
};

void TestPageLayout::initTestCase()
{
    // The Russian texts a user sees, as start-up installs them.
    const QString language = QLocale().name().left(2);
    const char* const translations[] = { "KelmoraC_", "Kelmora_", "KelmoraW_" };
    for (int i = 0; i < 3; ++i) {
        // Each file must load from the program's directory before it is installed; a missing one
        // fails initTestCase and so every case.
        QVERIFY(translators[i].load(
            QLatin1String(translations[i]) + language, QCoreApplication::applicationDirPath()));
        QCoreApplication::installTranslator(&translators[i]);
    }
    QString error;
    CatalogFixture::fresh();
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
    // Both real plug-ins, from beside the program.
    fixture = std::make_unique<MainWindowFixture>();
    // The window must start with both approaches registered, because the data rows address the
    // evaluation pages by navigator rows 0 to 3.
    QVERIFY(fixture->start({ QStringLiteral("report.docx") }));
    QVERIFY(fixture->window->isApproach(EXPENDIX));
    QVERIFY(fixture->window->isApproach(ANALOGIXARE));
    // Must succeed, so the window is shown before any page is measured or clicked.
    QVERIFY(WidgetTesting::showActive(*fixture->window));
    // The user agrees to switch a party's kind.
    boxes = std::make_unique<PopupAnswerer>("QMessageBox", [](QWidget* box) {
        QMessageBox* message = qobject_cast<QMessageBox*>(box);
        if (message && message->button(QMessageBox::Yes))
            message->button(QMessageBox::Yes)->click();
        else
            box->close();
    });
}

void TestPageLayout::cleanupTestCase()
{
    // Reverse of setup: the answerer goes before the window, and the TLS default is restored last.
    boxes.reset();
    fixture.reset();
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestPageLayout::open(int group, int row, const QString& page)
{
    // A failed QCOMPARE here returns from open only, so callers check QTest::currentTestFailed
    // afterwards.
    QCOMPARE(fixture->openPage(group, row), page);
}

// Shows the sub-page of that name as a person does: its tab or its tool box
// button clicked; a button of that name is clicked.
void TestPageLayout::visit(const QString& name)
{
    // Looks the name up anywhere under the window, not only on the current page.
    QWidget* target = window()->findChild<QWidget*>(name);
    QVERIFY2(target, qPrintable(name));
    // A button is scrolled into view and clicked as a user would, and nothing else is done.
    if (qobject_cast<QAbstractButton*>(target)) {
        scrollTo(target);
        click(target);
        return;
    }
    for (QWidget* p = target->parentWidget(); p; p = p->parentWidget()) {
        if (QTabWidget* tabs = qobject_cast<QTabWidget*>(p)) {
            const int index = tabs->indexOf(target);
            QVERIFY2(index >= 0, qPrintable(name));
            QTabBar* bar = tabs->tabBar();
            scrollTo(bar);
            // Clicks the middle of the tab on the bar, as a mouse would, rather than setting the
            // current index.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
            QCOMPARE(tabs->currentIndex(), index);
            return;
        }
        if (QToolBox* box = qobject_cast<QToolBox*>(p)) {
            const int index = box->indexOf(target);
            QVERIFY2(index >= 0, qPrintable(name));
            // Qt names tool box header buttons qt_toolbox_toolboxbutton; the one whose text is the
            // page's title is clicked.
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                if (button->objectName() == QLatin1String("qt_toolbox_toolboxbutton")
                    && button->text() == box->itemText(index))
                    click(button);
            }
            QCOMPARE(box->currentIndex(), index);
            return;
        }
    }
    // Reached only when no tab widget or tool box encloses the target.
    QFAIL(qPrintable(name + QStringLiteral(" is neither a tab nor a tool box page")));
}

void TestPageLayout::windowKeepsItsDefaultSize()
{
    // No page asks for more room than the window has at first.
    QCOMPARE(window()->size(), defaultSize);
    // A minimum width above 864 would force the window wider than its default.
    QVERIFY(window()->minimumSizeHint().width() <= defaultSize.width());
}

void TestPageLayout::pagesFitTheDefaultSize_data()
{
    // group and row address the navigator: group 0 holds the input pages, group 1 equipment, cost,
    // comparative and harmonization at rows 0 to 3, group 2 the output; page is the stack page
    // that must then show.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");
    // Tabs, tool box pages and buttons clicked in turn once the page shows.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("agreement") << 0 << 0 << "pageAgreement" << QStringList();
    QTest::newRow("customer organization") << 0 << 1 << "pageCustomer" << QStringList { "tabOrg" };
    QTest::newRow("customer entrepreneur")
        << 0 << 1 << "pageCustomer" << QStringList { "tabBusinessman" };
    QTest::newRow("customer person") << 0 << 1 << "pageCustomer" << QStringList { "tabPeople" };
    // Buttons among the steps are clicked in turn before the tab that follows them, as here for
    // the owner's organization tab.
    QTest::newRow("owner organization")
        << 0 << 2 << "pageOwner"
        << QStringList { "ownerIsOther", "evalReasonIsOther", "tabOwnerOrg" };
    QTest::newRow("owner person") << 0 << 2 << "pageOwner" << QStringList { "tabOwnerPeople" };
    QTest::newRow("vehicle") << 0 << 3 << "pageVehicle" << QStringList();
    QTest::newRow("appraisers") << 0 << 4 << "pageAppraiser"
                                << QStringList { "addAppraiser", "addInfo" };
    QTest::newRow("photos") << 0 << 5 << "pagePhoto" << QStringList();
    QTest::newRow("market analysis") << 0 << 6 << "pageAnalysis" << QStringList();
    QTest::newRow("equipment removed")
        << 1 << 0 << "pageEquipment" << QStringList { "tabRemoveEquipment" };
    QTest::newRow("equipment replaced")
        << 1 << 0 << "pageEquipment" << QStringList { "tabReplaceEquipment" };
    QTest::newRow("equipment added")
        << 1 << 0 << "pageEquipment" << QStringList { "tabAppendEquipment" };
    QTest::newRow("repair") << 1 << 0 << "pageEquipment" << QStringList { "tabRepair" };
    QTest::newRow("cost by price list")
        << 1 << 1 << "pageExpendix" << QStringList { "pageFullCost", "approachByPrice" };
    QTest::newRow("cost by index")
        << 1 << 1 << "pageExpendix" << QStringList { "pageFullCost", "approachByIndex" };
    QTest::newRow("cost by sale") << 1 << 1 << "pageExpendix"
                                  << QStringList { "pageFullCost", "approachBySale" };
    QTest::newRow("cost by Chilton")
        << 1 << 1 << "pageExpendix" << QStringList { "pageFullCost", "approachByChilton" };
    QTest::newRow("cost market") << 1 << 1 << "pageExpendix" << QStringList { "pageMarketCost" };
    QTest::newRow("cost tires") << 1 << 1 << "pageExpendix" << QStringList { "pageTire" };
    QTest::newRow("cost battery") << 1 << 1 << "pageExpendix" << QStringList { "pageBattery" };
    QTest::newRow("cost obsolescence")
        << 1 << 1 << "pageExpendix" << QStringList { "pageObsolescence" };
    QTest::newRow("cost result") << 1 << 1 << "pageExpendix" << QStringList { "pageResult" };
    QTest::newRow("comparative site search")
        << 1 << 2 << "pageAnalogix" << QStringList { "tabAnalog", "tabManual" };
    QTest::newRow("comparative corrections")
        << 1 << 2 << "pageAnalogix" << QStringList { "tabCorrection", "tabModel" };
    QTest::newRow("comparative bargaining")
        << 1 << 2 << "pageAnalogix"
        << QStringList { "tabCorrection", "tabCondition", "isUniformCondition" };
    QTest::newRow("comparative input data")
        << 1 << 2 << "pageAnalogix" << QStringList { "tabCalc", "tabInputData" };
    QTest::newRow("comparative regression")
        << 1 << 2 << "pageAnalogix" << QStringList { "tabCalc", "tabRegression" };
    QTest::newRow("comparative average")
        << 1 << 2 << "pageAnalogix" << QStringList { "tabCalc", "tabAverage" };
    QTest::newRow("comparative graphs") << 1 << 2 << "pageAnalogix" << QStringList { "tabGraph" };
    QTest::newRow("harmonization") << 1 << 3 << "pageApproachHarm" << QStringList();
    QTest::newRow("documents") << 2 << 0 << "pageReportBatch" << QStringList();
}

void TestPageLayout::pagesFitTheDefaultSize()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, page);
    QFETCH(QStringList, steps);

    // Each row starts by checking the default size, since the rows and navigatorKeepsItsWidth
    // share this window.
    QCOMPARE(window()->size(), defaultSize);
    open(group, row, page);
    // open and visit report failures through QTest macros that only return from themselves, so the
    // row stops here instead of measuring the wrong page.
    if (QTest::currentTestFailed())
        return;
    for (const QString& step : steps) {
        visit(step);
        if (QTest::currentTestFailed())
            return;
    }
    // Lets the layouts settle after the last click before anything is grabbed or measured.
    QCoreApplication::processEvents();

    // What the user sees first, for a look by eye.
    const QString file = QStringLiteral(LAYOUT_PNG_DIR "/layout-%1.png")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    // The file is named from the data tag with spaces as hyphens: "cost by index" gives
    // layout-cost-by-index.png in LAYOUT_PNG_DIR.
    QVERIFY2(window()->grab().save(file), qPrintable(file));

    // Only the current stack page's children are judged, including those on the tabs the steps
    // showed.
    QWidget* shown = fixture->child<QStackedWidget>("stackedWidget")->currentWidget();
    QStringList faults;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        // Hidden widgets, such as the contents of other tabs, and the pieces of compound controls
        // are skipped.
        if (!widget->isVisible() || isInner(widget))
            continue;
        QString fault;
        // A widget's minimum size hint is the size it must show, unless its kind sets another one
        // below.
        QSize needed = widget->minimumSizeHint();
        if (QLabel* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            fault = labelFault(label);
            // A wrapping label needs its wrapped height at its current width; a one-line label
            // needs its line's width.
            needed = label->wordWrap()
                ? QSize(needed.width(), label->heightForWidth(label->width()))
                : QSize(oneLine(label), label->sizeHint().height());
        } else if (QAbstractButton* button = qobject_cast<QAbstractButton*>(widget)) {
            // Buttons named qt_ are made by Qt, such as tool box headers, and are skipped.
            if (button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            fault = buttonFault(button);
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
            || qobject_cast<QComboBox*>(widget)) {
            fault = fieldFault(widget);
            // The field's frame and controls plus the sample's width: a field 120 wide that leaves
            // 114 to a sample of 80 needs 86.
            needed.setWidth(widget->width() - textWidth(widget)
                + widget->fontMetrics().horizontalAdvance(sampleFor(widget)));
        } else {
            continue;
        }
        // Clipping is checked only when the widget's own size already fits, so each widget gives
        // at most one fault.
        if (fault.isEmpty())
            fault = clipFault(widget, needed);
        if (!fault.isEmpty())
            faults << fault;
    }
    // Every fault is printed before the verdict, since the QVERIFY2 message gives only their
    // count.
    for (const QString& fault : qAsConst(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
        qPrintable(QStringLiteral("%1 of the page's widgets do not fit").arg(faults.size())));
}

void TestPageLayout::navigatorKeepsItsWidth()
{
    QTreeView* tree = fixture->child<QTreeView>("treeView");
    QWidget* pages = fixture->child<QWidget>("stackedWidget");
    // Widths at the default size, taken before the window grows.
    const int navigator = tree->width();
    const int page = pages->width();
    QVERIFY(navigator >= tree->minimumWidth());

    // Widened by 1600 - 864 = 736 pixels, all of which must go to the page stack.
    window()->resize(1600, defaultSize.height());
    // QTRY_COMPARE waits for the window system to apply the resize.
    QTRY_COMPARE(window()->width(), 1600);
    QCoreApplication::processEvents();
    QCOMPARE(tree->width(), navigator);
    QCOMPARE(pages->width(), page + 1600 - defaultSize.width());

    // Back to the default size, where the tree must still have its first width.
    window()->resize(defaultSize);
    QTRY_COMPARE(window()->size(), defaultSize);
    QCoreApplication::processEvents();
    QCOMPARE(tree->width(), navigator);
}

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
