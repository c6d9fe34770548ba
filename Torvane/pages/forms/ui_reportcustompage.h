#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The page meant for a single document; nothing leads to it and its buttons
// do nothing.
class Ui_ReportCustomPage {
public:
    QLabel* label_57;
    QFrame* lineReportCustom;
    QLineEdit* templateFile;
    QPushButton* buttonTemplate;
    QLineEdit* targetFile;
    QPushButton* buttonTarget;
    QPushButton* buttonGenerate;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
