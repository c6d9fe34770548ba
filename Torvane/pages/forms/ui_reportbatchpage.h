#pragma once

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QWidget;

// The documents page: the checkable templates list, the target folder and the
// batch generation with its progress.
class Ui_ReportBatchPage {
public:
    QLabel* label_58;
    QFrame* lineReportBatch;
    QTableView* templatesList;
    QPushButton* selTemplates;
    QPushButton* unselTemplates;
    QPushButton* refreshTemplates;
    QLabel* label_56;
    QLineEdit* targetDocDirectory;
    QPushButton* openDocDirectory;
    QPushButton* changeDocDirectory;
    QCheckBox* askOverrideDocument;
    QCheckBox* autoOpenDocuments;
    QPushButton* buttonBatchGenerate;
    QProgressBar* progressBatchGenerate;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
