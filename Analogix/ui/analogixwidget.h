#pragma once

#include "approximation.h"
#include "knownsearchsitecatalog.h"
#include "vehiclesearch.h"

#include <QModelIndex>
#include <QWidget>

class AnalogInCalcTableModel;
class AnalogTableModel;
class ApproxGraphScene;
class ApproxGraphView;
class AverageGraphScene;
class CorrectionTableModel;
class EvaluationAnalogix;
class QLabel;
class SiteBrowser;
class Ui_AnalogixWidget;

// The comparative approach's input page: the analogs, their corrections,
// the method chosen by the calculation tabs, the results and the graphs.
// Everything shown is read from the approach object, which the page's
// tables and edits write straight into.
class AnalogixWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogixWidget(EvaluationAnalogix& approach, QWidget* parent = nullptr);
    ~AnalogixWidget() override;

    void fillInputFields();
    void readInputFields();
    bool isModifiedInputFields();

    void analogTablesRefresh();
    void correctTablesRefresh();
    void tabConditionRefresh();

    // Redraws the graphs of the current method and renders them into the
    // pictures the approach keeps for the reports.
    void indGraph();

public slots:
    void then_someCatalog_loaded();
    void then_analogTable_changed();
    // Clears every modified mark: the evaluation file holds what the page
    // shows.
    void then_evaluation_saved();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_analogFullCost_editingFinished();
    void on_marketCorrectionAmount_editingFinished();
    void on_marketCorrectionPersent_editingFinished();
    void on_isUniformCondition_stateChanged(int state);
    void on_marketCorrectionIsAmount_clicked();
    void on_marketCorrectionIsPersent_clicked();
    void on_calcTab_currentChanged(int pageIndex);
    void on_mainTab_currentChanged(int index);
    void on_analogInCalcTable_changed(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void on_graphFocused(ApproxGraphScene* scene);
    void on_graphLeaved(ApproxGraphScene* scene);

    void on_buttonAddVehicle_clicked();
    void on_buttonDelVehicle_clicked();
    void on_buttonOpenVehicle_clicked();
    void on_buttonExportVehicle_clicked();
    void on_buttonNormalExtended_clicked();
    void on_buttonDelUnused_clicked();
    void on_buttonOpenSite_clicked();

    void on_buttonSearch_clicked();
    void on_buttonCancel_clicked();
    void on_searchAnyYear_toggled(bool checked);
    void on_searchOneYear_toggled(bool checked);
    void on_searchPeriod_toggled(bool checked);
    void on_searchRequest_started();
    void on_searchRequest_processed(int percent);
    void on_searchRequest_success();
    void on_searchRequest_cancel();
    void on_searchRequest_fail();

private:
    // The form's controls to their "on_" slots.
    void connectForm();
    void readInputFieldsCorrection();
    void setExtendedButtonText();
    void indRegression();
    void indAverage();
    void indResult();
    void indGraphRegression();
    void indGraphAverage();
    void indGraphOne(Approximation::approximation_t type, ApproxGraphScene* scene,
                     ApproxGraphView* view);
    static void setFontWeight(QWidget* widget, int weight);
    void searchIdle();
    QList<CorrectionTableModel*> correctionModels() const;

    Ui_AnalogixWidget* ui;
    EvaluationAnalogix& approach;
    AnalogTableModel* analogM;
    AnalogInCalcTableModel* calcM;
    SiteBrowser* browser;
    ApproxGraphScene* linearG;
    ApproxGraphScene* logG;
    ApproxGraphScene* expG;
    ApproxGraphScene* powG;
    AverageGraphScene* avgG;
    CorrectionTableModel* modelM;
    CorrectionTableModel* equipmentM;
    CorrectionTableModel* bodyM;
    CorrectionTableModel* powerM;
    CorrectionTableModel* transmissionM;
    CorrectionTableModel* conditionM;
    CorrectionTableModel* stateM;
    CorrectionTableModel* locationM;
    CorrectionTableModel* actualityM;
    VehicleSearch src;
    KnownSearchSiteCatalog KSC;
    // Set while the page is filled or built, so that page changes made by
    // the code are not taken for the user's.
    bool filling;
    // The user chose another method or bargain mode since the last fill.
    bool choiceModified;
};
