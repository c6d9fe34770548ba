#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class AgreeCustomer;
class Agreement;
class AppraiserList;
class Equipment;
class EvaluationApproach;
class EvaluationJob;
class Harmonization;
class ManualAnalyze;
class Money;
class PhotoGallery;
class QDate;
class Real;
class Vehicle;
class VehicleOwner;

// One evaluation's data: name=value tags with typed access over them, the
// section records built over the same tags, the registered approaches and the
// evaluation file they are kept in.
class KELMORAC_EXPORT EvaluationStorage
{
public:
    EvaluationStorage();
    virtual ~EvaluationStorage();

    // Starts from a cleared store whatever the outcome; the file name is taken
    // over only when the file was read.
    bool load(const QString& fileName);
    bool save(const QString& fileName);
    bool save();
    // The file the store was last read from or written to; empty for a new
    // evaluation.
    const QString& getFileName() const;
    // Why the last load or save failed: the system's reason the file could
    // not be read or written, or the bound of the file format that the file
    // or the evaluation goes beyond. Empty when it did not fail or no reason
    // is known.
    const QString& getFileError() const;

    virtual void clear() = 0;

    virtual const QString& getTag(const QString& name, QString& value) const = 0;
    virtual void setTag(const QString& name, const QString& value) = 0;
    virtual const QDate& getTag(const QString& name, QDate& value) const = 0;
    virtual void setTag(const QString& name, const QDate& value) = 0;
    virtual const Money& getTag(const QString& name, Money& value) const = 0;
    virtual void setTag(const QString& name, const Money& value) = 0;
    virtual const Real& getTag(const QString& name, Real& value) const = 0;
    virtual void setTag(const QString& name, const Real& value) = 0;
    virtual const int& getTag(const QString& name, int& value) const = 0;
    virtual void setTag(const QString& name, int value) = 0;
    virtual const bool& getTag(const QString& name, bool& value) const = 0;
    virtual void setTag(const QString& name, bool value) = 0;
    // A string literal would otherwise be stored through the bool overload.
    void setTag(const QString& name, const char* value) = delete;

    virtual Agreement& getAgreement() = 0;
    virtual EvaluationJob& getEvaluationJob() = 0;
    virtual AgreeCustomer& getAgreeCustomer() = 0;
    virtual VehicleOwner& getVehicleOwner() = 0;
    virtual Vehicle& getVehicle() = 0;
    virtual Equipment& getEquipment() = 0;
    virtual AppraiserList& getAppraiserList() = 0;
    virtual PhotoGallery& getPhotoGallery() = 0;
    virtual ManualAnalyze& getManualAnalyze() = 0;

    virtual bool registerApproach(evaluationapproach_t type, EvaluationApproach& approach) = 0;
    virtual bool isApproach(evaluationapproach_t type) const = 0;
    virtual EvaluationApproach& getApproach(evaluationapproach_t type) const = 0;
    virtual void unregisterApproach(evaluationapproach_t type) = 0;

    virtual Harmonization& getHarmonization() = 0;

protected:
    virtual bool doLoad(const QString& fileName) = 0;
    virtual bool doSave(const QString& fileName) = 0;

    void setNew();
    void setFileError(const QString& reason);

private:
    Q_DISABLE_COPY(EvaluationStorage)

    QString filename;
    QString fileError;
};
