/*
 * Builds the agreement page inside the given widget. It adds a title and a rule, then a flat group
 * box with the agreement number, date, amount and location in two rows, then the bank guaranty
 * widget, then a grid group box for the valuation job. Each field is made through
 * FormFields::make, so its object name matches its Ui_AgreementPage member. Each label is tied to
 * its field as buddy. The agreement number, agreement date and evaluation date get the shared
 * key-input tint. The method ends by setting the tab order over the fields, so every listed widget
 * must exist by then.
 */
#include "pages/forms/ui_agreementpage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "bank/bankguarantywidget.h"
#include "fields/dateeditwidget.h"
#include "fields/plaintexteditwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

// Fills every member pointer. Each widget is parented to the page or to a group box, so the
// widgets live and die with the page rather than with this object.
void Ui_AgreementPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    // The title and rule are added first, so they sit above the groups in the page's vertical
    // layout.
    label_16 = PageForm::title(
        page, layout, "label_16", QCoreApplication::translate("MainWindow", "Договор, задание"));
    lineAgreement = PageForm::line(page, layout, "lineAgreement");

    groupBox = new QGroupBox(QCoreApplication::translate("MainWindow", "Договор на оценку"), page);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    QVBoxLayout* agreementLayout = new QVBoxLayout(groupBox);
    QHBoxLayout* firstRow = new QHBoxLayout();
    agreeNumber = FormFields::make<QLineEdit>(groupBox, QStringLiteral("agreeNumber"));
    // The tint marks the agreement number as a key input of the page.
    agreeNumber->setStyleSheet(FormFields::keyInputStyle());
    agreeNumberLabel = FormFields::label(groupBox, QStringLiteral("agreeNumberLabel"),
        QCoreApplication::translate("MainWindow", "Договор №"), agreeNumber);
    agreeDate = FormFields::make<DateEditWidget>(groupBox, QStringLiteral("agreeDate"));
    agreeDate->setStyleSheet(FormFields::keyInputStyle());
    agreeDateLabel = FormFields::label(groupBox, QStringLiteral("agreeDateLabel"),
        QCoreApplication::translate("MainWindow", "Дата заключения:"), agreeDate);
    agreeAmount = FormFields::make<QLineEdit>(groupBox, QStringLiteral("agreeAmount"));
    agreeAmountLabel = FormFields::label(groupBox, QStringLiteral("agreeAmountLabel"),
        QCoreApplication::translate("MainWindow", "Стоимость услуг, руб:"), agreeAmount);
    // Stretch factors split the row's spare width. Labels get 1 and the number and amount edits
    // get 3, while the date gets 0 and keeps its size hint. For example, the total stretch is
    // 1+3+1+1+3 = 9, so the number edit takes 3/9 of the spare width.
    firstRow->addWidget(agreeNumberLabel, 1);
    firstRow->addWidget(agreeNumber, 3);
    firstRow->addWidget(agreeDateLabel, 1);
    firstRow->addWidget(agreeDate);
    firstRow->addWidget(agreeAmountLabel, 1);
    firstRow->addWidget(agreeAmount, 3);
    agreementLayout->addLayout(firstRow);
    QHBoxLayout* secondRow = new QHBoxLayout();
    agreeLocation = FormFields::make<QLineEdit>(groupBox, QStringLiteral("agreeLocation"));
    agreeLocationLabel = FormFields::label(groupBox, QStringLiteral("agreeLocationLabel"),
        QCoreApplication::translate("MainWindow", "Место оценки"), agreeLocation);
    secondRow->addWidget(agreeLocationLabel);
    secondRow->addWidget(agreeLocation);
    agreementLayout->addLayout(secondRow);
    layout->addWidget(groupBox);

    // The bank guaranty widget goes straight into the page layout, between the agreement group and
    // the job group.
    bankGuaranty = FormFields::make<BankGuarantyWidget>(page, QStringLiteral("bankGuaranty"));
    layout->addWidget(bankGuaranty);

    groupBox_2
        = new QGroupBox(QCoreApplication::translate("MainWindow", "Задание на оценку"), page);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    QGridLayout* job = new QGridLayout(groupBox_2);
    // Columns stretch 1:2:5: the labels, the date column, and the column that holds the
    // finish-date row. With 800 px of spare width, they get 100, 200 and 500 px.
    job->setColumnStretch(0, 1);
    job->setColumnStretch(1, 2);
    job->setColumnStretch(2, 5);
    evaluationGoal = FormFields::make<QLineEdit>(groupBox_2, QStringLiteral("evaluationGoal"));
    evaluationGoalLabel = FormFields::label(groupBox_2, QStringLiteral("evaluationGoalLabel"),
        QCoreApplication::translate("MainWindow", "Цель оценки"), evaluationGoal);
    job->addWidget(evaluationGoalLabel, 0, 0);
    // The goal field spans columns 1 and 2, so text fields reach the right edge while the dates
    // share that width below.
    job->addWidget(evaluationGoal, 0, 1, 1, 2);
    evaluationUsage = FormFields::make<QLineEdit>(groupBox_2, QStringLiteral("evaluationUsage"));
    evaluationUsageLabel = FormFields::label(groupBox_2, QStringLiteral("evaluationUsageLabel"),
        QCoreApplication::translate(
            "MainWindow", "Предполагаемое использование результатов оценки"),
        evaluationUsage);
    // The long label wraps instead of widening the label column, which would squeeze every field
    // in the grid.
    evaluationUsageLabel->setWordWrap(true);
    job->addWidget(evaluationUsageLabel, 1, 0);
    job->addWidget(evaluationUsage, 1, 1, 1, 2);
    evaluationResultLimits
        = FormFields::make<QLineEdit>(groupBox_2, QStringLiteral("evaluationResultLimits"));
    evaluationResultLimitsLabel
        = FormFields::label(groupBox_2, QStringLiteral("evaluationResultLimitsLabel"),
            QCoreApplication::translate(
                "MainWindow", "Ограничения, связанные с использованием результатов оценки"),
            evaluationResultLimits);
    evaluationResultLimitsLabel->setWordWrap(true);
    job->addWidget(evaluationResultLimitsLabel, 2, 0);
    job->addWidget(evaluationResultLimits, 2, 1, 1, 2);

    // One tip text is set on both the date field and its label, so hovering either one explains
    // which date is meant.
    const QString dateTip
        = QCoreApplication::translate("MainWindow", "Дата определения стоимости объекта оценки");
    evaluationDate = FormFields::make<DateEditWidget>(groupBox_2, QStringLiteral("evaluationDate"));
    evaluationDate->setStyleSheet(FormFields::keyInputStyle());
    evaluationDate->setToolTip(dateTip);
    evaluationDateLabel = FormFields::label(groupBox_2, QStringLiteral("evaluationDateLabel"),
        QCoreApplication::translate("MainWindow", "Дата оценки"), evaluationDate);
    evaluationDateLabel->setToolTip(dateTip);
    job->addWidget(evaluationDateLabel, 3, 0);
    job->addWidget(evaluationDate, 3, 1);
    // The finish date and its label share grid cell (3,2) through a nested row. The spacer pushes
    // them to the left of that cell.
    QHBoxLayout* finishRow = new QHBoxLayout();
    evaluationFinish
        = FormFields::make<DateEditWidget>(groupBox_2, QStringLiteral("evaluationFinish"));
    evaluationFinishLabel = FormFields::label(groupBox_2, QStringLiteral("evaluationFinishLabel"),
        QCoreApplication::translate("MainWindow", "Срок окончания оценки"), evaluationFinish);
    finishRow->addWidget(evaluationFinishLabel);
    finishRow->addWidget(evaluationFinish);
    finishRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    job->addLayout(finishRow, 3, 2);

    evaluationEstimationAndLimits = FormFields::make<PlainTextEditWidget>(
        groupBox_2, QStringLiteral("evaluationEstimationAndLimits"));
    // The minimum size keeps the multi-line editor usable when the page is small.
    evaluationEstimationAndLimits->setMinimumSize(305, 100);
    evaluationEstimationAndLimitsLabel
        = FormFields::label(groupBox_2, QStringLiteral("evaluationEstimationAndLimitsLabel"),
            QCoreApplication::translate(
                "MainWindow", "Допущения и ограничения на которых должна основываться оценка"),
            evaluationEstimationAndLimits);
    evaluationEstimationAndLimitsLabel->setWordWrap(true);
    // The label is aligned to the top, so it stays beside the editor's first line rather than
    // centred on the two rows.
    evaluationEstimationAndLimitsLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    job->addWidget(evaluationEstimationAndLimitsLabel, 4, 0);
    // The editor spans rows 4 and 5 and columns 1 and 2.
    job->addWidget(evaluationEstimationAndLimits, 4, 1, 2, 2);
    layout->addWidget(groupBox_2);
    // The trailing spacer takes all the extra height, so both groups stay packed at the top of the
    // page.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The list follows the on-screen order, top to bottom and left to right. The bank guaranty
    // widget is one entry between the agreement fields and the job fields.
    PageForm::tabOrder({ agreeNumber, agreeDate, agreeAmount, agreeLocation, bankGuaranty,
        evaluationGoal, evaluationUsage, evaluationResultLimits, evaluationDate, evaluationFinish,
        evaluationEstimationAndLimits });
}
