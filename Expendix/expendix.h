#pragma once

#include "app/pluginapproach.h"

#include <QObject>
#include <QPointer>

class EvaluationExpendix;
class ExpendixConfigWidget;
class ExpendixWidget;

// The cost approach plug-in: registers the approach in the evaluation, puts
// its input widget on the main window's page, gives the options dialog its
// settings page and the catalog updater its two sources.
class Q_DECL_EXPORT Expendix : public QObject, public PluginApproachInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KELMORA_IID_PREFIX ".Kelmora.Expendix")
    Q_INTERFACES(PluginApproachInterface)

public:
    Expendix();
    ~Expendix() override;

    bool showAbout() override;
    bool Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow) override;
    void Unlink() override;
    QWidget* getWidget() override;
    QDialog* getConfigWidget() override;
    void fillInputFields() override;
    void readInputFields() override;
    bool isModifiedInputFields() override;
    void makeGraphics() override;
    void useUpdater(CatalogUpdater& updater) override;

private slots:
    // The widgets go while the application object still exists.
    void then_application_aboutToQuit();

private:
    Torvane* TV() const;
    ExpendixWidget* W() const;
    void deleteWidgets();

    Torvane* tv;
    // Guarded: the page's owner or the options dialog may delete them first.
    QPointer<ExpendixWidget> w;
    QPointer<ExpendixConfigWidget> wc;
    EvaluationExpendix* eac;
};
