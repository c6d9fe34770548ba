/*
 * Implements the settings singleton. The first getInstance() call builds the object and loads
 * every value from QSettings under fixed organization and application names, and nothing is
 * written back until save(). Unset values are kept as sentinels (-1 days, 0 timeout, empty server
 * addresses), so the getters substitute the built-in defaults and save() leaves those keys out of
 * the store. The class also turns server addresses into checked URLs and reads the client
 * certificate and private key from one PEM file, refused when group or others can read it. Request
 * numbers are drawn from a counter in the catalog database.
 */
#include "config.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>

#ifdef Q_OS_WIN
// Makes QFileInfo::permissions() read the file's access control list.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace {

const int defaultEvaluationDays = 14;
const int maxEvaluationDays = 365;
// The cap on the recent-files list: appendLastLoadedFile trims the list to one less than this
// before prepending, so the list ends at exactly this size.
const int maxLastLoadedFiles = 15;
// In seconds, used while no positive timeout is set.
const int defaultNetworkTimeout = 30;
const int catalogServerPort = 443;

QString defaultCatalogServer()
{
    return QStringLiteral("catalog.kelmora.ru");
}

QString defaultBankProvider()
{
    return QStringLiteral("bnk.kelmora.ru");
}

QUrl serverUrl(const QString& scheme, const QString& address, int defaultPort, const QString& path)
{
    QUrl url;
    url.setScheme(scheme);
    url.setAuthority(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()
        || url.authority() != address.toLower()) {
        LOG_WARNING() << "server address" << address << "is not a host with an optional port";
        return QUrl();
    }
    if (defaultPort > 0 && url.port() < 0)
        url.setPort(defaultPort);
    url.setPath(path);
    return url;
}

// Resolved on each call from the per-user writable data folder.
QString credentialsFileName()
{
    return QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStringLiteral("Kelmora.crt"));
}

bool readableByOthers(const QString& fileName)
{
#ifdef Q_OS_WIN
    // Qt reads the NTFS access control list only while this counter is positive. It is raised just
    // around the query and lowered again so other code's setting stays as it was.
    ++qt_ntfs_permission_lookup;
#endif
    const QFileDevice::Permissions permissions = QFileInfo(fileName).permissions();
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
    // Example: mode 0644 sets ReadGroup and ReadOther and is refused, while 0600 passes.
    return permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The private key in this file is what the catalogue server knows the
// workplace by, so a copy that other users can read is refused, as ssh refuses
// such private keys.
bool openCredentials(QFile& file)
{
    file.setFileName(credentialsFileName());
    // A missing file skips the check, then fails to open, so the caller still gets false.
    if (file.exists() && readableByOthers(file.fileName())) {
#ifdef Q_OS_WIN
        const char* fix = "remove every other user's access in the file's security properties";
#else
        const char* fix = "run chmod 600 on it";
#endif
        LOG_WARNING() << "credentials file" << file.fileName()
                      << "can be read by other users and is not used; to use it," << fix;
        return false;
    }
    const bool open = file.open(QIODevice::ReadOnly);
    LOG_DEBUG() << "isOpen=" << open;
    return open;
}

} // namespace

Config::Config() = default;

Config& Config::getInstance()
{
    // A function-local static is initialized once, even across threads, and load() runs inside
    // that initializer, so the first caller already sees the stored values. The instance is never
    // deleted.
    static Config* instance = [] {
        Config* config = new Config;
        config->load();
        return config;
    }();
    return *instance;
}

QString Config::organizationName()
{
    return QStringLiteral("kelmora.ru");
}

QString Config::applicationName()
{
    return QStringLiteral("Kelmora");
}

QString Config::defaultFolder(const QString& name) const
{
    const QString separator = QDir::separator();
    // Gives <Documents>/<translated folder>/<name>, joined with the native separator.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + separator
        + tr("Kelmora") + separator + name;
}

void Config::load()
{
    QSettings store(organizationName(), applicationName());
    region = store.value(keyRegion).toString();
    city = store.value(keyCity).toString();
    bool ok = false;
    // A missing or non-numeric value becomes -1, meaning unset. A stored number is taken as it is,
    // without the clamp that setEvaluationDays applies.
    evaluationDays = store.value(keyDays, -1).toInt(&ok);
    if (!ok)
        evaluationDays = -1;
    eval = store.value(keyEval).toString();
    // A missing key gives a null string and so falls back to the default folder.
    if (eval.isNull())
        eval = defaultFolder(tr("Evaluations"));
    doc = store.value(keyDoc).toString();
    if (doc.isNull())
        doc = defaultFolder(tr("Documents"));
    geometry = store.value(keyGeometry).toMap();
    state = store.value(keyState).toMap();
    lastLoadedFiles = store.value(keyLastLoaded).toStringList();
    warnFlag = store.value(keyWarnFlag, false).toBool();
    extValues = store.value(keyExtValues).toMap();

    catalogServer = store.value(keyCatalogServer).toString();
    bankProvider = store.value(keyBankProvider).toString();
    // A non-numeric value also reads as 0, meaning unset.
    networkTimeout = store.value(keyNetworkTimeout, 0).toInt(&ok);
    if (!ok)
        networkTimeout = 0;
}

void Config::save()
{
    QSettings store(organizationName(), applicationName());
    store.setValue(keyRegion, region);
    store.setValue(keyCity, city);
    // An unset -1 is stored as it is, so it loads back as unset.
    store.setValue(keyDays, evaluationDays);
    store.setValue(keyEval, eval);
    store.setValue(keyDoc, doc);
    store.setValue(keyGeometry, geometry);
    store.setValue(keyState, state);
    store.setValue(keyLastLoaded, lastLoadedFiles);
    store.setValue(keyWarnFlag, warnFlag);
    store.setValue(keyExtValues, extValues);

    // Written only when chosen, so that a stored copy never pins an old default.
    if (catalogServer.isEmpty())
        store.remove(keyCatalogServer);
    else
        store.setValue(keyCatalogServer, catalogServer);
    if (bankProvider.isEmpty())
        store.remove(keyBankProvider);
    else
        store.setValue(keyBankProvider, bankProvider);
    // A zero or negative timeout is treated as unset, matching the getter's fallback.
    if (networkTimeout <= 0)
        store.remove(keyNetworkTimeout);
    else
        store.setValue(keyNetworkTimeout, networkTimeout);
}

QString Config::getBuildVersion() const
{
    return QStringLiteral("1.2.37");
}

QString& Config::getRegion(QString& value) const
{
    return value = region;
}

void Config::setRegion(const QString& value)
{
    region = value;
}

QString& Config::getCity(QString& value) const
{
    return value = city;
}

void Config::setCity(const QString& value)
{
    city = value;
}

QString& Config::getDocumentDir(QString& value) const
{
    return value = doc;
}

void Config::setDocumentDir(const QString& value)
{
    doc = value;
}

QString& Config::getEvaluationDir(QString& value) const
{
    return value = eval;
}

void Config::setEvaluationDir(const QString& value)
{
    eval = value;
}

bool Config::getWarningMessageFlag() const
{
    return warnFlag;
}

void Config::setWarningMessageFlag(bool value)
{
    warnFlag = value;
}

int Config::getEvaluationDays() const
{
    // Only the -1 sentinel maps to the default, so a stored 0 is returned as 0.
    return evaluationDays == -1 ? defaultEvaluationDays : evaluationDays;
}

void Config::setEvaluationDays(int value)
{
    // Example: 400 becomes 365 and -5 becomes 0, so this setter can never restore the unset state.
    evaluationDays = qBound(0, value, maxEvaluationDays);
}

QStringList& Config::getLastLoadedFiles()
{
    return lastLoadedFiles;
}

bool Config::appendLastLoadedFile(const QString& fileName)
{
    // A file already in the list moves to the front, with no duplicate and no trimming.
    const int at = lastLoadedFiles.indexOf(fileName);
    if (at >= 0) {
        lastLoadedFiles.move(at, 0);
        return true;
    }
    // Example: a list of 15 drops its last entry to 14 and then gains the new one, back to 15. A
    // longer list loaded from the store is cut down too.
    while (lastLoadedFiles.size() > maxLastLoadedFiles - 1)
        lastLoadedFiles.removeLast();
    lastLoadedFiles.prepend(fileName);
    return true;
}

bool Config::getWindowSettings(
    const QString& name, QVariant& windowState, QVariant& windowGeometry) const
{
    // Both maps must hold the name. Otherwise both outputs are cleared, so callers never get half
    // a pair.
    if (state.contains(name) && geometry.contains(name)) {
        windowState = state.value(name);
        windowGeometry = geometry.value(name);
        return true;
    }
    windowState = QVariant();
    windowGeometry = QVariant();
    return false;
}

void Config::setWindowSettings(
    const QString& name, const QVariant& windowState, const QVariant& windowGeometry)
{
    // Replaces any earlier entries under the same name, and these reach the store only through
    // save().
    state.insert(name, windowState);
    geometry.insert(name, windowGeometry);
}

QVariant& Config::getExternalValue(const QString& name, QVariant& value) const
{
    return value = extValues.value(name);
}

void Config::setExternalValue(const QString& name, const QVariant& value)
{
    extValues.insert(name, value);
}

qulonglong Config::getNextTrCount() const
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    qulonglong value = 0;
    {
        QSqlQuery query(db);
        // Also fails when the table has no row, since next() is then false.
        if (!query.exec(QStringLiteral("select trCount from structinfo")) || !query.next()) {
            LOG_DEBUG() << query.lastError().text();
            return 0;
        }
        // The value read before the increment is returned. Example: stored 41 gives 41 and leaves
        // 42 behind.
        const QVariant stored = query.value(0);
        bool ok = false;
        value = stored.toULongLong(&ok);
        // A null or non-numeric counter yields 0.
        if (stored.isNull() || !ok) {
            LOG_DEBUG() << "unable to get transaction as number";
            return 0;
        }
    }
    QSqlQuery update(db);
    // If the increment fails, the number read is discarded, so a number is handed out only after
    // the stored counter has moved past it.
    if (!update.exec(QStringLiteral("update structinfo set trCount=trCount+1"))) {
        LOG_DEBUG() << update.lastError().text();
        return 0;
    }
    // No commit: outside a transaction the update is committed already, and a
    // transaction that another part has open is that part's to end.
    return value;
}

bool Config::getCertificate(QSslCertificate& certificate) const
{
    certificate = QSslCertificate();
    QFile file;
    if (!openCredentials(file))
        return false;
    // Only the first certificate in the PEM file is used, and any others are ignored.
    const QList<QSslCertificate> found = QSslCertificate::fromDevice(&file, QSsl::Pem);
    if (!found.isEmpty())
        certificate = found.first();
    file.close();
    return !certificate.isNull();
}

bool Config::getPrivateKey(QSslKey& key) const
{
    key = QSslKey();
    QFile file;
    if (!openCredentials(file))
        return false;
    // An RSA private key in PEM form with an empty passphrase. It lives in the same file as the
    // certificate, and each call reopens the file and repeats the permission check.
    key = QSslKey(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, QByteArray());
    file.close();
    return !key.isNull();
}

QString& Config::getCatalogServer(QString& address) const
{
    // An empty setting gives the built-in catalogue host.
    return address = catalogServer.isEmpty() ? defaultCatalogServer() : catalogServer;
}

void Config::setCatalogServer(const QString& address)
{
    catalogServer = address;
}

QString& Config::getBankProvider(QString& address) const
{
    return address = bankProvider.isEmpty() ? defaultBankProvider() : bankProvider;
}

void Config::setBankProvider(const QString& address)
{
    bankProvider = address;
}

QUrl Config::getCatalogServerUrl(const QString& path) const
{
    QString address;
    // https, with port 443 added when the address names none.
    return serverUrl(QStringLiteral("https"), getCatalogServer(address), catalogServerPort, path);
}

QUrl Config::getBankProviderUrl(const QString& path) const
{
    QString address;
    // http, with no default port added, so the address's own port or the scheme's usual one
    // applies.
    return serverUrl(QStringLiteral("http"), getBankProvider(address), -1, path);
}

int Config::getNetworkTimeout() const
{
    // Any value of 0 or below reads as 30 seconds.
    return networkTimeout > 0 ? networkTimeout : defaultNetworkTimeout;
}

void Config::setNetworkTimeout(int seconds)
{
    // Kept as given. A non-positive value reads back as the default and is dropped from the store
    // on save().
    networkTimeout = seconds;
}
