/*
 * Builds the market-analysis page: a title and separator line from PageForm, then three labelled
 * plain-text editors stacked in one vertical layout. Each label is made after its editor because
 * PageForm::label takes that editor as an argument.
 */
#include "ui_analysispage.h"

#include "pageform.h"

#include "plaintexteditwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

void Ui_AnalysisPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::pageLayout(page);
    // Zero outer margins with 6 px spacing between the stacked widgets.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    label_55 = PageForm::title(
        page, QStringLiteral("label_55"), QCoreApplication::translate("MainWindow", "Анализ рынка"));
    lineAnalysis = PageForm::line(page, QStringLiteral("lineAnalysis"));
    layout->addWidget(label_55);
    layout->addWidget(lineAnalysis);

    analyzeText = PageForm::make<PlainTextEditWidget>(page, QStringLiteral("analyzeText"));
    label_11 = PageForm::label(page, QStringLiteral("label_11"),
        QCoreApplication::translate("MainWindow", "Анализ рынка:"), analyzeText);
    analyzeSource = PageForm::make<PlainTextEditWidget>(page, QStringLiteral("analyzeSource"));
    label_13 = PageForm::label(page, QStringLiteral("label_13"),
        QCoreApplication::translate("MainWindow", "Источники использованной информации:"),
        analyzeSource);
    analyzeResume = PageForm::make<PlainTextEditWidget>(page, QStringLiteral("analyzeResume"));
    label_14 = PageForm::label(page, QStringLiteral("label_14"),
        QCoreApplication::translate("MainWindow", "Вывод:"), analyzeResume);
    layout->addWidget(label_11);
    // The stretch factors 3, 1 and 1 split spare height in fifths. With 500 px spare, the analysis
    // text gets 300 px, and the sources and conclusion editors get 100 px each. The labels take no
    // stretch.
    layout->addWidget(analyzeText, 3);
    layout->addWidget(label_13);
    layout->addWidget(analyzeSource, 1);
    layout->addWidget(label_14);
    layout->addWidget(analyzeResume, 1);
}
