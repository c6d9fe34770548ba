#pragma once

#include <QtPlugin>

class CatalogUpdater;
class MainWindow;
class QDialog;
class QWidget;
class Torvane;

// The interface of an approach plug-in. The program and the separately built
// plug-ins share this declaration: the order of the virtual operations is the
// order of the virtual table, so it never changes without a new interface id.
class PluginApproachInterface {
public:
    // Nobody in the program deletes a plug-in object: it belongs to the plug-in
    // loader and stays until the process ends.
    virtual ~PluginApproachInterface() = default;

    // An about message of the plug-in; gives false.
    virtual bool showAbout() = 0;
    // Creates the approach over the evaluation, registers it there and puts the
    // plug-in's input widget on the page.
    virtual bool Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow) = 0;
    // Disconnects and deletes the widget and unregisters the approach.
    virtual void Unlink() = 0;
    // Adds the plug-in's catalog sources to the updater; relies on Link.
    virtual void useUpdater(CatalogUpdater& updater) = 0;
    // The input widget made by Link, or null.
    virtual QWidget* getWidget() = 0;
    // The settings dialog made by Link, or null when the plug-in has none.
    virtual QDialog* getConfigWidget() = 0;
    virtual void fillInputFields() = 0;
    virtual void readInputFields() = 0;
    virtual bool isModifiedInputFields() = 0;
    // Renders the approach's graphs for the documents.
    virtual void makeGraphics() = 0;
};

// The maker's reversed domain name heads every identifier of the program and
// its plug-ins.
#define KELMORA_IID_PREFIX "ru.kelmora"
#define PluginApproachInterface_iid KELMORA_IID_PREFIX ".Kelmora.ApproachInterface.1.3"

Q_DECLARE_INTERFACE(PluginApproachInterface, PluginApproachInterface_iid)
