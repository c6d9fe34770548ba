/*
 * Declares the pointers that Ui_EquipmentPage::setupUi fills. Each of the three parts tabs has a
 * table view with add and delete buttons, followed by the repair fields. A table's object name is
 * its tab's name with "tab" changed to "table". The pointers are unset before setupUi runs.
 */
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

// The equipment page: removed, replaced and added parts, and the repair.
class Ui_EquipmentPage
{
public:
    QLabel* label_59;
    QFrame* line_6;
    QTabWidget* equipmentTab;
    QWidget* tabRemoveEquipment;
    QTableView* tableRemoveEquipment;
    QPushButton* addRemovedEquipment;
    QPushButton* delRemovedEquipment;
    QWidget* tabReplaceEquipment;
    QTableView* tableReplaceEquipment;
    QPushButton* addReplaceEquipment;
    QPushButton* delReplaceEquipment;
    QWidget* tabAppendEquipment;
    QTableView* tableAppendEquipment;
    QPushButton* addAppendedEquipment;
    QPushButton* delAppendedEquipment;
    QWidget* tabRepair;
    QLabel* label_60;
    QLineEdit* repairAmount;
    QLabel* label_61;
    QLineEdit* repairSoft;
    QLabel* label_62;
    QLineEdit* repairSoftSerial;

    void setupUi(QWidget* page);
};
