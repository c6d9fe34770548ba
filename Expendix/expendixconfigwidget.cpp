/*
 * Shows and edits the default coefficients and wheel count kept in the ExpendixConfig singleton.
 * The constructor sets the tooltips and lists the four coefficient catalogs in their combo boxes,
 * but chooses no entries and leaves the count empty. Those values come from the settings on the
 * first show the application asks for. Until that fill, isfirst stays true and accept() and
 * reject() do nothing, so a dialog saved or cancelled before this page was ever shown leaves the
 * settings as they were. After the fill, accept() writes every field back and reject() loads the
 * settings into the fields again.
 */
#include "expendixconfigwidget.h"

#include "cataloginlinehelp.h"
#include "catalog_k_dor.h"
#include "catalog_k_kl.h"
#include "catalog_k_oui.h"
#include "catalog_k_per.h"
#include "expendixconfig.h"
#include "ui_expendixconfigwidget.h"
#include "fields/countvalidator.h"
#include "fields/numberfield.h"
#include "fields/widgetutils.h"

#include "base/numbertext.h"
#include "base/real.h"
#include "fields/qcomboboxnowheel.h"

#include <TorvaLog/logger.h>

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

ExpendixConfigWidget::ExpendixConfigWidget(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_ExpendixConfigWidget)
    , isfirst(true)
{
    ui->setupUi(this);
    // The wheel count takes only what CountValidator accepts, and readFields turns it into an
    // integer with NumberField::integer.
    CountValidator::install(*ui->tireCount);
    ui->label_K_dor->setToolTip(CatalogInlineHelp::tooltip_K_dor());
    ui->K_dor->setToolTip(CatalogInlineHelp::tooltip_K_dor());
    ui->label_K_per->setToolTip(CatalogInlineHelp::tooltip_K_per());
    ui->K_per->setToolTip(CatalogInlineHelp::tooltip_K_per());
    ui->label_K_kl->setToolTip(CatalogInlineHelp::tooltip_K_kl());
    ui->K_kl->setToolTip(CatalogInlineHelp::tooltip_K_kl());
    ui->label_K_oui->setToolTip(CatalogInlineHelp::tooltip_K_oui());
    ui->K_oui->setToolTip(CatalogInlineHelp::tooltip_K_oui());
    fillCatalogs();
}

ExpendixConfigWidget::~ExpendixConfigWidget()
{
    delete ui;
}

void ExpendixConfigWidget::showEvent(QShowEvent* event)
{
    LOG_DEBUG() << (event->spontaneous() ? "true" : "false");
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Only a show the application asks for fills the fields, and only the first one.
    // Later shows keep any edit that was not yet saved or cancelled.
    if (!event->spontaneous() && isfirst)
        fillFields();
    QDialog::showEvent(event);
}

// Fields that were never filled from the settings hold no choice of the
// user's: they are not stored.
void ExpendixConfigWidget::accept()
{
    if (isfirst)
        return;
    readFields();
}

// A cancelled change must not reach a later Save.
void ExpendixConfigWidget::reject()
{
    if (isfirst)
        return;
    fillFields();
}

void ExpendixConfigWidget::fillCatalogs()
{
    LOG_DEBUG() << "#0";
    const QList<QPair<QComboBox*, SimpleValCatalog*>> lists {
        { ui->K_dor, &Catalog_K_dor::getInstance() },
        { ui->K_kl, &Catalog_K_kl::getInstance() },
        { ui->K_oui, &Catalog_K_oui::getInstance() },
        { ui->K_per, &Catalog_K_per::getInstance() },
    };
    // Each list is cleared before its names are added, so calling this again replaces the entries
    // instead of appending a second copy.
    for (const auto& list : lists) {
        list.first->clear();
        list.first->addItems(list.second->getNames());
    }
}

void ExpendixConfigWidget::fillFields()
{
    ExpendixConfig& config = ExpendixConfig::getInstance();
    Real value;
    // value is only scratch: each getter writes the stored coefficient into it and returns it, and
    // setLookupReal chooses the entry for that value in the list.
    WidgetUtils::setLookupReal(ui->K_dor, Catalog_K_dor::getInstance(), config.get_K_dor(value));
    LOG_DEBUG() << "#1" << value;
    WidgetUtils::setLookupReal(ui->K_kl, Catalog_K_kl::getInstance(), config.get_K_kl(value));
    WidgetUtils::setLookupReal(ui->K_oui, Catalog_K_oui::getInstance(), config.get_K_oui(value));
    WidgetUtils::setLookupReal(ui->K_per, Catalog_K_per::getInstance(), config.get_K_per(value));
    ui->tireCount->setText(NumberText::integer(config.getTireCount()));
    // From here on accept() and reject() act on the settings.
    isfirst = false;
}

void ExpendixConfigWidget::readFields()
{
    ExpendixConfig& config = ExpendixConfig::getInstance();
    Real value;
    // Each coefficient is looked up in its catalog by the name of the current entry. value is
    // scratch again, passed through every call, and only the last lookup's result stays in it.
    config.set_K_dor(WidgetUtils::getLookupReal(ui->K_dor, Catalog_K_dor::getInstance(), value));
    LOG_DEBUG() << value;
    config.set_K_per(WidgetUtils::getLookupReal(ui->K_per, Catalog_K_per::getInstance(), value));
    config.set_K_kl(WidgetUtils::getLookupReal(ui->K_kl, Catalog_K_kl::getInstance(), value));
    config.set_K_oui(WidgetUtils::getLookupReal(ui->K_oui, Catalog_K_oui::getInstance(), value));
    config.setTireCount(NumberField::integer(*ui->tireCount));
}

void ExpendixConfigWidget::on_K_dor_currentIndexChanged(int) { }

void ExpendixConfigWidget::on_K_per_currentIndexChanged(int) { }

void ExpendixConfigWidget::on_K_kl_currentIndexChanged(int) { }

void ExpendixConfigWidget::on_K_oui_currentIndexChanged(int) { }
