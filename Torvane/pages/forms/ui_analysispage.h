#pragma once

class PlainTextEditWidget;
class QFrame;
class QLabel;
class QWidget;

// The market analysis page: the analysis, its sources and its conclusion.
class Ui_AnalysisPage {
public:
    QLabel* label_55;
    QFrame* lineAnalysis;
    QLabel* label_11;
    PlainTextEditWidget* analyzeText;
    QLabel* label_13;
    PlainTextEditWidget* analyzeSource;
    QLabel* label_14;
    PlainTextEditWidget* analyzeResume;

    void setupUi(QWidget* page);
};
