#pragma once

#include "kelmoraw_export.h"

#include <QDate>
#include <QString>
#include <QWidget>

class LogoWidget;
class PageOrgWidget;
class Ui_PageOrgAppraiserWidget;

// An appraisal company that is a legal entity: the organization page with its
// extended fields, the company's liability insurance policy and its logo. The
// additional liability is always on and the policy fields always editable.
class KELMORAW_EXPORT PageOrgAppraiserWidget : public QWidget {
    Q_OBJECT

public:
    explicit PageOrgAppraiserWidget(QWidget* parent = nullptr);
    ~PageOrgAppraiserWidget() override;

    // Empties the organization page, the logo and the policy.
    void clear();
    PageOrgWidget& getOrg();
    LogoWidget& getLogo();

    void setPolicyNumber(const QString& value);
    QString& getPolicyNumber(QString& retval) const;
    // An invalid date empties the field; an empty field reads invalid.
    void setPolicyDate(const QDate& value);
    QDate& getPolicyDate(QDate& retval) const;
    void setPolicyInsurer(const QString& value);
    QString& getPolicyInsurer(QString& retval) const;
    // Whole rubles, typed with or without group separators ("1 000 000");
    // typed kopecks are dropped ("1 000 000,50" reads 1000000). -1 empties
    // the field; reads -1 when empty or not an amount.
    void setPolicyLimit(int value);
    int getPolicyLimit() const;
    // Whatever the argument: the additional liability is on.
    void setPolicyAdditionalResponsibility(bool flag);
    bool getPolicyAdditionalResponsibility() const;

public slots:
    void on_policeAdditionalResponsibility_toggled(bool checked);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void setEnabledPolicyFields(bool enabled);

    Ui_PageOrgAppraiserWidget* ui;
};
