#pragma once

#include "catalog/download/bankcatalogsource.h"
#include "kelmorac_export.h"

#include <QString>

class QSqlQuery;
class QuaZipFile;

// The bank directory of the outside provider: a ZIP archive fetched over
// plain HTTP whose entry "bnkseek.txt" lists the working banks as
// tab-separated Windows-1251 lines. Only banks whose BIC is not yet in the
// table are added; what the directory brings never changes a stored bank.
class KELMORAC_EXPORT BankCatalogSourceRBC : public BankCatalogSource {
    Q_OBJECT

public:
    explicit BankCatalogSourceRBC(QObject* parent = nullptr);

    bool isUpdateAtStartup() override;
    QString getTitle() override;
    QString getIdent() override;

    // Imports the archive in one transaction; false, with nothing changed,
    // when it is not a ZIP archive or an entry cannot be read whole.
    bool readZip(const QString& fileName);

protected:
    QUrl getCatalogUrl() override;
    bool parseResult(QNetworkReply& reply) override;

    bool readWorked(QuaZipFile& file);
    void readDeleted(QuaZipFile& file);
    bool parseLine(QString& line, QString& bic, QString& rc, QString& name);

private:
    bool isValidBank(const QString& bic, const QString& rc, const QString& name) const;
};
