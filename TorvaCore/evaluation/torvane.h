#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QObject>
#include <QString>

class AgreeCustomer;
class Agreement;
class AppraiserList;
class Equipment;
class EvaluationApproach;
class EvaluationJob;
class EvaluationStorage;
class Harmonization;
class ManualAnalyze;
class Money;
class PhotoGallery;
class Vehicle;
class VehicleOwner;

// The evaluation as the rest of the program sees it: record accessors,
// approach registry, loading and saving, and the report-tag chain. It does
// not own the store.
class KELMORAC_EXPORT Torvane : public QObject
{
    Q_OBJECT

public:
    explicit Torvane(EvaluationStorage& storage);
    ~Torvane() override;

    EvaluationStorage& getStorage() const;

    Agreement& getAgreement() const;
    EvaluationJob& getEvaluationJob() const;
    PhotoGallery& getPhotoGallery() const;
    AgreeCustomer& getAgreeCustomer() const;
    VehicleOwner& getVehicleOwner() const;
    Vehicle& getVehicle() const;
    ManualAnalyze& getManualAnalyze() const;
    AppraiserList& getAppraiserList() const;
    Equipment& getEquipment() const;

    bool registerApproach(evaluationapproach_t type, EvaluationApproach& approach);
    void unregisterApproach(evaluationapproach_t type);
    bool isApproach(evaluationapproach_t type) const;
    EvaluationApproach& getApproach(evaluationapproach_t type) const;

    // Links the harmonization to this object and gives it the default
    // criteria the first time it is asked for after a clear.
    Harmonization& getHarmonization() const;

    // Null without a registered cost approach.
    Money& getAnalogFullCost(Money& cost) const;

    void clear();
    // Whether the evaluation has a file: the last load or save succeeded.
    bool isLoaded();
    bool load(const QString& fileName);
    bool save(const QString& fileName);
    bool save();

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

private:
    Q_DISABLE_COPY(Torvane)

    bool askChain(QString& name, QString& value, tagflag_t flags) const;

    EvaluationStorage& storage;
    bool loaded;
    QString keyVERSION;
    QString keyDATE;
};
