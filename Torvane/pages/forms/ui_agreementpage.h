/*
 * Declares the widget pointers that Ui_AgreementPage::setupUi fills for the agreement page. They
 * are unset until setupUi runs. The widgets belong to the page through Qt parenting, not to this
 * class, and each one's object name equals its member name.
 */
#pragma once

class BankGuarantyWidget;
class DateEditWidget;
class PlainTextEditWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The agreement and evaluation job page: the agreement with its bank guaranty
// and the valuation assignment.
class Ui_AgreementPage {
public:
    QLabel* label_16;
    QFrame* lineAgreement;
    QGroupBox* groupBox;
    QLabel* agreeNumberLabel;
    QLineEdit* agreeNumber;
    QLabel* agreeDateLabel;
    DateEditWidget* agreeDate;
    QLabel* agreeAmountLabel;
    QLineEdit* agreeAmount;
    QLabel* agreeLocationLabel;
    QLineEdit* agreeLocation;
    BankGuarantyWidget* bankGuaranty;
    QGroupBox* groupBox_2;
    QLabel* evaluationGoalLabel;
    QLineEdit* evaluationGoal;
    QLabel* evaluationUsageLabel;
    QLineEdit* evaluationUsage;
    QLabel* evaluationResultLimitsLabel;
    QLineEdit* evaluationResultLimits;
    QLabel* evaluationDateLabel;
    DateEditWidget* evaluationDate;
    QLabel* evaluationFinishLabel;
    DateEditWidget* evaluationFinish;
    QLabel* evaluationEstimationAndLimitsLabel;
    PlainTextEditWidget* evaluationEstimationAndLimits;

    void setupUi(QWidget* page);
};
