#pragma once

#include "bank/bankaccountlistener.h"
#include "kelmoraw_export.h"

#include <QDate>
#include <QWidget>

class Money;

namespace Ui {
class BankGuarantyWidget;
}

// The agreement's bank guaranty block: number, issue date, guarantor BIC and
// bank, sum in roubles and whether the guaranty is taken into account; the
// fields are enabled exactly when it is. When the user has changed the BIC and
// leaves the field, the registered listener is asked to fill in the bank.
class KELMORAW_EXPORT BankGuarantyWidget : public QWidget, public BankAccountInterface {
    Q_OBJECT

public:
    explicit BankGuarantyWidget(QWidget* parent = nullptr);
    ~BankGuarantyWidget() override;

    // The listener is not owned; the caller keeps it alive.
    void registerListener(BankAccountListener& listener);

    // Only shows the BIC; the listener is not told.
    void setBIC(const QString& value);
    virtual void setName(const QString& value) override;
    virtual QString& getBIC(QString& retval) override;
    // A guaranty has no correspondent account: nothing happens.
    virtual void setRAccount(const QString& value) override;

    QString& getName(QString& retval) const;
    void setNumber(const QString& value);
    QString& getNumber(QString& retval) const;
    // An invalid date empties the field.
    void setDate(const QDate& value);
    // An invalid date when the field is empty.
    QDate& getDate(QDate& retval) const;
    // -1 empties the sum.
    void setLimit(int value);
    // The sum in whole roubles, group separators or not ("1 000 000"), its
    // kopecks dropped; -1 when it is empty or not an amount.
    int getLimit() const;
    // The sum as money in the plain digital form: whole roubles alone, else
    // roubles, a point and two kopeck digits; a null amount empties the sum.
    void setLimit(const Money& value);
    // The sum read as money in that form (a point or a comma before the
    // kopecks); null when it is empty or unreadable.
    Money& getLimit(Money& retval) const;
    void setAdditionalResponsibility(bool flag);
    bool getAdditionalResponsibility() const;

    bool isModified() const;
    void clearModified();
    // Empties the fields; the check box and the enabled state stay.
    void clear();

protected:
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void on_guarantyBIC_textEdited(const QString& text);
    void on_guarantyBIC_editingFinished();
    void on_guarantyAdditionalResponsibility_toggled(bool checked);

private:
    void setEnabledGuarancyFields(bool enabled);

    Ui::BankGuarantyWidget* ui;
    BankAccountListener* action;
    bool bic;
};
