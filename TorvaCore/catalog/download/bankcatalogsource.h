#pragma once

#include "catalog/download/cataloghttpsource.h"
#include "kelmorac_export.h"

// Base of the bank-directory sources.
class KELMORAC_EXPORT BankCatalogSource : public CatalogHttpSource {
    Q_OBJECT

public:
    explicit BankCatalogSource(QObject* parent = nullptr);
};
