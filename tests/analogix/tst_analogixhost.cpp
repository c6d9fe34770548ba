#include "webenginetesting.h"

#include "app/mainwindow.h"
#include "app/pluginapproach.h"

#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

#include <catalogfixture.h>
#include <messagerecorder.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QPointer>
#include <QTreeView>

#include <memory>

namespace {

QStringList nodeTexts(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        texts << index.data().toString() << nodeTexts(model, index);
    }
    return texts;
}

} // namespace

// The real plug-in files loaded by the program's own host into the real
// main window.
class TestAnalogixHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndPluginsAreBuiltQuietly();
    void comparativePluginIsLinked();
    void harmonizationCoversTheApproaches();
    void closingUnlinks();

private:
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
    std::unique_ptr<MainWindow> window;
    // What Qt said about the forms' connections and pictures while the
    // window was built and took up the evaluation with the plug-ins.
    QStringList buildMessages;
};

void TestAnalogixHost::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
}

void TestAnalogixHost::init()
{
    store.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*store));
    MessageRecorder recorder({QStringLiteral("connectSlotsByName"), QStringLiteral("null pixmap")});
    window.reset(new MainWindow);
    window->useTorvane(*tv);
    buildMessages = recorder.messages;
}

void TestAnalogixHost::cleanup()
{
    window.reset();
    tv.reset();
    store.reset();
}

// A start from a terminal prints nothing: the controls of the window and of
// both plug-ins' pages reach their slots without Qt's lookup by name, and no
// empty picture is scaled.
void TestAnalogixHost::windowAndPluginsAreBuiltQuietly()
{
    QVERIFY(window->isApproach(ANALOGIXARE));
    QVERIFY(window->isApproach(EXPENDIX));
    QCOMPARE(buildMessages, QStringList());
}

void TestAnalogixHost::comparativePluginIsLinked()
{
    QVERIFY(window->isApproach(ANALOGIXARE));
    QVERIFY(tv->isApproach(ANALOGIXARE));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("pageAnalogix"));
    QVERIFY(page);
    QWidget* widget = page->findChild<QWidget*>(QStringLiteral("AnalogixWidget"));
    QVERIFY(widget);
    QCOMPARE(window->getApproach(ANALOGIXARE).getWidget(), widget);
    QVERIFY(!window->getApproach(ANALOGIXARE).getConfigWidget());

    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("treeView"));
    const QStringList nodes = nodeTexts(*tree->model());
    QVERIFY2(nodes.contains(QApplication::translate("TorvaneModel", "Comparative approach"))
                 || nodes.contains(QStringLiteral("Comparative approach")),
             qPrintable(nodes.join(QLatin1Char('|'))));

    // The host installed the plug-in's translation.
    QPushButton* extended = widget->findChild<QPushButton*>(QStringLiteral("buttonNormalExtended"));
    window->getApproach(ANALOGIXARE).fillInputFields();
    QCOMPARE(extended->text(), QString::fromUtf8("Расширенная таблица"));
}

void TestAnalogixHost::harmonizationCoversTheApproaches()
{
    Harmonization& harmonization = tv->getHarmonization();
    harmonization.initCriterion();
    QVERIFY(harmonization.isApproach(ANALOGIXARE));
    Real weight;
    QVERIFY(!harmonization.getApproachWeight(ANALOGIXARE, weight).isNull());
    QString name;
    QVERIFY(!harmonization.getApproachName(ANALOGIXARE, name).isEmpty());
}

void TestAnalogixHost::closingUnlinks()
{
    QPointer<QWidget> widget = window->getApproach(ANALOGIXARE).getWidget();
    window.reset();
    QVERIFY(!widget);
    QVERIFY(!tv->isApproach(ANALOGIXARE));
}

KELMORA_WEBENGINE_TEST_MAIN(TestAnalogixHost)

#include "tst_analogixhost.moc"
