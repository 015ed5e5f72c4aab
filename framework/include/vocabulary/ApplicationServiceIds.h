#pragma once
// Identifiers of the application's services and event domains, for its modules.
// entityServiceId is also the domain of the dress-up visibility marker events.
#include "BasePluginUtilitiesExport.h"

#include <string>

namespace zel::quill::vocabulary {

BASEPLUGINUTILITIES_API extern const std::string cmdProcessorServiceId; // "zel.quill.appfw.CmdProcessor"
BASEPLUGINUTILITIES_API extern const std::string selectionManagerServiceId; // "zel.quill.appfw.SelectionManager"
BASEPLUGINUTILITIES_API extern const std::string selectionManagerEventServiceId; // "zel.quill.appfw.SelectionManagerEvent"
BASEPLUGINUTILITIES_API extern const std::string pickFilterEventServiceId; // "zel.quill.appfw.PickFilterEvent"
BASEPLUGINUTILITIES_API extern const std::string frameworkAccessServiceId; // "zel.quill.appfw.FrameworkAccess"
BASEPLUGINUTILITIES_API extern const std::string contextMenuManagerServiceId; // "zel.quill.appfw.ContextMenuManager"
BASEPLUGINUTILITIES_API extern const std::string entityCategoryManagerServiceId; // "zel.quill.appfw.EntityCategoryManager"
BASEPLUGINUTILITIES_API extern const std::string hotKeyManagerServiceId; // "zel.quill.appfw.HotKeyManager"
BASEPLUGINUTILITIES_API extern const std::string menuManagerServiceId; // "zel.quill.appfw.MenuManager"
BASEPLUGINUTILITIES_API extern const std::string modelBrowserAdapterServiceId; // "zel.quill.appfw.ModelBrowserAdapter"
BASEPLUGINUTILITIES_API extern const std::string objectPropertiesManagerServiceId; // "zel.quill.appfw.ObjectPropertiesManager"
BASEPLUGINUTILITIES_API extern const std::string presentationModelServiceId; // "zel.quill.appfw.PresentationModel"
BASEPLUGINUTILITIES_API extern const std::string pivotDataFWServiceId; // "zel.quill.appfw.PivotDataFW"
BASEPLUGINUTILITIES_API extern const std::string hierarchicalAttributionServiceId; // "zel.quill.appfw.HierarchicalAttribution"
BASEPLUGINUTILITIES_API extern const std::string undoRedoFWServiceId; // "zel.quill.appfw.UndoRedoFW"
BASEPLUGINUTILITIES_API extern const std::string undoRedoFWEventServiceId; // "zel.quill.appfw.UndoRedoFWEvent"
BASEPLUGINUTILITIES_API extern const std::string entityServiceId; // "zel.quill.appfw.Entity"
BASEPLUGINUTILITIES_API extern const std::string labelServiceId; // "zel.quill.appfw.Label"
BASEPLUGINUTILITIES_API extern const std::string modelPersistenceServiceId; // "zel.quill.appfw.ModelPersistence"
BASEPLUGINUTILITIES_API extern const std::string objectPropertyServiceId; // "zel.quill.appfw.ObjectProperty"
BASEPLUGINUTILITIES_API extern const std::string pluginOptionsEventsServiceId; // "zel.quill.appfw.PluginOptionsEvents"
BASEPLUGINUTILITIES_API extern const std::string remoteControlServiceId; // "zel.quill.appfw.RemoteControl"
BASEPLUGINUTILITIES_API extern const std::string messageDispatcherEventServiceId; // "zel.quill.appfw.MessageDispatcherEvent"
BASEPLUGINUTILITIES_API extern const std::string columnFilterServiceId; // "zel.quill.appfw.ColumnFilter"
BASEPLUGINUTILITIES_API extern const std::string systemServiceId; // "zel.quill.appfw.System"
BASEPLUGINUTILITIES_API extern const std::string restorePanelValueToDefaultDomainNameServiceId; // "zel.quill.appfw.RestorePanelValueToDefaultDomainName"
BASEPLUGINUTILITIES_API extern const std::string pluginODMDomainServiceId; // "zel.quill.appfw.PluginODMDomain"
BASEPLUGINUTILITIES_API extern const std::string mostRecentlyUsedModelsServiceId; // "zel.quill.appfw.MostRecentlyUsedModels"
BASEPLUGINUTILITIES_API extern const std::string mostRecentlyUsedMacrosServiceId; // "zel.quill.appfw.MostRecentlyUsedMacros"
BASEPLUGINUTILITIES_API extern const std::string cmdRecordServiceId; // "zel.quill.appfw.CmdRecord"
BASEPLUGINUTILITIES_API extern const std::string appExecutiveServiceId; // "zel.quill.appfw.AppExecutive"

} // namespace zel::quill::vocabulary
