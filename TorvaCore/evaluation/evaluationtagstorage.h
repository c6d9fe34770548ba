#pragma once

#include "evaluation/evaluationstorage.h"
#include "kelmorac_export.h"
#include "evaluation/qpixmaptemporarystorage.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QByteArray;
class QIODevice;
class QPixmap;

// The tag store of the running program. Section records are made on their
// first request and live until the next clear; approach objects are only
// pointed to: the plug-ins own them.
class KELMORAC_EXPORT EvaluationTagStorage : public EvaluationStorage
{
public:
    EvaluationTagStorage();
    ~EvaluationTagStorage() override;

    void clear() override;

    using EvaluationStorage::getTag;
    using EvaluationStorage::setTag;
    const QString& getTag(const QString& name, QString& value) const override;
    void setTag(const QString& name, const QString& value) override;
    const QDate& getTag(const QString& name, QDate& value) const override;
    void setTag(const QString& name, const QDate& value) override;
    const Money& getTag(const QString& name, Money& value) const override;
    void setTag(const QString& name, const Money& value) override;
    const Real& getTag(const QString& name, Real& value) const override;
    void setTag(const QString& name, const Real& value) override;
    const int& getTag(const QString& name, int& value) const override;
    void setTag(const QString& name, int value) override;
    const bool& getTag(const QString& name, bool& value) const override;
    void setTag(const QString& name, bool value) override;

    Agreement& getAgreement() override;
    EvaluationJob& getEvaluationJob() override;
    AgreeCustomer& getAgreeCustomer() override;
    VehicleOwner& getVehicleOwner() override;
    Vehicle& getVehicle() override;
    Equipment& getEquipment() override;
    AppraiserList& getAppraiserList() override;
    PhotoGallery& getPhotoGallery() override;
    ManualAnalyze& getManualAnalyze() override;

    bool registerApproach(evaluationapproach_t type, EvaluationApproach& approach) override;
    bool isApproach(evaluationapproach_t type) const override;
    EvaluationApproach& getApproach(evaluationapproach_t type) const override;
    void unregisterApproach(evaluationapproach_t type) override;

    Harmonization& getHarmonization() override;

    QPixmap& getPhoto(int i, QPixmap& picture) const;
    // The JPEG data of photograph i, as it goes into the evaluation file.
    QByteArray& getPhotoJpeg(int i, QByteArray& jpeg) const;
    int getPhotoCount() const;
    bool delPhoto(int i);
    bool addPhoto(const QPixmap& picture);
    // `encoded`: the data the picture was decoded from, kept when it is JPEG.
    bool addPhoto(const QPixmap& picture, const QByteArray& encoded);
    bool setTitlePhoto(int i);

protected:
    bool doLoad(const QString& fileName) override;
    bool doSave(const QString& fileName) override;

    void loadApproaches();
    void clearApproaches();
    void saveApproaches(QIODevice& out);

    // The container on an open device; doLoad and doSave add the file.
    bool readContainer(QIODevice& in);
    bool writeContainer(QIODevice& out);
    bool loadTags(QIODevice& in);
    QStringList& parseLine(const QString& line, QStringList& parts);
    bool loadPhoto(int index, const QString& name, QIODevice& in);

private:
    void writeTagList(QIODevice& out);
    void saveUnregisteredApproachTags(QIODevice& out);
    void takeTagLine(const QByteArray& bytes);
    bool refuse(const QString& reason);

    Agreement* Agree;
    EvaluationJob* EvalJob;
    PhotoGallery* Photo;
    AgreeCustomer* agreeCustomer;
    VehicleOwner* vehicleOwner;
    Vehicle* vehicle;
    Equipment* equipment;
    AppraiserList* appraiserList;
    ManualAnalyze* manualAnalyze;
    Harmonization* harmonization;
    QMap<QString, QString> tag;
    // Names whose text is as the file holds it: numbers in the C form.
    QSet<QString> fileForm;
    QPixmapTemporaryStorage photo;
    QMap<evaluationapproach_t, EvaluationApproach*> approach;
    // Bytes of the photographs read by the load in progress.
    qint64 loadedPhotoBytes = 0;
};
