/*
 * Builds the harmonization page with its own file-local helpers. tr translates in the MainWindow
 * context, make names a widget, and button and label attach translated text. The page stacks a
 * criterion table with add and remove buttons, then a harmonization table, a bold reconciled-cost
 * label, the report date with a today button, and the assumptions editor beside its label and a
 * standard-wording button.
 */
#include "pages/forms/ui_approachharmpage.h"

#include "pages/pageform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace {

// Uses the same "MainWindow" translation context as the other pages, so all texts share one
// context.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

template <class Widget> Widget* make(QWidget* parent, const char* name)
{
    Widget* widget = new Widget(parent);
    // Names are converted as Latin-1, so object names passed here must be plain ASCII.
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const char* icon = nullptr)
{
    QPushButton* b = make<QPushButton>(parent, name);
    b->setText(tr(text));
    // Without an icon path, the button keeps text only.
    if (icon)
        b->setIcon(QIcon(QLatin1String(icon)));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    QLabel* l = make<QLabel>(parent, name);
    l->setText(tr(text));
    return l;
}

} // namespace

void Ui_ApproachHarmPage::setupUi(QWidget* page)
{
    QVBoxLayout* pageLayout = PageForm::layout(page);
    label_63 = PageForm::title(page, pageLayout, "label_63", tr("Согласование подходов"));
    line_12 = PageForm::line(page, pageLayout, "line_12");

    tableCriterion = make<QTableView>(page, "tableCriterion");
    // The two tables stretch 3:2. With 500 px of spare height, the criterion table gets 300 px and
    // the harmonization table 200 px.
    pageLayout->addWidget(tableCriterion, 3);
    QHBoxLayout* criterionButtons = new QHBoxLayout();
    buttonAddCriterion = button(page, "buttonAddCriterion", "Add criterion", ":/icons/16x16/add.png");
    buttonDelCriterion = button(page, "buttonDelCriterion", "Remove criterion", ":/icons/16x16/del.png");
    criterionButtons->addWidget(buttonAddCriterion);
    criterionButtons->addWidget(buttonDelCriterion);
    criterionButtons->addStretch();
    pageLayout->addLayout(criterionButtons);

    tableHarmonization = make<QTableView>(page, "tableHarmonization");
    pageLayout->addWidget(tableHarmonization, 2);

    QHBoxLayout* cost = new QHBoxLayout();
    label_64 = label(page, "label_64", "Согласованная стоимость, руб:");
    // The cost label starts out showing "0".
    costHarmonized = label(page, "costHarmonized", "0");
    // The label's own font is copied and only its weight is changed, so the size and family stay
    // as inherited.
    QFont bold = costHarmonized->font();
    bold.setBold(true);
    costHarmonized->setFont(bold);
    cost->addWidget(label_64);
    cost->addWidget(costHarmonized);
    cost->addStretch();
    pageLayout->addLayout(cost);

    QHBoxLayout* reportDate = new QHBoxLayout();
    label_65 = label(page, "label_65", "Дата отчета об оценке:");
    evaluationReportDate = make<DateEditWidget>(page, "evaluationReportDate");
    // The same tint as FormFields::keyInputStyle is written out here, marking the report date as a
    // key input.
    evaluationReportDate->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 190);"));
    evaluationReportToday = button(page, "evaluationReportToday", "Today", ":/icons/16x16/today.png");
    reportDate->addWidget(label_65);
    reportDate->addWidget(evaluationReportDate);
    reportDate->addWidget(evaluationReportToday);
    reportDate->addStretch();
    pageLayout->addLayout(reportDate);

    QHBoxLayout* assumptionRow = new QHBoxLayout();
    QVBoxLayout* assumptionLeft = new QVBoxLayout();
    label_66 = label(page, "label_66",
        "Допущения и ограничительные условия, использованные Оценщиком при проведении оценки");
    label_66->setWordWrap(true);
    buttonStdAssumption = button(page, "buttonStdAssumption", "Стандартные формулировки");
    assumptionLeft->addWidget(label_66);
    assumptionLeft->addWidget(buttonStdAssumption);
    // The stretch keeps the label and button at the top beside the taller editor.
    assumptionLeft->addStretch();
    assumptions = make<PlainTextEditWidget>(page, "assumptions");
    // The left column and the editor stretch 1:2, so the editor takes two thirds of the row's
    // spare width.
    assumptionRow->addLayout(assumptionLeft, 1);
    assumptionRow->addWidget(assumptions, 2);
    pageLayout->addLayout(assumptionRow);
}
