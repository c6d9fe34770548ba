#pragma once

#include "bank/bankaccountlistener.h"
#include "kelmoraw_export.h"

#include <QWidget>

namespace Ui {
class BankAccountWidget;
}

// The bank details block: BIC, correspondent and settlement account and the
// bank name. When the user has changed the BIC and leaves the field, the
// registered listener is asked to fill in the bank; a BIC shown by the program
// asks it only through setBIC itself. The bank name does not count as a
// modification.
class KELMORAW_EXPORT BankAccountWidget : public QWidget, public BankAccountInterface {
    Q_OBJECT

public:
    explicit BankAccountWidget(QWidget* parent = nullptr);
    ~BankAccountWidget() override;

    // The listener is not owned; the caller keeps it alive.
    void registerListener(BankAccountListener& listener);

    // Shows the BIC, then tells a registered listener at once.
    void setBIC(const QString& value);
    virtual void setName(const QString& value) override;
    virtual QString& getBIC(QString& retval) override;
    virtual void setRAccount(const QString& value) override;

    QString& getName(QString& retval) const;
    void setAccount(const QString& value);
    QString& getAccount(QString& retval) const;
    QString& getRAccount(QString& retval) const;

    bool isModified() const;
    void clearModified();
    void clear();

    // Puts the widget right after the settlement account in the tab order.
    void setNextFocusWidget(QWidget* widget);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void on_bic_textEdited(const QString& text);
    void on_bic_editingFinished();

private:
    Ui::BankAccountWidget* ui;
    BankAccountListener* action;
    bool bic;
    QWidget* nextFocusWidget;
};
