#pragma once

#include "kelmoraw_export.h"

#include <QMap>
#include <QString>
#include <QWidget>

class PageAppraiserWidget;
class QComboBox;
class Ui_AppraiserWidget;

// One engaged appraiser: the appraiser and his appraisal company chosen from
// their catalogs by id, the degree of participation, and on demand the
// chosen appraiser's details, read-only. Items carry the catalog id; a name
// the catalog lacks is shown at the top with id -1.
class KELMORAW_EXPORT AppraiserWidget : public QWidget {
    Q_OBJECT

public:
    explicit AppraiserWidget(QWidget* parent = nullptr);
    ~AppraiserWidget() override;

    // Refills the list in ascending id order; afterwards nothing is chosen.
    void setAppraiserList(const QMap<int, QString>& list);
    // Nothing is chosen when no item carries the id.
    void setAppraiser(int id);
    // A name not in the list is added at the top with id -1 and chosen; a
    // name in the list changes nothing.
    void setAppraiser(const QString& name);
    // The chosen id; -1 for a name added by setAppraiser; 0 when nothing is
    // chosen.
    int getAppraiser() const;
    void setAppraisalCompanyList(const QMap<int, QString>& list);
    void setAppraisalCompany(int id);
    void setAppraisalCompany(const QString& name);
    int getAppraisalCompany() const;
    void setDegree(const QString& text);
    QString& getDegree(QString& retval) const;
    // The title becomes "Физическое лицо №<n>, привлекаемое к оценке".
    void setTitleIndex(int n);
    int getTitleIndex() const;
    PageAppraiserWidget* getPageAppraiser();

    bool isModified() const;
    void clearModified();
    void clear();

signals:
    void buttonDelete_clicked(AppraiserWidget* widget);
    void appraisalCompanyChanged(AppraiserWidget* widget, int ident);
    void appraiserChanged(AppraiserWidget* widget, int ident);

public slots:
    void on_buttonDelete_clicked();
    void on_addInfo_clicked();
    void on_appraiser_currentIndexChanged(int index);
    void on_appraisalCompany_currentIndexChanged(int index);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    static void fillList(QComboBox& combo, const QMap<int, QString>& list);
    static void selectId(QComboBox& combo, int id);
    static void showName(QComboBox& combo, const QString& name);
    static int chosenId(const QComboBox& combo, int index);

    Ui_AppraiserWidget* ui;
    int index;
};
