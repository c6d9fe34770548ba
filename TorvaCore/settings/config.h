#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class QSslCertificate;
class QSslKey;

// The user's settings, read from the native settings store once on first use
// and written back only by save(); the facts every server request carries
// (build version, request counter, client credentials); and where the servers
// are.
class KELMORAC_EXPORT Config : public QObject {
    Q_OBJECT

public:
    static Config& getInstance();

    // Names under which the settings store keeps the settings; the program
    // gives them to its application object, so the per-user data folder is
    // named after them too.
    static QString organizationName();
    static QString applicationName();

    void load();
    void save();

    QString getBuildVersion() const;

    QString& getRegion(QString& value) const;
    void setRegion(const QString& value);
    QString& getCity(QString& value) const;
    void setCity(const QString& value);
    QString& getDocumentDir(QString& value) const;
    void setDocumentDir(const QString& value);
    QString& getEvaluationDir(QString& value) const;
    void setEvaluationDir(const QString& value);

    bool getWarningMessageFlag() const;
    void setWarningMessageFlag(bool value);

    // 14 while not set; the setter clamps to 0..365.
    int getEvaluationDays() const;
    void setEvaluationDays(int value);

    // Most recent first.
    QStringList& getLastLoadedFiles();
    bool appendLastLoadedFile(const QString& fileName);

    bool getWindowSettings(
        const QString& name, QVariant& windowState, QVariant& windowGeometry) const;
    void setWindowSettings(
        const QString& name, const QVariant& windowState, const QVariant& windowGeometry);

    QVariant& getExternalValue(const QString& name, QVariant& value) const;
    void setExternalValue(const QString& name, const QVariant& value);

    // The request counter kept in the catalog database; 0 when it cannot be read.
    qulonglong getNextTrCount() const;

    // Client credentials from "Kelmora.crt" in the per-user data folder, read
    // anew on every call.
    bool getCertificate(QSslCertificate& certificate) const;
    bool getPrivateKey(QSslKey& key) const;

    // Server addresses as "host" or "host:port"; an empty value stands for the
    // maker's own server.
    QString& getCatalogServer(QString& address) const;
    void setCatalogServer(const QString& address);
    QString& getBankProvider(QString& address) const;
    void setBankProvider(const QString& address);

    // The URL of a path on the catalogue server ("https", port 443 unless the
    // address names another) or on the bank-directory provider ("http");
    // invalid when the address is not a plain host with an optional port.
    QUrl getCatalogServerUrl(const QString& path) const;
    QUrl getBankProviderUrl(const QString& path) const;

    // Seconds a download may stall before it is given up.
    int getNetworkTimeout() const;
    void setNetworkTimeout(int seconds);

private:
    Config();

    QString defaultFolder(const QString& name) const;

    const QString keyRegion = QStringLiteral("evaluation/Region");
    const QString keyCity = QStringLiteral("evaluation/City");
    const QString keyDays = QStringLiteral("evaluation/Days");
    const QString keyEval = QStringLiteral("app/evaluationsDir");
    const QString keyDoc = QStringLiteral("app/documentsDir");
    const QString keyGeometry = QStringLiteral("app/geometry");
    const QString keyState = QStringLiteral("app/windowState");
    const QString keyLastLoaded = QStringLiteral("app/lastLoaded");
    const QString keyWarnFlag = QStringLiteral("app/warningHide");
    const QString keyExtValues = QStringLiteral("evaluation/External");
    const QString keyCatalogServer = QStringLiteral("app/catalogServer");
    const QString keyBankProvider = QStringLiteral("app/bankProvider");
    const QString keyNetworkTimeout = QStringLiteral("app/networkTimeout");

    QString region;
    QString city;
    int evaluationDays = -1;
    QString eval;
    QString doc;
    QMap<QString, QVariant> geometry;
    QMap<QString, QVariant> state;
    QStringList lastLoadedFiles;
    bool warnFlag = false;
    QMap<QString, QVariant> extValues;
    // Empty or 0 while not set, so that a later build's defaults apply.
    QString catalogServer;
    QString bankProvider;
    int networkTimeout = 0;
};
