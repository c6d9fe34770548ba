#pragma once

#include "kelmoraw_export.h"

#include <QDate>
#include <QString>
#include <QWidget>

class Ui_PageAppraiserWidget;

// The entry page of one person taking part in a valuation: an appraiser with
// SRO membership, diploma, insurance, experience and category, or a
// specialist, for whom that part is hidden. The name part (names and
// location) can be hidden too. Hidden fields keep their values. The page has
// no modified state: its users decide what to save.
class KELMORAW_EXPORT PageAppraiserWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool appraiserVisible READ isAppraiser WRITE setAppraiser)
    Q_PROPERTY(bool fio READ isFIO WRITE setFIO)

public:
    explicit PageAppraiserWidget(QWidget* parent = nullptr);
    ~PageAppraiserWidget() override;

    void setSpecialist();
    void setAppraiser();
    // true: setAppraiser(); false: setSpecialist().
    void setAppraiser(bool appraiser);
    bool isSpecialist() const;
    bool isAppraiser() const;
    void setFIO(bool visible);
    bool isFIO() const;

    // Empties every field; mode and name part stay as they are.
    void clear();

    void setFirstName(const QString& value);
    QString& getFirstName(QString& retval) const;
    void setLastName(const QString& value);
    QString& getLastName(QString& retval) const;
    void setMiddleName(const QString& value);
    QString& getMiddleName(QString& retval) const;
    void setLocation(const QString& value);
    QString& getLocation(QString& retval) const;
    void setMemberSRO(const QString& value);
    QString& getMemberSRO(QString& retval) const;
    void setReestrSRO(const QString& value);
    QString& getReestrSRO(QString& retval) const;
    void setLocationSRO(const QString& value);
    QString& getLocationSRO(QString& retval) const;
    void setDiplomSerial(const QString& value);
    QString& getDiplomSerial(QString& retval) const;
    void setDiplomNumber(const QString& value);
    QString& getDiplomNumber(QString& retval) const;
    // An invalid date empties the field; an empty field reads invalid.
    void setDiplomDate(const QDate& value);
    QDate& getDiplomDate(QDate& retval) const;
    void setDiplomOrg(const QString& value);
    QString& getDiplomOrg(QString& retval) const;
    void setInsurNumber(const QString& value);
    QString& getInsurNumber(QString& retval) const;
    void setInsurDate(const QDate& value);
    QDate& getInsurDate(QDate& retval) const;
    void setInsurOrg(const QString& value);
    QString& getInsurOrg(QString& retval) const;
    // Whole rubles, typed with or without group separators ("1 000 000");
    // typed kopecks are dropped ("1 000 000,50" reads 1000000). -1 empties
    // the field; reads -1 when empty or not an amount.
    void setInsurLimit(int value);
    int getInsurLimit() const;
    void setAppraiserAge(int value);
    int getAppraiserAge() const;
    void setAppraiserCategory(const QString& value);
    QString& getAppraiserCategory(QString& retval) const;
    void setOtherInfo(const QString& value);
    QString& getOtherInfo(QString& retval) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Ui_PageAppraiserWidget* ui;
    bool isSpec;
};
