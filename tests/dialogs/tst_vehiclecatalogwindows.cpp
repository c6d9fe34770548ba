/*
 * Checks VehicleBrandWindow and VehicleModelWindow over the vehicletype, vehiclebrand and
 * vehiclemodel tables. Covered are listing, adding and deleting rows with pending-change marks,
 * saving all or nothing, translated refusal messages, asking before unsaved edits are dropped,
 * filtering models by type and brand, a failed import and opening time. Both dialogs are wrapped
 * in Answered, which records error messages and answers the discard question from a field the test
 * sets. Before every test, init allows writes, resets the tables and seeds two types, four brands
 * and four models. brandsInDatabase and the first four modelRows therefore always describe the
 * starting state.
 */
#include "downloadfixture.h"
#include "dialogs/catalogs/vehiclebrandwindow.h"
#include "dialogs/catalogs/vehiclemodelwindow.h"

#include <catalogfixture.h>
#include <stubreply.h>
#include <stubserver.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <memory>

using CatalogFixture::select;

namespace {

// A dialog with its messages kept and its questions answered by the test.
template <class Dialog> class Answered : public Dialog {
public:
    QStringList errors;
    // Counts the calls to askDiscardEdits.
    int questions = 0;
    // The answer askDiscardEdits gives: true drops the unsaved edits, false keeps them and undoes
    // the change that asked.
    bool discard = true;

protected:
    void showError(const QString& text) override { errors << text; }
    bool askDiscardEdits() override
    {
        ++questions;
        return discard;
    }
};
typedef Answered<VehicleBrandWindow> BrandWindow;
typedef Answered<VehicleModelWindow> ModelWindow;

template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// The visible cells of each row, top to bottom, joined by "|", with the
// row header's mark of a pending change in front.
QStringList shownRows(QTableView& view)
{
    QStringList rows;
    QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields;
        // '*' marks a new row and '!' a row marked for deletion, as the tests below expect.
        const QString mark = model->headerData(row, Qt::Vertical).toString();
        if (mark == QLatin1String("*") || mark == QLatin1String("!"))
            fields << mark;
        for (int column = 0; column < model->columnCount(); ++column) {
            // Hidden columns are left out, so a brand row shows only its type and name.
            if (!view.isColumnHidden(column))
                fields << model->index(row, column).data().toString();
        }
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

void click(QWidget& parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

// Sets a cell as its editor would on commit.
void edit(QTableView& view, int row, int column, const QVariant& value)
{
    // A failing QVERIFY here returns only from this helper, and the calling test carries on.
    QVERIFY(view.model()->setData(view.model()->index(row, column), value, Qt::EditRole));
}

// The seeded brands as id_vb|id_vt|name, in id order.
const QStringList brandsInDatabase { "1|1|ВАЗ", "2|1|Audi", "3|2|КАМАЗ", "4|1|BMW" };

QStringList brandRows()
{
    return select(QStringLiteral("select id_vb, id_vt, name from vehiclebrand order by id_vb"));
}

QStringList modelRows()
{
    // In id_vm order, which is insertion order, so mid(4) gives only the rows a test added after
    // the four seeded models.
    return select(QStringLiteral("select id_vb, name from vehiclemodel order by id_vm"));
}

} // namespace

class TestVehicleCatalogWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void brandsListedWithTypeByName();
    void newBrandSaved();
    void refusedRowWritesNothing_data();
    void refusedRowWritesNothing();
    void newBrandOnlyWithVehicleTypes();
    void brandWithModelsNotDeleted();
    void showingAgainAsksBeforeDroppingEdits();

    void modelsFilteredByTypeAndBrand();
    void newModelOnlyForCurrentBrand();
    void otherBrandAsksBeforeDroppingEdits();
    void failedImportShowsItsMessage();
    void opensBrandWithManyModels();

private:
    std::unique_ptr<StubServer> catalogue;
};

void TestVehicleCatalogWindows::initTestCase()
{
    CatalogFixture::fresh();
    QString error;
    catalogue = DownloadFixture::startCatalogue(&error);
    QVERIFY2(catalogue, qPrintable(error));
}

void TestVehicleCatalogWindows::init()
{
    // Undoes any refusal left by a test that returned early, before the tables are reset and
    // reseeded.
    QVERIFY(CatalogFixture::allowWrites());
    DownloadFixture::resetTables();
    QVERIFY(CatalogFixture::execAll({
        "insert into vehicletype (id_vt, name) values (1, 'Легковой'), (2, 'Грузовой')",
        "insert into vehiclebrand (id_vb, id_vt, name) values (1, 1, 'ВАЗ'), (2, 1, 'Audi'), "
        "(3, 2, 'КАМАЗ'), (4, 1, 'BMW')",
        "insert into vehiclemodel (id_vb, name) values (1, '2107'), (1, 'Веста'), (1, '2101'), "
        "(3, '5490')",
    }));
}

void TestVehicleCatalogWindows::brandsListedWithTypeByName()
{
    BrandWindow window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalogBrand");
    // Sorted by name, Latin names before Cyrillic ones, with the type shown by its name rather
    // than its id.
    QCOMPARE(shownRows(*view),
        QStringList({ "Легковой|Audi", "Легковой|BMW", "Легковой|ВАЗ", "Грузовой|КАМАЗ" }));
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    QVERIFY(!tabs->isTabEnabled(1));
    QCOMPARE(tabs->currentIndex(), 0);
}

void TestVehicleCatalogWindows::newBrandSaved()
{
    BrandWindow window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalogBrand");

    // With no current row the new row goes to the top; once edited it carries '*' and shows type 2
    // by its name.
    click(window, "buttonAddBrand");
    QCOMPARE(view->currentIndex().row(), 0);
    edit(*view, 0, 1, 2);
    edit(*view, 0, 2, QStringLiteral("МАЗ"));
    QCOMPARE(shownRows(*view).first(), QStringLiteral("*|Грузовой|МАЗ"));
    // Inserted at the current row, which moves down.
    view->setCurrentIndex(view->model()->index(2, 2));
    // The second new row goes in at row 2, and the row that was there moves to row 3, as the next
    // check shows.
    click(window, "buttonAddBrand");
    QCOMPARE(view->currentIndex().row(), 2);
    QCOMPARE(shownRows(*view).at(3), QStringLiteral("Легковой|BMW"));
    edit(*view, 2, 1, 1);
    edit(*view, 2, 2, QStringLiteral("Лада"));

    click(window, "buttonSaveBrand");
    QVERIFY(window.errors.isEmpty());
    // Ids follow view order from top to bottom: the top new row gets 5 and the other gets 6. After
    // saving, both are resorted among the others and lose their mark.
    QCOMPARE(brandRows(), brandsInDatabase + QStringList({ "5|2|МАЗ", "6|1|Лада" }));
    QCOMPARE(shownRows(*view),
        QStringList({ "Легковой|Audi", "Легковой|BMW", "Легковой|ВАЗ", "Грузовой|КАМАЗ",
            "Легковой|Лада", "Грузовой|МАЗ" }));
}

void TestVehicleCatalogWindows::refusedRowWritesNothing_data()
{
    QTest::addColumn<bool>("withType");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<bool>("refusedByDatabase");
    QTest::addColumn<QString>("message");
    // Missing columns are named by their headers in «», joined by ", " when both are missing.
    const QString missing = QStringLiteral(
        "Ничего не сохранено: в новой строке не заполнено: %1. Заполните и сохраните снова.");
    QTest::newRow("no name") << true << false << false << missing.arg(QStringLiteral("«Марка»"));
    QTest::newRow("no vehicle type")
        << false << true << false << missing.arg(QStringLiteral("«Тип ТС»"));
    QTest::newRow("neither") << false << false << false
                             << missing.arg(QStringLiteral("«Тип ТС», «Марка»"));
    QTest::newRow("refused by the database")
        << true << true << true
        << QStringLiteral("Ничего не сохранено: база справочников отклонила изменения. "
                          "Подробности в журнале.");
}

void TestVehicleCatalogWindows::refusedRowWritesNothing()
{
    QFETCH(bool, withType);
    QFETCH(bool, withName);
    QFETCH(bool, refusedByDatabase);
    QFETCH(QString, message);
    QTranslator russian;
    QVERIFY(russian.load(QCoreApplication::applicationDirPath() + "/Torvane_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    // Only for the last data row, whose new row is complete but refused by the database.
    if (refusedByDatabase)
        QVERIFY(
            CatalogFixture::refuseWrite(QStringLiteral("vehiclebrand"), QStringLiteral("Новая")));
    BrandWindow window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalogBrand");
    // A rename above and a deletion below the refused row.
    edit(*view, 0, 2, QStringLiteral("Audi AG"));
    // Row 0 has just been renamed. Row 1 is marked for deletion, then a new row is inserted at row
    // 1, which pushes the deleted one to row 2.
    view->setCurrentIndex(view->model()->index(1, 2));
    click(window, "buttonDelBrand");
    view->setCurrentIndex(view->model()->index(1, 2));
    click(window, "buttonAddBrand");
    if (withType)
        edit(*view, 1, 1, 1);
    if (withName)
        edit(*view, 1, 2, QStringLiteral("Новая"));
    // A snapshot including the '*' and '!' marks, used to show that a failed save keeps every
    // pending change in the view.
    const QStringList cached = shownRows(*view);

    click(window, "buttonSaveBrand");

    // Said in the user's language, never the database's own words.
    QCOMPARE(window.errors, QStringList { message });
    // Neither the rename nor the deletion was written either: one bad row stops the whole save.
    QCOMPARE(brandRows(), brandsInDatabase);
    QCOMPARE(shownRows(*view), cached);

    // Mended, the same edits are written whole.
    QVERIFY(CatalogFixture::allowWrites());
    edit(*view, 1, 1, 1);
    edit(*view, 1, 2, QStringLiteral("Новая"));
    // The retry writes all three changes: the rename, the removal of id 4 and the new row with id
    // 5. No further message appears.
    click(window, "buttonSaveBrand");
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(brandRows(),
        QStringList({ "1|1|ВАЗ", "2|1|Audi AG", "3|2|КАМАЗ", "5|1|Новая" }));
}

void TestVehicleCatalogWindows::newBrandOnlyWithVehicleTypes()
{
    // A catalog that never received the vehicle catalog: no type to give a
    // brand, so no brand can be added, in either dialog.
    QVERIFY(CatalogFixture::exec(QStringLiteral("delete from vehicletype")));
    BrandWindow window;
    window.show();
    QPushButton* add = child<QPushButton>(window, "buttonAddBrand");
    QVERIFY(!add->isEnabled());
    QTableView* view = child<QTableView>(window, "catalogBrand");
    // With no types the view lists no brand, although vehiclebrand still holds all four rows, as
    // the last check of this block shows.
    QCOMPARE(view->model()->rowCount(), 0);
    // Called directly, going around the disabled button, and still no row is added.
    window.on_buttonAddBrand_clicked();
    QCOMPARE(view->model()->rowCount(), 0);
    click(window, "buttonSaveBrand");
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(brandRows(), brandsInDatabase);

    ModelWindow models;
    models.show();
    QVERIFY(!child<QPushButton>(models, "buttonAddBrand")->isEnabled());

    // Once a type is there, the dialog shown again offers New.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("insert into vehicletype (id_vt, name) values (1, 'Легковой')")));
    window.hide();
    // Showing again rereads the types, which enables New; the new row has neither type nor name
    // yet.
    window.show();
    QVERIFY(add->isEnabled());
    click(window, "buttonAddBrand");
    QCOMPARE(shownRows(*view).first(), QStringLiteral("*||"));
    ModelWindow again;
    QVERIFY(child<QPushButton>(again, "buttonAddBrand")->isEnabled());
}

void TestVehicleCatalogWindows::brandWithModelsNotDeleted()
{
    BrandWindow window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalogBrand");
    // Third by name is the brand with id 1, which owns three seeded models. Deleting it is refused
    // at once with one message, and the row stays unmarked.
    view->setCurrentIndex(view->model()->index(2, 2)); // ВАЗ, with models
    click(window, "buttonDelBrand");
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(shownRows(*view).at(2), QStringLiteral("Легковой|ВАЗ"));

    // This brand has no models, so it is marked for deletion and removed on save, leaving the
    // first three seeded rows.
    view->setCurrentIndex(view->model()->index(1, 2)); // BMW, without
    click(window, "buttonDelBrand");
    QVERIFY(shownRows(*view).at(1).startsWith(QLatin1String("!|")));
    QVERIFY(shownRows(*view).at(1).endsWith(QLatin1String("|BMW")));
    click(window, "buttonSaveBrand");
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(brandRows(), brandsInDatabase.mid(0, 3));
}

void TestVehicleCatalogWindows::showingAgainAsksBeforeDroppingEdits()
{
    BrandWindow window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalogBrand");
    // Hiding and showing with no edits asks nothing.
    window.hide();
    window.show();
    QCOMPARE(window.questions, 0);

    edit(*view, 0, 2, QStringLiteral("Audi AG"));
    window.hide();
    // Each show with an edit pending asks once. Refusing keeps the edit in the view; accepting
    // drops it and rereads the saved name, and the table never changes.
    window.discard = false;
    window.show();
    QCOMPARE(window.questions, 1);
    QCOMPARE(shownRows(*view).first(), QStringLiteral("Легковой|Audi AG"));

    window.hide();
    window.discard = true;
    window.show();
    QCOMPARE(window.questions, 2);
    QCOMPARE(shownRows(*view).first(), QStringLiteral("Легковой|Audi"));
    QCOMPARE(brandRows(), brandsInDatabase);
}

void TestVehicleCatalogWindows::modelsFilteredByTypeAndBrand()
{
    ModelWindow window;
    window.show();
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabBrands"));
    // The import progress bar stays hidden until an import starts.
    QVERIFY(child<QProgressBar>(window, "importProgress")->isHidden());
    tabs->setCurrentWidget(child<QWidget>(window, "tabModels"));
    QComboBox* types = child<QComboBox>(window, "vehicleType");
    QComboBox* brands = child<QComboBox>(window, "vehicleBrand");
    QTableView* view = child<QTableView>(window, "catalog");
    QCOMPARE(types->count(), 2);
    // No type is chosen yet, so neither brands nor models are listed.
    QCOMPARE(types->currentIndex(), -1);
    QCOMPARE(brands->count(), 0);
    QCOMPARE(view->model()->rowCount(), 0);

    types->setCurrentIndex(0);
    // By id, not by name.
    QCOMPARE(brands->itemText(0), QStringLiteral("ВАЗ"));
    QCOMPARE(brands->itemText(1), QStringLiteral("Audi"));
    // Choosing a type leaves the brand unchosen, so no model is shown until a brand is picked.
    QCOMPARE(brands->currentIndex(), -1);
    QCOMPARE(view->model()->rowCount(), 0);

    brands->setCurrentIndex(0);
    // Models of brand id 1, sorted by name with digits before Cyrillic, through a table model
    // filtered on id_vb.
    QCOMPARE(shownRows(*view), QStringList({ "2101", "2107", "Веста" }));
    QCOMPARE(qobject_cast<QSqlTableModel*>(view->model())->filter(), QStringLiteral("id_vb=1"));

    // Switching type replaces the brand list and empties the model view.
    types->setCurrentIndex(1);
    QCOMPARE(brands->itemText(0), QStringLiteral("КАМАЗ"));
    QCOMPARE(view->model()->rowCount(), 0);
    brands->setCurrentIndex(0);
    QCOMPARE(shownRows(*view), QStringList({ "5490" }));
    QCOMPARE(window.questions, 0);
}

void TestVehicleCatalogWindows::newModelOnlyForCurrentBrand()
{
    ModelWindow window;
    window.show();
    QComboBox* types = child<QComboBox>(window, "vehicleType");
    QComboBox* brands = child<QComboBox>(window, "vehicleBrand");
    QTableView* view = child<QTableView>(window, "catalog");
    QPushButton* add = child<QPushButton>(window, "buttonAdd");
    // New stays disabled until both a type and a brand are chosen.
    QVERIFY(!add->isEnabled());
    types->setCurrentIndex(0);
    QVERIFY(!add->isEnabled());
    brands->setCurrentIndex(1); // Audi
    QVERIFY(add->isEnabled());

    click(window, "buttonAdd");
    // Each new row appears at row 0, so the one added second ends up on top. modelRows shows it
    // written first, with the lower id.
    edit(*view, 0, 2, QStringLiteral("A6"));
    click(window, "buttonAdd");
    edit(*view, 0, 2, QStringLiteral("A4"));
    click(window, "buttonSave");
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(shownRows(*view), QStringList({ "A4", "A6" }));
    QCOMPARE(modelRows().mid(4), QStringList({ "2|A4", "2|A6" }));

    // A new row left without a name: nothing written, the error shown.
    view->setCurrentIndex(view->model()->index(1, 2));
    // Row 1 is marked for deletion and the new, nameless row goes in above it. The save fails, the
    // deletion is not written either, and the marks stay.
    click(window, "buttonDel");
    click(window, "buttonAdd");
    click(window, "buttonSave");
    QCOMPARE(window.errors.size(), 1);
    // No translator is installed here, so the column is named in English, in quotes.
    QVERIFY2(window.errors.first().contains(QLatin1String("\"Vehicle model\"")),
        qPrintable(window.errors.first()));
    QCOMPARE(modelRows().mid(4), QStringList({ "2|A4", "2|A6" }));
    QCOMPARE(shownRows(*view), QStringList({ "A4", "*|", "!|A6" }));
}

void TestVehicleCatalogWindows::otherBrandAsksBeforeDroppingEdits()
{
    ModelWindow window;
    window.show();
    QComboBox* types = child<QComboBox>(window, "vehicleType");
    QComboBox* brands = child<QComboBox>(window, "vehicleBrand");
    QTableView* view = child<QTableView>(window, "catalog");
    types->setCurrentIndex(0);
    brands->setCurrentIndex(0);
    edit(*view, 0, 2, QStringLiteral("2101 Копейка"));

    // Refused: after the question each combo snaps back to its old index, and the edit stays.
    window.discard = false;
    brands->setCurrentIndex(1);
    QCOMPARE(window.questions, 1);
    QCOMPARE(brands->currentIndex(), 0);
    types->setCurrentIndex(1);
    QCOMPARE(window.questions, 2);
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(shownRows(*view).first(), QStringLiteral("2101 Копейка"));

    window.discard = true;
    // Accepted: the type changes and the brand list follows it. No brand is chosen, so no model
    // shows, and the unsaved edit never reached the table.
    types->setCurrentIndex(1);
    QCOMPARE(window.questions, 3);
    QCOMPARE(brands->itemText(0), QStringLiteral("КАМАЗ"));
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(modelRows().first(), QStringLiteral("1|2107"));
}

void TestVehicleCatalogWindows::failedImportShowsItsMessage()
{
    // Only the brand list request fails. The imported signal still fires once when the import
    // ends, and QTRY waits up to 60000 ms for it.
    catalogue->addRoute(QStringLiteral("/cgi-bin/vehicleBrands.cgi"), StubReply::serverError());
    ModelWindow window;
    window.show();
    QSignalSpy imported(&window, &VehicleModelWindow::imported);
    QPushButton* button = child<QPushButton>(window, "buttonImport");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    QVERIFY(!child<QProgressBar>(window, "importProgress")->isHidden());

    QTRY_COMPARE_WITH_TIMEOUT(imported.count(), 1, 60000);
    QVERIFY(button->isEnabled());
    QVERIFY(child<QProgressBar>(window, "importProgress")->isHidden());
    QCOMPARE(window.errors.size(), 1);
    QVERIFY2(window.errors.first().contains(QLatin1String("loading is failed")),
        qPrintable(window.errors.first()));
    // A failed import leaves the brands untouched.
    QCOMPARE(brandRows(), brandsInDatabase);
}

void TestVehicleCatalogWindows::opensBrandWithManyModels()
{
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    QSqlQuery insert(db);
    // 1000 models for brand id 2, the second brand in id order, which is why vehicleBrand index 1
    // is chosen after type index 0.
    QVERIFY(insert.prepare(QStringLiteral("insert into vehiclemodel (id_vb, name) values (2, ?)")));
    const int models = 1000;
    for (int i = 0; i < models; ++i) {
        // Names count down, so insertion order differs from name order.
        insert.addBindValue(QStringLiteral("Модель %1").arg(models - i));
        QVERIFY(insert.exec());
    }
    QVERIFY(db.commit());

    QElapsedTimer timer;
    timer.start();
    ModelWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qint64 opened = timer.elapsed();
    child<QComboBox>(window, "vehicleType")->setCurrentIndex(0);
    // Restarted to time choosing the brand and listing its models separately from opening the
    // dialog; processEvents lets queued work finish before the reading.
    timer.restart();
    child<QComboBox>(window, "vehicleBrand")->setCurrentIndex(1);
    QTableView* view = child<QTableView>(window, "catalog");
    qApp->processEvents();
    const qint64 listed = timer.elapsed();
    QAbstractItemModel* model = view->model();
    // Fetches every batch so rowCount reaches all 1000.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QCOMPARE(model->rowCount(), models);
    // Both times are printed, not asserted.
    qInfo("model dialog opened in %lld ms; a brand of %d models listed in %lld ms", opened,
        models, listed);
}

QTEST_MAIN(TestVehicleCatalogWindows)
#include "tst_vehiclecatalogwindows.moc"
