#pragma once

#include "kelmoraw_export.h"

#include <QDate>
#include <QString>
#include <QWidget>

class BankAccountWidget;

namespace Ui {
class PageOrgWidget;
}

// The input page of a legal entity. It holds no record: callers fill it
// through the setters, call clearModified, ask isModified and read it back.
// The bank details keep a modified state of their own. The simplified-taxation
// box and the accountant are shown only with ShowExtendedFields; hidden, they
// keep their values.
class KELMORAW_EXPORT PageOrgWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShowExtendedFields READ isShowExtendedFields WRITE showExtendedFields
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit PageOrgWidget(QWidget* parent = nullptr);
    ~PageOrgWidget() override;

    void showExtendedFields(bool show);
    bool isShowExtendedFields() const;

    void setName(const QString& value);
    QString& getName(QString& retval) const;
    // At most 12 characters; a longer text is cut.
    void setINN(const QString& value);
    QString& getINN(QString& retval) const;
    void setKPP(const QString& value);
    QString& getKPP(QString& retval) const;
    void setOGRN(const QString& value);
    QString& getOGRN(QString& retval) const;
    // An invalid date empties the field.
    void setOGRNDate(const QDate& value);
    // An invalid date when the field is empty.
    QDate& getOGRNDate(QDate& retval) const;
    void setLocation(const QString& value);
    QString& getLocation(QString& retval) const;
    void setEmail(const QString& value);
    QString& getEmail(QString& retval) const;
    void setPhone(const QString& value);
    QString& getPhone(QString& retval) const;
    void setLeader(const QString& value);
    QString& getLeader(QString& retval) const;
    void setLeaderA(const QString& value);
    QString& getLeaderA(QString& retval) const;
    void setPost(const QString& value);
    QString& getPost(QString& retval) const;
    void setPostA(const QString& value);
    QString& getPostA(QString& retval) const;
    void setPostReason(const QString& value);
    QString& getPostReason(QString& retval) const;
    void setUsno(bool value);
    bool getUsno() const;
    void setBux(const QString& value);
    QString& getBux(QString& retval) const;
    void setBuxPost(const QString& value);
    QString& getBuxPost(QString& retval) const;

    BankAccountWidget& getBankAccount();

    // The bank details do not count.
    bool isModified() const;
    void clearModified();
    // Empties every field, the bank details last.
    void clear();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Ui::PageOrgWidget* ui;
    bool _showExtendedFields;
};
