#pragma once

#include <QWidget>

class EvaluationExpendix;
class MarketCost;
class QComboBox;
class Real;
class SimpleValCatalog;
class Ui_ExpendixWidget;

// The cost approach's input widget: five input pages and the result page
// over the approach object, which keeps every value as a tag of the
// evaluation. Each input page has a fill (evaluation to fields), a read
// (fields to evaluation), an is-modified test and a show of its figures.
class ExpendixWidget : public QWidget {
    Q_OBJECT

public:
    ExpendixWidget(EvaluationExpendix& approach, QWidget* parent = nullptr);
    ~ExpendixWidget() override;

    void fillInputFields();
    void readInputFields();
    bool isModifiedInputFields();

    void fillCatalogs();
    void fillVehicleRelatedPopup();
    void fillMarketCostCatalogs();
    void initCompleters();
    void indResult();

    // Full cost
    void fillFullCost();
    void readFullCost();
    bool isModifiedFullCost();
    void indFullCost();
    void indFullCostChilton();
    void hideAllMethods();
    void methodPrice_related(bool isPrice);
    void methodPrice_related();

    // Market cost
    void fillMarketCost();
    void readMarketCost();
    bool isModifiedMarketCost();
    void indMarketCost();

    // Tires and battery
    void fillTireDeprecation();
    void fillTreadMinHeight(bool isForceFromCatalog);
    void readTireDeprecation();
    bool isModifiedTireDeprecation();
    void indTireDeprecation();
    void fillBatteryDeprecation();
    void readBatteryDeprecation();
    bool isModifiedBatteryDeprecation();
    void indBatteryDeprecation();

    // Obsolescence
    void fillObsolecence();
    void readObsolecence();
    bool isModifiedObsolecence();
    void indObsolecence();

    // Shows the catalog's entry for the value; no entry is current when no
    // entry carries it.
    void setLookup(QComboBox* list, SimpleValCatalog& catalog, const Real& value);
    Real& getLookup(QComboBox* list, SimpleValCatalog& catalog, Real& result);

public slots:
    void on_vehicleType_changed(int vehicleType);
    void on_someCatalog_loaded();
    // Clears every modified mark, the chosen method's included: the
    // evaluation file holds what the page shows.
    void then_evaluation_saved();

protected:
    EvaluationExpendix& getApproach();
    void showEvent(QShowEvent* event) override;

private slots:
    void on_toolBox_currentChanged(int index);

    void on_approachByPrice_clicked();
    void on_approachByIndex_clicked();
    void on_approachBySale_clicked();
    void on_approachByChilton_clicked();
    void on_priceCost_editingFinished();
    void on_indexHistoryCost_editingFinished();
    void on_indexValue_editingFinished();
    void on_saleAnalogCost_editingFinished();
    void on_saleAnalogCurrentCost_editingFinished();
    void on_saleCost_editingFinished();
    void on_indexHistoryDate_dateChanged(const QDate& date);
    void on_chiltonCost_editingFinished();
    void on_chiltonAnalogValue_editingFinished();
    void on_chiltonValue_editingFinished();
    void on_chiltonVehicleType_currentIndexChanged(int index);

    void on_mileageIsOdometer_clicked();
    void on_milageIsCustom_clicked();
    void on_milage_editingFinished();
    void on_vehicleModel_currentIndexChanged(int index);
    void on_marketCost_K_dor_currentIndexChanged(int index);
    void on_marketCost_K_kl_currentIndexChanged(int index);
    void on_marketCost_K_per_currentIndexChanged(int index);
    void on_marketCost_K_oui_currentIndexChanged(int index);

    void on_tireIsFirst_toggled(bool checked);
    void on_tireIsReplaced_toggled(bool checked);
    void on_tireReplaceDate_editingFinished();
    void on_tireAnalogCost_editingFinished();
    void on_tireCount_editingFinished();
    void on_tireTreadInitial_editingFinished();
    void on_tireTreadActual_editingFinished();
    void on_tireTreadMin_editingFinished();
    void on_batteryIsFirst_toggled(bool checked);
    void on_batteryIsReplaced_toggled(bool checked);
    void on_batteryReplaceDate_dateChanged(const QDate& date);
    void on_batteryAnalogCost_editingFinished();

    void on_vehicleIsProduced_clicked();
    void on_vehicleIsDeprecated_clicked();
    void on_obsAccident_toggled(bool checked);
    void on_obsSpares_toggled(bool checked);
    void on_obsOwnerCount_editingFinished();
    void on_vehicleDeprecateAge_editingFinished();

private:
    // The form's controls to their "on_" slots.
    void connectForm();
    // Shows the four coefficients the evaluation uses in their lists.
    void showCoefficients();
    // Stores a coefficient list's entry unless the widget fills itself.
    void storeCoefficient(
        QComboBox* list, SimpleValCatalog& catalog, void (MarketCost::*store)(const Real&));
    void fullCostChanged();
    void chiltonChanged();

    Ui_ExpendixWidget* ui;
    EvaluationExpendix& approach;
    bool automation;
};
