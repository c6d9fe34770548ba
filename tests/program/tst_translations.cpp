/*
 * Loads each compiled translation from the test executable's folder, looks up one source text in
 * one context per row, and compares the result with the expected Russian.
 */
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// Every deliverable's Russian texts are compiled beside the program, under the
// name the program or plug-in loads, and hold the texts a person meets first.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void russianTexts_data();
    void russianTexts();
};

void TestTranslations::russianTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("russian");

    // Each row holds a translation base name, a class context, the English source text and the
    // expected Russian. The context must match the class whose tr call produced the text, or the
    // lookup finds nothing.
    QTest::newRow("core: catalog name")
        << "KelmoraC_ru" << QByteArray("VehicleCatalogSource") << QByteArray("Vehicles")
        << QString::fromUtf8("Транспортные средства");
    QTest::newRow("core: identity-document catalog name")
        << "KelmoraC_ru" << QByteArray("PeopleCatalogSource") << QByteArray("Peoples")
        << QString::fromUtf8("Виды документов");
    QTest::newRow("core: document error")
        << "KelmoraC_ru" << QByteArray("TemplateToTxt") << QByteArray("Unable write to document %1")
        << QString::fromUtf8("Не удалось записать документ %1");
    QTest::newRow("program: save prompt")
        << "Kelmora_ru" << QByteArray("MainWindow") << QByteArray("Would you like to save them?")
        << QString::fromUtf8("Сохранить изменения?");
    QTest::newRow("program: start window") << "Kelmora_ru" << QByteArray("StartWindow")
                                           << QByteArray("Check") << QString::fromUtf8("Проверить");
    QTest::newRow("program: overwrite question")
        << "Kelmora_ru" << QByteArray("TemplatesToDocumentsBatchW")
        << QByteArray("File %1 is exists, override ?")
        << QString::fromUtf8("Файл %1 уже существует. Перезаписать?");
    QTest::newRow("program: harmonization page")
        << "Kelmora_ru" << QByteArray("MainWindow") << QByteArray("Add criterion")
        << QString::fromUtf8("Добавить критерий");
    QTest::newRow("widgets") << "KelmoraW_ru" << QByteArray("AppraiserWidget") << QByteArray("Form")
                             << QString::fromUtf8("Форма");
    QTest::newRow("cost plug-in: catalog name")
        << "Expendix_ru" << QByteArray("MarketCostVehicleCatalogSource")
        << QByteArray("Coefficients for cost approach")
        << QString::fromUtf8("Коэффициенты затратного подхода");
    QTest::newRow("comparative plug-in: site browser")
        << "Analogix_ru" << QByteArray("SiteBrowser") << QByteArray("Copy data to analog's table")
        << QString::fromUtf8("Скопировать данные в таблицу аналогов");
    QTest::newRow("comparative plug-in: catalog name")
        << "Analogix_ru" << QByteArray("KnownSearchSiteSource") << QByteArray("Known sites")
        << QString::fromUtf8("Сайты объявлений");
}

void TestTranslations::russianTexts()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, russian);

    QTranslator translator;
    // QTranslator::load also tries the base name with the .qm suffix in the given directory; on
    // failure the message names the file.
    QVERIFY2(translator.load(file, QCoreApplication::applicationDirPath()), qPrintable(file));
    // translate returns an empty string when the context or source is missing, so a misspelt key
    // fails the comparison.
    QCOMPARE(translator.translate(context.constData(), source.constData()), russian);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
