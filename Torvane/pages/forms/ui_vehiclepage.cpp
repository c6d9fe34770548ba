/*
 * Builds the vehicle page inside a scroll area. A technical-data group is laid out as a two-column
 * grid of label and field pairs, followed by inspection and inventory groups laid out as forms,
 * and then a free-text row. Three helpers shorten the repeated work: make() creates a named field
 * and tints the key ones, put() places a caption and a field in the left or right half of a grid
 * row, and pair() fits two widgets into one cell. Once every widget exists, the keyboard tab order
 * is chained explicitly across all three groups and the text field.
 */
#include "pages/forms/ui_vehiclepage.h"

#include "pages/pageform.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A local shorthand, so every caption here uses the same MainWindow translation context as the
// other pages.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The style given to fields marked as key; it only sets the background colour.
const char* const keyInput = "background-color: rgb(255, 224, 190);";

// Creates the field with the given parent and object name. key defaults to false, so only fields
// passed true get the tinted background.
template <class Field> Field* make(QWidget* parent, const char* name, bool key = false)
{
    Field* field = new Field(parent);
    field->setObjectName(QLatin1String(name));
    if (key)
        field->setStyleSheet(QLatin1String(keyInput));
    return field;
}

// A label and its field (or a row of widgets) in one half of the grid.
void put(QGridLayout* grid, int row, int half, const char* label, QWidget* field)
{
    // The caption is parented to the grid's widget and made the field's buddy, so a mnemonic in
    // the caption moves focus to the field. Half 0 uses columns 0 and 1, and half 1 uses columns 2
    // and 3. For example, row 3, half 1 puts the caption at column 2 and the field at column 3.
    QLabel* caption = new QLabel(tr(label), grid->parentWidget());
    caption->setBuddy(field);
    grid->addWidget(caption, row, half * 2);
    grid->addWidget(field, row, half * 2 + 1);
}

QWidget* pair(QWidget* parent, QWidget* first, QWidget* second)
{
    // Both widgets are moved under one container with zero margins so they fit a single grid cell;
    // the first stretches, and the second keeps its natural width.
    QWidget* box = new QWidget(parent);
    QHBoxLayout* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    first->setParent(box);
    second->setParent(box);
    row->addWidget(first, 1);
    row->addWidget(second);
    return box;
}

} // namespace

void Ui_VehiclePage::setupUi(QWidget* page)
{
    QVBoxLayout* pageLayout = PageForm::layout(page);
    label_17 = PageForm::title(page, pageLayout, "label_17", tr("Транспортное средство"));
    lineVehicle = PageForm::line(page, pageLayout, "lineVehicle");

    scrollAreaVehicle = new QScrollArea(page);
    scrollAreaVehicle->setObjectName(QStringLiteral("scrollAreaVehicle"));
    scrollAreaVehicle->setFrameShape(QFrame::NoFrame);
    // Because the contents are resizable, they are sized to the viewport instead of keeping a
    // fixed size.
    scrollAreaVehicle->setWidgetResizable(true);
    // Created without a parent; setWidget at the end hands it to the scroll area, which then owns
    // it.
    scrollAreaVehicleContents = new QWidget();
    scrollAreaVehicleContents->setObjectName(QStringLiteral("scrollAreaVehicleContents"));
    QVBoxLayout* contents = new QVBoxLayout(scrollAreaVehicleContents);
    pageLayout->addWidget(scrollAreaVehicle);

    groupBox_5 = new QGroupBox(tr("Технические характеристики"), scrollAreaVehicleContents);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    QGridLayout* grid = new QGridLayout(groupBox_5);
    // A short alias for the parent of every technical-data field.
    QWidget* g = groupBox_5;

    vehicleType = make<QComboBoxNoWheel>(g, "vehicleType", true);
    vehicleBodyType = make<QComboBoxNoWheel>(g, "vehicleBodyType", true);
    vehicleBrand = make<QComboBoxNoWheel>(g, "vehicleBrand", true);
    // Brand and model accept typed values as well as list entries.
    vehicleBrand->setEditable(true);
    vehicleModel = make<QComboBoxNoWheel>(g, "vehicleModel", true);
    vehicleModel->setEditable(true);
    vehicleEquipment = make<QLineEdit>(g, "vehicleEquipment");
    vehicleTransmission = make<QComboBoxNoWheel>(g, "vehicleTransmission");
    vehicleRegistration = make<QLineEdit>(g, "vehicleRegistration");
    vehicleRegistrationDate = make<DateEditWidget>(g, "vehicleRegistrationDate");
    vehiclePassport = make<QLineEdit>(g, "vehiclePassport");
    vehiclePassportDate = make<DateEditWidget>(g, "vehiclePassportDate");
    vehiclePassportDupe = make<CheckBoxWidget>(g, "vehiclePassportDupe");
    vehiclePassportDupe->setText(tr("дубликат"));
    vehicleGovNumber = make<QLineEdit>(g, "vehicleGovNumber");
    vehicleVIN = make<QLineEdit>(g, "vehicleVIN");
    vehicleBuildDate = make<DateEditWidget>(g, "vehicleBuildDate", true);
    vehicleEngine = make<QLineEdit>(g, "vehicleEngine");
    vehicleEngineModel = make<QLineEdit>(g, "vehicleEngineModel");
    vehicleChassis = make<QLineEdit>(g, "vehicleChassis");
    vehicleBody = make<QLineEdit>(g, "vehicleBody");
    vinButton = make<QPushButton>(g, "vinButton");
    vinButton->setText(tr("VIN"));
    vehicleColor = make<QLineEdit>(g, "vehicleColor");
    vehicleEngineCapacity = make<QLineEdit>(g, "vehicleEngineCapacity");
    vehicleLocation = make<QLineEdit>(g, "vehicleLocation");
    vehiclePower = make<QLineEdit>(g, "vehiclePower", true);
    vehiclePowerA = make<QLineEdit>(g, "vehiclePowerA", true);
    vehicleMileage = make<QLineEdit>(g, "vehicleMileage", true);
    vehicleMileageA = make<QLineEdit>(g, "vehicleMileageA", true);

    // Rows 0 to 11 each hold one field in the left half and one in the right half.
    put(grid, 0, 0, "Тип ТС", vehicleType);
    put(grid, 0, 1, "Тип кузова", vehicleBodyType);
    put(grid, 1, 0, "Марка", vehicleBrand);
    put(grid, 1, 1, "Модель", vehicleModel);
    put(grid, 2, 0, "Комплектация", vehicleEquipment);
    put(grid, 2, 1, "Тип КПП", vehicleTransmission);
    put(grid, 3, 0, "Свидетельство о регистрации ТС", vehicleRegistration);
    put(grid, 3, 1, "Дата выдачи", vehicleRegistrationDate);
    put(grid, 4, 0, "Паспорт транспортного средства", vehiclePassport);
    // The duplicate check box shares the date's cell, so it has no caption of its own.
    put(grid, 4, 1, "Дата выдачи", pair(g, vehiclePassportDate, vehiclePassportDupe));
    put(grid, 5, 0, "Регистрационный знак", vehicleGovNumber);
    put(grid, 5, 1, "VIN-код", vehicleVIN);
    put(grid, 6, 0, "Дата выпуска", vehicleBuildDate);
    put(grid, 6, 1, "№ двигателя", vehicleEngine);
    put(grid, 7, 0, "Модель двигателя", vehicleEngineModel);
    put(grid, 7, 1, "№ шасси (рамы)", vehicleChassis);
    // The VIN button sits beside the body number in the same cell.
    put(grid, 8, 0, "№ кузова (кабины)", pair(g, vehicleBody, vinButton));
    put(grid, 8, 1, "Цвет", vehicleColor);
    put(grid, 9, 0, "Рабочий объем, см3", vehicleEngineCapacity);
    put(grid, 9, 1, "Местонахождение", vehicleLocation);
    put(grid, 10, 0, "Мощность, кВт", vehiclePower);
    put(grid, 10, 1, "Мощность, л.с.", vehiclePowerA);
    put(grid, 11, 0, "Пробег, км", vehicleMileage);
    put(grid, 11, 1, "Пробег, миль", vehicleMileageA);
    contents->addWidget(groupBox_5);

    groupBox_6 = new QGroupBox(tr("Результаты осмотра"), scrollAreaVehicleContents);
    groupBox_6->setObjectName(QStringLiteral("groupBox_6"));
    QFormLayout* inspection = new QFormLayout(groupBox_6);
    inspectionCertificate = make<QLineEdit>(groupBox_6, "inspectionCertificate");
    inspectionCertificateDate = make<DateEditWidget>(groupBox_6, "inspectionCertificateDate");
    inspectionResult = make<QLineEdit>(groupBox_6, "inspectionResult");
    inspectionTechnicalState = make<QLineEdit>(groupBox_6, "inspectionTechnicalState");
    inspectionCurrentUsage = make<QLineEdit>(groupBox_6, "inspectionCurrentUsage");
    inspectionEncumbrance = make<QLineEdit>(groupBox_6, "inspectionEncumbrance");
    inspection->addRow(tr("Акт осмотра транспортного средства №"), inspectionCertificate);
    inspection->addRow(tr("Дата осмотра"), inspectionCertificateDate);
    inspection->addRow(tr("При осмотре установлено"), inspectionResult);
    inspection->addRow(tr("Характеристика технического состояния"), inspectionTechnicalState);
    inspection->addRow(tr("Текущее использование"), inspectionCurrentUsage);
    inspection->addRow(tr("Обременения"), inspectionEncumbrance);
    contents->addWidget(groupBox_6);

    inventoryGroup = new QGroupBox(tr("Инвентаризация (для собственников - юр.лиц)"), scrollAreaVehicleContents);
    inventoryGroup->setObjectName(QStringLiteral("inventoryGroup"));
    QFormLayout* inventory = new QFormLayout(inventoryGroup);
    vehicleInventory = make<QLineEdit>(inventoryGroup, "vehicleInventory");
    vehicleInventoryCost = make<QLineEdit>(inventoryGroup, "vehicleInventoryCost");
    // Right-aligned, as numbers are.
    vehicleInventoryCost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    vehicleInventoryDocument = make<QLineEdit>(inventoryGroup, "vehicleInventoryDocument");
    vehicleInventoryDocumentDate = make<DateEditWidget>(inventoryGroup, "vehicleInventoryDocumentDate");
    inventory->addRow(tr("Инвентарный №"), vehicleInventory);
    inventory->addRow(tr("Остаточная стоимость, руб"), vehicleInventoryCost);
    inventory->addRow(tr("Документ-основание"), vehicleInventoryDocument);
    inventory->addRow(tr("Дата документа"), vehicleInventoryDocumentDate);
    contents->addWidget(inventoryGroup);

    QHBoxLayout* facts = new QHBoxLayout();
    label_18 = new QLabel(tr("Другие факторы и характеристики, относящиеся к объекту оценки, существенно "
                             "влияющие на его стоимость"),
        scrollAreaVehicleContents);
    label_18->setObjectName(QStringLiteral("label_18"));
    label_18->setWordWrap(true);
    vehicleOtherFacts = make<PlainTextEditWidget>(scrollAreaVehicleContents, "vehicleOtherFacts");
    facts->addWidget(label_18, 1);
    // Stretches of 1 and 2 give the caption a third of the row and the text editor two thirds;
    // word wrap lets the long caption run over several lines.
    facts->addWidget(vehicleOtherFacts, 2);
    contents->addLayout(facts);
    // Set only after the layout is filled; setWidget also reparents the contents into the scroll
    // area's viewport.
    scrollAreaVehicle->setWidget(scrollAreaVehicleContents);

    QWidget* order[] = { vehicleType, vehicleBodyType, vehicleBrand, vehicleModel, vehicleEquipment,
        vehicleTransmission, vehicleRegistration, vehicleRegistrationDate, vehiclePassport, vehiclePassportDate,
        vehiclePassportDupe, vehicleGovNumber, vehicleVIN, vehicleBuildDate, vehicleEngine, vehicleEngineModel,
        vehicleChassis, vehicleBody, vinButton, vehicleColor, vehicleEngineCapacity, vehicleLocation,
        vehiclePower, vehiclePowerA, vehicleMileage, vehicleMileageA, inspectionCertificate,
        inspectionCertificateDate, inspectionResult, inspectionTechnicalState, inspectionCurrentUsage,
        inspectionEncumbrance, vehicleInventory, vehicleInventoryCost, vehicleInventoryDocument,
        vehicleInventoryDocumentDate, vehicleOtherFacts };
    // Chains neighbours in pairs: the 37 widgets take 36 setTabOrder calls. Tab therefore moves
    // through the grid row by row, left half then right half, and then on through inspection,
    // inventory and finally vehicleOtherFacts.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
