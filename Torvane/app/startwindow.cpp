#include "app/startwindow.h"
#include "ui_startwindow.h"

#include "catalog/catalogupdater.h"
#include "settings/config.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// The link target as an attribute value that gives the path back unchanged.
// A single-quoted value is taken literally, entities included, so it holds
// any path without a quote of its own; any other path goes double-quoted,
// where entities are read.
QString linkTarget(const QString& path)
{
    if (!path.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + path + QLatin1Char('\'');
    return QLatin1Char('"') + path.toHtmlEscaped() + QLatin1Char('"');
}

} // namespace

StartWindow::StartWindow(CatalogUpdater& updater, QWidget* parent, bool isStartup)
    : QDialog(parent)
    , isStartup(isStartup)
    , isUpdatePressed(false)
    , catalogUpdater(updater)
    , ui(new Ui_StartWindow)
    , activepage(nullptr)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->pageNormal);
    ui->progressBar->hide();
    ui->buttonUpdate->hide();

    catalogUpdater.useButton(ui->buttonUpdate);
    catalogUpdater.useLabel(ui->label);
    catalogUpdater.useProgressBar(ui->progressBar);

    fillLastLoadedFiles();
    if (isStartup)
        showWarningFirst();
}

StartWindow::~StartWindow()
{
    delete ui;
}

void StartWindow::fillLastLoadedFiles()
{
    const QStringList& files = Config::getInstance().getLastLoadedFiles();
    for (int i = 1; i <= files.size(); ++i) {
        const QString& path = files.at(i - 1);
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // One pass over the pattern, so a "%" in a name is never taken for a
        // placeholder of a later argument.
        const QString text = QStringLiteral("%4 %1.&nbsp;<a href=%3>%2</a>")
                                 .arg(QString::number(i), name.toHtmlEscaped(), linkTarget(path),
                                     i < 10 ? QStringLiteral("&nbsp;") : QString());
        QLabel* entry = new QLabel(ui->lastLoadedScrollArea);
        entry->setTextFormat(Qt::RichText);
        entry->setText(text);
        entry->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        entry->setWordWrap(true);
        entry->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        entry->setToolTip(path);
        connect(
            entry, &QLabel::linkActivated, this, &StartWindow::on_lastLoadedFiles_linkActivated);
        ui->lastLoadedLayout->insertWidget(i - 1, entry);
    }
}

void StartWindow::showWarningFirst()
{
    if (Config::getInstance().getWarningMessageFlag())
        return;
    activepage = ui->stackedWidget->currentWidget();
    ui->stackedWidget->setCurrentWidget(ui->pageWarning);
}

void StartWindow::on_lastLoadedFiles_linkActivated(const QString& link)
{
    ui->lastLoadedScrollArea->setEnabled(false);
    // The disabled list is drawn before the load takes its time.
    QCoreApplication::processEvents();
    emit fileToLoad_selected(link);
    ui->lastLoadedScrollArea->setEnabled(true);
    close();
}

void StartWindow::on_buttonCheck_clicked()
{
    catalogUpdater.startCheckingUpdateNeeds();
}

void StartWindow::on_buttonUpdate_clicked()
{
    isUpdatePressed = true;
    ui->buttonUpdate->setEnabled(false);
    catalogUpdater.startUpdates(false);
}

void StartWindow::on_buttonClose_clicked()
{
    if (isStartup && !isUpdatePressed) {
        catalogUpdater.useButton(nullptr);
        catalogUpdater.useLabel(nullptr);
        catalogUpdater.useProgressBar(nullptr);
        catalogUpdater.startUpdates(true);
    }
    close();
}

void StartWindow::on_buttonAccept_clicked()
{
    Config::getInstance().setWarningMessageFlag(ui->hideWarning->isChecked());
    if (activepage)
        ui->stackedWidget->setCurrentWidget(activepage);
}
