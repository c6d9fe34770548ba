# The file commands' and documents page's classes, built on their own until
# the program library takes them in.
kelmora_add_library(KelmoraFilesPending STATIC SOURCES
    filedialogs.cpp
    filedialogs.h
    startwindow.cpp
    startwindow.h
    startwindow.ui
    templateslistmodel.cpp
    templateslistmodel.h
    templatestodocumentsbatchw.cpp
    templatestodocumentsbatchw.h
    ui_reportbatchpage.cpp
    ui_reportbatchpage.h
    ui_reportcustompage.cpp
    ui_reportcustompage.h
)
target_include_directories(KelmoraFilesPending PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
target_link_libraries(KelmoraFilesPending PUBLIC KelmoraW KelmoraC TorvaLog
    Qt5::Core Qt5::Gui Qt5::Widgets)
set_target_properties(KelmoraFilesPending PROPERTIES AUTOUIC ON)
# Hand-written forms: nothing for uic to make.
set_source_files_properties(ui_reportbatchpage.cpp ui_reportbatchpage.h ui_reportcustompage.cpp
    ui_reportcustompage.h PROPERTIES SKIP_AUTOUIC ON)
