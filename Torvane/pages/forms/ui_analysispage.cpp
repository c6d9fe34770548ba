/*
 * Builds the market analysis page: a title and a rule, then three plain text editors for the
 * analysis, its sources and the conclusion, each under its buddy label.
 */
#include "pages/forms/ui_analysispage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "fields/plaintexteditwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

void Ui_AnalysisPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    // Zero margins let the editors reach the page edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    label_55 = PageForm::title(
        page, layout, "label_55", QCoreApplication::translate("MainWindow", "Анализ рынка"));
    lineAnalysis = PageForm::line(page, layout, "lineAnalysis");

    analyzeText = FormFields::make<PlainTextEditWidget>(page, QStringLiteral("analyzeText"));
    label_11 = FormFields::label(page, QStringLiteral("label_11"),
        QCoreApplication::translate("MainWindow", "Анализ рынка:"), analyzeText);
    analyzeSource = FormFields::make<PlainTextEditWidget>(page, QStringLiteral("analyzeSource"));
    label_13 = FormFields::label(page, QStringLiteral("label_13"),
        QCoreApplication::translate("MainWindow", "Источники использованной информации:"),
        analyzeSource);
    analyzeResume = FormFields::make<PlainTextEditWidget>(page, QStringLiteral("analyzeResume"));
    label_14 = FormFields::label(page, QStringLiteral("label_14"),
        QCoreApplication::translate("MainWindow", "Вывод:"), analyzeResume);
    layout->addWidget(label_11);
    // The editors stretch 3:1:1 and the labels stay at their natural height. With 500 px of spare
    // height, the analysis gets 300 px and the sources and conclusion get 100 px each.
    layout->addWidget(analyzeText, 3);
    layout->addWidget(label_13);
    layout->addWidget(analyzeSource, 1);
    layout->addWidget(label_14);
    layout->addWidget(analyzeResume, 1);
}
