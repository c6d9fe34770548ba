/*
 * Holds a pointer to each widget of the vehicle page, so the rest of the program can reach the
 * widgets by name. setupUi sets every pointer and none has an initial value, so setupUi must run
 * before any field is read. The widgets are owned through Qt parenting under the page, not by this
 * class, which declares no destructor.
 */
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "fields/plaintexteditwidget.h"
#include "fields/qcomboboxnowheel.h"

// The vehicle page: classification, documents, numbers, technical data,
// inspection and inventory.
class Ui_VehiclePage
{
public:
    QLabel* label_17;
    QFrame* lineVehicle;
    QScrollArea* scrollAreaVehicle;
    // Owned by scrollAreaVehicle once setupUi has handed it over.
    QWidget* scrollAreaVehicleContents;
    QGroupBox* groupBox_5;
    QComboBoxNoWheel* vehicleType;
    QComboBoxNoWheel* vehicleBodyType;
    QComboBoxNoWheel* vehicleBrand;
    QComboBoxNoWheel* vehicleModel;
    QLineEdit* vehicleEquipment;
    QComboBoxNoWheel* vehicleTransmission;
    QLineEdit* vehicleRegistration;
    DateEditWidget* vehicleRegistrationDate;
    QLineEdit* vehiclePassport;
    DateEditWidget* vehiclePassportDate;
    // Lives in a shared container cell with vehiclePassportDate, not directly in the grid.
    CheckBoxWidget* vehiclePassportDupe;
    QLineEdit* vehicleGovNumber;
    QLineEdit* vehicleVIN;
    DateEditWidget* vehicleBuildDate;
    QLineEdit* vehicleEngine;
    QLineEdit* vehicleEngineModel;
    QLineEdit* vehicleChassis;
    QLineEdit* vehicleBody;
    // Shares its grid cell with vehicleBody.
    QPushButton* vinButton;
    QLineEdit* vehicleColor;
    QLineEdit* vehicleEngineCapacity;
    QLineEdit* vehicleLocation;
    // The grid captions put kilowatts here and horsepower in vehiclePowerA; the mileage pair
    // likewise splits kilometres and miles.
    QLineEdit* vehiclePower;
    QLineEdit* vehiclePowerA;
    QLineEdit* vehicleMileage;
    QLineEdit* vehicleMileageA;
    QGroupBox* groupBox_6;
    QLineEdit* inspectionCertificate;
    DateEditWidget* inspectionCertificateDate;
    QLineEdit* inspectionResult;
    QLineEdit* inspectionTechnicalState;
    QLineEdit* inspectionCurrentUsage;
    QLineEdit* inspectionEncumbrance;
    QGroupBox* inventoryGroup;
    QLineEdit* vehicleInventory;
    QLineEdit* vehicleInventoryCost;
    QLineEdit* vehicleInventoryDocument;
    DateEditWidget* vehicleInventoryDocumentDate;
    QLabel* label_18;
    PlainTextEditWidget* vehicleOtherFacts;

    void setupUi(QWidget* page);
};
