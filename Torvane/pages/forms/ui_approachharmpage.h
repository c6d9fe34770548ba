#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "fields/dateeditwidget.h"
#include "fields/plaintexteditwidget.h"

// The harmonization page: criteria weights, approach shares, the
// reconciled value, the report date and the assumptions.
class Ui_ApproachHarmPage
{
public:
    QLabel* label_63;
    QFrame* line_12;
    QTableView* tableCriterion;
    QPushButton* buttonAddCriterion;
    QPushButton* buttonDelCriterion;
    QTableView* tableHarmonization;
    QLabel* label_64;
    QLabel* costHarmonized;
    QLabel* label_65;
    DateEditWidget* evaluationReportDate;
    QPushButton* evaluationReportToday;
    QLabel* label_66;
    QPushButton* buttonStdAssumption;
    PlainTextEditWidget* assumptions;

    void setupUi(QWidget* page);
};
