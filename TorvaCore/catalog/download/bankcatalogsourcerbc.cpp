/*
 * Downloads the provider's bank archive, saves the reply to a temporary file and imports it with
 * QuaZip inside one catalog-database transaction. parseResult hands the file to readZip, which
 * walks the entries: the directory entry goes to readWorked, which decodes each line, splits it
 * with parseLine, checks it with isValidBank and inserts the banks whose BIC is absent, while the
 * deleted-banks entry is only logged. Any failure returns false before the commit is reached.
 */
#include "bankcatalogsourcerbc.h"

#include "settings/config.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QVariant>

#include <quazip.h>
#include <quazipfile.h>

#include <cstdio>

namespace {

// A longer line is read on as a line of its own.
const qint64 maxLineBytes = 24000;

// Entries are matched by these names anywhere in their path, so a folder prefix inside the archive
// still matches.
const QString workedEntry = QStringLiteral("bnkseek.txt");
const QString deletedEntry = QStringLiteral("bnkdel.txt");

} // namespace

BankCatalogSourceRBC::BankCatalogSourceRBC(QObject* parent)
    : BankCatalogSource(parent)
{
}

bool BankCatalogSourceRBC::isUpdateAtStartup()
{
    return false;
}

QString BankCatalogSourceRBC::getTitle()
{
    return tr("Banks");
}

QString BankCatalogSourceRBC::getIdent()
{
    return QStringLiteral("bank-RBC");
}

QUrl BankCatalogSourceRBC::getCatalogUrl()
{
    // The provider's address comes from the configuration; only the archive path is fixed here.
    return Config::getInstance().getBankProviderUrl(QStringLiteral("/bnk/bnk.zip"));
}

bool BankCatalogSourceRBC::parseResult(QNetworkReply& reply)
{
    // QuaZip opens the archive by file name, so the body must be on disk first; the temporary file
    // is removed when it goes out of scope.
    QTemporaryFile file;
    if (!file.open()) {
        LOG_DEBUG() << "unable to create a temporary file" << file.errorString();
        return false;
    }
    const QByteArray body = reply.readAll();
    // A short write fails the import instead of handing QuaZip a truncated archive.
    if (file.write(body) != body.size()) {
        LOG_DEBUG() << "unable to write" << file.fileName() << file.errorString();
        return false;
    }
    // Closing flushes the data before QuaZip opens the same file by its name.
    file.close();
    return readZip(file.fileName());
}

bool BankCatalogSourceRBC::readZip(const QString& fileName)
{
    LOG_DEBUG() << "zipfile: " << fileName;
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip)) {
        LOG_DEBUG() << "Currupted zip" << fileName << ", error=" << zip.getZipError();
        return false;
    }
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    // Every insert of this import runs inside this transaction, and each early return leaves
    // before the commit.
    SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        zip.close();
        return false;
    }
    bool ok = true;
    // Records whether the directory entry was seen at all.
    bool directory = false;
    // The loop stops at the first entry that fails; goToNextFile returns false both at the end and
    // on an error, which is told apart after the loop.
    for (bool more = zip.goToFirstFile(); more && ok; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        LOG_DEBUG() << "zip: " << name;
        // The entry object reads whatever entry is current, so a new one is made for each step.
        QuaZipFile entry(&zip);
        if (name.contains(workedEntry)) {
            directory = true;
            ok = readWorked(entry);
        } else if (name.contains(deletedEntry)) {
            readDeleted(entry);
        }
    }
    if (ok && zip.getZipError() != UNZ_OK) {
        LOG_DEBUG() << "Currupted zip" << fileName << ", error=" << zip.getZipError();
        ok = false;
    }
    // An archive of another shape would otherwise pass for an update that
    // found nothing new.
    if (ok && !directory) {
        LOG_WARNING() << "bank archive" << fileName << "holds no" << workedEntry;
        importFailure = tr("the archive holds no directory file \"%1\"").arg(workedEntry);
        ok = false;
    }
    zip.close();
    // The commit runs only when every step succeeded, and a failed commit fails the import too.
    return ok && transaction.commit();
}

bool BankCatalogSourceRBC::readWorked(QuaZipFile& file)
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    QSqlQuery lookup(db);
    // Both statements are prepared once and rebound for every line.
    lookup.prepare(QStringLiteral("select count(*) from bank where bic=:bic"));
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into bank (bic,raccount,name) values (:bic,:rc,:name)"));

    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_DEBUG() << "unable to open" << file.getActualFileName() << file.getZipError();
        return false;
    }
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    while (!file.atEnd()) {
        // A line longer than maxLineBytes comes back in pieces, each handled as a line of its own;
        // an empty read ends the loop.
        const QByteArray bytes = file.readLine(maxLineBytes);
        if (bytes.isEmpty())
            break;
        QString line = codec->toUnicode(bytes);
        QString bic;
        QString rc;
        QString name;
        if (!parseLine(line, bic, rc, name)) {
            std::printf("skip: %s\n", line.toUtf8().constData());
            LOG_WARNING() << "bank directory line skipped:" << line;
            continue;
        }
        if (!isValidBank(bic, rc, name)) {
            LOG_WARNING() << "bank directory line with an invalid bank skipped:" << line;
            continue;
        }
        // Only a BIC not yet in the table is inserted; a BIC repeated later in the file is skipped
        // too, since the earlier insert is visible inside the same transaction.
        lookup.bindValue(QStringLiteral(":bic"), bic);
        if (!SqlTransaction::exec(lookup)) {
            file.close();
            return false;
        }
        const int count = lookup.next() ? lookup.value(0).toInt() : 0;
        // finish releases the result so the statement can run again for the next line.
        lookup.finish();
        if (count != 0)
            continue;
        insert.bindValue(QStringLiteral(":bic"), bic);
        // An empty account is stored as NULL, not as an empty string.
        insert.bindValue(QStringLiteral(":rc"), rc.isEmpty() ? QVariant(QVariant::String) : rc);
        insert.bindValue(QStringLiteral(":name"), name);
        if (!SqlTransaction::exec(insert)) {
            file.close();
            return false;
        }
    }
    // A damaged entry shows as a read error, as data that ends before the
    // entry's size, or as a checksum error once the entry is closed.
    const bool readFailed = file.getZipError() != UNZ_OK || !file.atEnd();
    file.close();
    // The zip error is read again after close, because a checksum mismatch is reported only then.
    if (readFailed || file.getZipError() != UNZ_OK) {
        LOG_DEBUG() << "unable to read" << file.getActualFileName() << file.getZipError();
        return false;
    }
    return true;
}

void BankCatalogSourceRBC::readDeleted(QuaZipFile&)
{
    // The entry is not read, so no bank is ever removed by an import.
    LOG_DEBUG() << "deleted banks";
}

bool BankCatalogSourceRBC::parseLine(QString& line, QString& bic, QString& rc, QString& name)
{
    // Example: six fields give the name from field 3 and the BIC from field 5 with no account, and
    // a seventh field is the account; any other count rejects the line.
    const QStringList fields = line.trimmed().split(QLatin1Char('\t'));
    if (fields.size() != 6 && fields.size() != 7)
        return false;
    name = fields.at(3);
    bic = fields.at(5);
    if (fields.size() == 7)
        rc = fields.at(6);
    else
        rc.clear();
    return true;
}

// The directory comes over plain HTTP, so a row is stored only when it looks
// like a bank.
bool BankCatalogSourceRBC::isValidBank(
    const QString& bic, const QString& rc, const QString& name) const
{
    // A BIC must be exactly nine digits and an account, when given, exactly twenty; a BIC of eight
    // digits is refused.
    static const QRegularExpression bicForm(QStringLiteral("^[0-9]{9}$"));
    static const QRegularExpression accountForm(QStringLiteral("^[0-9]{20}$"));
    return bicForm.match(bic).hasMatch() && (rc.isEmpty() || accountForm.match(rc).hasMatch())
        && !name.trimmed().isEmpty();
}
