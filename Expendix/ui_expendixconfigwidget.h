/*
 * Holds the settings page's widgets; every pointer is left unset until setupUi fills it, and the
 * layouts are not kept, so only these named widgets stay reachable after setup.
 */
#pragma once

class QComboBoxNoWheel;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

// The form of the cost approach's settings page, built in code.
class Ui_ExpendixConfigWidget {
public:
    QScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QGroupBox* groupBox;
    QLabel* label_K_dor;
    QComboBoxNoWheel* K_dor;
    QLabel* label_K_per;
    QComboBoxNoWheel* K_per;
    QLabel* label_K_kl;
    QComboBoxNoWheel* K_kl;
    QLabel* label_K_oui;
    QComboBoxNoWheel* K_oui;
    QGroupBox* groupBox_4;
    QLabel* label_9;
    QLineEdit* tireCount;
    QPushButton* buttonKoeffReference;

    void setupUi(QDialog* page);
    void retranslateUi(QDialog* page);
};
