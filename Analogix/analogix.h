#pragma once

#include "app/pluginapproach.h"

#include <QObject>

class AnalogixWidget;
class EvaluationAnalogix;

// The comparative approach as a plug-in of the program: creates the
// approach over the evaluation and registers it, puts the input page on the
// main window's page, registers the known-sites catalog with the updater and
// relays the main window's requests to the page.
class Analogix : public QObject, public PluginApproachInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KELMORA_IID_PREFIX ".Kelmora.Analogix")
    Q_INTERFACES(PluginApproachInterface)

public:
    Analogix();
    ~Analogix() override;

    bool showAbout() override;
    bool Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow) override;
    void Unlink() override;
    void useUpdater(CatalogUpdater& updater) override;
    QWidget* getWidget() override;
    // The comparative approach has no settings page.
    QDialog* getConfigWidget() override;
    void fillInputFields() override;
    void readInputFields() override;
    bool isModifiedInputFields() override;
    void makeGraphics() override;

private:
    Q_DISABLE_COPY(Analogix)

    Torvane* tv;
    EvaluationAnalogix* approach;
    AnalogixWidget* widget;
};
