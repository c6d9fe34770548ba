#pragma once

#include "templates/templatestodocumentsbatch.h"

class QWidget;

// The main window's batch: asks before an existing document is overwritten,
// and may open every finished document with the desktop's default
// application.
class TemplatesToDocumentsBatchW : public TemplatesToDocumentsBatch {
    Q_OBJECT

public:
    explicit TemplatesToDocumentsBatchW(QWidget* parent = nullptr);

    void setOpen(bool flag);
    void setAsk(bool flag);
    void setOverride(bool flag);

    bool askForOverride(QString& docname) override;

    // Null for a batch without a parent, whose questions are top-level boxes.
    QWidget* parentWidget() const;

protected:
    void done(QString docname) override;

private:
    bool isOpen;
    bool isAsk;
    bool isOverride;
};
