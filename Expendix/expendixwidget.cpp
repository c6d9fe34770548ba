/*
 * Edits the cost approach of one evaluation, held by reference, on a tool box of pages: full cost
 * with four methods, market cost, tires, battery, obsolescence and a result page. Data moves
 * through three kinds of method per page. fill* copies the evaluation into the fields and clears
 * their modified flags, read* copies the fields back into the evaluation, and ind* shows the
 * figures the evaluation computes. Fills run inside an Automation scope on the automation flag,
 * and every read* returns at once while it is set, because filling fires the same signals whose
 * handlers read. isModifiedInputFields ORs the pages' modified flags, and then_evaluation_saved
 * clears them.
 */
#include "expendixwidget.h"

#include "cataloginlinehelp.h"
#include "catalog_k_dor.h"
#include "catalog_k_kl.h"
#include "catalog_k_oui.h"
#include "catalog_k_per.h"
#include "chiltoncatalog.h"
#include "evaluationexpendix.h"
#include "marketcostvehiclecatalog.h"
#include "ui_expendixwidget.h"

#include "base/informer.h"
#include "base/money.h"
#include "base/real.h"
#include "base/numbertext.h"
#include "fields/checkboxwidget.h"
#include "fields/countvalidator.h"
#include "fields/dateeditwidget.h"
#include "catalog/fieldcompletermodel.h"
#include "fields/moneyvalidator.h"
#include "fields/qcomboboxnowheel.h"
#include "fields/radiobuttonwidget.h"
#include "fields/realvalidator.h"
#include "fields/numberfield.h"
#include "fields/widgetutils.h"

#include <TorvaLog/logger.h>

#include <QAbstractButton>
#include <QCompleter>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBox>

namespace {

// Sets the filling flag for a scope and gives back the value it had, so
// fills nest.
class Automation {
public:
    // saved keeps the value from before this scope. When fillInputFields (true) calls
    // fillFullCost, the inner scope ends by putting back true rather than false, so reads stay
    // blocked until the outermost fill ends.
    explicit Automation(bool& flag)
        : flag(flag)
        , saved(flag)
    {
        flag = true;
    }
    ~Automation() { flag = saved; }

private:
    bool& flag;
    bool saved;
};

QString moneyText(const Money& value)
{
    return NumberText::money(value);
}

QString realText(const Real& value)
{
    return NumberText::real(value);
}

QString intText(int value)
{
    return NumberText::integer(value);
}

Money moneyOf(QLineEdit* field)
{
    return NumberField::money(*field);
}

Real realOf(QLineEdit* field)
{
    return NumberField::real(*field);
}

int intOf(QLineEdit* field)
{
    return NumberField::integer(*field);
}

// getDate fills the local date, and its result is handed back to the caller.
QDate dateOf(const DateEditWidget* field)
{
    QDate date;
    return field->getDate(date);
}

// Sets the text and clears the field's modified flag.
void showField(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setModified(false);
}

void showField(DateEditWidget* field, const QDate& date)
{
    field->setDate(date);
    field->setModified(false);
}

// Unchecks every button of an exclusive group; a checked exclusive button
// cannot be unchecked by itself.
void uncheckAll(std::initializer_list<RadioButtonWidget*> buttons)
{
    for (RadioButtonWidget* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        // Exclusivity comes back once the button is unchecked, so the user's clicks still choose
        // only one button of the group.
        button->setAutoExclusive(true);
    }
}

} // namespace

// Validators are installed before any field gets text, and the signals are connected before the
// lists are filled. Relisting then fires the combo handlers, but the automation scope inside
// fillCatalogs keeps them from storing anything. showCoefficients already reads the evaluation's
// market cost here, so the evaluation must be usable at construction. The value fields stay empty
// until fillInputFields is called.
ExpendixWidget::ExpendixWidget(EvaluationExpendix& approach, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_ExpendixWidget)
    , approach(approach)
    , automation(false)
{
    ui->setupUi(this);
    // Money fields take only what reads as an amount.
    for (QLineEdit* field : { ui->priceCost, ui->indexHistoryCost, ui->saleAnalogCost,
             ui->saleAnalogCurrentCost, ui->saleCost, ui->chiltonCost, ui->tireAnalogCost,
             ui->batteryAnalogCost })
        MoneyValidator::install(*field);
    // An index is a positive factor.
    RealValidator::install(*ui->indexValue, RealValidator::AboveZero);
    // FromZero, unlike AboveZero, lets these measurements be zero.
    for (QLineEdit* field : { ui->chiltonAnalogValue, ui->chiltonValue, ui->tireWidth,
             ui->tireHeight, ui->tireSize, ui->tireTreadInitial, ui->tireTreadActual,
             ui->tireTreadMin })
        RealValidator::install(*field, RealValidator::FromZero);
    for (QLineEdit* field : { ui->milage, ui->tireCount, ui->obsOwnerCount, ui->vehicleDeprecateAge })
        CountValidator::install(*field);
    connectForm();
    ui->label_K_dor->setToolTip(CatalogInlineHelp::tooltip_K_dor());
    ui->marketCost_K_dor->setToolTip(CatalogInlineHelp::tooltip_K_dor());
    ui->label_K_per->setToolTip(CatalogInlineHelp::tooltip_K_per());
    ui->marketCost_K_per->setToolTip(CatalogInlineHelp::tooltip_K_per());
    ui->label_K_kl->setToolTip(CatalogInlineHelp::tooltip_K_kl());
    ui->marketCost_K_kl->setToolTip(CatalogInlineHelp::tooltip_K_kl());
    ui->label_K_oui->setToolTip(CatalogInlineHelp::tooltip_K_oui());
    ui->marketCost_K_oui->setToolTip(CatalogInlineHelp::tooltip_K_oui());
    hideAllMethods();
    ui->toolBox->setCurrentWidget(ui->pageFullCost);
    fillCatalogs();
    initCompleters();
}

void ExpendixWidget::connectForm()
{
    // Each table pairs a widget with its handler, grouped by signal. clicked is emitted only by
    // the user, never by setChecked. toggled, currentIndexChanged and dateChanged are also emitted
    // when the code itself changes a widget, so fills reach those handlers and only the automation
    // flag keeps them from storing.
    const std::pair<QAbstractButton*, void (ExpendixWidget::*)()> clicked[] = {
        { ui->approachByPrice, &ExpendixWidget::on_approachByPrice_clicked },
        { ui->approachByIndex, &ExpendixWidget::on_approachByIndex_clicked },
        { ui->approachBySale, &ExpendixWidget::on_approachBySale_clicked },
        { ui->approachByChilton, &ExpendixWidget::on_approachByChilton_clicked },
        { ui->mileageIsOdometer, &ExpendixWidget::on_mileageIsOdometer_clicked },
        { ui->milageIsCustom, &ExpendixWidget::on_milageIsCustom_clicked },
        { ui->vehicleIsProduced, &ExpendixWidget::on_vehicleIsProduced_clicked },
        { ui->vehicleIsDeprecated, &ExpendixWidget::on_vehicleIsDeprecated_clicked },
    };
    for (const auto& button : clicked)
        connect(button.first, &QAbstractButton::clicked, this, button.second);

    const std::pair<QAbstractButton*, void (ExpendixWidget::*)(bool)> toggled[] = {
        { ui->tireIsFirst, &ExpendixWidget::on_tireIsFirst_toggled },
        { ui->tireIsReplaced, &ExpendixWidget::on_tireIsReplaced_toggled },
        { ui->batteryIsFirst, &ExpendixWidget::on_batteryIsFirst_toggled },
        { ui->batteryIsReplaced, &ExpendixWidget::on_batteryIsReplaced_toggled },
        { ui->obsAccident, &ExpendixWidget::on_obsAccident_toggled },
        { ui->obsSpares, &ExpendixWidget::on_obsSpares_toggled },
    };
    for (const auto& button : toggled)
        connect(button.first, &QAbstractButton::toggled, this, button.second);

    // editingFinished comes when the user presses Enter or the field loses focus, not on setText,
    // so filling never triggers these handlers.
    const std::pair<QLineEdit*, void (ExpendixWidget::*)()> finished[] = {
        { ui->priceCost, &ExpendixWidget::on_priceCost_editingFinished },
        { ui->indexHistoryCost, &ExpendixWidget::on_indexHistoryCost_editingFinished },
        { ui->indexValue, &ExpendixWidget::on_indexValue_editingFinished },
        { ui->saleAnalogCost, &ExpendixWidget::on_saleAnalogCost_editingFinished },
        { ui->saleAnalogCurrentCost, &ExpendixWidget::on_saleAnalogCurrentCost_editingFinished },
        { ui->saleCost, &ExpendixWidget::on_saleCost_editingFinished },
        { ui->chiltonCost, &ExpendixWidget::on_chiltonCost_editingFinished },
        { ui->chiltonAnalogValue, &ExpendixWidget::on_chiltonAnalogValue_editingFinished },
        { ui->chiltonValue, &ExpendixWidget::on_chiltonValue_editingFinished },
        { ui->milage, &ExpendixWidget::on_milage_editingFinished },
        { ui->tireAnalogCost, &ExpendixWidget::on_tireAnalogCost_editingFinished },
        { ui->tireCount, &ExpendixWidget::on_tireCount_editingFinished },
        { ui->tireTreadInitial, &ExpendixWidget::on_tireTreadInitial_editingFinished },
        { ui->tireTreadActual, &ExpendixWidget::on_tireTreadActual_editingFinished },
        { ui->tireTreadMin, &ExpendixWidget::on_tireTreadMin_editingFinished },
        { ui->batteryAnalogCost, &ExpendixWidget::on_batteryAnalogCost_editingFinished },
        { ui->obsOwnerCount, &ExpendixWidget::on_obsOwnerCount_editingFinished },
        { ui->vehicleDeprecateAge, &ExpendixWidget::on_vehicleDeprecateAge_editingFinished },
    };
    for (const auto& field : finished)
        connect(field.first, &QLineEdit::editingFinished, this, field.second);

    const std::pair<QComboBox*, void (ExpendixWidget::*)(int)> combos[] = {
        { ui->chiltonVehicleType, &ExpendixWidget::on_chiltonVehicleType_currentIndexChanged },
        { ui->vehicleModel, &ExpendixWidget::on_vehicleModel_currentIndexChanged },
        { ui->marketCost_K_dor, &ExpendixWidget::on_marketCost_K_dor_currentIndexChanged },
        { ui->marketCost_K_kl, &ExpendixWidget::on_marketCost_K_kl_currentIndexChanged },
        { ui->marketCost_K_per, &ExpendixWidget::on_marketCost_K_per_currentIndexChanged },
        { ui->marketCost_K_oui, &ExpendixWidget::on_marketCost_K_oui_currentIndexChanged },
    };
    for (const auto& combo : combos)
        connect(combo.first, qOverload<int>(&QComboBox::currentIndexChanged), this, combo.second);

    const std::pair<QDateEdit*, void (ExpendixWidget::*)(const QDate&)> dates[] = {
        { ui->indexHistoryDate, &ExpendixWidget::on_indexHistoryDate_dateChanged },
        { ui->batteryReplaceDate, &ExpendixWidget::on_batteryReplaceDate_dateChanged },
    };
    for (const auto& date : dates)
        connect(date.first, &QDateEdit::dateChanged, this, date.second);

    // This date uses the spin box's editingFinished rather than dateChanged, so the tires are read
    // once when editing ends, not on every step of the date.
    connect(ui->tireReplaceDate, &QAbstractSpinBox::editingFinished, this,
        &ExpendixWidget::on_tireReplaceDate_editingFinished);
    connect(
        ui->toolBox, &QToolBox::currentChanged, this, &ExpendixWidget::on_toolBox_currentChanged);
}

ExpendixWidget::~ExpendixWidget()
{
    // The histories let go of their fields while the fields still exist.
    qDeleteAll(findChildren<FieldCompleterModel*>());
    delete ui;
}

EvaluationExpendix& ExpendixWidget::getApproach()
{
    return approach;
}

void ExpendixWidget::fillInputFields()
{
    // Without this scope, the handlers fired by setChecked, setDate and setCurrentIndex during the
    // fill would write half-filled fields back into the evaluation.
    Automation filling(automation);
    LOG_DEBUG() << "fillInputFields() B";
    fillFullCost();
    fillMarketCost();
    fillTireDeprecation();
    fillBatteryDeprecation();
    fillObsolecence();
    // The result page comes last, after every page has been filled from the same evaluation.
    indResult();
    LOG_DEBUG() << "fillInputFields() E";
}

void ExpendixWidget::readInputFields()
{
    // readInputFields can be reached from on_toolBox_currentChanged while a fill is running. Each
    // read* checks the flag as well.
    if (automation)
        return;
    readFullCost();
    readMarketCost();
    readTireDeprecation();
    readBatteryDeprecation();
    readObsolecence();
}

bool ExpendixWidget::isModifiedInputFields()
{
    // Stops at the first page that reports a change.
    return isModifiedFullCost() || isModifiedMarketCost() || isModifiedTireDeprecation()
        || isModifiedBatteryDeprecation() || isModifiedObsolecence();
}

void ExpendixWidget::then_evaluation_saved()
{
    // Both the fields' flags and the full cost's own flag are cleared, because isModifiedFullCost
    // checks the evaluation's flag first.
    WidgetUtils::clearModifiedFields(*this);
    approach.getFullCost().setModified(false);
}

void ExpendixWidget::showEvent(QShowEvent* event)
{
    // The totals are recomputed from the evaluation on every show, so the page never shows figures
    // left from before it was hidden.
    indResult();
    QWidget::showEvent(event);
}

void ExpendixWidget::on_toolBox_currentChanged(int index)
{
    // widget() gives null for index -1; then no branch matches and nothing is redisplayed.
    QWidget* page = ui->toolBox->widget(index);
    LOG_DEBUG() << "tooBox w=" << (page ? page->objectName() : QString());
    if (page == ui->pageResult) {
        // Only the result page stores the fields first, so its totals include the values on the
        // other pages. The other pages only redisplay what the evaluation already holds.
        if (!automation)
            readInputFields();
        indResult();
    } else if (page == ui->pageBattery) {
        indBatteryDeprecation();
    } else if (page == ui->pageMarketCost) {
        indMarketCost();
    } else if (page == ui->pageFullCost) {
        indFullCost();
    } else if (page == ui->pageObsolescence) {
        indObsolecence();
    } else if (page == ui->pageTire) {
        indTireDeprecation();
    }
}

void ExpendixWidget::indResult()
{
    // Each getter writes its figure into the local passed to it. The nine figures are read first
    // and then shown.
    Money add, del, mov, repair, cost, full, tire, battery;
    Real obsolescence;
    approach.getAddEquipmentCost(add);
    approach.getDelEquipmentCost(del);
    approach.getMovEquipmentCost(mov);
    approach.getRepareCost(repair);
    approach.getCost(cost);
    approach.getFullCost().getResultCost(full);
    approach.getTireDeprecation().getCost(tire);
    approach.getBatteryDeprecation().getCost(battery);
    approach.getObscelence().getObsolescence(obsolescence);
    WidgetUtils::fillMandatoryLabel(Informer::ADDEQ, ui->totalAddEquipment, moneyText(add));
    WidgetUtils::fillMandatoryLabel(Informer::DELEQ, ui->totalDelEquipment, moneyText(del));
    WidgetUtils::fillMandatoryLabel(Informer::MOVEQ, ui->totalMovEquipment, moneyText(mov));
    WidgetUtils::fillMandatoryLabel(Informer::REPARE_COST, ui->totalRepare, moneyText(repair));
    WidgetUtils::fillMandatoryLabel(Informer::COST_APPROACH, ui->totalCost, moneyText(cost));
    WidgetUtils::fillMandatoryLabel(Informer::FULL_COST, ui->fullCost_dup, moneyText(full));
    WidgetUtils::fillMandatoryLabel(Informer::COST_APPROACH_TIRE, ui->tireCost_dup, moneyText(tire));
    WidgetUtils::fillMandatoryLabel(
        Informer::COST_APPROACH_BATTERY, ui->batteryCost_dup, moneyText(battery));
    WidgetUtils::fillMandatoryLabel(
        Informer::COST_APPROACH_OBSOLESCENCE, ui->obs_K_dup, realText(obsolescence));
}

// Catalog lists

void ExpendixWidget::fillCatalogs()
{
    // fillLookup changes the current entry of chiltonVehicleType, which fires chiltonChanged. The
    // scope keeps that from storing a type the user never chose.
    Automation filling(automation);
    SimpleCatalogItems kinds;
    WidgetUtils::fillLookup(ui->chiltonVehicleType, ChiltonCatalog::getInstance()->getNames(kinds));
    fillVehicleRelatedPopup();
    fillMarketCostCatalogs();
}

void ExpendixWidget::fillVehicleRelatedPopup()
{
    Automation filling(automation);
    MarketCost& market = approach.getMarketCost();
    MarketCostVehicleCatalog* catalog = MarketCostVehicleCatalog::getInstance();
    // The catalog is pointed at the evaluated vehicle type and model before its names are taken,
    // so the list offers the rows for this vehicle.
    catalog->setVehicle(market.getEvaluatedVehicleType(), market.getEvaluatedVehicleModel());
    // When the market cost needs no other model, the list is only hidden. Its entries and its
    // current row stay as they were, and readMarketCost ignores them.
    if (market.isNeedOther()) {
        ui->vehicleModel->show();
        ui->vehicleModelLabel->show();
        SimpleCatalogItems rows;
        WidgetUtils::fillLookup(ui->vehicleModel, catalog->getNames(rows));
        // The chosen row is named by its source and model number together; toIdent turns that pair
        // into the ident stored in the list.
        const vehiclemodel_t chosen { market.getSource(), market.getVehicleModel() };
        LOG_DEBUG() << "fillMarketCost() vm.model=" << chosen.model << "src=" << chosen.src;
        // No row is chosen unless the evaluation names one; -1 is also a
        // row's number, so it cannot tell.
        if (market.isVehicleModelChosen())
            WidgetUtils::setLookupIndex(
                ui->vehicleModel, MarketCostVehicleCatalog::toIdent(chosen));
        else
            ui->vehicleModel->setCurrentIndex(-1);
        // Showing the evaluation's own choice counts as no change.
        ui->vehicleModel->setModified(false);
    } else {
        ui->vehicleModel->hide();
        ui->vehicleModelLabel->hide();
    }
}

// Relisting the coefficient lists changes their current entries; the
// evaluation's coefficients stay as they were and are shown again, and a
// relisting is no change of the user's.
void ExpendixWidget::fillMarketCostCatalogs()
{
    Automation filling(automation);
    const QList<QPair<QComboBoxNoWheel*, SimpleValCatalog*>> lists {
        { ui->marketCost_K_dor, &Catalog_K_dor::getInstance() },
        { ui->marketCost_K_kl, &Catalog_K_kl::getInstance() },
        { ui->marketCost_K_oui, &Catalog_K_oui::getInstance() },
        { ui->marketCost_K_per, &Catalog_K_per::getInstance() },
    };
    // Each list's modified flag is saved before the list is cleared and put back after
    // showCoefficients. For example, with only K_kl modified, a catalog reload leaves K_kl
    // modified and the other three unmodified.
    QList<bool> modified;
    for (const auto& list : lists) {
        modified << list.first->isModified();
        list.first->clear();
        list.first->addItems(list.second->getNames());
    }
    showCoefficients();
    for (int i = 0; i < lists.size(); ++i)
        lists.at(i).first->setModified(modified.at(i));
}

void ExpendixWidget::showCoefficients()
{
    MarketCost& market = approach.getMarketCost();
    Real value;
    // value is scratch: each get_ writes the evaluation's coefficient into it and returns it for
    // setLookup.
    setLookup(ui->marketCost_K_dor, Catalog_K_dor::getInstance(), market.get_Kdor(value));
    setLookup(ui->marketCost_K_kl, Catalog_K_kl::getInstance(), market.get_Kkl(value));
    setLookup(ui->marketCost_K_oui, Catalog_K_oui::getInstance(), market.get_Koui(value));
    setLookup(ui->marketCost_K_per, Catalog_K_per::getInstance(), market.get_Kper(value));
}

void ExpendixWidget::setLookup(QComboBox* list, SimpleValCatalog& catalog, const Real& value)
{
    QVariant key;
    // let converts the coefficient into the key that searchName expects.
    let(key, value);
    // A value no entry carries shows no entry rather than another value.
    list->setCurrentIndex(list->findText(catalog.searchName(key), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

Real& ExpendixWidget::getLookup(QComboBox* list, SimpleValCatalog& catalog, Real& result)
{
    // The current entry's name is turned back into the catalog's value. With no entry shown, the
    // current text is empty.
    const QVariant value = catalog.getValue(list->currentText());
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Only a valid, numeric value is stored, kept to five digits of precision. Anything else
    // stores null, not zero.
    if (value.isValid() && ok) {
        result.let(number);
        result.precision(5);
    } else {
        result.letNull();
    }
    return result;
}

void ExpendixWidget::initCompleters()
{
    // tireModel and tireAnalog share the history key tireModel, so a model entered in either field
    // is offered in both.
    const QList<QPair<QLineEdit*, QString>> fields {
        { ui->tireModel, QStringLiteral("tireModel") },
        { ui->tireAnalog, QStringLiteral("tireModel") },
        { ui->tireWidth, QStringLiteral("tireWidth") },
        { ui->tireHeight, QStringLiteral("tireHeight") },
        { ui->tireSize, QStringLiteral("tireSize") },
    };
    for (const auto& field : fields) {
        // The completer belongs to its field and the model belongs to the completer. The
        // destructor still deletes the models before ui goes.
        QCompleter* completer = new QCompleter(field.first);
        field.first->setCompleter(completer);
        completer->setModel(new FieldCompleterModel(field.second, field.first, completer));
    }
}

void ExpendixWidget::on_vehicleType_changed(int)
{
    // The list of models depends on the vehicle type, so it is filled again first.
    fillVehicleRelatedPopup();
    // true stores an empty tread minimum before showing whatever getTreadMin then returns, so the
    // minimum typed for the previous type is dropped.
    fillTreadMinHeight(true);
    indMarketCost();
}

void ExpendixWidget::on_someCatalog_loaded()
{
    // Every list is filled again. Each fill keeps the evaluation's values and blocks storing
    // through its own automation scope.
    fillCatalogs();
}

// Full cost

void ExpendixWidget::hideAllMethods()
{
    ui->methodChilton->hide();
    ui->methodIndex->hide();
    ui->methodPrice->hide();
    ui->methodSale->hide();
}

// Every group shows the evaluation's values, the method's group visible:
// nothing of a previously filled evaluation stays behind.
void ExpendixWidget::fillFullCost()
{
    Automation filling(automation);
    FullCost& full = approach.getFullCost();
    hideAllMethods();
    // The switch below checks at most one button, so the old choice must be cleared first. With
    // NONE_METHOD no button stays checked and no group is shown.
    uncheckAll({ ui->approachByPrice, ui->approachByIndex, ui->approachByChilton, ui->approachBySale });
    QString text;
    Money money;
    Real real;
    QDate date;

    FullCostPrice& price = full.getPrice();
    // All four groups are filled whatever the method, so switching methods shows this evaluation's
    // values, never values left from another one.
    showField(ui->priceName, price.getName(text));
    showField(ui->priceCost, moneyText(price.getCost(money)));
    showField(ui->priceSource, price.getSource(text));

    FullCostIndex& index = full.getIndex();
    showField(ui->indexHistoryCost, moneyText(index.getCost(money)));
    showField(ui->indexHistoryDate, index.getDate(date));
    showField(ui->indexSource, index.getSource(text));
    showField(ui->indexValue, realText(index.getValue(real)));

    FullCostSale& sale = full.getSale();
    showField(ui->saleAnalog, sale.getAnalog(text));
    showField(ui->saleAnalogCost, moneyText(sale.getAnalogCost(money)));
    showField(ui->saleAnalogCurrentCost, moneyText(sale.getAnalogCurrentCost(money)));
    showField(ui->saleAnalogSource, sale.getAnalogSource(text));
    showField(ui->saleCost, moneyText(sale.getCost(money)));
    showField(ui->saleDate, sale.getDate(date));
    showField(ui->saleSource, sale.getSource(text));

    FullCostChilton& chilton = full.getChilton();
    showField(ui->chiltonAnalogValue, realText(chilton.getAnalogVal(real)));
    showField(ui->chiltonCost, moneyText(chilton.getCost(money)));
    showField(ui->chiltonName, chilton.getName(text));
    showField(ui->chiltonValue, realText(chilton.getVal(real)));
    WidgetUtils::setLookupIndex(ui->chiltonVehicleType, chilton.getVehicleType());
    // setLookupIndex marks the list changed; the evaluation's own type counts as no change.
    ui->chiltonVehicleType->setModified(false);
    // The Chilton figures are shown even while the Chilton group is hidden, so they are current
    // when the user switches to it.
    indFullCostChilton();

    switch (full.getMethod()) {
    case FullCost::PRICE:
        ui->methodPrice->show();
        ui->approachByPrice->setChecked(true);
        break;
    case FullCost::INDEX:
        ui->methodIndex->show();
        ui->approachByIndex->setChecked(true);
        break;
    case FullCost::SALE:
        ui->methodSale->show();
        ui->approachBySale->setChecked(true);
        break;
    case FullCost::CHILTON:
        ui->methodChilton->show();
        ui->approachByChilton->setChecked(true);
        break;
    case FullCost::NONE_METHOD:
        break;
    }
    indFullCost();
}

// Only the group of the chosen method is stored. Edits in hidden groups stay on screen only. With
// NONE_METHOD nothing is stored.
void ExpendixWidget::readFullCost()
{
    if (automation)
        return;
    FullCost& full = approach.getFullCost();
    switch (full.getMethod()) {
    case FullCost::CHILTON: {
        FullCostChilton& chilton = full.getChilton();
        chilton.setAnalogVal(realOf(ui->chiltonAnalogValue));
        chilton.setCost(moneyOf(ui->chiltonCost));
        chilton.setName(ui->chiltonName->text());
        chilton.setVal(realOf(ui->chiltonValue));
        // getLookupIdent gives the ident of the current entry, the same kind of ident
        // setLookupIndex takes in fillFullCost.
        chilton.setVehicleType(WidgetUtils::getLookupIdent(ui->chiltonVehicleType));
        break;
    }
    case FullCost::SALE: {
        FullCostSale& sale = full.getSale();
        sale.setAnalog(ui->saleAnalog->text());
        sale.setAnalogCost(moneyOf(ui->saleAnalogCost));
        sale.setAnalogCurrentCost(moneyOf(ui->saleAnalogCurrentCost));
        sale.setAnalogSource(ui->saleAnalogSource->text());
        sale.setCost(moneyOf(ui->saleCost));
        sale.setDate(dateOf(ui->saleDate));
        sale.setSource(ui->saleSource->text());
        break;
    }
    case FullCost::INDEX: {
        FullCostIndex& index = full.getIndex();
        index.setCost(moneyOf(ui->indexHistoryCost));
        index.setDate(dateOf(ui->indexHistoryDate));
        index.setSource(ui->indexSource->text());
        index.setValue(realOf(ui->indexValue));
        break;
    }
    case FullCost::PRICE: {
        FullCostPrice& price = full.getPrice();
        price.setName(ui->priceName->text());
        price.setCost(moneyOf(ui->priceCost));
        price.setSource(ui->priceSource->text());
        break;
    }
    case FullCost::NONE_METHOD:
        break;
    }
}

bool ExpendixWidget::isModifiedFullCost()
{
    // The evaluation's own flag is checked first and then the fields of all four groups, hidden
    // ones included.
    if (approach.getFullCost().isModified())
        return true;
    for (const QLineEdit* field : { ui->priceName, ui->priceCost, ui->priceSource })
        if (field->isModified())
            return true;
    if (ui->indexHistoryCost->isModified() || ui->indexHistoryDate->isModified()
        || ui->indexSource->isModified() || ui->indexValue->isModified())
        return true;
    for (const QLineEdit* field : { ui->saleAnalog, ui->saleAnalogCost, ui->saleAnalogCurrentCost,
             ui->saleAnalogSource, ui->saleCost })
        if (field->isModified())
            return true;
    if (ui->saleDate->isModified() || ui->saleSource->isModified())
        return true;
    for (const QLineEdit* field : { ui->chiltonAnalogValue, ui->chiltonCost, ui->chiltonName, ui->chiltonValue })
        if (field->isModified())
            return true;
    return ui->chiltonVehicleType->isModified();
}

void ExpendixWidget::indFullCost()
{
    Money cost;
    approach.getFullCost().getResultCost(cost);
    WidgetUtils::fillMandatoryLabel(Informer::FULL_COST, ui->fullCost, moneyText(cost));
}

void ExpendixWidget::indFullCostChilton()
{
    FullCostChilton& chilton = approach.getFullCost().getChilton();
    Real value;
    QString text;
    ui->chiltonMin->setText(realText(chilton.getMin(value)));
    ui->chiltonMax->setText(realText(chilton.getMax(value)));
    ui->chiltonExp->setText(realText(chilton.getExp(value)));
    ui->chiltonFunction->setText(chilton.getFunction(text));
}

void ExpendixWidget::methodPrice_related(bool isPrice)
{
    // The price method fixes two obsolescence answers: the vehicle counts as still produced and
    // spares as available. Both controls are locked.
    if (isPrice) {
        // vehicleIsProduced is connected through clicked, which setChecked does not emit, so
        // checking it here calls no handler. obsSpares is connected through toggled, so setting it
        // calls its handler whenever its state changes.
        ui->vehicleIsProduced->setChecked(true);
        ui->vehicleIsDeprecated->setEnabled(false);
        ui->vehicleDeprecateAge->setEnabled(false);
        ui->obsSpares->setEnabled(false);
        ui->obsSpares->setChecked(true);
    } else {
        ui->vehicleIsDeprecated->setEnabled(true);
        // The age field follows the deprecation answer the user can give again.
        ui->vehicleDeprecateAge->setEnabled(ui->vehicleIsDeprecated->isChecked());
        ui->obsSpares->setEnabled(true);
    }
}

void ExpendixWidget::methodPrice_related()
{
    methodPrice_related(approach.getFullCost().getMethod() == FullCost::PRICE);
}

void ExpendixWidget::on_approachByPrice_clicked()
{
    // A click changes the method and its visible group but reads no fields, because fillFullCost
    // has already filled every group from the evaluation.
    hideAllMethods();
    ui->methodPrice->show();
    approach.getFullCost().setMethod(FullCost::PRICE);
    // true here and false in the other three methods keep the obsolescence controls matching the
    // method.
    methodPrice_related(true);
    indFullCost();
}

void ExpendixWidget::on_approachByIndex_clicked()
{
    hideAllMethods();
    ui->methodIndex->show();
    approach.getFullCost().setMethod(FullCost::INDEX);
    methodPrice_related(false);
    indFullCost();
}

void ExpendixWidget::on_approachBySale_clicked()
{
    hideAllMethods();
    ui->methodSale->show();
    approach.getFullCost().setMethod(FullCost::SALE);
    methodPrice_related(false);
    indFullCost();
}

void ExpendixWidget::on_approachByChilton_clicked()
{
    hideAllMethods();
    ui->methodChilton->show();
    approach.getFullCost().setMethod(FullCost::CHILTON);
    methodPrice_related(false);
    indFullCost();
}

void ExpendixWidget::fullCostChanged()
{
    // The field is stored first, so indFullCost shows the cost the edit gives.
    readFullCost();
    indFullCost();
}

void ExpendixWidget::chiltonChanged()
{
    readFullCost();
    // Chilton edits change the Chilton figures as well as the full cost, so both are redisplayed.
    indFullCostChilton();
    indFullCost();
}

void ExpendixWidget::on_priceCost_editingFinished() { fullCostChanged(); }
void ExpendixWidget::on_indexHistoryCost_editingFinished() { fullCostChanged(); }
void ExpendixWidget::on_indexValue_editingFinished() { fullCostChanged(); }
void ExpendixWidget::on_saleAnalogCost_editingFinished() { fullCostChanged(); }
void ExpendixWidget::on_saleAnalogCurrentCost_editingFinished() { fullCostChanged(); }
void ExpendixWidget::on_saleCost_editingFinished() { fullCostChanged(); }
// dateChanged also comes from the fill's setDate, where the automation flag keeps fullCostChanged
// from storing.
void ExpendixWidget::on_indexHistoryDate_dateChanged(const QDate&) { fullCostChanged(); }
void ExpendixWidget::on_chiltonCost_editingFinished() { chiltonChanged(); }
void ExpendixWidget::on_chiltonAnalogValue_editingFinished() { chiltonChanged(); }
void ExpendixWidget::on_chiltonValue_editingFinished() { chiltonChanged(); }
void ExpendixWidget::on_chiltonVehicleType_currentIndexChanged(int) { chiltonChanged(); }

// Market cost

void ExpendixWidget::fillMarketCost()
{
    Automation filling(automation);
    fillVehicleRelatedPopup();
    showCoefficients();
    // setCurrentIndex in showCoefficients marks the lists changed; the evaluation's own values
    // count as no change.
    for (QComboBoxNoWheel* list : { ui->marketCost_K_dor, ui->marketCost_K_kl, ui->marketCost_K_oui, ui->marketCost_K_per })
        list->setModified(false);
    MarketCost& market = approach.getMarketCost();
    // The typed-in mileage is shown whichever mileage is used, so a later
    // switch never stores another evaluation's figure.
    ui->milage->setText(intText(market.getManualMilage()));
    // Choosing between typed and odometer mileage only switches which field is enabled. The text
    // set above is kept either way.
    if (market.isManualMilage()) {
        ui->milageIsCustom->setChecked(true);
        ui->milage->setEnabled(true);
    } else {
        ui->mileageIsOdometer->setChecked(true);
        ui->milage->setEnabled(false);
    }
    ui->milageIsCustom->setModified(false);
    ui->mileageIsOdometer->setModified(false);
    ui->milage->setModified(false);
    indMarketCost();
}

void ExpendixWidget::readMarketCost()
{
    if (automation)
        return;
    MarketCost& market = approach.getMarketCost();
    Real value;
    // A list that shows no entry keeps the evaluation's own coefficient.
    const struct {
        QComboBox* list;
        SimpleValCatalog& catalog;
        void (MarketCost::*store)(const Real&);
    } coefficients[] = {
        { ui->marketCost_K_dor, Catalog_K_dor::getInstance(), &MarketCost::set_Kdor },
        { ui->marketCost_K_kl, Catalog_K_kl::getInstance(), &MarketCost::set_Kkl },
        { ui->marketCost_K_oui, Catalog_K_oui::getInstance(), &MarketCost::set_Koui },
        { ui->marketCost_K_per, Catalog_K_per::getInstance(), &MarketCost::set_Kper },
    };
    // A list at index -1 shows no entry, either because the stored value matches none or because
    // nothing is chosen.
    for (const auto& c : coefficients)
        if (c.list->currentIndex() >= 0)
            (market.*c.store)(getLookup(c.list, c.catalog, value));
    // Rows of negative model numbers have idents below -8000: any chosen
    // row counts.
    if (market.isNeedOther() && ui->vehicleModel->currentIndex() >= 0) {
        const int ident = WidgetUtils::getLookupIdent(ui->vehicleModel);
        if (ident != -1) {
            const vehiclemodel_t chosen = MarketCostVehicleCatalog::fromIdent(ident);
            market.setVehicleModel(chosen);
            LOG_DEBUG() << "readMarketCost() vm.model=" << chosen.model << "src=" << chosen.src;
        }
    }
    // The typed mileage is stored only while it is the one in use. Switching to the odometer keeps
    // the last typed figure in the evaluation.
    market.setIsManualMilage(ui->milageIsCustom->isChecked());
    if (market.isManualMilage())
        market.setManualMilage(intOf(ui->milage));
}

bool ExpendixWidget::isModifiedMarketCost()
{
    return ui->marketCost_K_dor->isModified() || ui->marketCost_K_kl->isModified()
        || ui->marketCost_K_oui->isModified() || ui->marketCost_K_per->isModified()
        || ui->vehicleModel->isModified() || ui->milageIsCustom->isModified()
        || ui->mileageIsOdometer->isModified() || ui->milage->isModified();
}

void ExpendixWidget::indMarketCost()
{
    MarketCost& market = approach.getMarketCost();
    QString source;
    ui->marketCostSource->setText(market.getSource(source));
    Real value;
    // letNull clears the scratch value before Kt and Lt are read. The later getters reuse whatever
    // the previous getter left in value.
    ui->marketCost_Kt->setText(realText(market.get_Kt(value.letNull())));
    ui->marketCost_Lt->setText(realText(market.get_Lt(value.letNull())));
    ui->marketCostAge->setText(realText(market.getAge(value)));
    ui->marketCostOmega->setText(realText(market.getOmega(value)));
    ui->marketCost_Ksum->setText(realText(market.getKsum(value)));
    ui->marketCostExp->setText(realText(market.getE(value)));
    ui->marketCostDet->setText(realText(market.getDeterioration(value)));
    Money cost;
    WidgetUtils::fillMandatoryLabel(
        Informer::COST_APPROACH_MARKET, ui->marketCost, moneyText(market.getCost(cost)));
}

void ExpendixWidget::storeCoefficient(
    QComboBox* list, SimpleValCatalog& catalog, void (MarketCost::*store)(const Real&))
{
    // Relisting and filling change the entry, not the evaluation.
    if (!automation) {
        Real value;
        (approach.getMarketCost().*store)(getLookup(list, catalog, value));
    }
    // Runs in both cases, so filling and relisting still refresh the figures.
    indMarketCost();
}

void ExpendixWidget::on_mileageIsOdometer_clicked()
{
    // The field is enabled or disabled before the read, so the page shows which mileage counts.
    ui->milage->setEnabled(false);
    readMarketCost();
    indMarketCost();
}

void ExpendixWidget::on_milageIsCustom_clicked()
{
    ui->milage->setEnabled(true);
    readMarketCost();
    indMarketCost();
}

void ExpendixWidget::on_milage_editingFinished()
{
    readMarketCost();
    indMarketCost();
}

void ExpendixWidget::on_vehicleModel_currentIndexChanged(int)
{
    readMarketCost();
    indMarketCost();
}

void ExpendixWidget::on_marketCost_K_dor_currentIndexChanged(int)
{
    storeCoefficient(ui->marketCost_K_dor, Catalog_K_dor::getInstance(), &MarketCost::set_Kdor);
}

void ExpendixWidget::on_marketCost_K_kl_currentIndexChanged(int)
{
    storeCoefficient(ui->marketCost_K_kl, Catalog_K_kl::getInstance(), &MarketCost::set_Kkl);
}

void ExpendixWidget::on_marketCost_K_per_currentIndexChanged(int)
{
    storeCoefficient(ui->marketCost_K_per, Catalog_K_per::getInstance(), &MarketCost::set_Kper);
}

void ExpendixWidget::on_marketCost_K_oui_currentIndexChanged(int)
{
    storeCoefficient(ui->marketCost_K_oui, Catalog_K_oui::getInstance(), &MarketCost::set_Koui);
}

// Tires and battery

void ExpendixWidget::fillTireDeprecation()
{
    Automation filling(automation);
    TireDeprecation& tire = approach.getTireDeprecation();
    QString text;
    Real real;
    Money money;
    QDate date;
    showField(ui->tireModel, tire.getModel(text));
    showField(ui->tireWidth, realText(tire.getWidth(real)));
    showField(ui->tireHeight, realText(tire.getHeight(real)));
    showField(ui->tireSize, realText(tire.getSize(real)));
    // false shows the stored minimum as it is. Only a change of vehicle type forces it from the
    // catalog.
    fillTreadMinHeight(false);
    // fillTreadMinHeight uses setText, which leaves the flag as it was, so the flag is cleared
    // here explicitly.
    ui->tireTreadMin->setModified(false);
    showField(ui->tireTreadActual, realText(tire.getTreadActual(real)));
    showField(ui->tireTreadInitial, realText(tire.getTreadInitial(real)));
    showField(ui->tireCount, intText(tire.getTireCount()));
    showField(ui->tireAnalog, tire.getAnalog(text));
    showField(ui->tireAnalogSource, tire.getAnalogSource(text));
    showField(ui->tireAnalogCost, moneyText(tire.getAnalogCost(money)));
    // The date field shows the evaluation's start date of the tires either
    // way (the build date while the tires count from it).
    ui->tireReplaceDate->setDate(tire.getReplacedDate(date));
    // setChecked emits toggled, so the tire handlers run during the fill. They set the same
    // enabled state, and their reads return early under the automation flag.
    if (tire.getTireIsReplaced()) {
        ui->tireIsReplaced->setChecked(true);
        ui->tireReplaceDate->setEnabled(true);
        LOG_DEBUG() << "tireReplacedDate=" << date;
    } else {
        ui->tireIsFirst->setChecked(true);
        ui->tireReplaceDate->setEnabled(false);
    }
    ui->tireIsFirst->setModified(false);
    ui->tireIsReplaced->setModified(false);
    ui->tireReplaceDate->setModified(false);
    indTireDeprecation();
}

void ExpendixWidget::fillTreadMinHeight(bool isForceFromCatalog)
{
    TireDeprecation& tire = approach.getTireDeprecation();
    // An empty Real is stored in place of the evaluation's minimum, and the field then shows
    // whatever getTreadMin returns.
    if (isForceFromCatalog)
        tire.setTreadMin(Real());
    Real value;
    ui->tireTreadMin->setText(realText(tire.getTreadMin(value)));
}

void ExpendixWidget::readTireDeprecation()
{
    if (automation)
        return;
    TireDeprecation& tire = approach.getTireDeprecation();
    tire.setModel(ui->tireModel->text());
    tire.setWidth(realOf(ui->tireWidth));
    tire.setHeight(realOf(ui->tireHeight));
    tire.setSize(realOf(ui->tireSize));
    tire.setTreadMin(realOf(ui->tireTreadMin));
    tire.setTreadActual(realOf(ui->tireTreadActual));
    tire.setTreadInitial(realOf(ui->tireTreadInitial));
    tire.setTireCount(intOf(ui->tireCount));
    tire.setAnalog(ui->tireAnalog->text());
    tire.setAnalogSource(ui->tireAnalogSource->text());
    tire.setAnalogCost(moneyOf(ui->tireAnalogCost));
    tire.setTireIsReplaced(ui->tireIsReplaced->isChecked());
    // The replacement date is stored only when the tires were replaced. Otherwise the evaluation
    // keeps its own date.
    if (tire.getTireIsReplaced())
        tire.setReplacedDate(dateOf(ui->tireReplaceDate));
}

bool ExpendixWidget::isModifiedTireDeprecation()
{
    // All eleven text fields are checked, including the analog's source, which has no handler of
    // its own and is stored only by a later read.
    for (const QLineEdit* field : { ui->tireModel, ui->tireWidth, ui->tireHeight, ui->tireSize,
             ui->tireTreadMin, ui->tireTreadActual, ui->tireTreadInitial, ui->tireCount,
             ui->tireAnalog, ui->tireAnalogCost, ui->tireAnalogSource })
        if (field->isModified())
            return true;
    return ui->tireIsFirst->isModified() || ui->tireIsReplaced->isModified()
        || ui->tireReplaceDate->isModified();
}

void ExpendixWidget::indTireDeprecation()
{
    TireDeprecation& tire = approach.getTireDeprecation();
    Real value;
    ui->tireDeprecation->setText(realText(tire.getDeprecation(value)));
    ui->tireDeprecationMax->setText(realText(tire.getDeprecationMax(value)));
    Money cost;
    WidgetUtils::fillMandatoryLabel(
        Informer::COST_APPROACH_TIRE, ui->tireCost, moneyText(tire.getCost(cost)));
}

void ExpendixWidget::fillBatteryDeprecation()
{
    Automation filling(automation);
    BatteryDeprecation& battery = approach.getBatteryDeprecation();
    QString text;
    Money money;
    QDate date;
    showField(ui->batteryModel, battery.getModel(text));
    showField(ui->batteryName, battery.getAnalog(text));
    showField(ui->batterySource, battery.getSource(text));
    showField(ui->batteryAnalogCost, moneyText(battery.getAnalogCost(money)));
    // setDate emits dateChanged, so on_batteryReplaceDate_dateChanged runs during the fill; the
    // automation flag keeps its read from storing.
    ui->batteryReplaceDate->setDate(battery.getReplacedDate(date));
    if (battery.getIsReplaced()) {
        ui->batteryIsReplaced->setChecked(true);
        ui->batteryReplaceDate->setEnabled(true);
    } else {
        ui->batteryIsFirst->setChecked(true);
        ui->batteryReplaceDate->setEnabled(false);
    }
    ui->batteryIsFirst->setModified(false);
    ui->batteryIsReplaced->setModified(false);
    ui->batteryReplaceDate->setModified(false);
    indBatteryDeprecation();
}

void ExpendixWidget::readBatteryDeprecation()
{
    if (automation)
        return;
    BatteryDeprecation& battery = approach.getBatteryDeprecation();
    battery.setModel(ui->batteryModel->text());
    battery.setAnalog(ui->batteryName->text());
    const Money cost = moneyOf(ui->batteryAnalogCost);
    battery.setAnalogCost(cost);
    LOG_DEBUG() << "batteryAnalogCost=" << ui->batteryAnalogCost->text() << "parsed=" << moneyText(cost);
    battery.setSource(ui->batterySource->text());
    battery.setIsReplaced(ui->batteryIsReplaced->isChecked());
    // As with the tires, the date is stored only for a replaced battery.
    if (battery.getIsReplaced())
        battery.setReplacedDate(dateOf(ui->batteryReplaceDate));
}

bool ExpendixWidget::isModifiedBatteryDeprecation()
{
    return ui->batteryModel->isModified() || ui->batteryName->isModified()
        || ui->batteryAnalogCost->isModified() || ui->batterySource->isModified()
        || ui->batteryIsFirst->isModified() || ui->batteryIsReplaced->isModified()
        || ui->batteryReplaceDate->isModified();
}

void ExpendixWidget::indBatteryDeprecation()
{
    BatteryDeprecation& battery = approach.getBatteryDeprecation();
    Real value;
    ui->batteryAge->setText(realText(battery.getAge(value)));
    ui->batteryDeprecation->setText(realText(battery.getDeprecation(value)));
    Money cost;
    WidgetUtils::fillMandatoryLabel(
        Informer::COST_APPROACH_BATTERY, ui->batteryCost, moneyText(battery.getCost(cost)));
}

void ExpendixWidget::on_tireIsFirst_toggled(bool checked)
{
    // One switch toggles both buttons, so this handler and on_tireIsReplaced_toggled each run
    // once. The page is read twice, and only the call with checked true sets the date field's
    // state.
    if (checked)
        ui->tireReplaceDate->setEnabled(false);
    readTireDeprecation();
    indTireDeprecation();
}

void ExpendixWidget::on_tireIsReplaced_toggled(bool checked)
{
    if (checked)
        ui->tireReplaceDate->setEnabled(true);
    readTireDeprecation();
    indTireDeprecation();
}

void ExpendixWidget::on_tireReplaceDate_editingFinished()
{
    readTireDeprecation();
    indTireDeprecation();
}

// Every tire field shares one handler: read the whole tire page, then redisplay it.
void ExpendixWidget::on_tireAnalogCost_editingFinished() { on_tireReplaceDate_editingFinished(); }
void ExpendixWidget::on_tireCount_editingFinished() { on_tireReplaceDate_editingFinished(); }
void ExpendixWidget::on_tireTreadInitial_editingFinished() { on_tireReplaceDate_editingFinished(); }
void ExpendixWidget::on_tireTreadActual_editingFinished() { on_tireReplaceDate_editingFinished(); }
void ExpendixWidget::on_tireTreadMin_editingFinished() { on_tireReplaceDate_editingFinished(); }

void ExpendixWidget::on_batteryIsFirst_toggled(bool checked)
{
    // Same pairing as the tire buttons: only the newly checked button sets whether the date can be
    // edited.
    if (checked)
        ui->batteryReplaceDate->setEnabled(false);
    readBatteryDeprecation();
    indBatteryDeprecation();
}

void ExpendixWidget::on_batteryIsReplaced_toggled(bool checked)
{
    if (checked)
        ui->batteryReplaceDate->setEnabled(true);
    readBatteryDeprecation();
    indBatteryDeprecation();
}

void ExpendixWidget::on_batteryReplaceDate_dateChanged(const QDate&)
{
    readBatteryDeprecation();
    indBatteryDeprecation();
}

void ExpendixWidget::on_batteryAnalogCost_editingFinished()
{
    readBatteryDeprecation();
    indBatteryDeprecation();
}

// Obsolescence

void ExpendixWidget::fillObsolecence()
{
    Automation filling(automation);
    Obsolescence& obsolescence = approach.getObscelence();
    // The years show the evaluation's figure whichever answer is given.
    ui->vehicleDeprecateAge->setText(intText(obsolescence.getDeprecatedAge()));
    if (obsolescence.isDeprecated()) {
        ui->vehicleIsDeprecated->setChecked(true);
        ui->vehicleDeprecateAge->setEnabled(true);
    } else {
        ui->vehicleIsProduced->setChecked(true);
        ui->vehicleDeprecateAge->setEnabled(false);
    }
    ui->vehicleIsDeprecated->setModified(false);
    ui->vehicleIsProduced->setModified(false);
    ui->vehicleDeprecateAge->setModified(false);
    ui->obsAccident->setChecked(obsolescence.getIsAccedent());
    ui->obsAccident->setModified(false);
    ui->obsSpares->setChecked(obsolescence.getIsSpares());
    ui->obsSpares->setModified(false);
    // Runs after the answers are shown, so the price method's locked answers and disabled controls
    // replace the stored ones on screen.
    methodPrice_related();
    showField(ui->obsOwnerCount, intText(obsolescence.getOwnerCount()));
    LOG_DEBUG() << "obsOwnerCount=" << ui->obsOwnerCount->text() << "src=" << obsolescence.getOwnerCount();
    indObsolecence();
}

void ExpendixWidget::readObsolecence()
{
    if (automation)
        return;
    Obsolescence& obsolescence = approach.getObscelence();
    obsolescence.setIsAccedent(ui->obsAccident->isChecked());
    obsolescence.setIsSpares(ui->obsSpares->isChecked());
    LOG_DEBUG() << "setOwnerCount() B";
    obsolescence.setOwnerCount(intOf(ui->obsOwnerCount));
    LOG_DEBUG() << "setOwnerCount() E";
    obsolescence.setIsDeprecated(ui->vehicleIsDeprecated->isChecked());
    // The number of years is stored only when the vehicle is deprecated. A produced vehicle keeps
    // the evaluation's previous figure.
    if (obsolescence.isDeprecated())
        obsolescence.setDeprecatedAge(intOf(ui->vehicleDeprecateAge));
}

bool ExpendixWidget::isModifiedObsolecence()
{
    // Both radio buttons are checked, because either one's flag may mark the deprecation answer as
    // changed.
    return ui->obsAccident->isModified() || ui->obsSpares->isModified()
        || ui->obsOwnerCount->isModified() || ui->vehicleIsDeprecated->isModified()
        || ui->vehicleIsProduced->isModified() || ui->vehicleDeprecateAge->isModified();
}

void ExpendixWidget::indObsolecence()
{
    Obsolescence& obsolescence = approach.getObscelence();
    Real value;
    // value is reused for each coefficient; each getter overwrites it before it is shown.
    ui->obs_K1->setText(realText(obsolescence.getDeprecation(value)));
    ui->obs_K2->setText(realText(obsolescence.getSpares(value)));
    ui->obs_K3->setText(realText(obsolescence.getAccident(value)));
    ui->obs_K4->setText(realText(obsolescence.getOwner(value)));
    WidgetUtils::fillMandatoryLabel(Informer::COST_APPROACH_OBSOLESCENCE, ui->obs_K,
        realText(obsolescence.getObsolescence(value)));
}

void ExpendixWidget::on_vehicleIsProduced_clicked()
{
    // Disabled before the read, matching the answer that gets stored.
    ui->vehicleDeprecateAge->setEnabled(false);
    readObsolecence();
    indObsolecence();
}

void ExpendixWidget::on_vehicleIsDeprecated_clicked()
{
    ui->vehicleDeprecateAge->setEnabled(true);
    readObsolecence();
    indObsolecence();
}

void ExpendixWidget::on_obsAccident_toggled(bool)
{
    readObsolecence();
    indObsolecence();
}

void ExpendixWidget::on_obsSpares_toggled(bool)
{
    readObsolecence();
    indObsolecence();
}

void ExpendixWidget::on_obsOwnerCount_editingFinished()
{
    readObsolecence();
    indObsolecence();
}

void ExpendixWidget::on_vehicleDeprecateAge_editingFinished()
{
    readObsolecence();
    indObsolecence();
}
