#pragma once

#include "kelmoraw_export.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QWidget>

class BankAccountWidget;

namespace Ui {
class PagePeopleWidget;
}

// The input page of a natural person (identity document shown) or, with
// businessVisible, of an individual entrepreneur (business address, OGRN,
// simplified taxation, bank details and accountant shown). It holds no
// record: callers fill it through the setters, call clearModified, ask
// isModified and read it back. Hidden fields keep their values; the bank
// details keep a modified state of their own.
class KELMORAW_EXPORT PagePeopleWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool businessVisible READ isBusinessVisible WRITE setBusinessVisible
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit PagePeopleWidget(QWidget* parent = nullptr);
    ~PagePeopleWidget() override;

    void setBusinessVisible(bool visible);
    bool isBusinessVisible() const;

    // Ids in ascending order; the kind shown before stays shown (and chosen
    // when listed), and the new list is no change of the page.
    void setDocTypeList(const QMap<int, QString>& list);

    void setFirstName(const QString& value);
    QString& getFirstName(QString& retval) const;
    void setMiddleName(const QString& value);
    QString& getMiddleName(QString& retval) const;
    void setLastName(const QString& value);
    QString& getLastName(QString& retval) const;
    // The business address in entrepreneur mode, the registration address
    // otherwise, by the mode at the time of the call.
    void setAddress(const QString& value);
    QString& getAddress(QString& retval) const;
    void setPhone(const QString& value);
    QString& getPhone(QString& retval) const;
    void setEmail(const QString& value);
    QString& getEmail(QString& retval) const;
    void setINN(const QString& value);
    QString& getINN(QString& retval) const;
    // Shows the name as typed; the chosen item does not change.
    void setDocType(const QString& value);
    QString& getDocType(QString& retval) const;
    void setDocSerial(const QString& value);
    QString& getDocSerial(QString& retval) const;
    void setDocNumber(const QString& value);
    QString& getDocNumber(QString& retval) const;
    // An invalid date empties the field.
    void setDocDate(const QDate& value);
    // An invalid date when the field is empty.
    QDate& getDocDate(QDate& retval) const;
    void setDocGov(const QString& value);
    QString& getDocGov(QString& retval) const;
    void setOGRN(const QString& value);
    QString& getOGRN(QString& retval) const;
    void setOGRNDate(const QDate& value);
    QDate& getOGRNDate(QDate& retval) const;
    void setUsno(bool value);
    bool getUsno() const;
    void setBux(const QString& value);
    QString& getBux(QString& retval) const;
    void setBuxPost(const QString& value);
    QString& getBuxPost(QString& retval) const;

    BankAccountWidget& getBankAccount();

    // Both address fields count in both modes; the bank details do not.
    bool isModified() const;
    void clearModified();
    // Empties the page; of the two addresses only the current mode's.
    void clear();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Ui::PagePeopleWidget* ui;
    bool businessVisible;
};
