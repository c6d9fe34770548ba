/*
 * Declares the options dialog's form as plain widget pointers, filled by setupUi and read by the
 * dialog's code; since only pointers are held, forward declarations suffice.
 */
#pragma once

class QDialog;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QSpinBox;
class QToolBox;
class QVBoxLayout;
class QWidget;

// The options dialog's form: the general settings page and the page that
// takes the cost approach's own settings.
class Ui_PropertiesWindow {
public:
    QVBoxLayout* verticalLayout;
    QToolBox* toolBox;
    QWidget* pageGeneral;
    QVBoxLayout* verticalLayout_3;
    QScrollArea* scrollArea_2;
    QWidget* scrollAreaWidgetContents_2;
    QGridLayout* gridLayout_2;
    QGroupBox* groupBox_2;
    QFormLayout* formLayout_3;
    QLabel* label_region;
    QLineEdit* regionName;
    QLabel* label_7;
    QLineEdit* cityName;
    QLabel* label;
    QSpinBox* evalDays;
    QGroupBox* groupBox_3;
    QFormLayout* formLayout_2;
    QLabel* label_5;
    QHBoxLayout* horizontalLayout_2;
    QLineEdit* pathDocument;
    QPushButton* buttonPathDocument;
    QLabel* label_6;
    QHBoxLayout* horizontalLayout_3;
    QLineEdit* pathEvaluation;
    QPushButton* buttonPathEvaluation;
    QSpacerItem* verticalSpacer_2;
    // The second tool box page gets only an empty layout from setupUi.
    QWidget* pageExpendix;
    QVBoxLayout* pageExpendixLayout;
    QHBoxLayout* horizontalLayout;
    QPushButton* buttonSave;
    QPushButton* buttonCancel;
    QSpacerItem* horizontalSpacer;

    // setupUi must run first, because retranslateUi dereferences the widgets it creates; setupUi
    // itself calls retranslateUi once they exist.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
